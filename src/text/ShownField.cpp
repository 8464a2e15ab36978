#include "text/ShownField.h"

#include "text/ShownBytes.h"

namespace qadrix {

namespace {

constexpr std::size_t ShownOfLongField = 32;  // bytes shown of a longer field

}  // namespace

std::string CutField(std::string_view Field) {
  if (Field.size() <= LongestShownField) return std::string(Field);
  return std::string(Field.substr(0, ShownOfLongField)) + "... (" + std::to_string(Field.size()) + " bytes)";
}

std::string ShownField(std::string_view Field) { return ShownBytes(CutField(Field)); }

}  // namespace qadrix

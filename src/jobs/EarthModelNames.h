// The earth models by the names the faces take: "wgs84", "1924", "sphere"
// (`qadrix-cli adif --model`, Python's fill_adif and calculate_many).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Calculation.h"

namespace qadrix::jobs {

using qadrix::TEarthModel;

struct TEarthModelName {
  const char* Name;
  TEarthModel Model;
};
inline constexpr std::array<TEarthModelName, 3> EarthModelNames = {
    {{"wgs84", TEarthModel::Wgs84}, {"1924", TEarthModel::Ie1924}, {"sphere", TEarthModel::Spheric}}};

// The model of that name, in the case written above; nothing for any other.
inline std::optional<TEarthModel> EarthModelNamed(std::string_view Name) {
  for (const TEarthModelName& Each : EarthModelNames)
    if (Name == Each.Name) return Each.Model;
  return std::nullopt;
}

// How every face refuses another name, after the words for what names the
// model: "option '--model' takes wgs84, 1924 or sphere", "model takes wgs84,
// 1924 or sphere".
inline std::string EarthModelRefusal(std::string_view Subject) {
  std::string Text = std::string(Subject) + " takes ";
  for (std::size_t Index = 0; Index < EarthModelNames.size(); ++Index) {
    if (Index > 0) Text += Index + 1 == EarthModelNames.size() ? " or " : ", ";
    Text += EarthModelNames[Index].Name;
  }
  return Text;
}

}  // namespace qadrix::jobs

/*
 * Forms CSV records, quoting fields where needed, and offers a separate guard against text that a
 * spreadsheet would take as a formula.
 */
#include "forms/CsvText.h"

namespace qadrix::forms {

std::string CsvField(std::string_view Field) {
  if (Field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(Field);
  std::string Quoted = "\"";
  for (const char Byte : Field) {
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (Byte == '"') Quoted += '"';
    Quoted += Byte;
  }
  return Quoted + "\"";
}

// "-5" becomes "'-5". CsvRecord does not call this, so a caller applies it to a field beforehand.
std::string NotAFormula(std::string_view Text) {
  const bool LooksLikeFormula =
      !Text.empty() && (Text[0] == '=' || Text[0] == '+' || Text[0] == '-' || Text[0] == '@');
  return (LooksLikeFormula ? "'" : "") + std::string(Text);
}

std::string CsvRecord(const std::vector<std::string>& Fields) {
  std::string Record;
  for (std::size_t Index = 0; Index < Fields.size(); ++Index) {
    if (Index > 0) Record += ',';
    Record += CsvField(Fields[Index]);
  }
  return Record + "\r\n";
}

}  // namespace qadrix::forms

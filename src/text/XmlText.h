// XML text, as the maps' SVG and the contest's HTML pages write it: escaped
// character data and attribute values, and numbers written the same way
// whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace qadrix {

// Appends Text (UTF-8) with &, <, >, " and ' escaped, so that it is safe
// both as character data and inside a quoted attribute. The characters that
// XML does not allow, control characters and U+FFFE and U+FFFF, become
// U+FFFD. Text from a log must have been
// made valid UTF-8 before (EscapedText of text/Utf8.h does).
void AppendEscaped(std::string_view Text, std::string& Svg);

// Value with Decimals digits after '.', trailing zeros removed ("12.5", "-3",
// "0"); never an exponent.
std::string XmlNumber(double Value, int Decimals);

}  // namespace qadrix

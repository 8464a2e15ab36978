// Fields of a CSV file as RFC 4180 writes them: a field holding a comma, a
// double quote, CR or LF is put in double quotes, each double quote inside
// doubled; records end with CRLF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qadrix::forms {

// Field as one CSV field: "a,b" gives "\"a,b\"", "say \"hi\"" gives
// "\"say \"\"hi\"\"\"".
std::string CsvField(std::string_view Field);

// A text from a log that a spreadsheet would take for a formula (it starts
// with =, +, - or @) kept a text by a leading apostrophe: "=1+1" gives
// "'=1+1"; other texts stay as they are.
std::string NotAFormula(std::string_view Text);

// The fields of one record, each with CsvField, separated by commas and
// ended by CRLF.
std::string CsvRecord(const std::vector<std::string>& Fields);

}  // namespace qadrix::forms

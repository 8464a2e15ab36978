// CSV fields as RFC 4180 writes them, and texts kept from being formulas.
#include "forms/CsvText.h"

#include <gtest/gtest.h>

namespace qadrix::forms {
namespace {

struct TFieldRow {
  const char* Name;
  std::string Field;
  std::string Written;
};

// Only a comma, a quote, a line feed or a carriage return brings quotes around a field. A quote
// inside is doubled as well, so the 8 characters of say "hi" become 12.
TEST(CsvText, FieldsAreQuotedWhereRfc4180AsksForIt) {
  const TFieldRow Rows[] = {
      {"plain", "S50AAA", "S50AAA"},
      {"empty", "", ""},
      {"comma", "a,b", "\"a,b\""},
      {"quote doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
      {"line feed", "a\nb", "\"a\nb\""},
      {"carriage return", "a\rb", "\"a\rb\""},
      {"blanks kept", " a ", " a "},
  };
  for (const TFieldRow& Row : Rows) EXPECT_EQ(CsvField(Row.Field), Row.Written) << Row.Name;
}

// Only the first character decides: =, +, - or @ there gets an apostrophe in front, while a=b
// stays as it is.
TEST(CsvText, TextsThatLookLikeFormulasStayTexts) {
  const TFieldRow Rows[] = {
      {"equals", "=1+1", "'=1+1"},        {"plus", "+1", "'+1"},     {"minus", "-2", "'-2"},
      {"at", "@SUM(A1)", "'@SUM(A1)"},     {"call", "S50AAA", "S50AAA"}, {"inner equals", "a=b", "a=b"},
      {"empty", "", ""},
  };
  for (const TFieldRow& Row : Rows) EXPECT_EQ(NotAFormula(Row.Field), Row.Written) << Row.Name;
}

TEST(CsvText, RecordsAreSeparatedByCommasAndEndedByCrLf) {
  EXPECT_EQ(CsvRecord({"a", "b,c", ""}), "a,\"b,c\",\r\n");
  // A record of no fields is still a line of its own.
  EXPECT_EQ(CsvRecord({}), "\r\n");
}

}  // namespace
}  // namespace qadrix::forms

// The layout of qadrix-cli's help, that of GNU tools: the usage lines, then
// paragraphs wrapped to 79 columns, and rows of a name and its description,
// the descriptions in a column of their own.
#pragma once

#include <string>
#include <string_view>

#include "cli/help/CommandTexts.h"

namespace qadrix::cli::help {

// "Usage: qadrix-cli edi [--json] FILE...", then "  or:  qadrix-cli ..." for
// each further form of Command.
std::string UsageLines(const TCommandText& Command);

// Each line of Text wrapped on its own; its continuation lines are indented
// as the line itself.
void AppendParagraphs(std::string_view Text, std::string& Out);

// Name in the first column and Description from column 19 on; after a name
// too long for the column the description begins on the next line, so that
// every description stands in the same column.
void AppendRow(const std::string& Name, const std::string& Description, std::string& Out);

}  // namespace qadrix::cli::help

#include "cli/help/HelpLayout.h"

#include <algorithm>

#include "cli/ProgramName.h"

namespace qadrix::cli::help {

namespace {

constexpr std::size_t LineWidth = 79;
constexpr std::size_t DescriptionColumn = 19;  // where option and command descriptions begin

// Columns that a UTF-8 text takes: its characters.
std::size_t ColumnsOf(std::string_view Utf8) {
  return static_cast<std::size_t>(std::count_if(Utf8.begin(), Utf8.end(), [](char Byte) {
    return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80;
  }));
}

// Appends the words of Text wrapped to LineWidth, and a line end. The first
// line goes on where Used columns are taken already; the others begin with
// Indent blanks.
void AppendWrapped(std::string_view Text, std::size_t Used, std::size_t Indent, std::string& Out) {
  std::size_t Column = Used;
  bool LineHasWord = false;
  std::size_t Position = Text.find_first_not_of(' ');
  while (Position != std::string_view::npos) {
    const std::size_t End = std::min(Text.find(' ', Position), Text.size());
    const std::string_view Word = Text.substr(Position, End - Position);
    const std::size_t Width = ColumnsOf(Word);
    if (LineHasWord && Column + 1 + Width > LineWidth) {
      Out += '\n';
      Out.append(Indent, ' ');
      Column = Indent;
      LineHasWord = false;
    }
    if (LineHasWord) {
      Out += ' ';
      ++Column;
    }
    Out += Word;
    Column += Width;
    LineHasWord = true;
    Position = Text.find_first_not_of(' ', End);
  }
  Out += '\n';
}

// The words of a usage form, a bracketed part such as "[--json | -o DIR]"
// as one word, so that a line never breaks inside it; its blanks become
// no-break markers, "\x01", that the caller turns back.
std::string BracketsJoined(std::string_view Form) {
  std::string Joined(Form);
  int Depth = 0;
  for (char& Character : Joined) {
    if (Character == '[') ++Depth;
    if (Character == ']') --Depth;
    if (Character == ' ' && Depth > 0) Character = '\x01';
  }
  return Joined;
}

}  // namespace

std::string UsageLines(const TCommandText& Command) {
  std::string Lines;
  for (const std::string& Form : Command.Usage) {
    // "Usage: qadrix-cli contest ": a line too long goes on under the
    // command's first argument.
    const std::string Start = (Lines.empty() ? "Usage: " : "  or:  ") + std::string(ProgramName) + " ";
    const std::size_t CommandEnd = Form.find(' ');
    const bool NamesCommand = !Form.empty() && Form[0] != '[' && Form[0] != '-' && CommandEnd != std::string::npos;
    const std::size_t Indent = ColumnsOf(Start) + (NamesCommand ? CommandEnd + 1 : 0);
    std::string Wrapped = Start;
    AppendWrapped(BracketsJoined(Form), ColumnsOf(Start), Indent, Wrapped);
    std::replace(Wrapped.begin(), Wrapped.end(), '\x01', ' ');
    Lines += Wrapped;
  }
  return Lines;
}

void AppendParagraphs(std::string_view Text, std::string& Out) {
  while (!Text.empty()) {
    const std::size_t End = std::min(Text.find('\n'), Text.size());
    const std::string_view Line = Text.substr(0, End);
    const std::size_t Indent = std::min(Line.find_first_not_of(' '), Line.size());
    Out.append(Indent, ' ');
    if (Indent < Line.size()) AppendWrapped(Line.substr(Indent), Indent, Indent, Out);
    else Out += '\n';
    Text.remove_prefix(std::min(End + 1, Text.size()));
  }
}

void AppendRow(const std::string& Name, const std::string& Description, std::string& Out) {
  Out += Name;
  const std::size_t Used = ColumnsOf(Name);
  if (Used + 2 <= DescriptionColumn) {
    Out.append(DescriptionColumn - Used, ' ');
  } else {
    Out += '\n';
    Out.append(DescriptionColumn, ' ');
  }
  AppendWrapped(Description, DescriptionColumn, DescriptionColumn, Out);
}

}  // namespace qadrix::cli::help

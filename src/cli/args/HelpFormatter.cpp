#include "cli/args/HelpFormatter.h"

#include <algorithm>
#include <string_view>

#include "cli/args/CommandParts.h"

namespace qadrix::cli {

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

// Each line of Text wrapped on its own; its continuation lines are indented
// as the line itself.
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

// A name in the first column and its description from DescriptionColumn on;
// after a name too long for the column, the description begins on the next
// line, so that every description stands in the same column.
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

// "  -h, --help", "      --texts" or "      --fix OUT".
std::string OptionNames(const CLI::Option& Option) {
  std::string Names = Option.get_snames().empty() ? "      " : "  -" + Option.get_snames().front() + ", ";
  Names += "--" + Option.get_lnames().front();
  if (!Option.get_option_text().empty()) Names += " " + Option.get_option_text();
  return Names;
}

}  // namespace

void THelpFormatter::SetUsage(const CLI::App& Command, std::vector<std::string> Forms) {
  Usages[&Command] = std::move(Forms);
}

std::string THelpFormatter::make_help(const CLI::App* Command, std::string, CLI::AppFormatMode) const {
  std::string Help = UsageLines(*Command);
  AppendParagraphs(Command->get_description(), Help);
  Help += OptionGroups(*Command);
  Help += SubcommandList(*Command);
  if (!Command->get_footer().empty()) {
    Help += '\n';
    AppendParagraphs(Command->get_footer(), Help);
  }
  return Help;
}

std::string THelpFormatter::UsageLines(const CLI::App& Command) const {
  std::string Lines;
  const auto Forms = Usages.find(&Command);
  if (Forms == Usages.end()) return Lines;
  for (const std::string& Form : Forms->second)
    Lines += (Lines.empty() ? "Usage: " : "  or:  ") + std::string(ProgramName) + " " + Form + "\n";
  return Lines;
}

// Each group under its heading, the options in the order they were added,
// except that -h/--help comes last.
std::string THelpFormatter::OptionGroups(const CLI::App& Command) const {
  std::string Groups;
  for (const std::string& Group : Command.get_groups()) {
    if (Group.empty()) continue;  // hidden
    auto Options = Command.get_options(
        [&Group](const CLI::Option* Option) { return Option->get_group() == Group && Option->nonpositional(); });
    if (Options.empty()) continue;
    std::stable_partition(Options.begin(), Options.end(),
                          [](const CLI::Option* Option) { return Option->get_name() != "--help"; });
    Groups += "\n" + Group + ":\n";
    for (const CLI::Option* Option : Options) AppendRow(OptionNames(*Option), Option->get_description(), Groups);
  }
  return Groups;
}

std::string THelpFormatter::SubcommandList(const CLI::App& Command) const {
  const auto Subcommands = Command.get_subcommands([](const CLI::App*) { return true; });
  if (Subcommands.empty()) return "";
  std::string List = "\nCommands (each explained by its own --help):\n";
  for (const CLI::App* Subcommand : Subcommands)
    AppendRow("  " + Subcommand->get_name(), Subcommand->get_description(), List);
  return List;
}

}  // namespace qadrix::cli

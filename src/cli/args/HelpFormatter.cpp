/*
 * Lays out a command's help as one string in a fixed order, leaving paragraphs and rows to the
 * help functions. make_help is the entry; CLI11's inherited make_group and make_subcommands call
 * back into make_option and make_subcommand for the rows. Nothing is kept between calls.
 */
#include "cli/args/HelpFormatter.h"

#include "cli/help/HelpLayout.h"

namespace qadrix::cli {

std::string THelpFormatter::make_help(const CLI::App* Command, std::string, CLI::AppFormatMode Mode) const {
  std::string Help = help::UsageLines(help::CommandText(Command->get_parent() ? Command->get_name() : ""));
  help::AppendParagraphs(Command->get_description(), Help);
  Help += OptionGroups(*Command) + make_subcommands(Command, Mode);
  if (!Command->get_footer().empty()) {
    Help += '\n';
    help::AppendParagraphs(Command->get_footer(), Help);
  }
  return Help;
}

std::string THelpFormatter::OptionGroups(const CLI::App& Command) const {
  std::string Groups;
  for (const std::string& Group : Command.get_groups()) {
    auto Options = Command.get_options(
        [&Group](const CLI::Option* Option) { return Option->get_group() == Group && Option->nonpositional(); });
    // CLI11 hides an option by giving it an empty group name, so that group is skipped; a group
    // without named options would leave a bare heading.
    if (!Group.empty() && !Options.empty()) Groups += make_group(Group, false, Options);
  }
  return Groups;
}

// "  -h, --help", "      --texts" or "      --fix OUT", then the description.
std::string THelpFormatter::make_option(const CLI::Option* Option, bool) const {
  // Six spaces are as wide as "  -h, ", so the long names line up. Just the first name of each
  // kind is shown, and an option needs a long name, since front() must have an element.
  std::string Names = Option->get_snames().empty() ? "      " : "  -" + Option->get_snames().front() + ", ";
  Names += "--" + Option->get_lnames().front();
  if (!Option->get_option_text().empty()) Names += " " + Option->get_option_text();
  std::string Row;
  help::AppendRow(Names, Option->get_description(), Row);
  return Row;
}

std::string THelpFormatter::make_subcommand(const CLI::App* Subcommand) const {
  std::string Row;
  help::AppendRow("  " + Subcommand->get_name(), Subcommand->get_description(), Row);
  return Row;
}

}  // namespace qadrix::cli

#include "cli/args/CommandParts.h"

#include <algorithm>

#include "cli/help/CommandTexts.h"
#include "cli/values/PlaceValues.h"
#include "text/AsciiDigits.h"

namespace qadrix::cli {

CLI::App& AddCommand(CLI::App& Main, const std::string& Name, std::vector<std::string>& Operands) {
  CLI::App& Command = *Main.add_subcommand(Name)->group(help::CommandsHeading);
  Command.add_option(OperandsName, Operands)->group("");
  // CLI11 hands a "--" that follows a subcommand's operands back to the main
  // command, where the words after it would be read as the pair form's: "edi
  // a.edi -- -b.edi" would not check the file -b.edi. A command keeps its
  // "--" while one of its positional options still waits for a word: this
  // one never gets one, since the operands take every word.
  Command.add_option("end-of-options")->expected(1)->group("");
  return Command;
}

void DescribeCommand(CLI::App& Command) {
  const help::TCommandText& Text = help::CommandText(Command.get_parent() ? Command.get_name() : "");
  Command.description(Text.Description);
  Command.footer(Text.Footer);
  for (CLI::Option* Option : Command.get_options([](const CLI::Option* Each) { return Each->nonpositional(); })) {
    const help::TOptionText& Words = help::OptionText(Text, Option->get_name());
    Option->description(Words.Description)->option_text(Words.Value)->group(Words.Group)->trigger_on_parse();
  }
}

void RefuseDashedOperands(const CLI::App& Command, std::size_t AfterDoubleDash, TNegativeNumbers Negative) {
  const std::vector<std::string>& Operands = Command.get_option(OperandsName)->results();
  const std::size_t BeforeDoubleDash = Operands.size() - std::min(AfterDoubleDash, Operands.size());
  for (std::size_t Index = 0; Index < BeforeDoubleDash; ++Index) {
    const std::string& Word = Operands[Index];
    const bool Number = Negative == TNegativeNumbers::AreOperands && Word.size() > 1 &&
                        (IsAsciiDigit(Word[1]) || Word[1] == '.');
    if (Word.size() > 1 && Word[0] == '-' && !Number) throw TUsageError("unknown option '" + Word + "'");
  }
}

CLI::Validator RefusedWith(const CLI::Validator& Check, const std::string& Message) {
  return CLI::Validator(
      [Check, Message](std::string& Text) { return Check(Text).empty() ? std::string() : Message; },
      Check.get_description());
}

CLI::Validator FileNamed(const std::string& Name) {
  return CLI::Validator(
      [Name](const std::string& Path) { return Path.empty() ? "option '" + Name + "' needs a file name" : ""; }, "");
}

void AddThreadsOption(CLI::App& Command, unsigned& Threads) {
  Command.add_option("--threads", Threads)
      ->transform(DecimalIn(1u, MostThreads,
                            "option '--threads' takes a whole number from 1 to " + std::to_string(MostThreads)));
}

void AddOwnLocatorOption(CLI::App& Command, std::string& Locator) {
  Command.add_option_function<std::string>("--my-locator", [&Locator](const std::string& Text) {
    Locator = LocatorArgument(Text, "option '--my-locator'");
  });
}

std::string CommandPath(const CLI::App& Command) {
  return Command.get_parent() ? CommandPath(*Command.get_parent()) + " " + Command.get_name() : ProgramName;
}

}  // namespace qadrix::cli

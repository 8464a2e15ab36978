#include "cli/args/CommandParts.h"

#include <algorithm>
#include <memory>

#include "calc/LocatorProblem.h"
#include "cli/args/HelpFormatter.h"
#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"

namespace qadrix::cli {

namespace {

constexpr unsigned MostThreads = 256;

// CLI11 hands a "--" that follows a subcommand's operands back to the main
// command, where the words after it would be read as the pair form's. A
// command keeps its "--" while one of its positional options still waits for
// a word: this one never gets one, since the operands take every word.
void KeepDoubleDash(CLI::App& Command) {
  Command.add_option("end-of-options")->expected(1)->group("");
}

}  // namespace

void AddHelpFlag(CLI::App& Command) {
  // CLI11 calls for help only when the whole line has been read; acting at
  // once lets --help win over a wrong word after it.
  Command.set_help_flag("-h,--help", "show this help and exit")
      ->trigger_on_parse()
      ->each([](const std::string&) { throw CLI::CallForHelp(); });
}

CLI::App& AddCommand(CLI::App& Main, const TCommandText& Text, std::vector<std::string>& Operands) {
  CLI::App& Command = *Main.add_subcommand(Text.Name, Text.Summary);
  Command.footer(Text.Footer);
  auto Formatter = std::dynamic_pointer_cast<THelpFormatter>(Main.get_formatter());
  if (!Formatter) throw std::logic_error("the main command has no THelpFormatter");
  Formatter->SetUsage(Command, Text.Usage);
  AddHelpFlag(Command);
  Command.add_option(OperandsName, Operands)->group("");
  KeepDoubleDash(Command);
  return Command;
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

void AddThreadsOption(CLI::App& Command, unsigned& Threads, const std::string& WhatTheyDo, const std::string& Note) {
  // Decimal digits only, any number of leading zeros among them: CLI11
  // would read "010" as octal and "0x10" as hexadecimal.
  const CLI::Validator Count(
      [](std::string& Text) {
        const bool Digits = !Text.empty() && Text.find_first_not_of("0123456789") == std::string::npos;
        const std::size_t SignificantDigits = Text.size() - std::min(Text.find_first_not_of('0'), Text.size());
        const unsigned Count = Digits && SignificantDigits <= 3 ? static_cast<unsigned>(std::stoul(Text)) : 0;
        if (Count < 1 || Count > MostThreads)
          return "option '--threads' takes a whole number from 1 to " + std::to_string(MostThreads);
        Text = std::to_string(Count);
        return std::string();
      },
      "");
  Command
      .add_option("--threads", Threads,
                  "the threads that " + WhatTheyDo + ", 1 to " + std::to_string(MostThreads) +
                      " (default: one for each processor the tool may run on)" + Note)
      ->option_text("N")
      ->transform(Count)
      ->trigger_on_parse();
}

std::string CommandPath(const CLI::App& Command) {
  return Command.get_parent() ? CommandPath(*Command.get_parent()) + " " + Command.get_name() : ProgramName;
}

std::string LocatorArgument(const std::string& Given, const std::string& What) {
  const std::string Text = AsciiCapitals(Given);
  const std::string Problem = LocatorProblem(Text);
  if (!Problem.empty()) throw TUsageError(What + " is not a valid locator: " + Problem);
  return Text;
}

}  // namespace qadrix::cli

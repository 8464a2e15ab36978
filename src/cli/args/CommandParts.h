// The pieces from which the CLI11 commands of qadrix-cli are built: the pair
// form is the main command; `edi`, `contest`, `adif`, `map`, `locator`, `square` and
// `sun` are its subcommands, each added by one function that calls
// AddCommand.
//
// Every option acts when it is read (trigger_on_parse), so that a wrong
// option argument stops the parse where it stands and -h/--help or
// --version wins over everything after it. The operands of each command are
// its positional option "operands"; what they must be is checked in the
// command's final callback.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/ProgramName.h"

namespace qadrix::cli {

// A command line that cannot be followed: unknown option, missing or bad
// option argument, options that exclude each other, wrong operands. Exit
// status 2.
class TUsageError : public std::runtime_error {
 public:
  explicit TUsageError(const std::string& Message, std::string Command = ProgramName)
      : std::runtime_error(Message), Command_(std::move(Command)) {}

  // "qadrix-cli edi": the command whose --help the user is pointed to.
  const std::string& Command() const { return Command_; }

 private:
  std::string Command_;
};

// What the help of a subcommand says.
struct TCommandText {
  std::string Name;     // "edi"
  std::string Summary;  // one sentence, also the line in the main help's list of commands
  std::vector<std::string> Usage;  // the forms after the program name: "edi [--json] FILE..."
  std::string Footer;   // what follows the options: details, exit status
};

// Gives Command the help flag -h/--help, which throws CLI::CallForHelp as
// soon as it is read.
void AddHelpFlag(CLI::App& Command);

// Adds the subcommand Text.Name to Main with its help, and its operands,
// every word that no option takes, to Operands in the order given.
CLI::App& AddCommand(CLI::App& Main, const TCommandText& Text, std::vector<std::string>& Operands);

// The name of the positional option that holds a command's operands.
inline constexpr const char* OperandsName = "operands";

// Whether a word such as -33.868 (a minus, then a digit or a point) is a
// number among the operands or an unknown option.
enum class TNegativeNumbers { AreOptions, AreOperands };

// Refuses as an unknown option an operand of Command that came before "--"
// and begins with '-' (other than "-" alone, and a number when they are
// operands): CLI11 takes "-5", "---x" or "-!" for operands, since no option
// can be named so. AfterDoubleDash: the words after the "--" that ended the
// options, all of them operands.
void RefuseDashedOperands(const CLI::App& Command, std::size_t AfterDoubleDash, TNegativeNumbers Negative);

// A validator that refuses with Message whatever Check refuses, and passes
// on what Check makes of the text it accepts.
CLI::Validator RefusedWith(const CLI::Validator& Check, const std::string& Message);

// --threads N: how many threads do the work of Command that WhatTheyDo
// names ("calculate the pairs read from standard input"), Note ending its
// help; Threads stays 0, one for each processor, when it is not given.
void AddThreadsOption(CLI::App& Command, unsigned& Threads, const std::string& WhatTheyDo,
                      const std::string& Note = "");

// A locator given on the command line, read as capitals as the locators of
// logs are ("jo65fr" is JO65FR). Throws TUsageError: "What is not a valid
// locator: ...".
std::string LocatorArgument(const std::string& Given, const std::string& What);

// "qadrix-cli" or "qadrix-cli edi": how the user calls Command.
std::string CommandPath(const CLI::App& Command);

}  // namespace qadrix::cli

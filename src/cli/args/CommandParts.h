// The pieces from which the CLI11 commands of qadrix-cli are built: the pair
// form is the main command; `edi`, `contest`, `adif`, `map`, `locator`,
// `square` and `sun` are its subcommands, each added by one function (see
// Commands.h) that calls AddCommand. What the help says of a command and its
// options comes from cli/help/; DescribeCommand hands it to CLI11.
//
// Every option acts when it is read (trigger_on_parse), so that a wrong
// option argument stops the parse where it stands and -h/--help or
// --version wins over everything after it. The operands of each command are
// its positional option "operands"; what they must be is checked in the
// command's final callback.
#pragma once

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/ProgramName.h"
#include "cli/values/NumberValues.h"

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

// Adds the subcommand Name to Main, and its operands, every word that no
// option takes, to Operands in the order given.
CLI::App& AddCommand(CLI::App& Main, const std::string& Name, std::vector<std::string>& Operands);

// Gives Command its help's description and footer, and each of its options
// the words its help has for it; makes every option act when it is read.
void DescribeCommand(CLI::App& Command);

// The name of the positional option that holds a command's operands.
inline constexpr const char* OperandsName = "operands";

// Whether a word such as -33.868 (a minus, then a digit or a point) is a
// number among the operands or an unknown option.
enum class TNegativeNumbers { AreOptions, AreOperands };

// Refuses as an unknown option an operand of Command that came before "--"
// and begins with '-' (other than "-" alone, and a number when they are
// operands): CLI11 takes "-5", "---x" or "-!" for operands, since no option
// can be named so, where "edi -5" must say "unknown option '-5'".
// AfterDoubleDash: the words after the "--" that ended the options, all of
// them operands.
void RefuseDashedOperands(const CLI::App& Command, std::size_t AfterDoubleDash, TNegativeNumbers Negative);

// A validator that refuses with Message whatever Check refuses, and passes
// on what Check makes of the text it accepts: "option '--unit' takes km, mi
// or nmi" where CLI11 would list its set.
CLI::Validator RefusedWith(const CLI::Validator& Check, const std::string& Message);

// A transform that reads the text as a decimal number of type T from Least
// to Most and hands it on in a form that CLI11 reads back as the same number
// (CLI11 reads "010" as octal and "0x10" as hexadecimal); Message refuses
// any other text.
template <typename T>
CLI::Validator DecimalIn(T Least, T Most, const std::string& Message) {
  return CLI::Validator(
      [=](std::string& Text) {
        const std::optional<T> Value = DecimalNumber<T>(Text);
        if (!Value || !(*Value >= Least && *Value <= Most)) return Message;
        char Written[32];
        std::snprintf(Written, sizeof Written, std::is_integral_v<T> ? "%.0f" : "%.17g", static_cast<double>(*Value));
        Text = Written;
        return std::string();
      },
      "");
}

// A validator that refuses an empty file name for the option Name.
CLI::Validator FileNamed(const std::string& Name);

// --threads N: the threads that do the work of Command; Threads stays 0, one
// for each processor, when it is not given.
void AddThreadsOption(CLI::App& Command, unsigned& Threads);

// --my-locator LOCATOR, read as capitals into Locator.
void AddOwnLocatorOption(CLI::App& Command, std::string& Locator);

// "qadrix-cli" or "qadrix-cli edi": how the user calls Command.
std::string CommandPath(const CLI::App& Command);

}  // namespace qadrix::cli

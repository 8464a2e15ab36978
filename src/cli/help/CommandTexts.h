// The words of qadrix-cli's help: for the pair form and each command its
// usage lines, what it does, its options and the footer (details, exit
// status). The reader of the arguments gives each option the words found
// here under its name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qadrix::cli::help {

struct TOptionText {
  std::string Names;        // as the option is named: "-o,--output"
  std::string Value;        // the name of its argument ("OUT"); empty for a flag
  std::string Description;
  std::string Group = "Options";  // the heading it is listed under
};

struct TCommandText {
  std::string Name;  // "edi"; empty for the pair form
  // What follows the usage lines; for a command also its line in the main
  // help's list of commands.
  std::string Description;
  std::vector<std::string> Usage;  // the forms after the program name: "edi [--json] FILE..."
  std::string Footer;
  std::vector<TOptionText> Options;  // besides -h/--help and --version, which every command has
};

// The heading of the main help's list of commands.
inline constexpr const char* CommandsHeading = "Commands (each explained by its own --help)";

// The pair form, then the commands in the order of the main help's list.
const std::vector<TCommandText>& CommandTexts();

// The text of the command Name, "" for the pair form; throws
// std::logic_error for a name that has none.
const TCommandText& CommandText(std::string_view Name);

// The words of the option of Command whose last name is Name ("--output");
// throws std::logic_error when the help has none.
const TOptionText& OptionText(const TCommandText& Command, std::string_view Name);

// The texts of each group of commands, in the order of the list.
TCommandText PairText();
std::vector<TCommandText> LogCommandTexts();
std::vector<TCommandText> PlaceCommandTexts();

// --threads N: the threads that WhatTheyDo ("check the logs"), Note ending
// its description.
TOptionText ThreadsText(const std::string& WhatTheyDo, const std::string& Note = "");

}  // namespace qadrix::cli::help

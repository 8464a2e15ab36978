/*
 * Gathers the help texts of the pair form and the command groups into one list and looks up
 * commands and options in it by name. A name without a text is a programming error and throws
 * std::logic_error, so help and argument reader cannot drift apart unnoticed.
 */
#include "cli/help/CommandTexts.h"

#include <algorithm>
#include <stdexcept>

#include "cli/values/NumberValues.h"

namespace qadrix::cli::help {

namespace {

const std::vector<TOptionText> CommonOptions = {
    {"-h,--help", "", "show this help and exit"},
    {"--version", "", "show the version and exit"},
};

std::vector<TCommandText> AllTexts() {
  std::vector<TCommandText> Texts = {PairText()};
  for (auto Group : {LogCommandTexts(), PlaceCommandTexts()}) Texts.insert(Texts.end(), Group.begin(), Group.end());
  return Texts;
}

}  // namespace

const std::vector<TCommandText>& CommandTexts() {
  // Built at the first call and kept until the program ends, so the references that CommandText
  // returns stay valid.
  static const std::vector<TCommandText> Texts = AllTexts();
  return Texts;
}

const TCommandText& CommandText(std::string_view Name) {
  const auto& Texts = CommandTexts();
  const auto Text =
      std::find_if(Texts.begin(), Texts.end(), [Name](const TCommandText& Each) { return Each.Name == Name; });
  if (Text == Texts.end()) throw std::logic_error("no help for the command '" + std::string(Name) + "'");
  return *Text;
}

const TOptionText& OptionText(const TCommandText& Command, std::string_view Name) {
  // The command's own options are searched first and win over the common ones. The last name
  // follows the last comma: "-o,--output" gives "--output". Without a comma rfind returns npos,
  // and npos + 1 wraps to 0, so "--version" is compared whole.
  for (const auto* Options : {&Command.Options, &CommonOptions})
    for (const TOptionText& Option : *Options)
      if (Option.Names.substr(Option.Names.rfind(',') + 1) == Name) return Option;
  throw std::logic_error("no help for the option '" + std::string(Name) + "' of '" + Command.Name + "'");
}

TOptionText ThreadsText(const std::string& WhatTheyDo, const std::string& Note) {
  return {"--threads", "N",
          "the threads that " + WhatTheyDo + ", 1 to " + std::to_string(MostThreads) +
              " (default: one for each processor the tool may run on)" + Note};
}

}  // namespace qadrix::cli::help

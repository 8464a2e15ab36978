// The help of qadrix-cli and of each subcommand, written in the layout of
// GNU tools: the usage lines, the summary, the option groups with the option
// names in a column of their own, the list of subcommands, then the footer;
// every paragraph wrapped to 79 columns.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace qadrix::cli {

class THelpFormatter : public CLI::Formatter {
 public:
  // The forms of Command after the program name, shown as "Usage: ..." and
  // "  or:  ...".
  void SetUsage(const CLI::App& Command, std::vector<std::string> Forms);

  std::string make_help(const CLI::App* Command, std::string Name, CLI::AppFormatMode Mode) const override;

 private:
  std::string UsageLines(const CLI::App& Command) const;
  std::string OptionGroups(const CLI::App& Command) const;
  std::string SubcommandList(const CLI::App& Command) const;

  std::map<const CLI::App*, std::vector<std::string>> Usages;
};

}  // namespace qadrix::cli

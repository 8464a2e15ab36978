// The help of qadrix-cli and of each subcommand, laid out by cli/help/: the
// usage lines, the description, the option groups with the option names in
// a column of their own, the list of subcommands, then the footer.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

namespace qadrix::cli {

class THelpFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* Command, std::string Name, CLI::AppFormatMode Mode) const override;
  std::string make_option(const CLI::Option* Option, bool IsPositional) const override;
  std::string make_subcommand(const CLI::App* Subcommand) const override;

 private:
  // Each group under its heading, the options in the order they were added
  // (--version and -h/--help last, since they are added last). CLI11's own
  // make_groups puts a blank line between the groups.
  std::string OptionGroups(const CLI::App& Command) const;
};

}  // namespace qadrix::cli

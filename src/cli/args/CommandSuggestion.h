// What the first words of a command line may have meant: a command name
// mistyped by a letter, an option given with an empty value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qadrix::cli {

// The command of Names that Word is a slip of the keyboard away from: its
// name in other letter case, one letter changed, added or dropped, or two
// neighbours swapped (two such slips in a name of 6 or more letters). Nothing
// when no name is that near.
std::optional<std::string> NearestCommand(std::string_view Word, const std::vector<std::string>& Names);

// The name of the first option given as "--name=" with nothing after the
// '=' before "--", or nothing. (CLI11 would take the next word as its value:
// "--output= x.adi y.adi" would write over x.adi.)
std::optional<std::string> OptionWithEmptyValue(const std::vector<std::string>& Words);

}  // namespace qadrix::cli

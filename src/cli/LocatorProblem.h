// Why a text is not a valid locator, in words for the user.
#pragma once

#include <string>
#include <string_view>

namespace qadrix::cli {

// The reason that LocatorKind rejects Text, e.g. "it has 3 characters, not 2,
// 4, 6 or 8" or "character 3 is 'x', not a digit from 0 to 9"; empty when
// Text is a valid locator.
std::string LocatorProblem(std::string_view Text);

}  // namespace qadrix::cli

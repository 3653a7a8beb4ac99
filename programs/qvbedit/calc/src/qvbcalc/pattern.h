#pragma once

#include <string_view>

namespace qvbcalc {

// The "?" operator's pattern match, letter case counting: "?" one character, "*" any run, "#" one
// digit, "[list]" one character of the list (ranges such as a-z), "[!list]" one character not in
// it. A "[" without its "]" stands for itself.
bool MatchesPattern(std::u32string_view text, std::u32string_view pattern);

}  // namespace qvbcalc

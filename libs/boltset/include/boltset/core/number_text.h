#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers as the fastener library writes and reads them: the shortest general text with a point,
// whatever the system's decimal separator.

namespace boltset {

// The shortest general text of the number, "," turned into ".".
std::string FloatToStrDot(double value);
// The number written in the text; "." and "," both separate the decimals. False (and `out` left)
// when the text is no number.
bool StrToFloatDot(std::string_view text, double& out);
// The shortest general text as lists and combo boxes show table values.
std::string NumberText(double value);
// The shortest general text with the system's decimal separator (a comma), as masses go to the
// specification.
std::string SystemNumberText(double value);

// Whether the text of the number is in the list (lists hold the texts tables are shown with).
bool Listed(const std::vector<std::string>& list, double value);
// The number of a list text; 0 when it is none.
double ListValue(const std::string& text);
// The number of the first list entry within `reach` of x (a distance of exactly `reach` counts when
// `inclusive`); none when no entry is that near. The first one, not the nearest.
std::optional<double> FirstNear(const std::vector<std::string>& list, double x, double reach, bool inclusive);

}  // namespace boltset

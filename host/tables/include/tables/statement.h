#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// A statement's column list: 1-based file columns separated by blanks, tabs or commas ("2 3 5",
// " 1 2 3", "1,2"). Returns them 0-based; an empty or all-separator text gives an empty list.
// Anything but positive whole numbers gives nothing and a message in `error`.
std::optional<std::vector<std::uint32_t>> ParseColumnList(std::string_view text,
                                                          std::string* error = nullptr);

}  // namespace tables

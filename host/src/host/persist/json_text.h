#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "hostapi/export.h"

// Parsing JSON that comes from outside (documents, session scripts): nesting is bounded so that a
// file of nested brackets cannot exhaust the stack of the code that walks or copies the value.

namespace host::persist {

inline constexpr int kMaxJsonDepth = 64;

// Why a text is not taken, whole and with where it is: "not valid JSON at line 2, column 5: a value
// expected, found ']'", "a number out of range at line 1, column 12: 1e400", "nested deeper than 64
// levels at line 1, column 65".
struct DT_API JsonTextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The text as the JSON model (session scripts); documents are read into a JsonTree (json_tree.h).
DT_API nlohmann::json ParseJsonText(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace host::persist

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

// Why a text is not taken: not JSON, a number JSON cannot hold (1e400), or nesting too deep.
struct DT_API JsonTextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

DT_API nlohmann::json ParseJsonText(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace host::persist

#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The libraries' own redraw of what they drew (a rebuild of every element of the drawing), which the
// road runs after the edits of a mirrored drawing, with the answers its form takes.

namespace road {

struct Rebuild {
  int command;
  nlohmann::json input;
  bool makesBill;  // it makes the specification anew: the unmoved drawing's bill is the one it makes there
};

// The rebuild of the library (its file's name without its folder); null when it has none the road
// can run unattended.
const Rebuild* RebuildOf(const std::string& library);

}  // namespace road

#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "drafton_runs.h"

// Finds, by running, the answers of an edit that asks no more than OK: each form is closed with its
// default button (Enter), the specification dialog and message boxes that offer OK take OK. Any other
// question makes the edit one that asks more.

namespace road {

struct Answered {
  bool asksMore = false;
  std::string question;  // what the edit asked beyond OK (asksMore), or why the run failed
  bool ok = false;       // the run with `input` succeeded
  nlohmann::json input = nlohmann::json::array();
  RunOutcome outcome;
};

// Runs `script` (its "input" is set here), starting from the answers `first`, until a run answers
// everything or the edit asks more than OK.
Answered AnswerWithOk(const Runner& runner, const std::string& name, nlohmann::json script,
                      nlohmann::json first = nlohmann::json::array({{{"key", "Enter"}}}));

}  // namespace road

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "copy_steps.h"
#include "document_canon.h"
#include "drafton_runs.h"
#include "findings.h"

// The whole drawing selected and turned as one about a point away from it: every library macro stands
// where the unturned drawing turned puts it, and stays there through an OK edit of every macro and the
// library's rebuild.

namespace road {

struct TurnAbout {
  double x = 0, y = 0;  // the point turned about, in the current view
  double angle = 0;     // degrees, counter-clockwise
};

// Where the library macros of `turned` do not stand as those of `before` turned: each macro's
// placement turned about the point (carried from the current view into the macro's own view, through
// both views' placements) and its angle turned by the angle, the count of macros the same.
Findings TurnedPositionFindings(const Canon& before, const Canon& turned, const TurnAbout& turn, const std::string& check);

// An OK edit of a macro with the answers it takes (found by the edit step).
struct OkAnswers {
  int macro;
  nlohmann::json input;
};

// A run of turns: the whole drawing turned by each angle in turn (after a mirror in the line where
// one is given), named by its step ("turn 90", "turn 180+270", "mirror, turn 180+180").
struct TurnRun {
  std::string name;
  std::vector<double> angles;
  std::optional<std::vector<double>> mirror;  // x0, y0, x1, y1 of its line, in the current view
};

// One run for each TurnRun: the reopened drawing selected whole, mirrored and turned about (x, y) as
// it says, saved; every macro whose edit asks only OK edited with OK and the library's rebuild run
// (where it has one the road can answer), saved. A step each, both documents checked by their macros'
// positions, every object of the turned picture (the host's own too) and those of no macro of the
// edited one where the unturned drawing turned once by the sum puts them, and the bill kept. A run
// with a mirror is compared with the mirror alone as the run in the folder `mirrored` saved it
// ("mirrored" and "edited"), turned by the sum.
std::vector<StepFound> TurnSteps(const Runner& runner, const std::filesystem::path& document, const Canon& reopened,
                                 const std::vector<OkAnswers>& okEdits, const std::string& library,
                                 double x, double y, const std::vector<TurnRun>& turns,
                                 const std::filesystem::path& mirrored = {});

}  // namespace road

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "document_canon.h"
#include "drafton_runs.h"
#include "findings.h"

// The whole drawing selected as a window round it selects it and copied: every output made from it
// is twice the original's, each copy named by its own entries; the copies deleted, the original's
// outputs are back; a copy and its original each changed leave the other as it was.

namespace road {

// A step of the road with what its checks found.
struct StepFound {
  std::string name;
  Findings found;
  std::string notRun;  // why the step could not be taken (it passes)
};

// Where `copied`, `before` (n library macros) selected whole and copied by (dx, dy), is not twice
// `before`: 2n library macros, the copies n+1..2n in their sources' order; the bill twice the
// original's rows; each specification object naming originals alone or copies alone, every macro,
// original or copy, named by as many as its original was before, the copies' leaders their own; each
// copy's stored data (its catalogue and CNC data, its details) its original's and its drawing the
// original's moved by the offset.
Findings CopiedDrawingFindings(const Canon& before, const Canon& copied, double dx, double dy);

// Where `after`, `before` with its library macro `changed` (from 1) changed, has macros first..last
// (its copies, or their originals) changed too, each a finding; `*changedAtAll` tells whether the
// changed macro differs at all. Macros are compared with their parts, wherever those stand in the list.
Findings ChangedAloneFindings(const Canon& before, const Canon& after, int changed, int first, int last,
                              const std::string& check, bool* changedAtAll);

// One run of the reopened drawing: select all, copy by (dx, 0), saved; the copies deleted, saved;
// copied again, the first copy moved alone and its hot point 0 dragged, saved, then its original
// the same. Three steps: "copy all", "copies deleted", "copy changed".
std::vector<StepFound> CopyAllSteps(const Runner& runner, const std::filesystem::path& document,
                                    const Canon& reopened, double dx);

}  // namespace road

#pragma once

#include <filesystem>
#include <string>

#include "copy_steps.h"
#include "document_canon.h"
#include "drafton_runs.h"

// A copy is an element of its own, in groups of its own: the whole drawing copied and its originals
// deleted, every command that walks the library's groups (a board's connections, a group line's
// calculation, a cable bill, a pipeline continued, the specification) finds on the copy what it finds
// on the original drawing.

namespace road {

// The library's commands that walk its groups, with the answers that show each form (a snapshot of
// it) and close it; null when it has none.
const nlohmann::json* GroupCommandsOf(const std::string& library);

// Where the forms the runs in `before` and `after` snapshotted (the snapshots `input` names) read
// otherwise, a finding of `check` on "command N" each.
Findings SnapshotFindings(const nlohmann::json& input, const std::filesystem::path& before,
                          const std::filesystem::path& after, const std::string& check);

// Two runs: the original drawing and its copy (select all, copy by (dx, 0), the n originals deleted),
// each with the library's group commands. Every form each shows reads the same texts, the same
// messages come, and the bills are alike. The step "groups of the copy"; not run where the original
// drawing's run does not take the road's answers (no group to walk).
StepFound GroupStep(const Runner& runner, const std::filesystem::path& document, const Canon& reopened,
                    const std::string& library, double dx);

}  // namespace road

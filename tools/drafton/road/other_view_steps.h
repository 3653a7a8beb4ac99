#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "copy_steps.h"
#include "document_canon.h"
#include "drafton_runs.h"
#include "findings.h"
#include "turn_steps.h"

// A user works in whichever view is current: the drawing given a view of its own at another scale,
// place and angle, made current, and every library's edits and rebuild run there leave every element
// in its own view, where the same run with the main view current leaves it.

namespace road {

// The saved document (its JSON) with one more view, empty: numbered after the others, at half the
// current view's scale, turned 30 degrees, its origin at (x, y) on the sheet. Its number in *number.
nlohmann::json WithAddedView(nlohmann::json document, double x, double y, int* number);

// Where `otherCurrent`, the document after the edits and the rebuild with the added view current,
// is not `mainCurrent`, the same after them with the main view current: every object, its view and
// place, and every record of the document but which view is current.
Findings OtherViewFindings(const Canon& mainCurrent, const Canon& otherCurrent, const std::string& check);

// Two runs of the reopened drawing with the added view, one with the main view current and one with
// the added one ({"currentView": N}): every macro whose edit asks only OK edited with OK, the
// library's rebuild run and, where `groupLibrary` names a library whose group commands the drawing
// takes (the groups step ran them), those, saved; the documents and the forms compared. The step
// "other view current".
StepFound OtherViewStep(const Runner& runner, const std::filesystem::path& document, const std::vector<OkAnswers>& okEdits,
                        const std::string& library, const std::string& groupLibrary);

}  // namespace road

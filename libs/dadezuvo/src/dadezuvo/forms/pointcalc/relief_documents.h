#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/forms/pointcalc/isolux_on_plan.h"
#include "dadezuvo/pointcalc/lamp_group.h"
#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/records/tick_list.h"

namespace dadezuvo {

// What the relief and document stage of one room's calculation works from.
struct ReliefDocumentsInput {
  PlanOutputInput plan;  // the plan, the room grid and room, the parameters and options
  const PointMethodResult* result = nullptr;
  const CLampGroupList* lamps = nullptr;
  PointRoom room;
  double norm = 0;
  std::array<double, 3> levelOffsets{0.99, 0.97, 0.95};  // working surface, walls, ceiling
  std::string folder;        // the results folder, ending in "\"
  std::string styleLibrary;  // of the specification styles 900 and 901
  CTickList* timing = nullptr;  // the run's step-timing log, when one is active
  std::function<void(const std::string&)> progress;
};

// The documents one calculation made, by kind.
struct ReliefDocuments {
  std::vector<std::string> drawings, parts, specifications;
  int code = 1;
};

// The words that name a surface in the progress texts and messages, after a blank.
std::string SurfaceWords(int surfaceIndex);

// For each computed surface: the relief as a 3D part cut at every isolux level, the isolux macro on
// the plan and in a result drawing, and the surface's values as a specification; all in the results
// folder. The plan is the active document again afterwards.
ReliefDocuments BuildReliefAndDocuments(const ReliefDocumentsInput& input);

}  // namespace dadezuvo

#pragma once

#include <functional>

#include "appbase/binding/host_binding.h"
#include "zavizadu/drawing/bar_rows.h"
#include "zavizadu/base/element_records.h"

// The plan and the section of a reinforcement mesh: two families of bars at right angles, their counts
// and lengths written back into the mesh record.
namespace zavizadu {

struct MeshPlanInput {
  double length = 0, width = 0;
  bool fromLeft = false, fromRight = false, fromBottom = false, fromTop = false;
  double minShare = 0.0;
  int cover = 0;
  bool simplified = false;
  bool createSpec = false;
  int lineStyle = 1;
  // The mesh lies in a linked formwork; else `outline` (0: none) cuts the plan.
  bool linked = true;
  dt::reference outline = 0;
  // The drawing is being inserted into the user's document.
  bool inserting = false;
  // Each bar left by the outline, with its own length and count 1 (the bar table's rows).
  std::function<void(const CArmItem&)> onCutBar;
};

// The plan group (kept while it exists); direction 1 bars (arm1) lie along x, direction 2 along y.
dt::reference DrawMeshPlan(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference& planGroup,
                           const MeshPlanInput& in, CGridParam& mesh);

struct MeshSectionInput {
  bool mirror = false;
  bool front = true;
  double horizontal = 0, vertical = 0, depth = 0;
  bool fromLeft = false, fromRight = false, fromBottom = false, fromTop = false;
  double minShare = 0.0;
  int cover = 0, secondCover = 0;
  bool simplified = false;
  int lineStyle = 1;
};

dt::reference DrawMeshSection(const appbase::DocumentDriver& document, CBarRows& rows, const MeshSectionInput& in,
                              const CGridParam& mesh);

}  // namespace zavizadu

#pragma once

#include <optional>
#include <vector>

#include "host/model/document.h"
#include "host/model/transform.h"

namespace host {

// An object under construction between Macro/Contour/Hatch/Bezier/Polyline and EndObj.
struct OpenObject {
  int type = 0;
  int style = 1;
  HatchData hatch;
  CurveData curve;
  // A B-spline under construction: its degree (0: none) and the weights of its control points,
  // which `curve.points` holds until EndObj turns them into the curve.
  int splineDegree = 0;
  std::vector<double> weights;
  ObjectRef macro;  // the macro, already in the document
};

// What a library has open while drawing into one document: local systems, groups, objects under
// construction and the title block or requirements being edited. Each document keeps its own, so
// switching the active document in the middle of a macro does not send objects into the wrong one.
struct DrawingContext {
  std::vector<Transform> transforms;
  std::vector<GroupRef> openGroups;     // innermost last
  std::vector<OpenObject> openObjects;  // macro objects nest; a hatch or curve is innermost

  // A specification object being made (no reference yet) or changed (its reference) until SpcObjectEnd.
  struct SpcDraft {
    ObjectRef existing;
    SpcObjectData data;
  };
  std::optional<SpcDraft> spcDraft;

  bool stampOpen = false;
  int stampCell = 0;
  bool stampLineAdded = false;  // a line went into the chosen cell since it was chosen
  bool demandOpen = false;
  TechnicalDemandData demandDraft;

  // The local systems in force, composed.
  Transform Current() const;
  // The innermost open macro or contour (the owner of what is drawn now), none when neither is open.
  ObjectRef InnermostMacro() const;
  OpenObject* Innermost(int type);
};

}  // namespace host

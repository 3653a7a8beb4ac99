#pragma once

#include <optional>
#include <utility>

#include "host/model/document.h"
#include "host/model/document_set.h"
#include "host/model/transform.h"
#include "host/render/view_map.h"

namespace host {

// The numbers of a host step are where the person picks them, in the current view. An object of
// another view takes the step carried into its own frame through both views' placements, so that the
// sheet moves, mirrors, turns and scales as one (views are never mirrored: angles carry unchanged).
struct ViewCarry {
  render::ViewMap from;  // the current view's
  render::ViewMap to;    // the object's view's
  bool same = true;      // one map: numbers carry as they are, bit for bit

  Pt Point(Pt p) const;
  Pt Vector(Pt v) const;
  // A scaling's factors along the object view's axes; none when the views are turned against each
  // other so that unequal factors would stretch across the object view's axes.
  std::optional<std::pair<double, double>> Factors(double kx, double ky) const;
};

// From the document's current view into the view `into`.
ViewCarry CarryInto(const Document& document, ViewRef into);
// From the current view of the object's document into the object's view; numbers as they are for an
// object of no document.
ViewCarry CarryInto(const Documents& documents, ObjectRef object);
// From the document's current view onto the sheet: what the 2D object sinks are told.
ViewCarry CarryOntoSheet(const Document& document);
// From the sheet into the view `into`.
ViewCarry CarryFromSheet(const Document& document, ViewRef into);
// The frame that puts a point of view `from` where it stands on the sheet in view `into`'s
// coordinates (a turn, a scale and a shift; views are never mirrored).
Transform FrameBetweenViews(const Document& document, ViewRef from, ViewRef into);

}  // namespace host

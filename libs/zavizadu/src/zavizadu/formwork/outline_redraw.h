#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"
#include "zavizadu/formwork/formwork_entry.h"

// The top view of an outline formwork being edited, rebuilt in the preview's sheet from the view in
// the user's drawing. The user's objects are only read.
namespace zavizadu {

// A piece of an outline: a segment (x1, y1)-(x2, y2), or an arc about (x1, y1) of radius r from the
// angle `from` to `to` (degrees) in a direction (1 counter-clockwise, -1 clockwise).
struct OutlinePiece {
  bool arc = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double r = 0, from = 0, to = 0;
  int direction = 1;
  int style = 1;
};

// Turns the pieces back about (x, y) by the angle (degrees) and moves them so that the lower-left
// corner of their box is at the origin. The box's size goes to width and height.
void NormaliseOutline(std::vector<OutlinePiece>& pieces, double x, double y, double angle, double& width, double& height);

// The segments and arcs of a view: the parts of its view macro and of plain macros inside it; library
// objects inside it (bars) are no part of the outline.
std::vector<OutlinePiece> ReadOutlinePieces(const appbase::DocumentDriver& document, dt::reference view);

// The pieces of the source view as drawn: its macro's placement undone, the box's lower-left corner at
// the origin, the box's size in width and height. Read with the source made the active document.
std::vector<OutlinePiece> ReadViewAtOrigin(const appbase::DocumentDriver& source, dt::reference view, double& width,
                                           double& height);

// Draws a plain macro of the pieces kept in a new group (the group answered).
dt::reference DrawOutlineMacro(const appbase::DocumentDriver& target, const std::vector<OutlinePiece>& pieces);

// Draws the entry's top view from the outline of its source top view in `source` into `target` at the
// origin, with the corners of its box as the view's markers; the record keeps its outline kind. False
// (nothing drawn) when the source view holds no segment or arc.
bool RedrawOutlineTopView(const appbase::DocumentDriver& source, const appbase::DocumentDriver& target,
                          CFormworkEntry& entry);

}  // namespace zavizadu

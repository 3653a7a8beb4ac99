#pragma once

#include <cstdint>

#include "symdoc/base/shared_functions.h"

namespace symdoc {

class CElementData;

// The frame a symbol is drawn in, as the sheet shows it: the turn of its x axis (radians) and the
// host's mirror (its y axis runs the other way). A text drawn along an x axis that runs leftwards on
// the sheet reads upside down, and one drawn in a mirrored frame hangs from its base line: the host
// reflects a text's base point and direction, never its letters. Symbols lay their texts out for the
// frame as it is shown ("shown" coordinates: x to the reader's right, y up the sheet) and put them
// there upright.
//
// The view the symbol lies in may itself be turned on the sheet: a text reads from the bottom or the
// right of the sheet, so what decides whether it is turned is the view's turn plus the frame's.
struct SheetFrame {
  double angle = 0;
  bool mirrored = false;
  double viewAngle = 0;  // the turn of the symbol's view on the sheet (radians)

  // The frame of the symbol's stored object in its view (none yet: a plain frame at the record's angle
  // in the current view).
  static SheetFrame Of(const CElementData& d);
  bool Plain() const { return !mirrored && !Turned(); }
  // The x axis runs leftwards on the sheet (a direction straight down counts, straight up does not).
  bool Turned() const;
  // The angle (radians) of the frame's x axis on the sheet, within one turn.
  double OnSheet() const;
  // The frame's y axis runs down the sheet once its texts read upright.
  bool ShownDown() const { return mirrored != Turned(); }
  // A point of the frame in shown coordinates, and back: the map is its own inverse.
  Vec2 Shown(Vec2 p) const;
  double ShownX(double x) const { return Turned() ? -x : x; }
  double ShownY(double y) const { return ShownDown() ? -y : y; }
};

// The half turn (+180 or -180 degrees) of a text laid along `local` degrees of the frame that leaves it
// stored at a sheet angle in [0, 360) once the frame is placed: turned half round in a frame turned half
// round, it would read 360 degrees.
double HalfTurnInRange(const SheetFrame& frame, double local);
// The turn (degrees, give or take a whole one) of a text lying along the frame's x axis that leaves it
// at a sheet angle in [0, 360) in a frame at `frame` degrees.
double TurnInRange(double frame, double turn);

// Reflects a text in the frame's x axis when the frame is mirrored, so that the host's mirror of the
// frame brings it back: laid out in the frame unmirrored, it reads and stands as there.
void TakeOutOfMirror(std::int32_t text, const SheetFrame& frame);

// Keeps a text where it was laid out in the frame (the box about `centre`, its base line along
// `angle` radians of the frame) and makes it read upright there: in a mirrored frame its box is
// turned over about its own middle line, and along a direction that reads leftwards it is turned
// half round about its centre.
void KeepUpright(std::int32_t text, const SheetFrame& frame, Vec2 centre, double angle = 0);

// Puts a text drawn at (0, 0) along the frame's x axis, `width` by `height`, with its lower left corner
// at the shown point `corner`: upright on the sheet.
void PlaceUpright(std::int32_t text, const SheetFrame& frame, Vec2 corner, double width, double height);

}  // namespace symdoc

#pragma once

#include "hostapi/macro_frame.h"
#include "hostapi/types.h"

// Girdex draws its macros in document positions worked out from the marking lines and the joints'
// points, which the host's mirror (or turn) of a macro leaves where they stand. Such a macro keeps
// the mirror and the turn in its frame (point, turn, mirror), so what is drawn for it again goes
// through that frame. A frame that is only shifted is not used: a member stays on its marking line,
// a joint moves to where its point was put.
namespace girdex {

// The host's frame of a macro (`dt::MacroFrame`), every mapping through it the host's own.
struct MacroFrame {
  bool used = false;      // mirrored or turned
  bool mirrored = false;
  double x = 0, y = 0, angle = 0;  // angle read within a turn
  // The angle as the host stores it: placed again at the same turn, the macro keeps it.
  double storedAngle = 0;

  dt::MacroFrame Host() const;
};

// The frame of a macro the host mirrored or turned; not used for any other (or none).
MacroFrame FrameOf(dt::reference macro);

// The frame's turn and mirror, its point moved so that a point the library keeps (stored) lands on
// the point drawn for it: a joint keeps the place it was copied to before the mirror, which the
// frame holds as well.
MacroFrame AnchoredAt(const MacroFrame& frame, double storedX, double storedY, double drawnX, double drawnY);

struct FramePt {
  double x = 0, y = 0;
};

// A point the library keeps in the macro's own place put through the frame, and back.
FramePt FramePoint(const MacroFrame& frame, FramePt p);
FramePt FrameLocal(const MacroFrame& frame, FramePt p);

// Whether the line a macro was drawn from went with it through the host's mirror or turn (a node
// mirrored or turned whole): its ends stand where the frame puts the ends the macro keeps (stored
// when it was drawn). A line the frame maps onto itself (on the mirror's line) counts as carried.
bool LinesCarryFrame(const MacroFrame& frame, FramePt storedA, FramePt storedB, FramePt nowA, FramePt nowB);

// The angle a macro is placed at in the frame: the stored one while it is the frame's turn.
double PlacingAngle(const MacroFrame& frame);

// Puts a macro drawn in document positions into a used frame (nothing for one not used); taking the
// edited macro's place, a mirrored one is turned over in that frame by the host. Called before it
// takes that place.
void PlaceInFrame(dt::reference made, const MacroFrame& frame);

// While it lives, what is drawn goes through the used frame of a macro whose parts are drawn again
// in place; nothing changes for one whose frame is not used.
class FrameScope {
 public:
  explicit FrameScope(dt::reference macro);
  // The same for a macro whose used frame is given (none when the lines carry it).
  FrameScope(dt::reference macro, const MacroFrame& frame);
  ~FrameScope();
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

 private:
  bool pushed_ = false;
};

}  // namespace girdex

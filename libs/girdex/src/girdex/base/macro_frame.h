#pragma once

#include "hostapi/types.h"

// Girdex draws its macros in document positions worked out from the marking lines and the joints'
// points, which the host's mirror leaves where they stand. A mirrored macro keeps the mirror in its
// frame (point, turn, mirror), so what is drawn for it again goes through that frame.
namespace girdex {

struct MirrorFrame {
  bool mirrored = false;
  double x = 0, y = 0, angle = 0;
};

// The frame of a macro the host's mirror turned over; not mirrored for any other (or none).
MirrorFrame MirrorFrameOf(dt::reference macro);

// The frame's turn and mirror, its point moved so that a point the library keeps (stored) lands on
// the point drawn for it: a joint keeps the place it was copied to before the mirror, which the
// frame holds as well.
MirrorFrame AnchoredAt(const MirrorFrame& frame, double storedX, double storedY, double drawnX, double drawnY);

// Puts a macro drawn in document positions into a mirrored frame (nothing for one not mirrored);
// taking the edited macro's place, it is turned over in that frame by the host. Called before it
// takes that place.
void PlaceInMirror(dt::reference made, const MirrorFrame& frame);

// PlaceInMirror with the frame of the macro under edit.
void PlaceInEditedMirror(dt::reference made);

// While it lives, what is drawn goes through the frame of a mirrored macro that stays (its parts
// drawn again in place); nothing changes for one that is not mirrored.
class MirrorFrameScope {
 public:
  explicit MirrorFrameScope(dt::reference macro);
  ~MirrorFrameScope();
  MirrorFrameScope(const MirrorFrameScope&) = delete;
  MirrorFrameScope& operator=(const MirrorFrameScope&) = delete;

 private:
  bool pushed_ = false;
};

}  // namespace girdex

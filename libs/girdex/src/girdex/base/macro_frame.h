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

// Puts a macro drawn in document positions to stand for the macro under edit into that macro's
// frame when it is mirrored: the host turns it over in that frame as it takes the edited one's place.
// Called before the macro takes that place.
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

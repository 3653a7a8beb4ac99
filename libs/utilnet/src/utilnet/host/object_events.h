#pragma once

#include "hostapi/types.h"
#include "utilnet/items/coord.h"

// What the 2D object sink does when the host's own tools have changed drawing objects: the library
// objects among them take the same transformation into their stored points, are marked for the
// rebuild, and the host is asked once to run command 50.

namespace utilnet {

// The host's 2D notification result as the sink reads it.
struct ObjectNotice {
  int type = 0;            // the notification type t
  double angle = 0;        // radians
  dt::reference newObjects = 0;  // the group of new objects of a copy
  coord pair;              // the operation's pair (the factors of a scaling)
  coord point1, point0;
  bool copy = false;
};

inline constexpr int kNoticeMove = 5;
inline constexpr int kNoticeRotate = 7;
inline constexpr int kNoticeScale = 9;
inline constexpr int kNoticeTransform = 13;
inline constexpr int kNoticeMirror = 15;

// The six odd types from 5 to 15 change objects.
bool IsChangingNotice(int type);
// While a notice is in hand: the macro's own notice of the host's change has yet to come.
bool AwaitsNotice(dt::reference macro);
// The object handler for one notification about `object` (a macro or a group of objects).
void HandleObjectNotice(dt::reference object, const ObjectNotice& notice);

}  // namespace utilnet

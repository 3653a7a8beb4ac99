#pragma once

#include "appbase/binding/host_binding.h"

// Where a placed view of an element stands: the frame of its macro, whatever the host's moves, turns
// and mirrors made of it. A view built again is put into the frame of the view it replaces.
namespace zavizadu {

struct ViewFrame {
  double x = 0, y = 0;  // the macro's origin: the view's own (0, 0)
  double angle = 0;     // the turn of its x axis, degrees
  bool mirrored = false;
};

// An angle in degrees brought into [0, 360).
double NormalizedAngle(double degrees);

// The frame of a placed view's macro; false when it is gone.
bool ReadViewFrame(const appbase::DocumentDriver& document, dt::reference macro, ViewFrame& frame);

// Puts a view just pasted (a group of its macro and its corner points) into the frame: the macro's
// origin on the frame's, the group turned by the frame's angle about it. In a mirrored frame the corner
// points are reflected in the frame's x axis; the host turns the macro over itself when it takes the
// place of a mirrored one. Answers the macro (0 when the group holds none; nothing is moved then).
dt::reference PlaceViewInFrame(const appbase::DocumentDriver& document, dt::reference group, const ViewFrame& frame);

}  // namespace zavizadu

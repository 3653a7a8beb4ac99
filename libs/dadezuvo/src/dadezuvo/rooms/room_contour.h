#pragma once

#include "appbase/binding/host_binding.h"
#include "hostapi/types.h"
#include "dadezuvo/rooms/room_rectangle.h"

namespace dadezuvo {

// The contour of a room: an area fill of the drawing, or a boundary the host built round the room's
// point for the lighting library (which the library deletes when it is done with the room).
struct RoomContour {
  dt::reference contourRef = 0;
  bool contourIsDrawing = true;
};

// The contour under a room macro's point: the fill there (the macro moved aside while it is looked
// for, when the macro itself is what the point hits), a fill a little off the point as the view's scale
// gives it, a fill in the square of 1 mm round it, else a boundary the host builds round the point.
RoomContour FindRoomContour(const appbase::DocumentDriver& document, dt::reference roomRef, double x, double y);

// A drawing object turned and measured by the host.
class HostContour final : public ITurnableContour {
 public:
  HostContour(const appbase::DocumentDriver& document, dt::reference object) : document_(document), object_(object) {}
  void Rotate(double cx, double cy, double degrees) override;
  Gabarit Measure() const override;

 private:
  const appbase::DocumentDriver& document_;
  dt::reference object_;
};

// The room rectangle of a contour object; the object is left as it was.
RoomRectangle FitRoomRectangle(const appbase::DocumentDriver& document, dt::reference contour);

// The room rectangle of a room's contour: a fill of the drawing is measured on a copy, so that the
// drawing keeps it exactly as it was; a boundary built for the library is measured itself.
RoomRectangle MeasureRoomContour(const appbase::DocumentDriver& document, const RoomContour& contour);

// Deletes a boundary the host built for a room (never a fill of the drawing).
void DeleteBuiltContour(const appbase::DocumentDriver& document, const RoomContour& contour);

}  // namespace dadezuvo

/*
 * Finds the area fill that outlines a room, or has the host build a boundary when there is none,
 * and turns it into a room rectangle. FindRoomContour records in contourIsDrawing which of the two
 * it got, and the later steps act on that flag: MeasureRoomContour copies a fill before anything
 * is turned, and DeleteBuiltContour removes only a built boundary. HostContour lets the rectangle
 * search work on a host object.
 */
#include "dadezuvo/rooms/room_contour.h"

#include "appbase/geometry/object_frames.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/obj_walkers.h"

namespace dadezuvo {

namespace {

// The host's area fill: a room's contour on the drawing.
constexpr int kFillType = dt::HATCH_OBJ;
constexpr double kPickTolerance = 0.5;
constexpr double kPickOffset = 3;
constexpr int kOffsetSteps = 14;  // offsets 3, 6, ... 42
constexpr double kSquareHalfSize = 1;
// How far the macro is moved aside, in its own sizes.
constexpr double kAsideFactor = 1000;

bool IsFill(const appbase::DocumentDriver& document, dt::reference object) {
  return object != 0 && document->ObjectType(object) == kFillType;
}

// Probes 3 units left of and below the point first and takes whatever is there, unless it is the
// room macro itself. In that case the macro is shifted by 1000 times its own width and height, the
// exact point is probed, and the opposite shift brings it back; without that second move the room
// would stay displaced in the drawing.
dt::reference ObjectAtPointBesides(const appbase::DocumentDriver& document, dt::reference roomRef, double x,
                                   double y) {
  const dt::reference found = document->ObjectAtPoint(x - kPickOffset, y - kPickOffset, kPickTolerance);
  if (found != roomRef || roomRef == 0) return found;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
  appbase::GetObjectGabarit(document, roomRef, x1, y1, x2, y2, w, h, false);
  const double dx = w * kAsideFactor, dy = h * kAsideFactor;
  document->MoveObject(roomRef, dx, dy);
  const dt::reference under = document->ObjectAtPoint(x, y, kPickTolerance);
  document->MoveObject(roomRef, -dx, -dy);
  return under;
}

}  // namespace

RoomContour FindRoomContour(const appbase::DocumentDriver& document, dt::reference roomRef, double x, double y) {
  RoomContour contour;
  if (!document) return contour;
  const dt::reference found = ObjectAtPointBesides(document, roomRef, x, y);
  if (IsFill(document, found)) {
    contour.contourRef = found;
    return contour;
  }
  // Only an empty first probe leads here; a hit on some other object goes straight to the square
  // search. The steps shrink as the scale grows: at scale 2 they are 1.5, 3, ... 21, at 0.5 they
  // are 6, 12, ... 84. A scale of 0 or less counts as 1.
  if (found == 0) {
    const double scale = appbase::GetSheetScale();
    const double s = scale > 0 ? scale : 1.0;
    for (int k = 1; k <= kOffsetSteps; ++k) {
      const double d = kPickOffset * k / s;
      const dt::reference off = document->ObjectAtPoint(x - d, y - d, kPickTolerance);
      if (IsFill(document, off)) {
        contour.contourRef = off;
        return contour;
      }
    }
  }
  appbase::CFilterWalker walker;
  if (const dt::reference fill = walker.FindInRect(document, x, y, kSquareHalfSize, kFillType, false)) {
    contour.contourRef = fill;
    return contour;
  }
  contour.contourIsDrawing = false;
  // The reference may still be 0 here: measuring then gives a rectangle of zeros, and
  // DeleteBuiltContour does nothing.
  contour.contourRef = document->BoundaryAroundPoint(0, x, y);
  return contour;
}

void HostContour::Rotate(double cx, double cy, double degrees) { document_->RotateObject(object_, cx, cy, degrees); }

Gabarit HostContour::Measure() const {
  Gabarit g;
  double w = 0, h = 0;
  appbase::GetObjectGabarit(document_, object_, g.x1, g.y1, g.x2, g.y2, w, h, false);
  return g;
}

RoomRectangle FitRoomRectangle(const appbase::DocumentDriver& document, dt::reference contour) {
  if (!document || contour == 0 || !document->Exists(contour)) return {};
  HostContour turnable(document, contour);
  return FitRoomRectangle(turnable);
}

RoomRectangle MeasureRoomContour(const appbase::DocumentDriver& document, const RoomContour& contour) {
  if (!contour.contourIsDrawing) return FitRoomRectangle(document, contour.contourRef);
  const auto& host = appbase::GetDraftonObject();
  const auto transform = host ? host->NewParamStruct(dt::automation::param::kCopyTransform) : nullptr;
  if (!document || !transform || !document->Exists(contour.contourRef)) return {};
  transform->Init();
  transform->SetProperty(2, std::int32_t{contour.contourRef});
  const dt::reference copy = document->CopyByTransform(*transform);
  // Without a copy the result is a rectangle of zeros; the drawing's own fill is not turned in its
  // place.
  if (copy == 0) return {};
  const RoomRectangle rectangle = FitRoomRectangle(document, copy);
  document->DeleteObject(copy);
  return rectangle;
}

void DeleteBuiltContour(const appbase::DocumentDriver& document, const RoomContour& contour) {
  if (!document || contour.contourIsDrawing || contour.contourRef == 0) return;
  if (document->Exists(contour.contourRef)) document->DeleteObject(contour.contourRef);
}

}  // namespace dadezuvo

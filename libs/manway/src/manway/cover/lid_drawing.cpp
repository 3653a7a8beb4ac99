// The cover's drawing frame: one temporary group holding one macro object, the routines of its kind
// and view, then the group turned and moved into place.
#include "manway/cover/cover_drawing.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "manway/part/group_frame.h"

namespace manway {
namespace {

using cover::Painter;

// Both halves, +1 first.
template <class Routine>
void Halves(const TLid& lid, Routine routine) {
  // A routine is written for one half only; the Painter made here carries the sign that tells the
  // two runs apart.
  for (int side : {1, -1}) routine(Painter(lid, side));
}

// Chooses by kind, then by view, and draws into whichever macro the caller has open. A kind or
// view without a case draws nothing, so Draw then ends with an empty macro.
void DrawRoutines(const TLid& lid) {
  const std::int16_t view = lid.View();
  const bool side = view == boltset::kViewMain || view == boltset::kViewSide;
  switch (lid.Part().Kind) {
    case kLidKind2008:
      if (side) Halves(lid, cover::DrawCover2008);
      if (view == boltset::kViewTop) cover::DrawCoverFace2008(lid);
      if (view == boltset::kViewAlong) cover::DrawCoverBack2008(lid);
      if (view == boltset::kViewSection) {
        Halves(lid, cover::DrawCover2008);
        // An inner part gets its section without the hatch; DrawSection can still draw that hatch
        // into a group of its own.
        if (!lid.InnerPart()) Halves(lid, cover::HatchCover2008);
      }
      break;
    case kLidKind2009:
      if (side) Halves(lid, cover::DrawCover2009);
      if (view == boltset::kViewTop) cover::DrawCoverFace2009(lid);
      if (view == boltset::kViewAlong) cover::DrawCoverBack2009(lid);
      if (view == boltset::kViewSection) Halves(lid, cover::DrawCoverSection2009);
      break;
    case kLidKind2095:
      if (side || view == boltset::kViewSection) Halves(lid, cover::DrawCover2095);
      if (view == boltset::kViewTop) cover::DrawCoverFace2095(lid);
      if (view == boltset::kViewAlong) cover::DrawCoverBack2095(lid);
      break;
    default: break;
  }
}

// Close to DrawRoutines but not a copy: kind 2008 gets a plain circle from the top and no hatch in
// section, and kinds 2009 and 2095 use other routines for the top and along views. A change to one
// switch has to be checked against the other.
void OutlineRoutines(const TLid& lid) {
  const std::int16_t view = lid.View();
  const bool side = view == boltset::kViewMain || view == boltset::kViewSide;
  switch (lid.Part().Kind) {
    case kLidKind2008:
      if (side) Halves(lid, cover::DrawCover2008);
      if (view == boltset::kViewTop) cover::DrawCoverCircle(lid);
      if (view == boltset::kViewAlong) cover::DrawCoverBack2008(lid);
      if (view == boltset::kViewSection) Halves(lid, cover::DrawCoverOutline2008);
      break;
    case kLidKind2009:
      if (side) Halves(lid, cover::DrawCover2009);
      if (view == boltset::kViewTop) cover::DrawCoverBack2009(lid);
      if (view == boltset::kViewAlong) cover::DrawCoverFace2009(lid);
      if (view == boltset::kViewSection) Halves(lid, cover::DrawCoverSection2009);
      break;
    case kLidKind2095:
      if (side || view == boltset::kViewSection) Halves(lid, cover::DrawCover2095);
      if (view == boltset::kViewTop) cover::DrawCoverCircle(lid);
      if (view == boltset::kViewAlong) cover::DrawCoverFace2095(lid);
      break;
    default: break;
  }
}

}  // namespace

// The nesting matters: the macro is opened inside the group and closed before it. EndObj gives the
// handle that OrientCoverGroup needs to record the placement, so that call comes last.
void TLid::Draw(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  DrawRoutines(*this);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  OrientCoverGroup(group);
}

void TLid::DrawOutline(dt::reference& object) {
  object = dt::NewGroup(1);
  dt::Macro(0);
  OutlineRoutines(*this);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  OrientCoverGroup(object);
}

// For the other kinds object keeps the value the caller passed in, and MacroHandle is left alone.
void TLid::DrawSection(dt::reference& object) {
  // Only the flat cover's hatch is asked for apart; the others hatch inside their section.
  if (Part().Kind != kLidKind2008) return;
  object = dt::NewGroup(1);
  dt::Macro(0);
  Halves(*this, cover::HatchCover2008);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  OrientCoverGroup(object);
}

// Draws hole marks and the bolt circle for the top view; in other views the group holds an empty
// macro. MacroHandle then names this axis macro, not an earlier drawing. OrientCoverGroup is not
// called, so the marks must carry their own turn.
bool TLid::DrawAxis(dt::reference& object) {
  object = dt::NewGroup(1);
  dt::Macro(0);
  const LidPart& p = Part();
  if (View() == boltset::kViewTop && p.Kind >= kLidKind2008 && p.Kind <= kLidKind2095) {
    const double e = p.Kind == kLidKind2008 ? p.d : p.Kind == kLidKind2009 ? 26 : 21;
    // No holes, no turn: a count below 1 draws only the bolt circle.
    for (int i = 0; i < p.n; ++i) {
      // The added 180 / n is the turn OrientCover gives the top view: 22.5 degrees for 8 holes. A
      // mark reaches e to either side of the bolt circle, so D1 = 400 and e = 26 give radii from
      // 226 down to 174.
      const double phi = 180.0 / p.n + cover::HoleAngle(i, p.n);
      const auto a = cover::FacePoint(p.D1 / 2 + e, phi), b = cover::FacePoint(p.D1 / 2 - e, phi);
      dt::LineSeg(a.x, a.y, b.x, b.y, cover::kAxis);
    }
    dt::Circle(0, 0, p.D1 / 2, cover::kAxis);
  }
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  return false;
}

void TLid::OrientCoverGroup(dt::reference group) {
  OrientCover(group);
  // The turned and moved drawing is the macro as it stands at its insertion point.
  if (MacroHandle != 0) dt::RecordMacroPlacement(MacroHandle, 0, 0, 0);
}

// The top view is turned by half a hole step; the side and section views are shifted along x,
// turned by 180 degrees or both, by kind and execution. The along view stays as drawn.
void TLid::OrientCover(dt::reference group) {
  const LidPart& p = Part();
  const std::int16_t view = View();
  const int execution = Execution();
  if (view == boltset::kViewTop) {
    // The check on n also keeps a cover without holes from dividing by zero.
    if (p.n >= 1) TransformGroup(group, 0, 0, 180.0 / p.n);
    return;
  }
  if (view != boltset::kViewMain && view != boltset::kViewSide && view != boltset::kViewSection) return;
  switch (p.Kind) {
    case kLidKind2008:
      if (execution == 1) TransformGroup(group, p.b2, 0, 0);
      if (execution == 2 || execution == 3) TransformGroup(group, p.b2 + 6, 0, 0);
      // With b1 = 40 and h = 5 the shift is 40 - 4 - 5 = 31.
      if (execution == 4) TransformGroup(group, p.b1 - 4 - p.h, 0, 0);
      break;
    case kLidKind2009: TransformGroup(group, 0, 0, 180); break;
    case kLidKind2095:
      if (execution == 1 || execution == 2) TransformGroup(group, 0, 0, 180);
      if (execution == 3) TransformGroup(group, 6, 0, 180);
      break;
    default: break;
  }
}

}  // namespace manway

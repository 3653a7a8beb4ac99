/*
 * Rebuilds an outline formwork's top view in a target document from the segments and arcs of the
 * source view. ReadViewAtOrigin collects them through COutlinePieceWalker while COutlineReadScope
 * keeps the source active, then gives them and the macro's placement to NormaliseOutline.
 * RedrawOutlineTopView draws the result with DrawOutlineMacro and marks the corners of the box.
 * Between reading and drawing the pieces are plain values, so the drawing half needs neither the
 * source view nor the active document switch.
 */
#include "zavizadu/formwork/outline_redraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "zavizadu/formwork/formwork_attrs.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/macro_param.h"
#include "appbase/host/obj_walkers.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation_params.h"
#include "hostapi/objects.h"

namespace zavizadu {

namespace {

constexpr int kOutlineCornerStyle = 0;
// In degrees: a smaller placement angle skips the turning, so an unturned outline keeps its exact
// coordinates.
constexpr double kOutlineMinAngle = 1e-9;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Both differences are taken before px is overwritten, because py needs the old px as well.
void TurnPoint(double& px, double& py, double cx, double cy, double c, double s) {
  const double dx = px - cx, dy = py - cy;
  px = cx + dx * c - dy * s;
  py = cy + dx * s + dy * c;
}

// The box of an arc: its ends and each axis direction its sweep passes.
void ArcBox(const OutlinePiece& p, double& x0, double& y0, double& x1, double& y1) {
  // A clockwise arc covers the same points as the counter-clockwise one with its ends swapped, so
  // the rest deals with one direction only.
  double start = p.direction < 0 ? p.to : p.from, end = p.direction < 0 ? p.from : p.to;
  double sweep = std::fmod(end - start, 360.0);
  // The sweep ends up in (0, 360]: 350 to 10 gives -340, then 20. Equal ends give 0, then 360, so
  // they count as a full circle.
  if (sweep <= 0) sweep += 360.0;
  const auto take = [&](double degrees) {
    const double x = p.x1 + p.r * std::cos(Radians(degrees)), y = p.y1 + p.r * std::sin(Radians(degrees));
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  take(start);
  take(start + sweep);
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The offset is the counter-clockwise way from the start to this axis direction. For an arc
    // from 350 to 10 (sweep 20), direction 0 lies at offset 10 and is taken, while 90 lies at
    // offset 100 and is left out.
    double offset = std::fmod(quarter * 90.0 - start, 360.0);
    if (offset < 0) offset += 360.0;
    if (offset <= sweep) take(quarter * 90.0);
  }
}

// Collects pieces recursively: each macro met gets walkers one level deeper, whose pieces are
// appended to this one's. Depth 0 is the level of the view itself, where a macro is entered
// whatever its parameters say; the library test starts at depth 1.
class COutlinePieceWalker : public appbase::CObjWalker {
 public:
  explicit COutlinePieceWalker(int depth) : depth_(depth) {}
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    const int type = document->ObjectType(object);
    if (type == appbase::kMacroObject) {
      // The view macro and the plain macros inside it (a captured contour's pieces); a library object
      // inside it (a bar) is no part of the outline.
      std::string library, name;
      if (depth_ > 0 && appbase::ReadMacroParams(document, object, library, name, false) > 0) return true;
      // The host walks a macro's parts by type only.
      for (const int part : {static_cast<int>(dt::LINESEG_OBJ), static_cast<int>(dt::ARC_OBJ), appbase::kMacroObject}) {
        COutlinePieceWalker parts(depth_ + 1);
        parts.Walk(document, object, part);
        pieces.insert(pieces.end(), parts.pieces.begin(), parts.pieces.end());
      }
      return true;
    }
    if (type != dt::LINESEG_OBJ && type != dt::ARC_OBJ) return true;
    const appbase::HostDriver& host = appbase::GetDraftonObject();
    const bool arc = type == dt::ARC_OBJ;
    const auto params = host ? host->NewParamStruct(arc ? dt::automation::param::kArcParams : dt::automation::param::kSegmentParams) : nullptr;
    // An object whose parameters cannot be read is skipped and the rest of the outline is still
    // collected.
    if (!params || !document->ReadParams(object, *params, -1)) return true;
    OutlinePiece piece;
    piece.arc = arc;
    // Properties 1 and 2 are the start point of a segment but the centre of an arc; from 3 on the
    // two layouts differ.
    piece.x1 = appbase::RealOf(params->Property(1));
    piece.y1 = appbase::RealOf(params->Property(2));
    if (arc) {
      piece.r = appbase::RealOf(params->Property(3));
      piece.from = appbase::RealOf(params->Property(4));
      piece.to = appbase::RealOf(params->Property(5));
      // Any negative value becomes -1 and everything else, zero included, 1, so the later code can
      // rely on these two values.
      piece.direction = appbase::RealOf(params->Property(6)) < 0 ? -1 : 1;
      piece.style = static_cast<int>(appbase::RealOf(params->Property(7)));
    } else {
      piece.x2 = appbase::RealOf(params->Property(3));
      piece.y2 = appbase::RealOf(params->Property(4));
      piece.style = static_cast<int>(appbase::RealOf(params->Property(5)));
    }
    pieces.push_back(piece);
    return true;
  }
  std::vector<OutlinePiece> pieces;

 private:
  int depth_;
};

// The host walks a macro's parts in the active document only: the source is made active while it is
// read and the document active before is given back on every way out.
class COutlineReadScope {
 public:
  explicit COutlineReadScope(const appbase::DocumentDriver& source) {
    const appbase::HostDriver& host = appbase::GetDraftonObject();
    if (!source || !host) return;
    appbase::DocumentDriver active = host->ActiveDocument2D();
    // With the source already active previous_ stays empty, and the destructor then switches
    // nothing.
    if (active && active->Reference() == source->Reference()) return;
    previous_ = active;
    appbase::DocumentDriver reading = source;
    appbase::ReactivateDocument(reading);
  }
  ~COutlineReadScope() {
    if (previous_) appbase::ReactivateDocument(previous_);
  }
  COutlineReadScope(const COutlineReadScope&) = delete;
  COutlineReadScope& operator=(const COutlineReadScope&) = delete;

 private:
  appbase::DocumentDriver previous_;
};

// The view macro's placement: the angle the outline was inserted at.
void ViewPlacement(const appbase::DocumentDriver& document, dt::reference view, double& x, double& y, double& angle) {
  x = y = angle = 0;
  const dt::reference macro = appbase::FindFirstMacro(document, view);
  // A view without a macro or a readable placement counts as placed at (0, 0) without a turn, so
  // its pieces are only moved to the origin.
  if (macro == 0 || !dt::GetMacroPlacement(macro, x, y, angle) || !std::isfinite(angle)) x = y = angle = 0;
}

}  // namespace

// Works in three passes whose order matters: turn back, measure, shift. The box has to be measured
// on the turned pieces, since the box of a turned outline has another size. An empty list leaves
// width and height at 0.
void NormaliseOutline(std::vector<OutlinePiece>& pieces, double x, double y, double angle, double& width, double& height) {
  width = height = 0;
  if (pieces.empty()) return;
  if (std::fabs(angle) > kOutlineMinAngle) {
    // The turn goes by the negative angle. With a placement at (10, 20) turned by 90, the point
    // (10, 25) comes back to (15, 20): 5 above the origin becomes 5 to the right of it.
    const double c = std::cos(Radians(-angle)), s = std::sin(Radians(-angle));
    for (OutlinePiece& p : pieces) {
      TurnPoint(p.x1, p.y1, x, y, c, s);
      if (p.arc) {
        // An arc's centre turns like a point, while its end angles just lose the placement angle;
        // they may become negative, which ArcBox allows for.
        p.from -= angle;
        p.to -= angle;
      } else {
        TurnPoint(p.x2, p.y2, x, y, c, s);
      }
    }
  }
  // The inverted start values are replaced by the first piece; the early return for an empty list
  // keeps them out of the results.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const OutlinePiece& p : pieces) {
    if (p.arc) {
      ArcBox(p, x0, y0, x1, y1);
    } else {
      x0 = std::min({x0, p.x1, p.x2}), x1 = std::max({x1, p.x1, p.x2});
      y0 = std::min({y0, p.y1, p.y2}), y1 = std::max({y1, p.y1, p.y2});
    }
  }
  for (OutlinePiece& p : pieces) {
    p.x1 -= x0, p.y1 -= y0;
    if (!p.arc) p.x2 -= x0, p.y2 -= y0;
  }
  width = x1 - x0;
  height = y1 - y0;
}

std::vector<OutlinePiece> ReadOutlinePieces(const appbase::DocumentDriver& document, dt::reference view) {
  // Group 0 would walk the whole drawing.
  if (!document || view == 0) return {};
  COutlinePieceWalker walker(0);
  walker.Walk(document, view, appbase::kAnyObject);
  return walker.pieces;
}

std::vector<OutlinePiece> ReadViewAtOrigin(const appbase::DocumentDriver& source, dt::reference view, double& width,
                                           double& height) {
  width = height = 0;
  if (!ObjectExists(source, view)) return {};
  std::vector<OutlinePiece> pieces;
  double x, y, angle;
  {
    const COutlineReadScope reading(source);
    pieces = ReadOutlinePieces(source, view);
    ViewPlacement(source, view, x, y, angle);
  }
  NormaliseOutline(pieces, x, y, angle, width, height);
  return pieces;
}

dt::reference DrawOutlineMacro(const appbase::DocumentDriver& target, const std::vector<OutlinePiece>& pieces) {
  // The group is opened and closed empty, as is the macro below. The objects are drawn afterwards
  // and added by reference, and a reference of 0 is never added.
  target->BeginGroup(0);
  const dt::reference drawn = target->EndGroup();
  target->BeginMacro(1);
  const dt::reference macro = target->EndText();
  for (const OutlinePiece& p : pieces) {
    const dt::reference object = p.arc ? target->DrawArc(p.x1, p.y1, p.r, p.from, p.to, static_cast<std::int16_t>(p.direction), p.style)
                                       : target->DrawLine(p.x1, p.y1, p.x2, p.y2, p.style);
    if (macro != 0 && object != 0) target->AddToMacro(macro, object);
  }
  if (drawn != 0 && macro != 0) target->AddToGroup(drawn, macro);
  return drawn;
}

bool RedrawOutlineTopView(const appbase::DocumentDriver& source, const appbase::DocumentDriver& target,
                          CFormworkEntry& entry) {
  if (!source || !target) return false;
  double w, h;
  // Read before anything is deleted: if the source yields no piece, the entry keeps the view and
  // the markers it had.
  const std::vector<OutlinePiece> pieces = ReadViewAtOrigin(source, entry.sourceViews[kViewTop], w, h);
  if (pieces.empty()) return false;

  DeleteWithObjects(target, entry.drawnViews[kViewTop]);
  // The pieces as one plain macro in the view's group, as a captured contour stands there.
  entry.drawnViews[kViewTop] = DrawOutlineMacro(target, pieces);

  DeleteWithObjects(target, entry.pointGroups[kViewTop]);
  target->BeginGroup(0);
  const dt::reference points = target->EndGroup();
  // The corners come from the box's size and not from the pieces, so a marker may lie off the
  // contour, as with an L-shaped outline.
  for (const auto& [px, py] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
    const dt::reference point = target->DrawPoint(px, py, kOutlineCornerStyle);
    if (points != 0 && point != 0) target->AddToGroup(points, point);
  }
  entry.pointGroups[kViewTop] = points;
  return true;
}

}  // namespace zavizadu

/*
 * Draws the shoe's five detail documents one after another. For a document, the `make` lambda
 * hands over the joint's contour, creates the sheet, runs a drawing callback, writes the
 * requirements and the stamp, saves, and makes the construction document current again. The
 * callbacks share one ShoeDetailRun, whose CutAcross leaves the cut line and its side for the
 * drawing methods that follow, so the order of the cuts matters. Gussets and rib are the parts of
 * the contour that CutOutline keeps on either side of a cut.
 */
#include "girdex/joints/shoe/shoe_detail.h"
#include "girdex/base/directions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/documents/detail_document.h"
#include "girdex/documents/detail_drawing.h"
#include "girdex/documents/stamp.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/shoe/shoe_unit.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"

namespace girdex {
namespace {

constexpr int kSdStyleMain = 1, kSdStyleAxis = 3;
constexpr double kSdViewScale = 0.1;
constexpr double kSdCentreReach = 5;
constexpr double kSdDimOffset = 20;
constexpr double kSdGussetCut = -15;
constexpr double kSdOnPlate = 1;
constexpr double kSdSameCut = 1e-6;
constexpr int kSdKindAssembly = 5, kSdKindPlate = 2, kSdKindGusset = 3, kSdKindRib = 4;
constexpr int kSdSmallSheet = 1;

// The point in axes that start at the origin, with x along the direction (c, s) and y to its left.
// For a direction straight up (c = 0, s = 1) the point (1, 0) becomes (0, -1), so negative y lies
// to the right of an upward line.
Pt SdLocal(Pt p, Pt origin, double c, double s) {
  const double dx = p.x - origin.x, dy = p.y - origin.y;
  return {dx * c + dy * s, -dx * s + dy * c};
}

// What one detail document run carries: the cut line of the last cut and the belt as loaded.
struct ShoeDetailRun {
  // A reference, so clearing `contour` in Outline changes the joint's own field; `make` and the
  // final restore put it back.
  ShoeUnit& unit;
  ProfileStruct belt{};
  bool beltValid = false;
  // The last cut's two points, p1 being the one met first along the cut's direction.
  Pt p1, p2;
  bool side = false;

  // The belt's marking line moved by the offset o beyond it and cut with the contour.
  void CutAcross(double o) {
    if (!beltValid || unit.contour == 0) return;
    double a = SteadyDirection(dt::AngleOf(belt.x1, belt.y1, belt.x2, belt.y2));
    // Folds the upper half turn down: 210 becomes 30, while 180 itself stays.
    if (a > 180) a -= 180;
    const Pt attach{unit.base.attachX, unit.base.attachY};
    const bool firstAtJoint = SamePoint({belt.x1, belt.y1}, attach);
    // The sign tells on which side of the direction the offset is laid off. A belt that starts at
    // the joint gives -1 and a flange that is up reverses it, so both together give +1 and `side`
    // true.
    double d = firstAtJoint ? -1 : 1;
    if (belt.flags & profile_flag::kFlangeUp) d = -d;
    side = d > 0;
    const double rad = a * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
    // The line is laid off from the origin of coordinates, not from the belt's stored points: with
    // a = 0 and off = 30 it is the horizontal through (0, 30).
    const double off = d * (belt.markOffset + o);
    std::vector<Pt> found;
    for (dt::reference piece : dt::MacroParts(unit.contour)) {
      std::vector<dt::MathPoint> points;
      dt::IntersectCurvLin(piece, -s * off, c * off, a, points);
      for (const dt::MathPoint& q : points) {
        // Two pieces that share a corner on the cut line both report it. Counted twice, it would
        // make three points, and the cut would be refused below.
        const bool known = std::any_of(found.begin(), found.end(), [&](Pt f) {
          return std::fabs(f.x - q.x) <= kSdSameCut && std::fabs(f.y - q.y) <= kSdSameCut;
        });
        if (!known) found.push_back({q.x, q.y});
      }
    }
    if (found.size() != 2) return;  // the last cut's points stay
    // Orders the points by their projection on the cut's direction, whichever piece was met first.
    const bool firstLower = found[0].x * c + found[0].y * s <= found[1].x * c + found[1].y * s;
    p1 = firstLower ? found[0] : found[1];
    p2 = firstLower ? found[1] : found[0];
  }
  void DrawCut() const { dt::LineSeg(p1.x, p1.y, p2.x, p2.y, kSdStyleMain); }

  double Shift() const { return unit.PlateShift(); }

  void PlateFront(bool axes) const {
    const ShoeUnitStruct& s = unit.block.shoe;
    // The plate's upper face lies at y = 0 and plateHeight, its thickness, goes down from there.
    // The axes run from one thickness above that face to two below it.
    const double c = Shift(), w = s.plateWidth / 2, h = s.plateHeight, l = s.holeDistance / 2;
    dt::LineSeg(c - w, 0, c + w, 0, kSdStyleMain);
    dt::LineSeg(c + w, 0, c + w, -h, kSdStyleMain);
    dt::LineSeg(c + w, -h, c - w, -h, kSdStyleMain);
    dt::LineSeg(c - w, -h, c - w, 0, kSdStyleMain);
    if (!axes) return;
    for (double x : {c, c - l, c + l}) dt::LineSeg(x, h, x, -2 * h, kSdStyleAxis);
  }

  void PlatePlan(bool dimensions) const {
    const ShoeUnitStruct& s = unit.block.shoe;
    // The plate is square and so is its hole pattern. A width of 300 with holes 200 apart puts the
    // holes at 100 either side of the centre and gives edge dimensions of (300 - 200) / 2 = 50.
    const double w = s.plateWidth / 2, l = s.holeDistance / 2, dia = s.holeDiameter;
    // Moves the origin to the plate's centre; the matching DeleteMtr below must be reached, or
    // later drawing would stay shifted.
    dt::Mtr(Shift(), 0, 0, 1);
    dt::LineSeg(-w, -w, w, -w, kSdStyleMain);
    dt::LineSeg(w, -w, w, w, kSdStyleMain);
    dt::LineSeg(w, w, -w, w, kSdStyleMain);
    dt::LineSeg(-w, w, -w, -w, kSdStyleMain);
    for (double hx : {-l, l})
      for (double hy : {-l, l}) {
        dt::Circle(hx, hy, dia / 2, kSdStyleMain);
        dt::LineSeg(hx - dia, hy, hx + dia, hy, kSdStyleAxis);
        dt::LineSeg(hx, hy - dia, hx, hy + dia, kSdStyleAxis);
      }
    const double reach = w + kSdCentreReach;
    dt::LineSeg(-reach, 0, reach, 0, kSdStyleAxis);
    dt::LineSeg(0, -reach, 0, reach, kSdStyleAxis);
    if (dimensions) {
      AddLinearDimension(w, w, -w, w, DimensionNumber(s.plateWidth), kSdDimOffset);
      const std::string edge = DimensionNumber((s.plateWidth - s.holeDistance) / 2);
      AddLinearDimension(-w, -w, -l, -l, edge, -kSdDimOffset);
      AddLinearDimension(w, -w, l, -l, edge, -kSdDimOffset);
      const std::string half = DimensionNumber(l);
      AddLinearDimension(0, -w, -l, -l, half, -kSdDimOffset);
      AddLinearDimension(0, -w, l, -l, half, -kSdDimOffset);
      AddDiameterDimension(l, l, dia / 2, DimensionNumber(dia));
    }
    dt::DeleteMtr();
  }

  void GussetPlan(double x, bool sideFlag) const {
    const ShoeUnitStruct& s = unit.block.shoe;
    const double c = sideFlag ? 1 : -1;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // Needs the pasted contour still in place, since the lengths of the plates in plan come from
    // its extent.
    if (unit.contour == 0 || !dt::GetObjGabaritRect(unit.contour, xmin, ymin, xmax, ymax)) return;
    // The extent comes in sheet coordinates and is converted to the view's. The flag decides which
    // end the gussets reach (p) and which the ribs reach (q).
    const double p = dt::SheetToView(sideFlag ? xmax : xmin, ymin).x;
    const double q = dt::SheetToView(sideFlag ? xmin : xmax, ymin).x;
    // g points from the origin towards x, and the thicknesses are laid off along it. With x = 100,
    // a gusset of 10, a weld leg of 6 and a rib of 8: h = 85, m = 110, b = 85 - 11 = 74 and r =
    // 66.
    const double g = x > 0 ? 1 : -1, h = x - 15 * g, m = x + g * s.gussetThickness;
    const double b = h - g * (s.weldLeg + 5), r = b - g * s.ribThickness;
    dt::Mtr(0, -Shift() * c, 0, 1);
    const auto rect = [](double u1, double v1, double u2, double v2) {
      dt::LineSeg(u1, v1, u2, v1, kSdStyleMain);
      dt::LineSeg(u2, v1, u2, v2, kSdStyleMain);
      dt::LineSeg(u2, v2, u1, v2, kSdStyleMain);
      dt::LineSeg(u1, v2, u1, v1, kSdStyleMain);
    };
    // Two gussets, then two ribs. In each pair the second rectangle is the first with its axes
    // exchanged, and c turns the v axis over for the other side.
    rect(h, c * x, p, c * m);
    rect(x, c * h, m, c * p);
    rect(r, c * m, b, c * q);
    rect(m, c * b, q, c * r);
    dt::DeleteMtr();
  }

  // The contour's line segments on the kept side of the cut at offset o; arcs are not drawn.
  void Outline(double o, bool gusset) {
    // Must come before `keep` is chosen, because it sets `side`. A gusset takes the part on that
    // side and the rib the opposite one.
    CutAcross(o);
    const bool keep = gusset ? side : !side;
    DrawCut();
    std::vector<OutlinePiece> pieces;
    for (dt::reference piece : dt::MacroParts(unit.contour)) {
      if (dt::ObjectType(piece) != dt::LINESEG_OBJ) continue;
      dt::LineSegParam l{};
      if (dt::GetObjParam(piece, &l, sizeof l, 0) != dt::LINESEG_OBJ) continue;
      pieces.push_back({{l.x1, l.y1}, {l.x2, l.y2}, l.style});
    }
    for (const OutlinePiece& p : CutOutline(pieces, p1, p2, keep)) dt::LineSeg(p.a.x, p.a.y, p.b.x, p.b.y, p.style);
    // The pasted contour has served once its lines are read; it is removed so that only the cut
    // outline stays in the document, and the reference is cleared with it.
    dt::DeleteObj(unit.contour);
    unit.contour = 0;
  }
};

std::vector<float> SdHoleDiameters(const ShoeUnit& unit) {
  std::vector<float> out;
  for (std::uint32_t i = 0; i < unit.records.Count(); ++i) {
    // A hole is 1 larger than its bolt. Bolts of 20, 16 and 20 give the list 17, 21: repeats
    // within 0.001 are dropped and the rest sorted.
    const float d = static_cast<float>(unit.records[i].boltDiameter + 1);
    if (std::none_of(out.begin(), out.end(), [d](float k) { return std::fabs(k - d) <= 0.001f; })) out.push_back(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<OutlinePiece> CutOutline(const std::vector<OutlinePiece>& segments, Pt p1, Pt p2, bool keepBelow) {
  const Pt lower = p1.y <= p2.y ? p1 : p2, upper = p1.y <= p2.y ? p2 : p1;
  const double len = std::hypot(upper.x - lower.x, upper.y - lower.y);
  std::vector<OutlinePiece> out;
  // Two equal points give no direction to cut along, so nothing is kept.
  if (len <= 0) return out;
  const double c = (upper.x - lower.x) / len, s = (upper.y - lower.y) / len;
  // Both tests are strict, so an end exactly on the line is neither kept nor dropped; that is what
  // excludes a segment touching the line from both branches below.
  const auto kept = [keepBelow](double y) { return keepBelow ? y < 0 : y > 0; };
  const auto dropped = [keepBelow](double y) { return keepBelow ? y > 0 : y < 0; };
  for (const OutlinePiece& seg : segments) {
    const Pt a = SdLocal(seg.a, lower, c, s), b = SdLocal(seg.b, lower, c, s);
    if (kept(a.y) && kept(b.y)) {
      out.push_back(seg);
      continue;
    }
    const bool aKept = kept(a.y) && dropped(b.y), bKept = kept(b.y) && dropped(a.y);
    if (!aKept && !bKept) continue;
    // Where the segment meets the cut line; the contour meets it at P1 and P2 only.
    const double t = a.y / (a.y - b.y);
    const Pt hit{seg.a.x + t * (seg.b.x - seg.a.x), seg.a.y + t * (seg.b.y - seg.a.y)};
    // The computed point serves only to choose between P1 and P2; taking the chosen one exactly
    // makes the outline close on the drawn cut line.
    const Pt cut = std::hypot(hit.x - p1.x, hit.y - p1.y) <= std::hypot(hit.x - p2.x, hit.y - p2.y) ? p1 : p2;
    out.push_back({aKept ? seg.a : seg.b, cut, kSdStyleMain});
  }
  return out;
}

double ShoePlateMass(double width, double thickness) { return PlateMass(width * width, thickness); }

void DrawShoeDetail(ShoeUnit& unit) {
  const dt::reference construction = dt::ActiveDocument();
  const ShoeUnitStruct& s = unit.block.shoe;
  // Kept apart because the drawing callbacks change unit.contour.
  const dt::reference own = unit.contour;
  ShoeDetailRun run{unit, {}, false, {}, {}, false};
  if (unit.belt != 0) {
    const Profile belt(ResolveMarkingLine(unit.belt), false, 0);
    run.belt = belt.block;
    run.beltValid = belt.macro != 0;
  }
  // With openCreated at 0 the documents are created hidden, and the same flag goes to the saving
  // call.
  const bool close = girdex1::_CFG()->openCreated == 0;
  const std::string mark = FieldText(s.marking, sizeof s.marking);
  const std::string designation = FieldText(unit.base.designation, sizeof unit.base.designation);
  const std::string project = FieldText(girdex1::_CFG()->GetProjectName(), 255);
  const std::vector<float> holes = SdHoleDiameters(unit);
  const std::string none = "---";
  // The members are read here: the detail documents are current while they are drawn.
  unit.LoadDetailProfiles();

  const auto make = [&](const std::string& name, int kind, int number, double mass, double thickness, int grade,
                        const std::vector<float>& diameters, const std::string& marking,
                        const std::function<void()>& draw) {
    // A paste takes the handed-over contour: each document gets its own hand-over.
    unit.contour = own;
    unit.CopyContourToClipboard();
    dt::DocumentRecord record{};
    record.hidden = close ? 1 : 0;
    const CreatedDetail made = CreateDetailDocument(record, kSdSmallSheet, name);
    if (made.document == 0) {  // only this document is skipped
      dt::SetActiveDocument(construction);
      return;
    }
    // Without this, a cut that fails in this document would be drawn with the points of the
    // document before it.
    run.p1 = run.p2 = {};
    unit.detail.NewDrawing();
    draw();
    WriteTechRequirements(diameters, &marking);
    WriteStamp(FillPlateStamp(designation, mark, mass, thickness, grade, kind, number, project), "");
    SaveDetailDocument(made, close);
    dt::SetActiveDocument(construction);
  };
  const auto restore = [&] { unit.contour = own; };
  const auto view = [](double x, double y, int number) { CreateSheetViewAt(x, y, kSdViewScale, number); };
  char name[128];

  std::snprintf(name, sizeof name, Text(ids::kStrShoeAssemblyName).c_str(), mark.c_str());
  make(name, kSdKindAssembly, 0, 0, -1, 0, holes, mark, [&] {
    view(100, 200, 1);
    if (unit.PasteContour()) {
      run.PlateFront(true);
      unit.DrawAllDetailHoles(0);
      // The order counts: the cut at 0 comes last because the plan view below uses its points and
      // side. With a weld leg of 6 and a rib of 8 the two rib lines lie at -26 and -34.
      for (double o : {static_cast<double>(s.gussetThickness), -(s.weldLeg + 20.0),
                       -(s.weldLeg + 20.0 + s.ribThickness), kSdGussetCut, 0.0}) {
        run.CutAcross(o);
        run.DrawCut();
      }
    }
    // Takes p1 if it lies within 1 of the plate's upper face at y = 0, otherwise p2.
    const double x = std::fabs(run.p1.y) >= kSdOnPlate ? run.p2.x : run.p1.x;
    const bool sideFlag = run.side;
    view(100, 150, 2);
    run.PlatePlan(false);
    run.GussetPlan(x, sideFlag);
  });
  std::snprintf(name, sizeof name, "%s_001", mark.c_str());
  // The only document with a computed mass; the others pass 0.
  make(name, kSdKindPlate, 1, ShoePlateMass(s.plateWidth, s.plateHeight), s.plateHeight, s.plateSteel, {}, none,
       [&] {
         view(100, 180, 1);
         run.PlatePlan(true);
       });
  // Both gussets have the same drawing and differ only in name and number.
  for (int number : {2, 3}) {
    std::snprintf(name, sizeof name, "%s_00%i", mark.c_str(), number);
    make(name, kSdKindGusset, number, 0, s.gussetThickness, s.gussetSteel, holes, none, [&] {
      view(100, 180, 1);
      if (!unit.PasteContour()) return;
      run.Outline(kSdGussetCut, true);
      unit.DrawAllDetailHoles(0);
    });
  }
  std::snprintf(name, sizeof name, "%s_004", mark.c_str());
  // Uses the other side of a cut one gusset thickness beyond the belt's marking line, where the
  // gusset ends.
  make(name, kSdKindRib, 4, 0, s.ribThickness, s.ribSteel, {}, none, [&] {
    view(100, 180, 1);
    if (unit.PasteContour()) run.Outline(s.gussetThickness, false);
  });
  // The last callback may have left the field cleared, and the joint needs its own contour
  // afterwards.
  restore();
}

}  // namespace girdex

/*
 * Makes the detail sheets, or the CNC contours, of the members and joints in the active
 * construction document. A command reads the settings, shows its dialog, sets the document mode
 * and then runs over the whole document or over picked objects. Each member is loaded into a
 * DetailMember, and a DataDoc per marking gathers members of different projections as up to three
 * views of one sheet. The mode decides scale, hidden documents, dimensions and texts, so it must
 * be set before any drawing starts. In CNC mode the written sheets are converted to DXF at the
 * end, while joints draw their own details in the other mode only.
 */
#include "girdex/documents/detailing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/documents/unwritten_file.h"
#include "girdex/commands/step_holes.h"
#include "girdex/base/dialog_hooks.h"
#include "girdex/documents/detail_document.h"
#include "girdex/documents/dimension_kit.h"
#include "girdex/documents/dxf_export.h"
#include "girdex/documents/profile_view.h"
#include "girdex/documents/sheet_layout.h"
#include "girdex/documents/stamp.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "girdex/holes/hole_symbol.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/unit_factory.h"
#include "girdex/members/bent_outline.h"
#include "girdex/members/outline.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "girdex/progress/gauge.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

// Outside CNC mode a member is this wide across its view whatever its real size;
// ScaleProfileForDetail derives the cross scale from it.
constexpr double kDetailCrossWidth = 16;
constexpr int kDetailAxisStyle = 3;
constexpr int kDetailHoleStyle = 1;
constexpr double kDetailAxisReach = 5;
constexpr double kDetailPickDistance = 1000;
constexpr const char* kDetailJointHead = "Узел ";
constexpr int kDetailLengthTextOffset = -38;
constexpr int kDetailExtraLineStyle = 8;
constexpr double kDetailWideChain = 12;
constexpr int kDetailArrowInside = 1, kDetailArrowOutside = 2;
constexpr double kDetailChainShelf = 20;
constexpr int kDetailChainPlacement = 1, kDetailBentPlacement = 2;
constexpr int kDetailSideBelow = 1, kDetailSideAbove = 0;
// Distances for the two hole series of a straight view. The one below is passed negated, because
// its side lies toward negative y.
constexpr double kDetailJoinBelow = 20, kDetailJoinAbove = 30;
constexpr double kDetailSegmentShelf = 40;
constexpr double kDetailZeroLength = 0.001;

// What the drawing needs of a member, copied out of its Profile so that the Profile can go once
// loading ends. Sizes here are true ones; `scale` turns them into view sizes. An empty `polyline`
// marks a straight member, and DrawDetailView chooses the view by it.
struct DetailMember {
  ProfileStruct block{};
  std::vector<SizeCircle> holes;
  std::vector<SizeCircle> stepHoles;  // the second flange
  std::vector<float> extraOffsets;    // of the extra marking lines
  std::vector<Pt> polyline;           // a bent member's marking polyline in its own frame
  std::vector<Cut> cuts;
  std::uint8_t state = 0;
  DetailScale scale;
  std::string library;  // girdex.lfr
};

bool IsAngleGost(int gost) { return ProfileKind(gost) == kKindAngle; }

// The hole diameters (bolt + 1) of both flanges of the member, ascending, each once.
std::vector<float> HoleDiameters(const DetailMember& m) {
  std::vector<float> out;
  for (const std::vector<SizeCircle>* flange : {&m.holes, &m.stepHoles})
    for (const SizeCircle& h : *flange) {
      bool known = false;
      // Compared with a tolerance, as these are floats: bolts of 20 in both flanges give one entry
      // of 21. A zero diameter is no hole and is left out.
      for (float d : out) known = known || std::fabs(d - (h.diameter + 1.0f)) <= 0.001f;
      if (!known && h.diameter != 0) out.push_back(h.diameter + 1.0f);
    }
  std::sort(out.begin(), out.end());
  return out;
}

// Loads the member of a marking line with its holes laid out; false when it cannot be drawn.
bool LoadDetailMember(dt::reference line, DetailMember& m) {
  Profile p(line, false, 0);
  if (p.invalid) return false;
  p.ReadAllRequests();
  p.LayOut();
  // Fails when the section has no usable width, which would leave the view without a cross scale.
  // In CNC mode the scale is 1 and this does not fail.
  if (!ScaleProfileForDetail(p, DocumentMode() == kModeCnc, m.scale)) return false;
  m.block = p.block;
  m.holes = p.holes;
  m.cuts = p.cuts;
  m.state = p.state;
  m.stepHoles = ReadStepBolts(p.block, p.workStart, 1);
  for (const AddMarkStruct& e : p.extraLines) m.extraOffsets.push_back(e.offset);
  // A bent member's polyline, its ends where the joints put them, in the frame of its first end
  // turned along its ends.
  std::vector<Pt> points = dt::ObjectType(line) == dt::POLYLINE_OBJ ? p.MarkingPoints() : std::vector<Pt>{};
  if (points.size() >= 2) {
    points.front() = p.workStart;
    points.back() = p.workEnd;
    // Turning by minus the chord's angle puts the first end at (0, 0) and the last at (chord, 0).
    // DrawBentView relies on this when it measures vertex heights from the first point.
    const double a = std::atan2(points.back().y - points.front().y, points.back().x - points.front().x);
    const double c = std::cos(a), s = std::sin(a);
    for (const Pt& q : points) {
      const double dx = q.x - points.front().x, dy = q.y - points.front().y;
      m.polyline.push_back({dx * c + dy * s, -dx * s + dy * c});
    }
  }
  girdex1::GETFULLNAME(m.library, kHoleSymbolFile);
  return true;
}

// The marking lines' chain at the view's end: the marking offset and every extra line's, each
// extra line drawn across the view.
void DimensionMarkingLines(const DetailMember& m, double L, double s, double y0, bool straight,
                           const std::vector<Pt>& polyline) {
  const double cross = m.scale.cross, mark = m.block.markOffset * cross;
  std::vector<double> values{m.block.markOffset};
  for (float offset : m.extraOffsets) {
    values.push_back(offset);
    const double y = s * (offset * cross - mark);
    if (straight) {
      dt::LineSeg(-kDetailAxisReach, y, L + kDetailAxisReach, y, kDetailExtraLineStyle);
    } else {
      const std::vector<Pt> line = HoleLayout::OffsetPolyline(polyline, y);
      for (std::size_t i = 1; i < line.size(); ++i)
        dt::LineSeg(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y, kDetailExtraLineStyle);
    }
  }
  // Sorted so that each dimension spans from one line to the next. Offsets 70 and 30 become 30 and
  // 70, and the texts read "30" and "40", the first counted from the edge at y0.
  std::sort(values.begin(), values.end());
  // The arrow choice is made once for the chain, from the distance between edge and axis on the
  // sheet: 12 or more takes the inside arrows.
  const int arrow = std::fabs(y0) >= kDetailWideChain ? kDetailArrowInside : kDetailArrowOutside;
  double previousY = y0, previous = 0;
  for (double v : values) {
    const double y = s * v * cross + y0;
    char text[32];
    std::snprintf(text, sizeof text, straight ? "%.0f" : "%g", v - previous);
    // Measured across, the dimension line stands off the view's end.
    PlaceLinearDimOriented(L, previousY, L, y, text, kDetailChainShelf, 0, arrow,
                           straight ? kDetailChainPlacement : kDetailBentPlacement, kDimVertical);
    previousY = y;
    previous = v;
  }
}

// The straight view of a member in the current view: outline, axis, holes; in detailing mode with
// the overall length, the marking lines, both flanges' hole series and the hole symbols.
void DrawStraightView(const DetailMember& m, double L, int viewNumber, std::vector<float>& diameters) {
  const bool cnc = DocumentMode() == kModeCnc;
  const double length = m.scale.length;
  const double drawn = cnc ? length : L;
  ProfileStruct b = m.block;
  bool mirror = false, reversed = false;
  if (IsAngleGost(b.gost)) {
    const bool up = b.flags & profile_flag::kFlangeUp, invisible = b.flags & profile_flag::kInvisible;
    // An angle's two flags are folded into one: `r` holds when exactly one of them is set, and the
    // outline gets it as kFlangeUp with kInvisible cleared. View 2 inverts both `mirror` and
    // `reversed`. With the flange up and visible, view 1 has both true and view 2 has both false.
    const bool r = up != invisible;
    mirror = viewNumber == 2 ? !up : up;
    b.flags = static_cast<std::uint8_t>((b.flags & ~(profile_flag::kFlangeUp | profile_flag::kInvisible)) |
                                        (r ? profile_flag::kFlangeUp : 0));
    reversed = r != (viewNumber == 2);
  }
  const std::int32_t n = RoundTo5(static_cast<float>(length));
  // The series count positions against the rounded length n, so their ratio is taken from n and
  // not from the true length. A length that rounds to zero gives 1, which avoids dividing by it.
  const double ratio = cnc || n < 0.0001 ? 1 : drawn / n;
  dt::LineSeg(-kDetailAxisReach, 0, drawn + kDetailAxisReach, 0, kDetailAxisStyle);
  OutlineFactors f;
  f.cutScale = cnc ? 1 : m.scale.cross;
  f.pitchScale = cnc ? 1 : m.scale.cross;
  f.lengthRatio = length > 0.0001 ? drawn / length : 1;
  f.acrossScale = cnc ? 0 : m.scale.cross;
  std::vector<OutlineDim> outlineDims;
  // With no list to fill in CNC mode, the outline yields lines only and the dimension loop below
  // has nothing to place.
  for (const OutlineLine& l : StraightOutline(b, drawn, m.state, m.cuts, f, cnc ? nullptr : &outlineDims)) {
    // Reversing mirrors along the length: with 330 drawn, a point at 30 moves to 300. The
    // dimensions below get the same mirroring, so they stay on their lines.
    const double x1 = reversed ? drawn - l.x1 : l.x1, x2 = reversed ? drawn - l.x2 : l.x2;
    dt::LineSeg(x1, l.y1, x2, l.y2, l.style);
  }
  for (const OutlineDim& d : outlineDims) {
    const double x1 = reversed ? drawn - d.x1 : d.x1, x2 = reversed ? drawn - d.x2 : d.x2;
    PlaceLinearDimOriented(x1, d.y1, x2, d.y2, d.text, d.offset, 0, d.arrow, d.placement,
                           d.vertical ? kDimVertical : kDimHorizontal);
  }
  const double across = cnc ? 1 : m.scale.cross;
  if (cnc) {
    for (const std::vector<SizeCircle>* flange : {&m.holes, &m.stepHoles})
      for (const SizeCircle& h : *flange) {
        const double y = (mirror ? -h.across : h.across) * across;
        // The hole is one larger than its bolt: a bolt of 20 is cut with radius 10.5.
        dt::Circle(h.along, y, (h.diameter + 1.0) / 2, kDetailHoleStyle);
      }
    // A CNC view ends here, so the length, the marking chain and the hole symbols below belong to
    // detailing mode alone.
    return;
  }
  // The overall length with its deviations, under the member.
  const double w = (b.flags & profile_flag::kTopView ? b.width : b.height) * across;
  const double mark = b.markOffset * across;
  // The member's lower edge in the view. With a width of 100 and a marking offset of 30 the scale
  // is 0.16 and `mark` is 4.8, so the edge lies at -4.8, or at -11.2 in view 2, where the offset
  // is counted from the upper edge.
  const double ye = viewNumber == 2 ? mark - w : -mark;
  char text[32];
  std::snprintf(text, sizeof text, "%d", n);
  PlaceLinearDim(0, ye, drawn, ye, text, kDetailLengthTextOffset, 0, LengthToleranceCode(n), 0);
  const double y0 = viewNumber == 2 ? mark : -mark;
  DimensionMarkingLines(m, drawn, viewNumber == 2 ? -1 : 1, y0, true, {});

  HoleSymbol symbol{m.library, across, false};
  ViewDimensions dims(drawn, ratio, mark, symbol, diameters);
  std::vector<ViewHole> first = ViewHoles(m.holes, across);
  const std::size_t k1 = MirrorHolesForView(first, n, mirror);
  // This series has to come first: the positions it returns are what the second flange's series is
  // kept clear of.
  const auto [near1, far1] =
      dims.Series(first, k1, n, reversed, kDetailSideBelow, 0, "%.0f", -kDetailJoinBelow, nullptr, nullptr);
  // The second flange: every hole its own group, kept off the first flange's positions.
  std::vector<ViewHole> second = ViewHoles(m.stepHoles, across);
  for (std::size_t i = 0; i < second.size(); ++i) second[i].group = static_cast<int>(i);
  const std::size_t k2 = MirrorHolesForView(second, n, mirror);
  dims.Series(second, k2, n, reversed, kDetailSideAbove, 0, "%g", kDetailJoinAbove, &near1, &far1);
  std::sort(diameters.begin(), diameters.end());
}

// A bent member along its polyline: the segments' lengths and heights, each segment's holes in two
// series, the marking lines offset along the polyline, the outline.
void DrawBentView(const DetailMember& m, double L, std::vector<float>& diameters) {
  const bool cnc = DocumentMode() == kModeCnc;
  // The view spans the chord of the polyline.
  const double chord = m.polyline.empty() ? 0 : std::hypot(m.polyline.back().x - m.polyline.front().x,
                                                           m.polyline.back().y - m.polyline.front().y);
  // A chord of 3000 drawn over 330 gives 0.11. Dividing a drawn distance by this ratio restores
  // the true one for the texts, so a segment drawn 110 long reads "1000".
  const double ratio = cnc || chord < 0.0001 ? 1 : L / chord;
  std::vector<Pt> drawn;
  for (const Pt& p : m.polyline) drawn.push_back({p.x * ratio, p.y * ratio});
  if (drawn.size() < 2) return;
  const double across = cnc ? 1 : m.scale.cross;
  const double mark = m.block.markOffset * across;
  if (!cnc) {
    for (std::size_t i = 1; i < drawn.size(); ++i) {
      const Pt a = drawn[i - 1], b = drawn[i];
      dt::LineSeg(a.x, a.y, b.x, b.y, kDetailAxisStyle);
      const double seg = std::hypot(b.x - a.x, b.y - a.y);
      // A segment of no length has no direction; the normal below would divide by zero.
      if (seg < 0.0001) continue;
      char text[32];
      std::snprintf(text, sizeof text, "%g", seg / ratio);
      // Along the segment, its line 40 mm off to the right.
      const double nx = (b.y - a.y) / seg, ny = -(b.x - a.x) / seg;
      PlaceLinearDimOriented(a.x, a.y, b.x, b.y, text, nx * kDetailSegmentShelf, ny * kDetailSegmentShelf,
                             kDetailArrowInside, kDetailBentPlacement, kDimParallel);
      // Heights are measured from the first point, so vertices level with it get none. The last
      // vertex is such a one, because loading turned the chord level.
      if (std::fabs(b.y - drawn.front().y) > 0.0001) {
        std::snprintf(text, sizeof text, "%g", std::fabs(b.y - drawn.front().y) / ratio);
        // The shift cancels the vertex's own x: counted from a vertex at 110 it is -130, which
        // ends at -20, left of the member's start. All heights thus share one line.
        PlaceLinearDimOriented(b.x, b.y, drawn.front().x, drawn.front().y, text, -(b.x + kDetailChainShelf), 0,
                               kDetailArrowInside, kDetailChainPlacement, kDimVertical);
      }
    }
  }
  HoleSymbol symbol{m.library, across, false};
  // Distance along the member to the current segment's start, in true size. With segments of 1000
  // and 800, a hole at 1200 belongs to the second one and becomes 200 within it.
  double start = 0;
  for (std::size_t i = 1; i < m.polyline.size(); ++i) {
    const Pt a = m.polyline[i - 1], b = m.polyline[i];
    const double segTrue = std::hypot(b.x - a.x, b.y - a.y);
    std::vector<SizeCircle> inside;
    for (const SizeCircle& h : m.holes)
      if (h.along > start && h.along < start + segTrue) {
        SizeCircle c = h;
        c.along = static_cast<float>(h.along - start);
        inside.push_back(c);
      }
    start += segTrue;
    // Leaves before the coordinate system is set, so Mtr and DeleteMtr stay paired. A segment of
    // no length also leaves here, as no hole can lie inside it.
    if (inside.empty()) continue;
    std::vector<ViewHole> holes = ViewHoles(inside, across);
    // Holes and dimensions of this segment are drawn in its own frame, with x along the segment
    // from its drawn start. Without DeleteMtr at the end of the pass, the next segment would be
    // drawn inside this frame.
    dt::Mtr(drawn[i - 1].x, drawn[i - 1].y, dt::AngleOf(a.x, a.y, b.x, b.y), 1);
    if (cnc) {
      // A machine cuts each hole where it is along the segment, not where a dimension counts it from.
      for (const ViewHole& h : holes) dt::Circle(h.position, h.offset, (h.diameter + 1.0) / 2, kDetailHoleStyle);
    } else {
      const std::size_t k = MirrorHolesForView(holes, segTrue, false);
      ViewDimensions dims(segTrue * ratio, ratio, mark, symbol, diameters);
      dims.Series(holes, k, segTrue, false, kDetailSideBelow, kDetailBentPlacement, "%g", -kDetailJoinBelow, nullptr,
                  nullptr);
    }
    dt::DeleteMtr();
  }
  std::sort(diameters.begin(), diameters.end());
  if (!cnc) {
    // With the flange up the edge lies above the axis and the chain runs down from it; otherwise
    // it starts below and runs up.
    const bool up = m.block.flags & profile_flag::kFlangeUp;
    DimensionMarkingLines(m, L, up ? -1 : 1, up ? mark : -mark, false, drawn);
  }
  std::vector<BentDim> cutDims;
  DrawBentOutline(m.block, drawn, across, m.cuts, ratio, cnc ? nullptr : &cutDims);
  for (const BentDim& d : cutDims)
    PlaceLinearDimOriented(d.a.x, d.a.y, d.b.x, d.b.y, d.text, d.shift.x, d.shift.y, d.arrow, d.placement,
                           kDimParallel);
}

// Creates the view and fills it for one member, then makes view 0 current again so that what
// follows, such as the title block, is not drawn in the member's view. `views` is the number the
// sheet will hold, not the number it has now, since it sets both the origin and the length.
void DrawDetailView(const DetailMember& m, int index, int views, bool smallSheet) {
  std::vector<float> diameters;  // the document's list is the members' (HoleDiameters)
  AddDetailSheetView(index, views);
  const double L = DetailViewLength(smallSheet, views);
  if (m.polyline.size() >= 2)
    DrawBentView(m, L, diameters);
  else
    DrawStraightView(m, L, index, diameters);
  dt::MakeViewCurrent(dt::ViewByNumber(0));
}

// Runs after the view is drawn, outside CNC mode only. On a sheet that already had texts, the
// caller clears them first and passes the merged diameters, so the legend covers the holes of its
// views. The name, marking and sizes in the title block are those of the member drawn last.
void WriteDetailTexts(const DetailMember& m, const std::vector<float>& diameters) {
  const std::string marking = FieldText(m.block.marking);
  dt::reference mark = dt::LineSeg(370, 70, 400, 70, 1);
  WriteTechRequirements(diameters, &marking);
  dt::DeleteObj(mark);
  ProfileStampInput in;
  in.name = FieldText(m.block.name);
  in.marking = marking;
  in.designation = FieldText(m.block.designation);
  // The sizes go over as drawn, together with the factor that made them: a height of 100 at scale
  // 0.16 is passed as 16.
  in.sizes[0] = static_cast<float>(m.block.height * m.scale.cross);
  in.sizes[1] = static_cast<float>(m.block.width * m.scale.cross);
  in.sizes[2] = static_cast<float>(m.block.thickness * m.scale.cross);
  in.grade = m.block.steelGrade;
  in.massPerMetre = m.block.massPerMetre;
  in.length = m.scale.length;
  in.scale = m.scale.cross;
  in.gost = m.block.gost;
  WriteStamp(FillProfileStamp(in, FieldText(girdex1::_CFG()->GetProjectName(), 255)), "");
}

// Draws the member into its part's document, making the document or adding the view.
void DrawProfileDetail(const DetailMember& m, DataDoc& rec) {
  const dt::reference construction = dt::ActiveDocument();
  const bool cnc = DocumentMode() == kModeCnc;
  const bool hidden = cnc || girdex1::_CFG()->openCreated == 0;
  const int view = ProjectionOf(m.block.flags) + 1;
  dt::reference doc = 0;
  std::vector<float> diameters = HoleDiameters(m);
  if (rec.document != 0) {
    DetailMember first;
    // The earlier member is loaded again from its marking line, as the record keeps only the
    // reference. It is needed even when its view is not redrawn, for its hole diameters.
    if (!LoadDetailMember(rec.viewProfile1, first)) first = m;
    DetailMember second;
    const bool third = rec.viewCount == 3 && LoadDetailMember(rec.viewProfile2, second);
    // A hidden sheet was closed after its last save, so it is opened again from its file; a
    // visible one is still open under its reference.
    doc = hidden ? dt::OpenDocument(rec.path, true) : rec.document;
    if (doc == 0 || !dt::SetActiveDocument(doc)) {
      // The part's sheet is gone: this view cannot be written into it.
      SayNotWritten(rec.path);
      rec.unwritten = true;
      dt::SetActiveDocument(construction);
      return;
    }
    // View numbers are the projection plus one, so a view can be found again from the record
    // alone.
    const int firstView = rec.projection1 + 1;
    // Going from a small sheet to two views changes the view length from 120 to 330, so the first
    // view has to be deleted and drawn anew. On the larger sheet the length is 330 either way and
    // moving its origin is enough.
    if (rec.viewCount == 2) {
      if (rec.smallFormat) {
        SetDetailSheetFormat(doc, 2, true);
        rec.smallFormat = false;
        dt::DeleteObj(dt::ViewByNumber(firstView));
        DrawDetailView(first, firstView, 2, false);
      } else {
        MoveViewOrigin(firstView, 2);
      }
    } else if (third) {
      // Three views are 310 long instead of 330, so both earlier views are redrawn before the new
      // one is added.
      SetDetailSheetFormat(doc, 3, false);
      rec.smallFormat = false;
      dt::DeleteObj(dt::ViewByNumber(firstView));
      dt::DeleteObj(dt::ViewByNumber(rec.projection2 + 1));
      DrawDetailView(first, firstView, 3, false);
      DrawDetailView(second, rec.projection2 + 1, 3, false);
      if (!cnc) MergeHoleDiameters(diameters, HoleDiameters(second));
    }
    DrawDetailView(m, view, rec.viewCount, rec.smallFormat);
    if (!cnc) {
      ClearStampAndViews();
      MergeHoleDiameters(diameters, HoleDiameters(first));
      // Merging appends at the end, so the list is put back in ascending order for the legend.
      std::sort(diameters.begin(), diameters.end());
    }
  } else {
    dt::DocumentRecord record{};
    record.hidden = hidden ? 1 : 0;
    const CreatedDetail made = CreateDetailDocument(record, static_cast<int>(m.holes.size() + m.stepHoles.size()), rec.marking);
    rec.path = made.path;
    // The size chosen for the new sheet is kept, because it sets the view length now and decides
    // later whether a second view needs a larger sheet.
    rec.smallFormat = made.smallFormat;
    doc = made.document;
    // A document that could not be made is skipped, never reported as made.
    if (doc == 0) {
      dt::SetActiveDocument(construction);
      return;
    }
    rec.document = doc;
    DrawDetailView(m, view, 1, rec.smallFormat);
  }
  if (!cnc) WriteDetailTexts(m, diameters);
  const bool fresh = rec.viewCount == 1;
  // A document that could not be written, whichever view it was given, is named and not taken for
  // made (no DXF file is made of it); its later views find none to add to.
  if (!SaveOrSay(doc, rec.path)) {
    rec.unwritten = true;
    if (fresh) rec.document = 0;
  }
  // Closing leaves `rec.document` non-zero. From here on it serves as a sign that the sheet
  // exists, which both the next view and DocumentPaths test.
  if (hidden) dt::CloseDocument(doc);
  dt::SetActiveDocument(construction);
}

// Adds the member to the run's list: a new part, or a new projection of a known one. False when it
// draws nothing (ignored projection or one the part has).
bool DetailMemberInto(std::vector<DataDoc>& list, dt::reference line, const DetailMember& m) {
  const std::string marking = FieldText(m.block.marking);
  const std::uint8_t projection = ProjectionOf(m.block.flags);
  if (projection == kProjectionIgnore) return false;
  // Members are matched by marking alone, so those with an empty marking share one record and one
  // sheet.
  const int found = FindDataDoc(list, marking);
  if (found < 0) {
    DataDoc rec;
    rec.marking = marking;
    rec.viewProfile1 = line;
    rec.projection1 = projection;
    // The record goes into the list before drawing, so the path, format and document found while
    // drawing are kept there for later views.
    list.push_back(rec);
    DrawProfileDetail(m, list.back());
    return true;
  }
  DataDoc& rec = list[static_cast<std::size_t>(found)];
  // A repeated projection would show the same side twice, so of several members alike only the
  // first is drawn. The test comes before the count is raised, so a refused member leaves the
  // record unchanged.
  if (projection == rec.projection1 || projection == rec.projection2 || rec.viewCount >= 3) return false;
  // Raised before drawing, since DrawProfileDetail lays the sheet out for the count including this
  // view.
  rec.viewCount = static_cast<std::uint8_t>(rec.viewCount + 1);
  // The second member is remembered because a third view forces its redrawing. The third needs no
  // entry: after it nothing more is accepted.
  if (rec.viewCount == 2) {
    rec.projection2 = projection;
    rec.viewProfile2 = line;
  }
  DrawProfileDetail(m, rec);
  return true;
}

// Walks the member id attributes of the active document and keeps their owners that are segments
// or polylines, each once. The order matters: the first member of a marking creates the sheet and
// takes its first view.
std::vector<dt::reference> MarkingLines() {
  std::vector<dt::reference> lines;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    const int type = dt::ObjectType(owner);
    if ((type == dt::LINESEG_OBJ || type == dt::POLYLINE_OBJ) &&
        std::find(lines.begin(), lines.end(), owner) == lines.end())
      lines.push_back(owner);
  }
  dt::DeleteAttrIterator(it);
  return lines;
}

std::vector<std::string> DocumentPaths(const std::vector<DataDoc>& list) {
  std::vector<std::string> paths;
  for (const DataDoc& d : list) {
    // Takes only sheets that were made and written, as the DXF conversion works from their files.
    if (d.document != 0 && !d.unwritten && !d.path.empty()) paths.push_back(d.path);
  }
  return paths;
}

// The joint attribute's row of a joint macro; false for another object.
bool ReadMacroJointRow(dt::reference macro, JointAttrRow& row) {
  if (macro == 0 || dt::ObjectType(macro) != dt::MACRO_OBJ) return false;
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(macro, dt::AttrKeys{{0, 0, 0, 0}}, attr::kJoint);
  const dt::reference a = it != 0 ? dt::MoveAttrIterator(it, dt::kFirstObject) : 0;
  // The row is read as raw bytes into the struct, so JointAttrRow has to keep the layout of the
  // stored attribute. The read comes before the iterator is deleted, which happens whether or not
  // it succeeded.
  const bool read = a != 0 && dt::ReadAttrRow(a, 0, 0, &row, sizeof row);
  if (it != 0) dt::DeleteAttrIterator(it);
  return read;
}

std::vector<dt::reference> JointMacros() {
  std::vector<dt::reference> macros;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    if (dt::ObjectType(owner) == dt::MACRO_OBJ && std::find(macros.begin(), macros.end(), owner) == macros.end())
      macros.push_back(owner);
  }
  dt::DeleteAttrIterator(it);
  return macros;
}

// One list serves the whole run, which is what lets members with the same marking meet on one
// sheet. The members come first and the joints after them, outside CNC mode only.
void DetailAll() {
  const bool cnc = DocumentMode() == kModeCnc;
  GaugeStart(Text(cnc ? ids::kStrCncProgress : ids::kStrDetailingProgress), 0);
  std::vector<DataDoc> list;
  bool cancelled = false;
  for (dt::reference line : MarkingLines()) {
    DetailMember m;
    if (!LoadDetailMember(line, m)) {
      // One member that cannot be drawn is reported and the run goes on with the next.
      dt::Error(Text(ids::kStrMacroError));
      continue;
    }
    // The gauge moves only for members that drew something; a step returning 0 means the run was
    // cancelled.
    if (DetailMemberInto(list, line, m) && GaugeStep(0) == 0) {
      cancelled = true;
      break;
    }
  }
  if (cnc) {
    GaugeFinish();
    // Sheets finished before a cancellation are still converted.
    ConvertToDxf(DocumentPaths(list));
    return;
  }
  // A cancelled run skips the joints.
  if (!cancelled && GaugeStep(0) != 0) {
    for (dt::reference macro : JointMacros()) {
      JointAttrRow row{};
      if (!ReadMacroJointRow(macro, row)) continue;
      DetailJoint(macro, row.unitType);
      if (GaugeStep(0) == 0) break;
    }
  }
  GaugeFinish();
}

// The marking line of the member picked (0 when the pick is none of the library's objects); for a
// joint or its contour, its macro (`joint`).
dt::reference PickedMarkingLine(double x, double y, bool& member, dt::reference& joint) {
  member = false;
  joint = 0;
  const dt::reference object = dt::FindObjectNear(x, y, kDetailPickDistance);
  if (object == 0) return 0;
  if (dt::ObjectType(object) == dt::MACRO_OBJ && HasAttr(object, attr::kJoint)) {
    joint = object;
    return 0;
  }
  if (HasAttr(object, attr::kContourMark)) {
    // A contour carries the number of its joint, and the macro is looked up by it.
    joint = FindJointMacro(GetAttrDouble(object, attr::kContourMark));
    return 0;
  }
  const double id = GetAttrDouble(object, attr::kMemberId);
  if (id == 0) return 0;
  member = true;
  const int type = dt::ObjectType(object);
  if (type == dt::LINESEG_OBJ || type == dt::POLYLINE_OBJ) return object;
  // Another object of the member, not its marking line, was picked. The Profile made from that
  // object leads to the line, which may be 0 and is then reported by the caller as a wrong pick.
  Profile p(0, false, object);
  return p.markingLine;
}

void DetailPicked() {
  dt::RequestInfo request;
  request.prompt = Text(ids::kStrPickProfileOrJoint);
  double x = 0, y = 0;
  // Picking repeats until the cursor request returns 0, so several objects can be detailed in one
  // command.
  while (dt::Cursor(request, x, y, nullptr) != 0) {
    bool member = false;
    dt::reference joint = 0;
    const dt::reference line = PickedMarkingLine(x, y, member, joint);
    JointAttrRow row{};
    // A joint whose row cannot be read falls through to the message below. In CNC mode a readable
    // joint is passed over without one.
    if (joint != 0 && ReadMacroJointRow(joint, row)) {
      if (DocumentMode() != kModeCnc) DetailJoint(joint, row.unitType);
      continue;
    }
    if (!member || line == 0) {
      dt::Error(Text(ids::kStrNotProfileOrJoint));
      continue;
    }
    DetailMember m;
    if (!LoadDetailMember(line, m)) continue;
    // A fresh list for each pick, so picking a part again draws its sheet anew. The picked member
    // goes in first and so takes the first view; the others only add projections it lacks.
    std::vector<DataDoc> list;
    DetailMemberInto(list, line, m);
    // The part's other members of the same marking, each a view of its own projection.
    const std::string marking = FieldText(m.block.marking);
    for (dt::reference other : MarkingLines()) {
      if (other == line) continue;
      DetailMember o;
      // The marking is known only after loading, so each other member is loaded just to be
      // compared.
      if (!LoadDetailMember(other, o) || FieldText(o.block.marking) != marking) continue;
      DetailMemberInto(list, other, o);
    }
    if (DocumentMode() == kModeCnc) ConvertToDxf(DocumentPaths(list));
  }
}

}  // namespace

// The projection sits in the flag byte from bit 3 up: with only that bit set, 8 reads as 1, which
// DrawProfileDetail draws as view 2.
std::uint8_t ProjectionOf(std::uint8_t flags) {
  return static_cast<std::uint8_t>((flags & profile_flag::kProjectionMask) >> 3);
}

// Returns -1 when no record has the marking. The comparison is exact, so markings that differ in
// case or blanks are different parts.
int FindDataDoc(const std::vector<DataDoc>& list, const std::string& marking) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].marking == marking) return static_cast<int>(i);
  }
  return -1;
}

bool ScaleProfileForDetail(const Profile& profile, bool cnc, DetailScale& scale) {
  const ProfileStruct& b = profile.block;
  // The part as it is cut: the marking line lengthened or shortened by the joints at its ends, as
  // the lists take it.
  scale.length = std::fabs(profile.length) > kDetailZeroLength ? profile.length : std::hypot(b.x2 - b.x1, b.y2 - b.y1);
  if (cnc) {
    scale.cross = 1;
    return true;
  }
  const double w = (b.flags & profile_flag::kTopView) ? b.width : b.height;
  // Written as a negated comparison so that a width that is not a number fails too. This also
  // keeps the division below away from zero.
  if (!(std::fabs(w) >= 0.0001) || !std::isfinite(w)) return false;
  // A side of 100 gives 0.16 and one of 40 gives 0.4; both are drawn 16 across.
  scale.cross = kDetailCrossWidth / w;
  return true;
}

// Three views give 310 whatever `smallSheet` says, since that count always goes with the large
// sheet. The caller redraws views already on a sheet when this value changes for them.
double DetailViewLength(bool smallSheet, int views) {
  if (views == 3) return 310;
  return smallSheet ? 120 : 330;
}

void DetailJoint(dt::reference macro, int unitType) {
  std::unique_ptr<BaseUnit> unit = CreateUnitOfType(unitType);
  // The simple and the cross joint have no parts of their own to draw.
  if (!unit || unitType == kUnitSimple || unitType == kUnitCross) return;
  // Loading the block comes before the fields below, and collecting the parts comes before
  // DrawDetail, which is reached only when collecting succeeded.
  if (!unit->LoadMacroBlock(macro)) return;
  unit->unitType = unitType;
  unit->macro = macro;
  unit->editMode = true;
  if (unit->CollectWhereItStands()) {
    unit->DrawDetail();
    return;
  }
  // Its parts would be missing from a run that ends as a success.
  std::string text = kDetailJointHead + FieldText(unit->base.designation);
  // The designation names the joint, and each reason for the failure follows on its own line, so
  // the message can be matched to the drawing.
  for (const std::string& line : unit->errors.Lines()) text += "\n" + line;
  dt::Error(text);
}

void DetailRun() {
  if (girdex1::_CFG()->processAll != 0)
    DetailAll();
  else
    DetailPicked();
}

void DetailCommand() {
  girdex1::_CFG()->ReadCfgFile();
  // Without an installed dialog, or when it is cancelled, nothing is drawn and the settings file
  // is not written.
  if (Dialogs().detailing == nullptr || !Dialogs().detailing()) return;
  // Set before the run, as loading, scaling and drawing all ask DocumentMode rather than take it
  // as a parameter.
  SetDocumentMode(kModeDetailing);
  DetailRun();
  girdex1::_CFG()->WriteCfgFile();
}

// Same course as DetailCommand with its own dialog. The mode alone turns the run into true-size
// hidden sheets without texts, followed by the DXF conversion.
void CncCommand() {
  girdex1::_CFG()->ReadCfgFile();
  if (Dialogs().cnc == nullptr || !Dialogs().cnc()) return;
  SetDocumentMode(kModeCnc);
  DetailRun();
  girdex1::_CFG()->WriteCfgFile();
}

}  // namespace girdex

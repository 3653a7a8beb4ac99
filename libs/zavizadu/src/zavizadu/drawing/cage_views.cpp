/*
 * Draws the bars of a cage in plan, front view and cross section, and stores the resulting counts
 * and lengths in the cage record. RebuildCagePlan replaces the old group and calls DrawCageBars,
 * twice for a simplified view: the first pass fills the record with full counts, the second draws
 * fewer bars and reads those counts as targets. DrawCageSection builds its own group from the last
 * piece. The layout calls report through the count and barLength of the shared rows object, so
 * these are read before the next row is laid.
 */
#include "zavizadu/drawing/cage_views.h"

#include <cmath>

#include "zavizadu/drawing/bar_primitives.h"
#include "zavizadu/drawing/bar_runs.h"
#include "zavizadu/formwork/formwork_attrs.h"

namespace zavizadu {
namespace {

// The row's own group goes; its bars stay in the target.
void CageTakeRow(const appbase::DocumentDriver& document, dt::reference target, dt::reference row) {
  if (row == 0) return;
  // Without a target the row was needed only for its count, so it is deleted at once and a
  // counting pass leaves nothing in the drawing.
  if (target == 0) {
    document->DeleteObject(row);
    return;
  }
  // The order matters: the row joins the target first, and only then is its own group dissolved
  // and deleted.
  document->AddToGroup(target, row);
  document->DissolveGroup(row, 0);
  document->DeleteObject(row);
}

BarRowSpec CageRow(const appbase::DocumentDriver& document, const CArmItem& bar, int step, bool alongY,
                   const CageInput& in, RowPoint a, RowPoint b) {
  return RowOfBars<BarRowSpec>(document, bar.strClass, bar.nDiameter, step, alongY, in.minShare, in.lineStyle, a, b);
}

SectionRowSpec CageSections(const appbase::DocumentDriver& document, const CArmItem& bar, int step, bool alongY,
                            const CageInput& in, RowPoint a, RowPoint b) {
  SectionRowSpec row =
      RowOfBars<SectionRowSpec>(document, bar.strClass, bar.nDiameter, step, alongY, in.minShare, in.lineStyle, a, b);
  // -1 stands until a caller sets a length: DrawCageBars does so, DrawCageSection leaves it.
  row.barLength = -1;
  return row;
}

}  // namespace

dt::reference RebuildCagePlan(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference& cageGroup,
                              const CageInput& given, CSkeletonParam& record) {
  if (!document) return 0;
  CageInput in = given;
  // Specification output is tied to insertion, so a redraw of an existing view does not ask for it
  // again. The change is made on a copy, and the caller's input stays as it was.
  if (!in.inserting) in.createSpec = false;
  DeleteWithObjects(document, cageGroup);
  document->BeginGroup(0);
  cageGroup = document->EndGroup();
  if (in.simplified) {
    // The full counts first, without marks.
    CageInput counting = in;
    // This must be off during the counting pass, because DrawCageBars writes counts and lengths to
    // the record only when the view is not simplified.
    counting.simplified = false;
    counting.createSpec = false;
    // The caller's rows object outlives this call, so its mode is saved, switched off for counting
    // and put back before the real drawing.
    const std::int32_t marks = rows.specMode;
    rows.specMode = 0;
    DrawCageBars(document, rows, 0, counting, record, false);
    rows.specMode = marks;
  }
  DrawCageBars(document, rows, cageGroup, in, record, true);
  return cageGroup;
}

dt::reference DrawCageBars(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference target,
                           const CageInput& in, CSkeletonParam& r, bool draw) {
  const int c = r.dProtectDist;
  if (r.dProtectLayer < c) r.dProtectLayer = c;
  const double L = in.length;
  const double across = in.topView ? in.depth : in.vertical;
  const double other = in.topView ? in.vertical : in.depth;
  // The layer is at least the cover by now, so the offset starts at 0 or more. The layer is also
  // what the first level of the side bars is measured from.
  std::int32_t startOffset = r.dProtectLayer - c;
  const double last = RowEndOffset(across, c, r.dProtectLayer, r.armB.nStep, startOffset);
  const double offset = r.dProtectLayer;
  // This is the level of the last side bar, a whole number of steps above the layer. Across 1000
  // with cover 30, layer 50 and step 200 leaves 120 at the end, so the edge is 850 = 50 + 4 x 200.
  const double farEdge = across - c - last;
  const bool simplified = in.simplified;
  const bool marks = rows.MarksOn();

  // Longitudinal bars: two layers in the plan; the front view shows the edge bars of the side face.
  const int e = RowCentring(other, c, r.armA.nStep);
  const RowPoint lowA = in.topView ? RowPoint{double(c), double(c + e)} : RowPoint{double(c), offset};
  const RowPoint highA = in.topView ? RowPoint{L - c, other - c - e} : RowPoint{L - c, farEdge};
  const CArmStepItem& longBar = in.topView ? r.armA : r.armB;
  // In the front view the step equals the whole distance between the levels, so the row consists
  // of just its two edge bars.
  const int longStep = in.topView ? r.armA.nStep : static_cast<int>(std::fabs(highA.y - lowA.y));
  BarRowSpec row = CageRow(document, longBar, longStep, true, in, lowA, highA);
  row.firstLastOnly = simplified;
  row.specFlag = in.createSpec;
  row.targetCount = simplified && in.inserting && in.topView ? r.armA.nCount : -1;
  row.doubleTarget = !simplified && draw;
  row.draw = draw;
  CageTakeRow(document, target, rows.LayoutBarRow(row));
  // Only the plan lays bar A here; the front view uses bar B for this row and must leave bar A's
  // record alone. The doubling accounts for the two layers, so 6 bars in the plan are stored as
  // 12.
  if (!simplified && in.topView) {
    r.armA.nCount = 2 * rows.count;
    r.armA.dLength = rows.barLength;
  }

  // Side bars, drawn in the front view only; too low a cage for one step has none.
  if (farEdge - offset >= r.armB.nStep - r.armB.nDiameter / 2.0) {
    BarRowSpec side = CageRow(document, r.armB, r.armB.nStep, true, in, {double(c), offset}, {L - c, farEdge});
    // In the front view the row above has already laid bars on these two levels, so this one fills
    // only the levels between them.
    side.drawStartBar = side.drawEndBar = false;
    side.firstLastOnly = simplified;
    side.specFlag = in.createSpec;
    // In the plan the row is still laid out, but just to obtain its count and length.
    side.draw = draw && !in.topView;
    side.targetCount = -1;
    const dt::reference group = rows.LayoutBarRow(side);
    if (!simplified) {
      r.armB.nCount = 2 * rows.count;
      r.armB.dLength = rows.barLength;
    }
    if (!in.topView) {
      // The side bars are not drawn in the plan, so placeholder bars in a group of their own carry
      // their number, mark and length into the target. In a simplified view the number comes from
      // the earlier counting pass.
      CageTakeRow(document, target, group);
    } else if (in.createSpec && marks && in.inserting && r.armB.nCount != 0 && target != 0) {
      dt::reference holders = 0;
      document->BeginGroup(0);
      holders = document->EndGroup();
      rows.AddPlaceholderBars(document, holders, r.armB.nCount, r.armB.strClass, r.armB.nDiameter,
                              static_cast<int>(r.armB.dLength));
      CageTakeRow(document, target, holders);
    }
  } else if (!simplified) {
    // Clears a count left from a taller cage. The simplified pass skips this, since the counting
    // pass has already done it.
    r.armB.nCount = 0;
  }

  // Transverse bars piece by piece along the length.
  double x = c + r.nOutPutLeft;
  const int pieces = static_cast<int>(r.pieces.size());
  const double sectionLow = lowA.y, sectionHigh = highA.y;
  const int sectionLength = static_cast<int>(in.depth - 2.0 * c);
  for (int i = 0; i < pieces; ++i) {
    CSkeletonPiece& piece = r.pieces[static_cast<std::size_t>(i)];
    const bool lastPiece = i == pieces - 1;
    // Pieces follow one another without a gap. With cover 30, left output 20 and stored lengths of
    // 600 and 400, they span 50 to 650 and 650 to 1050.
    const double end = x + piece.nStored;
    // The two arms swap roles with the view: arm1 is drawn as lines in the plan and arm2 in the
    // front view, the other one appearing as sections below. The step comes from arm1 in both
    // cases.
    CArmItem& cross = in.topView ? static_cast<CArmItem&>(piece.arm1) : piece.arm2;
    BarRowSpec t = CageRow(document, cross, piece.arm1.nStep, false, in, {x, double(c)}, {end, in.vertical - c});
    t.startSideA = in.fromLeft;
    t.startSideB = in.fromRight;
    // The end of a piece is the start of the next, so only the last piece draws its end bar;
    // otherwise the bar on the joint would be laid twice.
    t.drawEndBar = lastPiece;
    t.firstLastOnly = simplified;
    t.specFlag = in.createSpec;
    t.targetCount = simplified && in.inserting ? cross.nCount : 0;
    t.draw = draw;
    const dt::reference transverse = rows.LayoutBarRow(t);
    const int drawnCount = rows.count;
    if (!simplified) {
      cross.nCount = 2 * rows.count;
      cross.dLength = rows.barLength;
    }
    // Placeholders make up the bars the plan does not show. In full view 6 laid bars are stored as
    // 12, and 12 / 2 = 6 are added for the other layer; in simplified view a stored 12 with 4
    // reported by the row adds 8.
    if (in.createSpec && marks && draw && in.topView && in.inserting && transverse != 0) {
      dt::reference group = transverse;
      rows.AddPlaceholderBars(document, group, simplified ? cross.nCount - drawnCount : cross.nCount / 2,
                              cross.strClass, cross.nDiameter, static_cast<int>(cross.dLength));
    }
    CageTakeRow(document, target, transverse);

    CArmItem& along = in.topView ? piece.arm2 : static_cast<CArmItem&>(piece.arm1);
    const double rr = BarRadius(along.nDiameter);
    // Both ends move by the same radius along x, which keeps the span equal to that of the
    // transverse row. Across it, the two edges move inwards by a radius from the longitudinal
    // levels.
    SectionRowSpec s = CageSections(document, along, piece.arm1.nStep, false, in, {x + rr, sectionLow + rr},
                                    {end + rr, sectionHigh - rr});
    s.startSideA = in.fromLeft;
    s.startSideB = in.fromRight;
    s.bothEdges = true;
    s.startShift = 0.0;
    s.endShift = 2.0;
    s.drawEndBar = lastPiece;
    s.firstLastOnly = simplified;
    s.barLength = sectionLength;
    s.specFlag = in.createSpec;
    s.targetCount = simplified && in.inserting ? along.nCount : 0;
    s.draw = draw;
    CageTakeRow(document, target, rows.LayoutSectionRows(s));
    // This count is stored undoubled, unlike that of the transverse bars, because the row is laid
    // along both edges.
    if (!simplified) {
      along.nCount = rows.count;
      along.dLength = sectionLength;
    }
    x = end;
  }
  return target;
}

dt::reference DrawCageSection(const appbase::DocumentDriver& document, CBarRows& rows, double w, double h,
                              const CageInput& in, CSkeletonParam& r) {
  // The check for pieces also protects the call to back() below, which needs at least one.
  if (!document || r.pieces.empty()) return 0;
  const int c = r.dProtectDist;
  const int e = RowCentring(w, c, r.armA.nStep);
  if (r.dProtectLayer < c) r.dProtectLayer = c;
  // Cover plus this offset gives the layer again, so the section uses the same first level as the
  // front view.
  std::int32_t d = r.dProtectLayer - c;
  const double lo = RowEndOffset(h, c, r.dProtectLayer, r.armB.nStep, d);
  const CSkeletonPiece& lastPiece = r.pieces.back();

  document->BeginGroup(0);
  const dt::reference group = document->EndGroup();
  if (group == 0) return 0;
  const double low = c + d, high = h - c - lo;

  // A step as long as the whole span leaves one leg at each level. The upright bars further down
  // use the same device across the width.
  BarRowSpec legs = CageRow(document, lastPiece.arm1, static_cast<int>(std::fabs(high - low)), true, in,
                            {double(c), low}, {w - c, high});
  CageTakeRow(document, group, rows.LayoutBarRow(legs));
  const double r1 = BarRadius(r.armA.nDiameter);
  SectionRowSpec longBars = CageSections(document, r.armA, r.armA.nStep, false, in, {double(c + e), low + r1},
                                         {w - c - e, high - r1});
  longBars.bothEdges = true;
  longBars.startShift = longBars.endShift = 1.0;
  longBars.firstLastOnly = in.simplified;
  CageTakeRow(document, group, rows.LayoutSectionRows(longBars));
  BarRowSpec upright = CageRow(document, lastPiece.arm2, static_cast<int>(std::fabs(w - 2.0 * c - 2.0 * e)), false,
                               in, {double(c + e), double(c)}, {w - c - e, h - c});
  CageTakeRow(document, group, rows.LayoutBarRow(upright));
  // When the levels are one step apart, bars already stand at both and nothing belongs between
  // them. For a span of 800 and step 200 the difference is 600, so side bars are laid, without the
  // two end ones.
  if (!in.simplified && std::fabs(std::fabs(high - low) - r.armB.nStep) > r.armB.nDiameter / 2.0) {
    const double rB = BarRadius(r.armB.nDiameter);
    SectionRowSpec side = CageSections(document, r.armB, r.armB.nStep, true, in, {c + e + rB, low}, {w - c - e - rB, high});
    side.bothEdges = true;
    side.startShift = side.endShift = 1.0;
    side.drawStartBar = side.drawEndBar = false;
    CageTakeRow(document, group, rows.LayoutSectionRows(side));
  }
  return group;
}

}  // namespace zavizadu

/*
 * Draws the bars round an opening in plan and in section, and stores the plan's bar counts and
 * lengths in the record. RebuildOpeningPlan lays out the framing rows and hands the binding and
 * side bars to DrawOpeningBars, which may run first as an undrawn count to get the totals a
 * simplified drawing needs. CBarRows carries results between steps: count and barLength are read
 * right after the layout call they belong to, before another row replaces them. Drawn rows arrive
 * as groups of their own, and OpeningTakeRow merges them into the target. DrawOpeningSection reads
 * the record without changing it.
 */
#include "zavizadu/drawing/opening_views.h"

#include <cmath>

#include "zavizadu/drawing/bar_primitives.h"
#include "zavizadu/drawing/opening_extents.h"
#include "zavizadu/formwork/formwork_attrs.h"

namespace zavizadu {
namespace {

constexpr int kOpeningLong = 0, kOpeningTrans = 1, kOpeningSide = 2, kOpeningBinding = 3;
constexpr double kOpeningSectionTop = 100.0;

// The row's own group goes; its bars stay in the target.
void OpeningTakeRow(const appbase::DocumentDriver& document, dt::reference target, dt::reference row) {
  // With no target the row is left as it is, neither merged nor deleted.
  if (target == 0 || row == 0) return;
  document->AddToGroup(target, row);
  document->DissolveGroup(row, 0);
  document->DeleteObject(row);
}

BarRowSpec OpeningRow(const appbase::DocumentDriver& document, const CArmParam& bar, bool alongY, const OpeningInput& in,
                      RowPoint a, RowPoint b) {
  return RowOfBars<BarRowSpec>(document, bar.strClass, bar.nDiameter, bar.nStep, alongY, in.minShare, in.lineStyle, a, b);
}

SectionRowSpec OpeningSections(const appbase::DocumentDriver& document, const CArmParam& bar, bool alongY,
                               const OpeningInput& in, RowPoint a, RowPoint b) {
  SectionRowSpec row =
      RowOfBars<SectionRowSpec>(document, bar.strClass, bar.nDiameter, bar.nStep, alongY, in.minShare, in.lineStyle, a, b);
  row.startSideA = in.fromLeft;
  row.startSideB = in.fromRight;
  // Callers that know the length, such as sideRow, replace this value.
  row.barLength = -1;
  return row;
}

}  // namespace

dt::reference RebuildOpeningPlan(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference& planGroup,
                                 const OpeningInput& given, CAmbrasureParam& r) {
  if (!document) return 0;
  OpeningInput in = given;
  // Specification entries are made only on insertion, so a redraw of the same plan adds none.
  if (!in.inserting) in.createSpec = false;
  DeleteWithObjects(document, planGroup);
  // The group is opened and closed empty so that it has a reference before the first row is laid
  // out; the rows are then added one at a time.
  document->BeginGroup(0);
  planGroup = document->EndGroup();
  const double L = in.length, W = in.width;
  // With a cover of 30, no binding, both steps 200 and both outlets 50: ce = 30, cls = cts = 230,
  // le = te = 280. The bars beside the opening thus lie 30 and 230 from its edge and run 280 past
  // its ends, which is 50 beyond the outer crossing bar.
  const double ce = AmbrCoverExtra(r), cls = AmbrCoverLongStep(r), cts = AmbrCoverTransStep(r);
  const double le = AmbrLongExtent(r), te = AmbrTransExtent(r);

  // Each framing row is one step deep: its two bars.
  CArmParam& longBar = r.arm[kOpeningLong];
  OpeningTakeRow(document, planGroup, rows.LayoutBarRow(OpeningRow(document, longBar, true, in, {-le, -cls}, {L + le, -ce})));
  OpeningTakeRow(document, planGroup,
                 rows.LayoutBarRow(OpeningRow(document, longBar, true, in, {-le, W + ce}, {L + le, W + cls})));
  // Two rows of two bars. The length is taken from the row just laid out; both rows span -le to L
  // + le, so either would give the same.
  longBar.nCount = 4;
  longBar.dLength = rows.barLength;
  CArmParam& transBar = r.arm[kOpeningTrans];
  OpeningTakeRow(document, planGroup,
                 rows.LayoutBarRow(OpeningRow(document, transBar, false, in, {-cts, -te}, {-ce, W + te})));
  OpeningTakeRow(document, planGroup,
                 rows.LayoutBarRow(OpeningRow(document, transBar, false, in, {L + ce, -te}, {L + cts, W + te})));
  transBar.nCount = 4;
  transBar.dLength = rows.barLength;

  if (r.nAddArmBinder != 0) {
    // A simplified drawing shows too few bars to count, so a full pass without drawing fills in
    // the totals first. When marks are on and nothing is being inserted, the counts already in the
    // record are used as they stand.
    if (in.simplified && (in.inserting || !rows.MarksOn())) {
      OpeningInput counting = in;
      counting.simplified = false;
      counting.createSpec = false;
      DrawOpeningBars(document, rows, 0, counting, r, {0, 0}, {L, W}, false);
    }
    DrawOpeningBars(document, rows, planGroup, in, r, {0, 0}, {L, W}, true);
  }
  return planGroup;
}

dt::reference DrawOpeningBars(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference target,
                              const OpeningInput& in, CAmbrasureParam& r, RowPoint p1, RowPoint p2, bool draw) {
  CArmParam& binding = r.arm[kOpeningBinding];
  CArmParam& side = r.arm[kOpeningSide];
  const bool simplified = in.simplified;
  const bool marks = rows.MarksOn();
  // A simplified pass must keep the earlier total, because the placeholder bars are worked out
  // from it.
  if (!simplified) binding.nCount = 0;
  int drawn = 0;
  const double ce = AmbrCoverExtra(r), cls = AmbrCoverLongStep(r), cts = AmbrCoverTransStep(r);
  const double b4 = binding.nOutPut;
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;

  // Lays out one strip of binding bars across a pair of framing bars and returns its count. The
  // strip's ends fall on the inner framing bars of the neighbouring sides, so no binding bar is
  // placed there.
  const auto bindingRow = [&](bool alongY, RowPoint a, RowPoint b) {
    BarRowSpec row = OpeningRow(document, binding, alongY, in, a, b);
    row.startSideA = in.fromLeft;
    row.startSideB = in.fromRight;
    row.drawStartBar = row.drawEndBar = false;
    row.firstLastOnly = simplified;
    row.specFlag = in.createSpec;
    row.draw = draw;
    const dt::reference group = rows.LayoutBarRow(row);
    if (draw) OpeningTakeRow(document, target, group);
    if (simplified && marks) drawn += rows.count;
    return rows.count;
  };
  // The strip reaches b4 past both framing bars. With a cover of 30, b4 = 20 and a step of 200, ce
  // is 50 and cls 250, so it runs from 270 to 30 below the opening, 240 in all.
  const int below = bindingRow(false, {x1 - ce, y1 - cls - b4}, {x2 + ce, y1 - ce + b4});
  if (!simplified) {
    // Opposite strips have the same size, so one is counted and doubled: 6 below and 4 on the left
    // give 12 + 8 = 20.
    binding.nCount = 2 * below;
    binding.dLength = rows.barLength;
  }
  bindingRow(false, {x1 - ce, y2 + ce - b4}, {x2 + ce, y2 + cls + b4});
  const int left = bindingRow(true, {x1 - cts - b4, y1 - ce}, {x1 - ce + b4, y2 + ce});
  if (!simplified) binding.nCount += 2 * left;
  bindingRow(true, {x2 + ce - b4, y1 - ce}, {x2 + cts + b4, y2 + ce});
  // Bars left out of the simplified drawing still belong in the specification: a total of 40 with
  // 8 drawn asks for 32 placeholders.
  if (simplified && marks && drawn > 0 && in.createSpec && target != 0)
    rows.AddPlaceholderBars(document, target, binding.nCount - drawn, binding.strClass, binding.nDiameter,
                            static_cast<int>(binding.dLength));

  if (!simplified) side.nCount = 0;
  // The cover is taken off at both faces: a depth of 200 with a cover of 30 gives 140. Count and
  // length are set before the early return, so the record is updated even when side bars are off.
  side.dLength = in.depth - 2.0 * r.dProtectArm;
  if (r.nAddArmSide == 0) return target;
  drawn = 0;
  const double r3 = BarRadius(side.nDiameter);
  const int sideLength = static_cast<int>(side.dLength);
  // Lays out one row of side bars seen end on. The caller passes counted for one row of each
  // opposite pair, and the count is doubled here; drawn adds up every row, since it stands for
  // what is really shown.
  const auto sideRow = [&](SectionRowSpec row, bool counted) {
    row.bothEdges = true;
    row.specFlag = in.createSpec;
    row.barLength = sideLength;
    row.targetCount = -1;
    row.draw = draw;
    // A layout may hand back a group even with draw off; it is deleted so that a counting pass
    // leaves nothing behind.
    const dt::reference group = rows.LayoutSectionRows(row);
    if (draw) OpeningTakeRow(document, target, group);
    else if (group != 0) document->DeleteObject(group);
    if (!simplified && counted) side.nCount += 2 * rows.count;
    if (simplified && marks) drawn += rows.count;
  };
  // The rows below and above include their end bars, those at the left and right leave them out.
  // The bands are narrowed by r3 at both framing bars, which puts the side bars on the inner side
  // of each.
  const auto alongRows = [&](bool alongY, RowPoint a, RowPoint b, double endShift, bool ends) {
    SectionRowSpec row = OpeningSections(document, side, alongY, in, a, b);
    row.startShift = 0;
    row.endShift = endShift;
    row.drawStartBar = row.drawEndBar = ends;
    row.firstLastOnly = simplified;
    return row;
  };
  sideRow(alongRows(false, {x1 - ce + r3, y1 - cls + r3}, {x2 + ce + r3, y1 - ce - r3}, 2.0, true), true);
  sideRow(alongRows(false, {x1 - ce + r3, y2 + ce + r3}, {x2 + ce + r3, y2 + cls - r3}, 2.0, true), false);
  sideRow(alongRows(true, {x1 - cts + r3, y1 - ce + r3}, {x1 - ce - r3, y2 + ce + r3}, 0.0, false), true);
  sideRow(alongRows(true, {x2 + ce + r3, y1 - ce + r3}, {x2 + cts - r3, y2 + ce + r3}, 0.0, false), false);
  // A section at each corner, one bar-1 step apart, moved by r3 toward the opening.
  const auto cornerRow = [&](RowPoint a, RowPoint b, double startShift, double endShift) {
    SectionRowSpec row = OpeningSections(document, side, true, in, a, b);
    row.startSideA = true;
    row.startSideB = false;
    row.step = r.arm[kOpeningLong].nStep;
    row.startShift = startShift;
    row.endShift = endShift;
    // The band is just one step wide, so there is nothing to leave out in a simplified drawing.
    row.firstLastOnly = false;
    return row;
  };
  sideRow(cornerRow({x1 - cts + r3, y1 - cls}, {x2 + cts - r3, y1 - ce}, 1.0, -1.0), true);
  sideRow(cornerRow({x1 - cts + r3, y2 + ce}, {x2 + cts - r3, y2 + cls}, -1.0, 1.0), false);
  if (simplified && marks && drawn > 0 && in.createSpec && target != 0)
    rows.AddPlaceholderBars(document, target, side.nCount - drawn, side.strClass, side.nDiameter, sideLength);
  return target;
}

dt::reference DrawOpeningSection(const appbase::DocumentDriver& document, CBarRows& rows, bool front,
                                 double horizontal, double vertical, const OpeningInput& in,
                                 const CAmbrasureParam& r) {
  if (!document) return 0;
  const CArmParam& lengthwise = front ? r.arm[kOpeningLong] : r.arm[kOpeningTrans];
  const CArmParam& cut = front ? r.arm[kOpeningTrans] : r.arm[kOpeningLong];
  const CArmParam& side = r.arm[kOpeningSide];
  const CArmParam& binding = r.arm[kOpeningBinding];
  const double o = front ? AmbrLongExtent(r) : AmbrTransExtent(r);
  const double h0 = vertical - r.dProtectGrid;
  const bool sides = r.nAddArmSide != 0;

  document->BeginGroup(0);
  const dt::reference group = document->EndGroup();
  if (group == 0) return 0;
  const auto add = [&](dt::reference object) {
    if (object != 0) document->AddToGroup(group, object);
  };
  const auto addRow = [&](dt::reference row) { OpeningTakeRow(document, group, row); };
  // The bar overhangs the opening by o at both ends, rounded to a whole number: 1000 with o = 280
  // gives 1560.
  const int lineLength = static_cast<int>(std::fabs(-o - (horizontal + o)) + 0.5);
  const dt::reference bar =
      DrawBarLine(document, -o, h0, 0.0, lengthwise.strClass, lengthwise.nDiameter, lineLength, in.lineStyle, false);
  add(bar);
  rows.currentBar = bar;

  const double rc = BarRadius(cut.nDiameter);
  // The outermost crossing bars, one outlet in from the ends of the lengthwise bar. With o = 280
  // and an outlet of 50, xL is -230, the same place as -cts in the plan.
  const double xL = -o + lengthwise.nOutPut, xR = horizontal + o - lengthwise.nOutPut;
  const double step = cut.nStep;
  const int sideLength = static_cast<int>(std::fabs(vertical - 2.0 * r.dProtectArm) + 0.5);
  // Draws the pair of cut bars at one end, one step apart and resting rc above the lengthwise bar,
  // with the upright side bar at sideX when side bars are on.
  const auto endRow = [&](double a, double b, double sideX) {
    SectionRowSpec row = OpeningSections(document, cut, false, in, {a, h0 + rc}, {b, h0 + kOpeningSectionTop});
    row.startSideA = false;
    row.startSideB = true;
    row.firstLastOnly = in.simplified;
    addRow(rows.LayoutSectionRows(row));
    if (sides)
      add(DrawBarLine(document, sideX, r.dProtectArm, 90.0, side.strClass, side.nDiameter, sideLength, in.lineStyle, false));
  };
  // The upright side bar takes the place at xL or xR, so the cut bars move over by their own
  // radius, toward the opening at both ends.
  const double shift = sides ? rc : 0.0;
  endRow(xL + shift, xL + step + shift, xL);
  endRow(xR - step - shift, xR - shift, xR);

  if (sides) {
    // The remaining side bars fill the stretch between the two inner framing bars; the outer ones
    // were drawn by endRow.
    BarRowSpec row = OpeningRow(document, side, false, in, {xL + step, static_cast<double>(r.dProtectArm)},
                                {xR - step, vertical - r.dProtectArm});
    row.startSideA = in.fromLeft;
    row.startSideB = in.fromRight;
    row.firstLastOnly = in.simplified;
    addRow(rows.LayoutBarRow(row));
  }
  if (r.nAddArmBinder != 0) {
    const double r4 = BarRadius(binding.nDiameter);
    // Binding bars are cut only between the inner framing bars. The range is drawn in by r4 at
    // each end and the end bars are dropped, since the framing bars already stand there.
    SectionRowSpec row = OpeningSections(document, binding, false, in, {xL + step + r4, h0 + r4},
                                         {xR - step - r4, h0 + kOpeningSectionTop});
    row.startShift = row.endShift = 1.0;
    row.drawStartBar = row.drawEndBar = false;
    row.firstLastOnly = in.simplified;
    addRow(rows.LayoutSectionRows(row));
  }
  return group;
}

}  // namespace zavizadu

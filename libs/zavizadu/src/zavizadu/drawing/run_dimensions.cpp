/*
 * Draws the dimension lines for cages, meshes and openings and gathers them in one group per
 * drawing. The cage and mesh methods describe each view as RunChain records and pass them to
 * DrawRunDimensions, which splits the bar spacing into runs and a remainder; the opening methods
 * compute their points directly. Everything goes through Value or Text to Add, which relies on the
 * group made by OpenGroup, so that must be called first. Cage and opening drawings replace their
 * previous group, while mesh drawings keep one that still exists.
 */
#include "zavizadu/drawing/run_dimensions.h"

#include <cmath>
#include <cstdio>

#include "zavizadu/drawing/bar_runs.h"
#include "zavizadu/drawing/opening_extents.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/objects/linear_dimension.h"

namespace zavizadu {
namespace {

constexpr int kChainStyle = 0;
constexpr int kChainGroup = 0;
constexpr double kChainMinRest = 0.1;

// Rounds to a whole number for display only, so 1559.6 reads "1560"; positions keep their
// fractions.
std::string ChainsWhole(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

}  // namespace

void CDimensionChains::OpenGroup() {
  // Without a document the old group value stays as it was.
  if (!document_) return;
  document_->BeginGroup(kChainGroup);
  group = document_->EndGroup();
}

void CDimensionChains::Add(dt::reference dimension) {
  // With no group the dimension is not attached to anything, though it has already been created.
  if (document_ && group != 0 && dimension != 0) document_->AddToGroup(group, dimension);
}

void CDimensionChains::Value(bool a, bool b, double x1, double y1, double x2, double y2, double offset, double value) {
  // A zero-length dimension shows nothing of the layout.
  if (x1 == x2 && y1 == y2) return;
  Add(AddLinearDimensionValue(document_, a, b, x1, y1, x2, y2, offset, value, kChainStyle));
}

void CDimensionChains::Text(bool a, bool b, double x1, double y1, double x2, double y2, double offset,
                            const std::string& text) {
  // This also drops runs that turn out empty, such as a starting run that ends where it begins.
  if (x1 == x2 && y1 == y2) return;
  Add(AddLinearDimension(document_, a, b, x1, y1, x2, y2, offset, text, kChainStyle));
}

// One call can dimension both directions. With orientation 0 the total and the outlets are
// measured along y at the right, and the bar runs along x below; orientation 1 swaps the two.
// kChain draws only the runs, kPlain only the total and outlets, and any other kind draws both.
void CDimensionChains::DrawRunDimensions(const RunChain& c) {
  const double s = scale_;
  const bool o0 = c.orientation == 0;
  const double lx = std::fabs(c.x2 - c.x1), ly = std::fabs(c.y2 - c.y1);
  // coverF is applied to lines at the right and coverG to lines below, so the pair changes places
  // with the orientation.
  const double c1 = o0 ? c.coverF : c.coverG, c2 = o0 ? c.coverG : c.coverF;
  // The base points stand 2 outside the bars, and the -2 takes that back. With the form shown, the
  // cover is added so that the line clears it: for s = 0.1 and a cover of 30, the offset is 17.8
  // with the form and 14.8 without.
  const double d1 = (c.showForm * c1 - 2) * s + 15;
  const double d0 = (c.offsetStart + d1) * s + 25.5;
  const double d2 = (c.showForm * c2 - 2) * s + 15;
  const double so = c.offsetStart, t = c.offsetEnd, l = c.outletStart, m = c.outletEnd;

  if (c.kind != ChainKind::kChain) {
    if (o0) {
      Value(true, true, c.x2 - so + 2, c.y1, c.x2 - so + 2, c.y1 + ly, d0, ly);
      Value(false, true, c.x2 + 2, c.y1, c.x2 + 2, c.y1 + l, d1, l);
      Value(false, true, c.x2 + 2, c.y1 + ly, c.x2 + 2, c.y1 + ly - m, d1, m);
    } else {
      Value(true, true, c.x1, c.y1 + so - 2, c.x1 + lx, c.y1 + so - 2, -d0, lx);
      Value(false, true, c.x1, c.y1 - 2, c.x1 + l, c.y1 - 2, -d1, l);
      Value(false, true, c.x1 + lx, c.y1 - 2, c.x1 + lx - m, c.y1 - 2, -d1, m);
    }
    if (c.kind == ChainKind::kPlain) return;
  }

  // The length the bars are spread over: 1000 with offsets of 50 at both ends leaves 900.
  const double spacing = std::fabs((o0 ? lx : ly) - (so + t));
  const BarRuns runs = SplitRuns(c.fromStart, c.fromEnd, c.diameter, c.step, c.minShare, spacing);
  const bool both = c.fromStart && c.fromEnd;
  const bool startOnly = c.fromStart && !c.fromEnd;
  const bool endOnly = !c.fromStart && c.fromEnd;
  const bool chain = c.kind == ChainKind::kChain;
  // Positions along the chain from its base line.
  const double ps = o0 ? c.x1 + so : c.y1 + so;
  const double pe = o0 ? c.x2 - t : c.y2 - t;
  // The runs lie below the view or at its right, 2 outside the bars; the sign of the offset pushes
  // the line further out on that side.
  const double fixed = o0 ? c.y1 - 2 : c.x2 + 2;
  const double offset = o0 ? -d2 : d2;
  const auto at = [&](double p, double& x, double& y) {
    x = o0 ? p : fixed;
    y = o0 ? fixed : p;
  };
  const auto value = [&](bool a, bool b, double from, double to, double v) {
    double xa, ya, xb, yb;
    at(from, xa, ya);
    at(to, xb, yb);
    Value(a, b, xa, ya, xb, yb, offset, v);
  };
  // A run without a single whole interval gets no text, so callers may pass a count of 0 or -1.
  const auto text = [&](bool a, bool b, double from, double to, int intervals) {
    if (intervals < 1) return;
    double xa, ya, xb, yb;
    at(from, xa, ya);
    at(to, xb, yb);
    Text(a, b, xa, ya, xb, yb, offset, FormatRunText(c.step, intervals));
  };

  // A remainder under half a bar diameter is not shown: for a diameter of 12, a rest of 5 gets no
  // dimension, while 6 does.
  const bool restDrawn = runs.rest >= c.diameter / 2.0 && runs.rest > 0.0;
  double restFrom = 0, restTo = 0;
  if (restDrawn) {
    // The rest lies where the runs leave it: in the middle when bars are set from both ends, at
    // the far end when only from the start, otherwise at the near end. For a span from 50 to 950,
    // a step of 200 and a rest of 100, that is 450 to 550 (two intervals before it), 950 to 850,
    // or 50 to 150.
    if (both) {
      // A first run of -1 means there is none, so it must not pull the rest back by a step.
      restFrom = ps + std::max(runs.first, 0) * static_cast<double>(c.step);
      restTo = restFrom + runs.rest;
    } else if (startOnly) {
      restFrom = pe;
      restTo = pe - runs.rest;
    } else {
      restFrom = ps;
      restTo = ps + runs.rest;
    }
    bool firstFlag = both;
    // The first and last marks of a piece affect only the flags handed on with the dimensions, not
    // their positions.
    if (chain && ((startOnly || (!c.fromStart && !c.fromEnd)) && !c.last)) firstFlag = true;
    if (chain && endOnly && !c.first) firstFlag = true;
    value(firstFlag, true, restFrom, restTo, runs.rest);
  }
  const bool runFlag = chain && runs.rest < kChainMinRest && !c.last;
  if (both) {
    text(false, runFlag, ps, restDrawn ? restFrom : pe, runs.first == -1 ? runs.second : runs.first);
    if (runs.rest > kChainMinRest) text(false, chain && !c.last, restDrawn ? restTo : ps, pe, runs.second);
  } else {
    // With bars set from one side there is one run, and its count may be in either field.
    const int intervals = runs.second > 0 ? runs.second : runs.first;
    if (startOnly)
      text(false, runFlag, ps, restDrawn ? restTo : pe, intervals);
    else
      text(false, runFlag, restDrawn ? restTo : ps, pe, intervals);
  }
}

// Draws three layers: the whole width with the bar rows up the side, then one chain per piece,
// then the total height. topView chooses between the two bar sets of the record, and the old group
// is deleted with its contents first.
dt::reference CDimensionChains::DrawCageDimensions(double w, double h, bool fromLeft, bool fromRight,
                                                   CSkeletonParam& record, double minShare, bool topView,
                                                   int showForm) {
  const CArmStepItem& bar = topView ? record.armA : record.armB;
  const RowFrame frame = RowOffsets(w, h, record, topView, &bar, true);
  const double c = record.dProtectDist;
  DeleteWithObjects(document_, group);
  OpenGroup();

  // Orientation 1 puts the width and the left and right outlets below, and the runs of this view's
  // bars up the right side.
  RunChain overall;
  overall.orientation = 1;
  overall.fromStart = true;
  overall.fromEnd = false;
  overall.diameter = bar.nDiameter;
  overall.step = bar.nStep;
  overall.minShare = minShare;
  overall.coverF = overall.coverG = c;
  overall.showForm = showForm;
  overall.outletStart = record.nOutPutLeft;
  overall.outletEnd = record.nOutPutRight;
  overall.offsetStart = frame.startOffset;
  overall.offsetEnd = frame.endOffset;
  overall.x1 = frame.x1, overall.y1 = frame.y1, overall.x2 = frame.x2, overall.y2 = frame.y2;
  overall.kind = ChainKind::kFull;
  DrawRunDimensions(overall);

  // Pieces are laid end to end, starting inside the cover and the left outlet. With a cover of 30,
  // an outlet of 50 and stored lengths of 1200 and 800, the chains cover 80 to 1280 and 1280 to
  // 2080.
  double xi = c + record.nOutPutLeft;
  for (std::size_t i = 0; i < record.pieces.size(); ++i) {
    const CSkeletonPiece& piece = record.pieces[i];
    RunChain p;
    p.orientation = 0;
    p.fromStart = fromLeft;
    p.fromEnd = fromRight;
    p.diameter = topView ? piece.arm1.nDiameter : piece.arm2.nDiameter;
    p.step = piece.arm1.nStep;
    p.minShare = minShare;
    p.coverF = 0;
    p.coverG = c;
    p.showForm = showForm;
    p.x1 = xi, p.y1 = c, p.x2 = xi + piece.nStored, p.y2 = h - c;
    p.kind = ChainKind::kChain;
    // Tells DrawRunDimensions whether another piece joins at either end; a single piece is both
    // first and last.
    p.first = i == 0;
    p.last = i + 1 == record.pieces.size();
    DrawRunDimensions(p);
    xi += piece.nStored;
  }

  RunChain closing;
  closing.orientation = 0;
  closing.fromStart = true;
  closing.fromEnd = false;
  // Placeholders: kPlain returns before the runs are split, so diameter and step are not used.
  closing.diameter = 1;
  closing.step = 1;
  closing.minShare = minShare;
  closing.coverF = closing.coverG = c;
  closing.showForm = showForm;
  closing.outletStart = frame.startOffset;
  closing.outletEnd = frame.endOffset;
  closing.offsetStart = record.nOutPutLeft;
  closing.offsetEnd = record.nOutPutRight;
  closing.x1 = c + record.nOutPutLeft, closing.y1 = c, closing.x2 = w - c, closing.y2 = h - c;
  closing.kind = ChainKind::kPlain;
  DrawRunDimensions(closing);
  return group;
}

// Dimensions a cage cut across in up to four chains built from one shared base: bar runs along x,
// total height, side bar runs up the height, and total width. The base holds the frame and covers;
// each copy sets its own direction, offsets and kind.
dt::reference CDimensionChains::DrawCageSectionDimensions(double w, double h, CSkeletonParam& record,
                                                          double minShare, bool simplified, int showForm) {
  const int c = record.dProtectDist;
  // The distance from the row's edge to its first bar, used at both ends, both as the run's offset
  // and as the outlet in the total width.
  const int e = RowCentring(w, c, record.armA.nStep);
  const RowFrame frame = RowOffsets(w, h, record, false, &record.armB, true);
  const double low = c + frame.startOffset, high = h - c - frame.endOffset;
  DeleteWithObjects(document_, group);
  OpenGroup();

  RunChain chain;
  chain.fromStart = true;
  chain.fromEnd = false;
  chain.minShare = minShare;
  chain.coverF = chain.coverG = c;
  chain.showForm = showForm;
  chain.x1 = frame.x1, chain.y1 = frame.y1, chain.x2 = frame.x2, chain.y2 = frame.y2;

  RunChain across = chain;
  across.orientation = 0;
  across.diameter = record.armA.nDiameter;
  across.step = record.armA.nStep;
  across.offsetStart = across.offsetEnd = e;
  across.kind = ChainKind::kChain;
  DrawRunDimensions(across);
  RunChain legsUp = chain;
  legsUp.orientation = 0;
  legsUp.diameter = legsUp.step = 1;
  legsUp.outletStart = frame.startOffset;
  legsUp.outletEnd = frame.endOffset;
  legsUp.offsetStart = legsUp.offsetEnd = e;
  legsUp.kind = ChainKind::kPlain;
  DrawRunDimensions(legsUp);

  // The side bars as the section draws them: none when not one step of them fits.
  if (!simplified && std::fabs(std::fabs(high - low) - record.armB.nStep) > record.armB.nDiameter / 2.0) {
    // Skipped when the span is one step to within half a diameter: for a step of 200 and a
    // diameter of 12, a span of 203 gets no chain and 207 does.
    RunChain up = chain;
    up.orientation = 1;
    up.diameter = record.armB.nDiameter;
    up.step = record.armB.nStep;
    up.offsetStart = frame.startOffset;
    up.offsetEnd = frame.endOffset;
    up.kind = ChainKind::kChain;
    DrawRunDimensions(up);
  }
  RunChain legsAcross = chain;
  legsAcross.orientation = 1;
  legsAcross.diameter = legsAcross.step = 1;
  legsAcross.outletStart = legsAcross.outletEnd = e;
  legsAcross.offsetStart = frame.startOffset;
  legsAcross.offsetEnd = frame.endOffset;
  legsAcross.kind = ChainKind::kPlain;
  DrawRunDimensions(legsAcross);
  return group;
}

dt::reference CDimensionChains::DrawMeshDimensions(double w, double h, bool fromLeft, bool fromRight, bool fromBottom,
                                                   bool fromTop, const CArmParam& first, const CArmParam& second,
                                                   double minShare, int cover, int showForm) {
  // Dimensions that still exist are returned unchanged, even if the sizes passed in differ; the
  // old group has to be deleted before new values can show.
  if (group != 0 && document_ && document_->Exists(group)) return group;
  contourBox[0] = 0, contourBox[1] = 0, contourBox[2] = w, contourBox[3] = h;
  OpenGroup();
  RunChain along;
  along.orientation = 1;
  along.fromStart = fromBottom;
  along.fromEnd = fromTop;
  along.diameter = first.nDiameter;
  along.step = first.nStep;
  along.minShare = minShare;
  along.coverF = along.coverG = cover;
  along.showForm = showForm;
  along.outletStart = along.outletEnd = first.nOutPut;
  // Bars of one direction begin where those of the other stick out, so each chain takes its offset
  // from the other bar. With h = 3000, a cover of 30 and an outlet of 50, the first bars are
  // spread from 80 to 2920.
  along.offsetStart = along.offsetEnd = second.nOutPut;
  along.x1 = cover, along.y1 = cover, along.x2 = w - cover, along.y2 = h - cover;
  DrawRunDimensions(along);
  RunChain across = along;
  across.orientation = 0;
  across.fromStart = fromLeft;
  across.fromEnd = fromRight;
  across.diameter = second.nDiameter;
  across.step = second.nStep;
  across.outletStart = across.outletEnd = second.nOutPut;
  across.offsetStart = across.offsetEnd = first.nOutPut;
  DrawRunDimensions(across);
  return group;
}

dt::reference CDimensionChains::DrawMeshSectionDimensions(bool mirror, bool frontView, double w, double h,
                                                          bool fromLeft, bool fromRight, bool fromBottom, bool fromTop,
                                                          const CArmParam& first, const CArmParam& second,
                                                          double minShare, int cover1, int cover2, int showForm) {
  // As with the mesh plan, an existing group is kept and the arguments are ignored.
  if (group != 0 && document_ && document_->Exists(group)) return group;
  OpenGroup();
  const CArmParam& bar = frontView ? second : first;
  // The outlet belongs to the bar seen lengthwise, while the spacing comes from the bar seen end
  // on.
  const double e = frontView ? first.nOutPut : second.nOutPut;
  RunChain plain;
  plain.orientation = 1;
  plain.fromStart = frontView ? fromLeft : fromBottom;
  plain.fromEnd = frontView ? fromRight : fromTop;
  plain.diameter = bar.nDiameter;
  plain.step = bar.nStep;
  plain.minShare = minShare;
  plain.coverF = cover1;
  plain.coverG = cover2;
  plain.showForm = showForm;
  plain.outletStart = plain.outletEnd = e;
  plain.x1 = cover1, plain.y1 = cover2, plain.x2 = w - cover1, plain.y2 = cover2;
  plain.kind = ChainKind::kPlain;
  DrawRunDimensions(plain);
  // The total runs between the covers and the chain between the outermost cut bars: for w = 3000,
  // a cover of 30 and e = 50, from 30 to 2970 and from 80 to 2920.
  RunChain chain = plain;
  chain.orientation = 0;
  chain.outletStart = chain.outletEnd = 0;
  chain.x1 = cover1 + e, chain.x2 = w - cover1 - e;
  chain.kind = ChainKind::kChain;
  DrawRunDimensions(chain);
  coverLineForgotten = true;
  if (mirror && document_ && group != 0) {
    // The mirror axis is the horizontal line at half height. If mirroring gives nothing back, the
    // unmirrored group stays in use.
    if (const dt::reference mirrored = document_->MirrorGroup(group, 0, h / 2, w, h / 2)) group = mirrored;
  }
  return group;
}

// Draws the plan dimensions on one side: along x below the opening or along y at its right. Each
// has a total and, nearer the bars, a chain of outlet, step, gap, step, outlet, laid out
// symmetrically about the opening.
void CDimensionChains::OpeningPlanChain(bool below, double a, double b, bool fromLeft, bool fromRight,
                                        const CAmbrasureParam& r, double minShare) {
  const double s = scale_;
  const double p = AmbrLongExtent(r), t = AmbrTransExtent(r), x = AmbrCoverExtra(r);
  const CArmParam& b1 = r.arm[0];
  const CArmParam& b2 = r.arm[1];
  const CArmParam& b4 = r.arm[3];
  double gapFrom = 0, gapTo = 0, chainOffset = 0;
  const auto gapPoint = [&](double along, double& px, double& py, double line) {
    px = below ? along : line;
    py = below ? line : along;
  };
  double line = 0;
  if (below) {
    const double y = -(x + b1.nStep + 2);
    // The total includes the overhang at both ends: an opening of 1000 with p = 280 reads "1560".
    Text(true, true, -p, y, a + p, y, -((b2.nOutPut - 2) * s + 15), ChainsWhole(a + 2 * p));
    // The chain starts from the ends of the crossing bars, which reach b2.nOutPut further down
    // than the outer framing bar.
    line = y - b2.nOutPut;
    chainOffset = -(8 - 2 * s);
    const double o = b1.nOutPut, step = b2.nStep;
    Text(false, true, -p, line, -p + o, line, chainOffset, std::to_string(b1.nOutPut));
    Text(true, false, a + p - o, line, a + p, line, chainOffset, std::to_string(b1.nOutPut));
    Text(false, true, -p + o, line, -p + o + step, line, chainOffset, std::to_string(b2.nStep));
    Text(true, false, a + p - o - step, line, a + p - o, line, chainOffset, std::to_string(b2.nStep));
    // What remains between the inner crossing bars. For a = 1000, p = 280, an outlet of 50 and a
    // step of 200, that is -30 to 1030, and 50 + 200 + 1060 + 200 + 50 gives back 1560.
    gapFrom = -p + o + step;
    gapTo = a + p - o - step;
  } else {
    const double xl = a + x + b2.nStep + 2;
    Text(true, true, xl, -t, xl, b + t, (b1.nOutPut - 2) * s + 15, ChainsWhole(b + 2 * t));
    line = xl + b1.nOutPut;
    chainOffset = 8 - 2 * s;
    const double o = b2.nOutPut, step = b1.nStep;
    Text(false, true, line, -t, line, -t + o, chainOffset, std::to_string(b2.nOutPut));
    Text(true, false, line, b + t - o, line, b + t, chainOffset, std::to_string(b2.nOutPut));
    Text(false, true, line, -t + o, line, -t + o + step, chainOffset, std::to_string(b1.nStep));
    Text(true, false, line, b + t - o - step, line, b + t - o, chainOffset, std::to_string(b1.nStep));
    gapFrom = -t + o + step;
    gapTo = b + t - o - step;
  }
  // The gap is labelled only when binding bars fill it, with their runs split in the same way as
  // the bars themselves.
  if (r.nAddArmBinder) {
    const BarRuns runs = SplitRuns(fromLeft, fromRight, b4.nDiameter, b4.nStep, minShare, std::fabs(gapTo - gapFrom));
    double xa, ya, xb, yb;
    gapPoint(gapFrom, xa, ya, line);
    gapPoint(gapTo, xb, yb, line);
    Text(false, false, xa, ya, xb, yb, chainOffset,
         FormatOpeningRun(b4.nStep, b4.nDiameter, runs.first, runs.second, runs.rest));
  }
}

// Dimensions a section of the opening: view 1 measures along bar 1 and any other view along bar 2.
// The total and the chain of outlets and steps are placed below; side bars add their runs and two
// heights at the right.
void CDimensionChains::OpeningSectionChain(int view, double a, double b, bool fromLeft, bool fromRight,
                                           const CAmbrasureParam& r, double minShare) {
  const double s = scale_;
  const bool front = view == 1;
  const double q = front ? AmbrLongExtent(r) : AmbrTransExtent(r);
  const double rr = front ? r.arm[0].nOutPut : r.arm[1].nOutPut;
  const double ss = front ? r.arm[1].nStep : r.arm[0].nStep;
  const double hh = b - r.dProtectGrid;
  double y = hh - 2;
  const bool show = r.setup.nShowForm != 0;
  const bool side = r.nAddArmSide != 0;
  double d = 2 * s + 15;
  // The base points are up at the bar, so the line is lowered by the bar's height to clear what is
  // drawn beneath it: down to the form if shown, else to the lower end of the side bars. For hh =
  // 170, a cover of 30 and s = 0.1, that is 32.2 or 29.2.
  if (show || side) {
    d += hh * s;
    if (!show) d -= r.dProtectArm * s;
  }
  Text(true, true, -q, y, a + q, y, -d, ChainsWhole(a + 2 * q));
  // With both form and side bars, the chain is measured from the lower end of the side bars, apart
  // from the total.
  if (show && side) {
    y = r.dProtectArm - 2;
    d = (r.dProtectArm + 2) * s + 7;
  }
  // Without side bars the chain lies 7 nearer to the bar than the total.
  if (!side) d -= 7;
  Text(false, true, -q, y, -q + rr, y, -d, ChainsWhole(rr));
  Text(true, false, a + q - rr, y, a + q, y, -d, ChainsWhole(rr));
  Text(false, true, -q + rr, y, -q + rr + ss, y, -d, ChainsWhole(ss));
  Text(true, false, a + q - rr - ss, y, a + q - rr, y, -d, ChainsWhole(ss));
  if (side) {
    const CArmParam& b3 = r.arm[2];
    const double gapFrom = -q + rr + ss, gapTo = a + q - rr - ss;
    const BarRuns runs = SplitRuns(fromLeft, fromRight, b3.nDiameter, b3.nStep, minShare, std::fabs(gapTo - gapFrom));
    Text(false, false, gapFrom, y, gapTo, y, -d, FormatOpeningRun(b3.nStep, b3.nDiameter, runs.first, runs.second, runs.rest));
    double x = a + q - rr + 2;
    // The side bar's height: b = 200 with a cover of 30 reads "140". The offset includes the
    // outlet rr, so the line clears the end of the lengthwise bar.
    Text(true, true, x, r.dProtectArm, x, b - r.dProtectArm, rr * s + 15, ChainsWhole(b - 2.0 * r.dProtectArm));
    x = a + q + 2;
    // The difference between the two covers. When they are equal the points coincide and Text
    // draws nothing.
    Text(true, false, x, b - r.dProtectGrid, x, b - r.dProtectArm, 8,
         ChainsWhole(std::fabs(static_cast<double>(r.dProtectArm - r.dProtectGrid))));
  }
}

dt::reference CDimensionChains::DrawOpeningDimensions(int view, double a, double b, bool fromLeft, bool fromRight,
                                                      const CAmbrasureParam& record, double minShare) {
  // The old dimensions go first, so a view other than 0, 1 or 2 ends with an empty new group.
  DeleteWithObjects(document_, group);
  OpenGroup();
  if (view == 0) {
    OpeningPlanChain(true, a, b, fromLeft, fromRight, record, minShare);
    OpeningPlanChain(false, a, b, fromLeft, fromRight, record, minShare);
  } else if (view == 1 || view == 2) {
    OpeningSectionChain(view, a, b, fromLeft, fromRight, record, minShare);
  }
  return group;
}

}  // namespace zavizadu

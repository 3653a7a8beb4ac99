// Drawing the pipes with a bend: the bend in its frame, the two pieces, and the dialog's preview.
#include <vector>

#include "valvia/base/draw_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "valvia/pipebend/pipe_bend.h"

namespace valvia {
namespace {

constexpr int kPieceLine = 1;
constexpr int kPieceAxis = 3;
constexpr int kPieceMarker = 5;

void PieceSeg(double x1, double y1, double x2, double y2, int style = kPieceLine) {
  dt::LineSeg(x1, y1, x2, y2, style);
}

}  // namespace

// Works in the frame its caller has set, with the bend joint at x = 0, so one routine serves both
// pieces.
void CPipeBend::DrawPipePiece(double x, bool boundary, int view) {
  const PipeBendPipePart& p = Pipe();
  const double r = p.d / 2.0, ri = r - p.s;
  if (boundary) {
    // The two walls as closed chains.
    for (int sign : {1, -1}) {
      // Each loop runs out along the outer wall and back along the bore, so the hatch fills the
      // steel and leaves the bore empty: with d 48 and s 3 it spans radii 21 to 24.
      PieceSeg(0, sign * r, x, sign * r);
      PieceSeg(x, sign * r, x, sign * ri);
      PieceSeg(x, sign * ri, 0, sign * ri);
      PieceSeg(0, sign * ri, 0, sign * r);
    }
    return;
  }
  PieceSeg(0, r, x, r);
  PieceSeg(0, -r, x, -r);
  if (view == 1) {
    PieceSeg(0, ri, x, ri);
    PieceSeg(0, -ri, x, -ri);
  }
  // A pipe wider than its bend leaves a ring open at the joint: d 57 against 48 is closed from
  // 28.5 to 24 on each side. Without a bend the whole end face is drawn instead.
  if (p.bend && p.d > BendDn()) {
    PieceSeg(0, r, 0, BendDn() / 2.0);
    PieceSeg(0, -r, 0, -BendDn() / 2.0);
  }
  if (!p.bend) PieceSeg(0, r, 0, -r);
  PieceSeg(x, r, x, -r);
  if (GetAxis()) PieceSeg(-AxisOvershoot(), 0, x + AxisOvershoot(), 0, kPieceAxis);
  // A blank length too short to draw, or a piece of more joints than is sensible, draws no more lines.
  if (!(p.l >= kMinBlankLength)) return;
  // Joints fall strictly inside the piece: a blank of 100 over a length of 200 gives one line at
  // 100, since the end face at 200 is drawn already.
  for (int k = 1; k <= kMaxJointLines; ++k) {
    const double h = double{p.l} * k;
    if (!(h < x)) break;
    PieceSeg(h, r, h, -r);
  }
}

void CPipeBend::DrawPiece(double x, double y, double angle, double length, int view) {
  const PipeBendPipePart& p = Pipe();
  const bool framed = x != 0 || y != 0 || angle != 0;
  if (framed) dt::Mtr(x, y, angle, 1);
  DrawPipePiece(length, false, view);
  if (view == 1) {
    dt::Hatch(0, p.hatchAngle, p.hatchStep, 0, 0, 0);
    DrawPipePiece(length, true, view);
    dt::EndObj();
  }
  if (framed) dt::DeleteMtr();
}

void CPipeBend::Draw(int view) {
  if (view != 0 && view != 1) return;
  const PipeBendPipePart& p = Pipe();
  if (p.bend) {
    // This frame puts the bend's inlet on O: (-R, 0) turned by 90° is (0, -R), and the shift by R
    // brings it to the origin.
    dt::Mtr(0, BendRadius(), 90, 1);
    DrawBend(view);
    dt::DeleteMtr();
  }
  if (p.piece2) {
    double ex = 0, ey = 0;
    BendEnd(ex, ey);
    DrawPiece(ex, ey, 180.0 - BendAngle(), p.l2, view);
  }
  if (p.piece1) DrawPiece(0, 0, 0, p.l1, view);
}

// Overwrites this object's own record with default sizes while drawing. The block saved first is
// put back at the end, so a return in between would leave the element with the defaults.
void CPipeBend::DrawPreview(int view) {
  const std::vector<std::uint8_t> kept = Block();
  const PipeBendPipePart present = Pipe();
  SetPreviewDefaults();
  PipeBendPipePart& p = Pipe();
  // The defaults switch every part on, so the element's own presence flags must go back before
  // Draw.
  p.piece1 = present.piece1;
  p.piece2 = present.piece2;
  p.bend = present.bend;
  Draw(view);
  double ex = 0, ey = 0;
  BendEnd(ex, ey);
  const double l1 = p.piece1 ? double{p.l1} : 0.0;
  BasePosition end{};
  GetBasePos(1, end);
  dt::Point(end.x, end.y, kPieceMarker);
  dt::Point(l1, 0, kPieceMarker);
  if (p.piece1 || p.piece2) {
    const double height = p.bend ? 30 : 20;
    if (p.bend) {
      dt::Text(ex + 18, ey + 18 + (p.piece2 ? double{p.l2} : 0.0), 0, height, 1.0, 0, "2");
    } else {
      dt::Text(-25, 18, 0, height, 1.0, 0, "2");
    }
    dt::Text(l1 + 18, 18, 0, height, 1.0, 0, "1");
  } else {
    dt::Text(ex + 8, ey + 8, 0, 10, 1.0, 0, "2");
    dt::Text(8, 8, 0, 10, 1.0, 0, "1");
  }
  if (p.piece1) {
    const double height = p.piece2 ? 33 : 28;
    DrawDimH("L1", 0, 0, p.l1, 0, -75, 1, height, 1, false);
    DrawDimH("L", 0, 0, p.l, 0, 55, 1, height, 1, false);
  }
  if (p.piece2) {
    DrawDimV("L2", ex, ey, ex, ey + p.l2, -55, 1, 33, 1, false);
    if (!p.piece1) DrawDimV("L", ex, ey, ex, ey + p.l, 75, 1, 33, 1, false);
  }
  SetBlockBytes(kept.data());
}

}  // namespace valvia

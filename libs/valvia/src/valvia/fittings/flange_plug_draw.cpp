// Drawing the flange plugs: the main view with its section, the face and the back.
#include "valvia/fittings/flange_plug.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "libkit/whole_number.h"

namespace valvia {
namespace {

constexpr int kFpMain = dt::kStyleMain;
constexpr int kFpMark = 5;
constexpr double kFpAxisOver = 2;
constexpr double kFpEntryAngle = 20;

void FpSeg(double x1, double y1, double x2, double y2) { dt::LineSeg(x1, y1, x2, y2, kFpMain); }

// A segment and its mirror about the axis.
void FpPair(double x1, double y1, double x2, double y2) {
  FpSeg(x1, y1, x2, y2);
  FpSeg(x1, -y1, x2, -y2);
}

}  // namespace

void CFlangePlugBase::DrawHoleEdges() {
  const float* r = RowData();
  const double B = Columns() == 11 ? r[8] : r[10];
  const double D1 = r[3], d2 = r[6];
  FpPair(0, D1 / 2 - d2 / 2, B, D1 / 2 - d2 / 2);
  FpPair(0, D1 / 2 + d2 / 2, B, D1 / 2 + d2 / 2);
}

void CFlangePlugBase::Draw(int view) {
  const float* r = RowData();
  const double D = r[2], D1 = r[3], d2 = r[6];
  const int n = libkit::WholeOr0<int>(r[7]);
  const double B = Columns() == 11 ? r[8] : r[10];
  if (view == 0 || view == 1) {
    FpSeg(0, -D / 2, 0, D / 2);
    FpSeg(B, -D / 2, B, D / 2);
    FpSeg(B, -D / 2, 0, -D / 2);
    FpSeg(B, D / 2, 0, D / 2);
    if (view == 1) DrawSection();
    if (GetAxis()) {
      dt::LineSeg(B + kFpAxisOver, 0, -kFpAxisOver, 0, dt::kStyleAxis);
      dt::LineSeg(B + kFpAxisOver, D1 / 2, -kFpAxisOver, D1 / 2, dt::kStyleAxis);
      dt::LineSeg(B + kFpAxisOver, -D1 / 2, -kFpAxisOver, -D1 / 2, dt::kStyleAxis);
    }
    return;
  }
  if (view != 4 && view != 6) return;
  for (int i = 0; i < n; ++i) {
    const double theta = (i + 0.5) * 360.0 / n;
    const double s = dt::SinD(theta), c = dt::CosD(theta);
    const double x = D1 / 2 * s, y = D1 / 2 * c;
    dt::Circle(x, y, d2 / 2, kFpMain);
    if (GetAxis()) {
      const double reach = d2 / 2 + kFpAxisOver;
      dt::LineSeg(x - reach * s, y - reach * c, x + reach * s, y + reach * c, dt::kStyleAxis);
    }
  }
  dt::Circle(0, 0, D / 2, kFpMain);
  if (GetAxis()) {
    dt::Circle(0, 0, D1 / 2, dt::kStyleAxis);
    dt::LineSeg(0, D / 2 + kFpAxisOver, 0, -D / 2 - kFpAxisOver, dt::kStyleAxis);
    dt::LineSeg(D / 2 + kFpAxisOver, 0, -D / 2 - kFpAxisOver, 0, dt::kStyleAxis);
  }
  if (view == 4) DrawFaceCircles();
}

// --- the flange plug

void CFlngPlug::DrawSection() {
  const FlngPlugParams& r = rec_;
  const double D = r.d, D1 = r.d1, d = r.dHole, d1 = r.dEntry, d2 = r.d2, B = r.b, h = r.h;
  const double e = (d1 - d) / 2 * dt::TanD(kFpEntryAngle);
  FpPair(0, d1 / 2, e, d / 2);
  dt::Rectangle(e, d / 2, 0, -d, h - e, {kFpMain});
  DrawHoleEdges();
  const double in = D1 / 2 - d2 / 2, out = D1 / 2 + d2 / 2;
  dt::Hatch(0, r.hatchAngle, r.hatchStep, 0, 0, B / 2);
  FpPair(0, in, 0, d1 / 2);
  FpSeg(B, -in, B, in);
  FpPair(B, in, 0, in);
  FpPair(0, d1 / 2, e, d / 2);
  FpPair(h, d / 2, e, d / 2);
  FpSeg(h, -d / 2, h, d / 2);
  FpPair(0, D / 2, B, D / 2);
  FpPair(0, out, B, out);
  FpPair(0, D / 2, 0, out);
  FpPair(B, D / 2, B, out);
  dt::EndObj();
}

void CFlngPlug::DrawFaceCircles() {
  dt::Circle(0, 0, rec_.dEntry / 2.0, kFpMain);
  dt::Circle(0, 0, rec_.dHole / 2.0, kFpMain);
}

void CFlngPlug::DrawPreview(int view) {
  DrawOnDefaults(&InitFlngPlugParams, [&] {
    Draw(view);
    dt::Point(0, 0, kFpMark);
  });
}

// --- the flange plug with insert

void CFpi::DrawSection() {
  const FpiParams& r = rec_;
  const double D = r.d, D1 = r.d1, d = r.dHole, d1 = r.dInsert, d2 = r.d2, d3 = r.d3, H = r.hInsert, B = r.b, h = r.h;
  const double e = (d3 - d) / 2 * dt::TanD(kFpEntryAngle);
  const double in = D1 / 2 - d2 / 2, out = D1 / 2 + d2 / 2;
  FpPair(2, d1 / 2, 0, d1 / 2 + 2);
  FpSeg(H, d1 / 2, H, -d1 / 2);
  FpPair(H, d1 / 2, 0, d1 / 2);
  FpPair(H - 3, d1 / 2, H, d1 / 2 - 3);
  DrawHoleEdges();
  FpPair(0, d3 / 2, e, d / 2);
  FpSeg(e, -d / 2, e, d / 2);
  FpSeg(h, -d / 2, h, d / 2);
  FpPair(e, d / 2, h, d / 2);
  dt::Hatch(0, r.hatchAngle, r.hatchStep, 0, H + 0.5, 0);
  FpPair(0, D / 2, 0, out);
  FpPair(B, D / 2, B, out);
  FpPair(0, D / 2, B, D / 2);
  FpPair(0, out, B, out);
  FpSeg(B, in, B, -in);
  FpSeg(H, d1 / 2, H, -d1 / 2);
  FpPair(0, in, 0, d1 / 2 + 2);
  FpPair(B, in, 0, in);
  FpPair(H, d1 / 2, 2, d1 / 2);
  FpPair(0, d1 / 2 + 2, 2, d1 / 2);
  dt::EndObj();
  dt::Hatch(0, InsertHatchAngle(r.hatchAngle), r.hatchStep, 0, H - 0.5, 0);
  FpPair(0, d1 / 2, H - 3, d1 / 2);
  FpSeg(H, d1 / 2 - 3, H, -(d1 / 2 - 3));
  FpPair(0, d1 / 2, 0, d3 / 2);
  FpPair(0, d3 / 2, e, d / 2);
  FpPair(h, d / 2, e, d / 2);
  FpSeg(h, -d / 2, h, d / 2);
  FpPair(H - 3, d1 / 2, H, d1 / 2 - 3);
  dt::EndObj();
}

void CFpi::DrawFaceCircles() {
  dt::Circle(0, 0, rec_.dInsert / 2.0, kFpMain);
  dt::Circle(0, 0, rec_.d3 / 2.0, kFpMain);
  dt::Circle(0, 0, rec_.dHole / 2.0, kFpMain);
}

void CFpi::DrawPreview(int view) {
  DrawOnDefaults(&InitFpiParams, [&] {
    Draw(view);
    dt::Point(0, 0, kFpMark);
  });
}

}  // namespace valvia

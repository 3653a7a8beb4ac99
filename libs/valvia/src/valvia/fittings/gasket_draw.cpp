// Drawing the gasket: edge-on, cut, section and from above.
#include "valvia/fittings/gasket.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kProkMain = dt::kStyleMain;
constexpr int kProkMark = 5;
constexpr double kProkAxisOver = 2;
constexpr double kProkMarkHeight = 4;
constexpr int kProkRounded = 5;

void ProkSeg(double x1, double y1, double x2, double y2) { dt::LineSeg(x1, y1, x2, y2, kProkMain); }

void ProkRect(double x1, double x2, double s) {
  ProkSeg(x1, 0, x2, 0);
  ProkSeg(x2, 0, x2, s);
  ProkSeg(x2, s, x1, s);
  ProkSeg(x1, s, x1, 0);
}

}  // namespace

void CProk::DrawMain() {
  const double RD = rec_.d / 2.0, s = rec_.s;
  if (rec_.type == kProkRounded) {
    ProkSeg(-RD + s / 2, 0, RD - s / 2, 0);
    ProkSeg(-RD + s / 2, s, RD - s / 2, s);
    dt::ArcBy3Points(-RD + s / 2, 0, -RD, s / 2, -RD + s / 2, s, kProkMain);
    dt::ArcBy3Points(RD - s / 2, 0, RD, s / 2, RD - s / 2, s, kProkMain);
  } else {
    ProkSeg(-RD, 0, RD, 0);
    ProkSeg(RD, 0, RD, s);
    ProkSeg(RD, s, -RD, s);
    ProkSeg(-RD, s, -RD, 0);
  }
  if (GetAxis()) dt::LineSeg(0, s + kProkAxisOver, 0, -kProkAxisOver, dt::kStyleAxis);
}

void CProk::DrawCut(bool section) {
  const double RD = rec_.d / 2.0, rd = rec_.dIn / 2.0, s = rec_.s;
  auto hatch = [&] { dt::Hatch(1, rec_.hatchAngle, rec_.hatchStep, 0, 0, 0); };
  if (rec_.type == kProkRounded) {
    for (const double x : {rd + s / 2, RD - s / 2}) {
      dt::Circle(-x, s / 2, s / 2, kProkMain);
      dt::Circle(x, s / 2, s / 2, kProkMain);
      hatch();
      dt::Circle(-x, s / 2, s / 2, kProkMain);
      dt::Circle(x, s / 2, s / 2, kProkMain);
      dt::EndObj();
    }
    if (!section) {
      ProkSeg(-RD + s / 2, 0, RD - s / 2, 0);
      ProkSeg(-RD + s / 2, s, RD - s / 2, s);
    }
  } else {
    ProkRect(rd, RD, s);
    if (!section) {
      ProkSeg(rd, 0, -rd, 0);
      ProkSeg(rd, s, -rd, s);
    }
    ProkRect(-rd, -RD, s);
    hatch();
    ProkRect(rd, RD, s);
    dt::EndObj();
    hatch();
    ProkRect(-rd, -RD, s);
    dt::EndObj();
  }
  if (GetAxis()) dt::LineSeg(0, s + kProkAxisOver, 0, -kProkAxisOver, dt::kStyleAxis);
}

void CProk::DrawTop() {
  const double RD = rec_.d / 2.0, rd = rec_.dIn / 2.0, s = rec_.s;
  dt::Circle(0, 0, RD, kProkMain);
  dt::Circle(0, 0, rd, kProkMain);
  if (rec_.type == kProkRounded) {
    dt::Circle(0, 0, RD - s, kProkMain);
    dt::Circle(0, 0, rd + s, kProkMain);
  }
  if (GetAxis()) {
    dt::LineSeg(-RD - kProkAxisOver, 0, RD + kProkAxisOver, 0, dt::kStyleAxis);
    dt::LineSeg(0, -RD - kProkAxisOver, 0, RD + kProkAxisOver, dt::kStyleAxis);
  }
}

void CProk::Draw(int view) {
  switch (view) {
    case 0:
      DrawMain();
      break;
    case 1:
      DrawCut(false);
      break;
    case 2:
      DrawTop();
      break;
    case 3:
      DrawCut(true);
      break;
    default:
      break;
  }
}

void CProk::DrawPreview(int view) {
  const ProkParams kept = rec_;
  InitProkParams(rec_);
  rec_.type = kept.type;
  Draw(view);
  if (view == 2) {
    dt::Point(0, 0, kProkMark);
  } else if (view == 0 || view == 1 || view == 3) {
    dt::Point(0, rec_.s, kProkMark);
    dt::Point(0, 0, kProkMark);
    dt::Text(0, -6, 0, kProkMarkHeight, 1, 0, "1");
    dt::Text(1, rec_.s + 3, 0, kProkMarkHeight, 1, 0, "2");
  }
  rec_ = kept;
}

}  // namespace valvia

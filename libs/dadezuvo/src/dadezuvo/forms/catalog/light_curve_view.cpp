#include <cmath>

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/catalog/light_curve.h"
#include "hostapi/dialogs.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "ui/paintbox.h"

namespace dadezuvo {

namespace {

constexpr double kViewDegree = 3.14159265358979323846 / 180.0;
constexpr int kRingStyle = 2, kCurveStyle = 1;
constexpr int kTextTransverse = 9080, kTextLongitudinal = 9081, kTextLux = 9111;
constexpr ui::TColor kScaleColour = 0x00FF8000;  // RGB(0, 128, 255)

void AddCurve(const std::array<std::int32_t, 7>& values, int angleStep, bool highlight) {
  dt::Polyline(0, kCurveStyle);
  for (const CurvePoint& p : CurveOutline(values, angleStep)) dt::Point(p.x, p.y, 0);
  const dt::reference curve = dt::EndObj();
  if (highlight && curve != 0) dt::LightObj(curve, 1);
}

}  // namespace

CLightCurveView::~CLightCurveView() {
  if (group != 0 && dt::ExistObj(group)) dt::DeleteGroup(group);
}

void CLightCurveView::Paint() {
  if (group != 0 && dt::ExistObj(group)) dt::DeleteGroup(group);
  group = dt::NewGroup(1);
  const double m = scale.maximum, s = scale.ringStep;
  for (const double r : RingRadii(scale)) dt::Circle(0, 0, r, kRingStyle);
  dt::Circle(0, 1.05 * m, 0.00001 * m, kRingStyle);
  for (int a = 0; a < 180; a += angleStep) {
    const double c = std::cos(a * kViewDegree), sn = std::sin(a * kViewDegree);
    for (const double side : {1.0, -1.0}) {
      dt::LineSeg(side * sn * 0.4 * s, -side * c * 0.4 * s, side * sn * 1.02 * m, -side * c * 1.02 * m, kRingStyle);
    }
  }
  dt::LineSeg(1.02 * m, 0, -1.02 * m, 0, kRingStyle);
  dt::LineSeg(0, 1.02 * m, 0, -1.02 * m, kRingStyle);
  double y = -1.15 * m;
  if (transverseShown) {
    AddCurve(transverse, angleStep, true);
    const dt::reference sample = dt::LineSeg(-1.02 * m, y, -0.9 * m, y, kCurveStyle);
    if (sample != 0) dt::LightObj(sample, 1);
    y -= 0.2 * m;
  }
  if (longitudinalShown) {
    AddCurve(longitudinal, angleStep, false);
    dt::LineSeg(-1.02 * m, y, -0.9 * m, y, kCurveStyle);
  }
  dt::Circle(-1.02 * m, transverseShown ? y - 0.07 * m : y - 0.27 * m, 0.0001, kRingStyle);
  dt::EndGroup();
  if (!surface) return;
  dt::DrawGroupInWindow(group, window, surface->Width(), surface->Height());
  ui::TCanvas& canvas = surface->Canvas();
  canvas.Font().SetName("Arial Cyr");
  canvas.Font().SetHeight(12);
  const int h = surface->Height(), w = surface->Width();
  int textY = static_cast<int>(0.85 * h);
  if (transverseShown) {
    canvas.TextOut(20, textY, appbase::LoadLibString(kTextTransverse));
    textY += static_cast<int>(0.08 * h);
  }
  if (longitudinalShown) canvas.TextOut(20, textY, appbase::LoadLibString(kTextLongitudinal));
  canvas.Font().SetColor(kScaleColour);
  canvas.TextOut(static_cast<int>(0.52 * w), 0, std::to_string(scale.maximum) + " " + appbase::LoadLibString(kTextLux));
}

}  // namespace dadezuvo

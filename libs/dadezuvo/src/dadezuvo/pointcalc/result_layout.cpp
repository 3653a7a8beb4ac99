#include "dadezuvo/pointcalc/result_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "libkit/plane_geometry.h"

#include "dadezuvo/pointcalc/lux_text.h"
#include "dadezuvo/pointcalc/point_method.h"

namespace dadezuvo {

namespace {

constexpr double kSheetField = 175;  // mm of the sheet the view may fill
constexpr double kSheetWidth = 185;
constexpr double kLeftMargin = 20, kBottomMargin = 100;
constexpr double kMinRatioBase = 0.0001;

}  // namespace

double SideMarkAngle(double sheetAngle) {
  const double s = std::fmod(std::fmod(sheetAngle, 360.0) + 360.0, 360.0);
  return s > 0.01 && s < 179.99 ? -90 : 90;
}

bool ReadsUpsideDown(double sheetAngle) {
  const double s = std::fmod(std::fmod(sheetAngle, 360.0) + 360.0, 360.0);
  return s > 90.5 && s < 269.5;
}

WallMark TurnedHalfRound(const WallMark& mark, double w, double h) {
  // The same box read the other way: its insertion point goes to the box's far corner.
  const double r = mark.angle * std::numbers::pi / 180;
  const double c = std::cos(r), s = std::sin(r);
  return {mark.x + w * c - h * s, mark.y + w * s + h * c, mark.angle + 180};
}

std::array<WallMark, 4> WallMarks(double a, double b, double w, double h, double roomAngle, double viewAngle) {
  const double sheet = roomAngle + viewAngle;
  const double side = SideMarkAngle(sheet);
  // Turned by 90 a mark runs up from its point with its body towards −x; turned by −90 it runs down
  // from half a width above the middle with its body towards +x. Either way it lies 0.1·h..1.1·h
  // inside its wall.
  const bool up = side > 0;
  const double along = up ? (b - w) / 2 : (b + w) / 2;
  std::array<WallMark, 4> marks{{{(a - w) / 2, 0.22 * h, 0},
                                 {a - 1.1 * h, along, side},
                                 {(a - w) / 2, b - h + 0.176 * h, 0},
                                 {up ? 1.1 * h : 0.1 * h, along, side}}};
  // A room standing upside down on the sheet reads its length marks the other way round, in their boxes.
  for (WallMark& mark : marks)
    if (ReadsUpsideDown(sheet + mark.angle)) mark = TurnedHalfRound(mark, w, h);
  return marks;
}

TextPlace NormTextPlace(double x, double y, double angle, double a, double b, double width, double factor) {
  TextPlace place{x, y, angle};
  if (a <= 0.001 || b <= 0.01 || factor == 0) return place;
  const double w = width / factor;
  double mx = 0, my = 0;
  if (std::fabs(angle - 90) > 0.5) {
    libkit::PolarPoint(x, y, angle, (a - w) / 2, mx, my);
    libkit::PolarPoint(mx, my, angle + 90, b / 2, place.x, place.y);
  } else {
    libkit::PolarPoint(x, y, angle + 90, (b + w) / 2, mx, my);
    libkit::PolarPoint(mx, my, angle, a / 2, place.x, place.y);
    place.angle = 0;
  }
  return place;
}

ResultView ResultViewLayout(int s, double a, double b, double h, double hw, double viewScale) {
  const bool plane = s == surface::kWork || s == surface::kCeiling;
  const double t = plane ? a : std::max(a, b);
  const double u = plane ? b : h - hw;
  ResultView view;
  if (t <= 0 || u <= 0 || viewScale <= 0) return view;
  view.scale = std::min(kSheetField / t, kSheetField / u) / viewScale;
  view.width = t * viewScale;
  view.height = u * viewScale;
  if (t >= kSheetField || u >= kSheetField) {
    view.width *= view.scale;
    view.height *= view.scale;
  }
  view.originX = (kSheetWidth - view.width) / 2 + kLeftMargin;
  view.originY = (kSheetField - view.height) / 2 + kBottomMargin;
  return view;
}

std::array<std::string, 5> ResultTableValues(double norm, double eMin, double eAvg, double eMax) {
  const double base = std::max(eMin, 0.0);
  return {NumberText("%.0f", norm), FormatLux(eMin), FormatLux(eAvg), FormatLux(eMax),
          base < kMinRatioBase ? std::string("-") : NumberText("%.1f", eAvg / eMin)};
}

}  // namespace dadezuvo

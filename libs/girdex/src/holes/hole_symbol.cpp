/*
 * Draws a bolt hole either as a library fragment or, failing that, from lines and a circle. The
 * caller passes the same HoleSymbol for the whole drawing, because its labelDone flag carries over
 * from hole to hole.
 */
#include "holes/hole_symbol.h"

#include <cstdio>

#include "hostapi/annotation.h"
#include "hostapi/draw.h"
#include "hostapi/fragments.h"

namespace girdex {
namespace {

constexpr double kSymbolRadius = 2;
constexpr double kCentreLineReach = 2;
constexpr int kSymbolStyle = 1;
constexpr int kCentreLineStyle = 3;
constexpr double kLabelAngle = 45;
constexpr const char* kHoleDeviation = "+0.6";

std::string SymbolWhole(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0.0f", v);
  return buf;
}

}  // namespace

void DrawHoleSymbol(double x, double y, double d, HoleSymbol& symbol, double angle) {
  const double D = d + 1;
  // The fragment is named after the rounded hole diameter: a bolt of 20 asks for the library path
  // followed by "|21".
  if (!symbol.library.empty() && dt::InsertFragment(symbol.library + "|" + SymbolWhole(D), x, y, symbol.symbolScale, angle))
    return;
  dt::Circle(x, y, kSymbolRadius, kSymbolStyle);
  // The circle keeps its fixed radius while the centre lines follow the hole: d 20 at scale 0.1
  // reaches 20 * 0.5 * 0.1 + 2 = 3.
  const double reach = d * 0.5 * symbol.scale + kCentreLineReach;
  dt::LineSeg(x - reach, y, x + reach, y, kCentreLineStyle);
  dt::LineSeg(x, y - reach, x, y + reach, kCentreLineStyle);
  if (symbol.labelDone) return;
  dt::RadDimParam label;
  label.centre = {x, y};
  label.radius = kSymbolRadius;
  label.angle = kLabelAngle;
  label.text.userText = true;
  label.text.diameterSign = true;
  label.text.items.push_back({SymbolWhole(D), 0, {}});
  label.text.suffix.push_back({kHoleDeviation, 0, {}});
  dt::DiamDimension(label);
  symbol.labelDone = true;
}

}  // namespace girdex

#include "girdex/holes/hole_symbol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "hostapi/annotation.h"
#include "hostapi/draw.h"
#include "hostapi/fragments.h"
#include "hostapi/objects.h"

namespace girdex {
namespace {

constexpr double kSymbolRadius = 2;
constexpr double kCentreLineReach = 2;
constexpr int kSymbolStyle = 1;
constexpr int kCentreLineStyle = 3;
constexpr double kLabelAngle = 45;
constexpr const char* kHoleDeviation = "+0.6";
constexpr int kSymbolDefinitionKind = 1;

std::string SymbolWhole(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0.0f", v);
  return buf;
}

// The definitions made of the library's symbols, by path and D, while the library stays loaded.
struct SymbolDefinition {
  std::string library;
  float D;
  dt::reference definition;
};
std::vector<SymbolDefinition>& SymbolCache() {
  static std::vector<SymbolDefinition> cache;
  return cache;
}

// The turn of the caller's frame on the sheet, in degrees.
double FrameTurn(double x, double y) {
  const dt::MathPoint a = dt::PointToSheet(x, y), b = dt::PointToSheet(x + 1, y);
  return std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265358979323846;
}

constexpr double kUprightSlack = 1e-9;

// The symbol in the caller's frame as it is.
void SymbolInFrame(double x, double y, double d, HoleSymbol& symbol, double angle) {
  const double D = d + 1;
  const std::string name = symbol.library + "|" + SymbolWhole(D);
  if (!symbol.library.empty() && dt::ExistFragmentInLibrary(name)) {
    std::vector<SymbolDefinition>& cache = SymbolCache();
    auto it = std::find_if(cache.begin(), cache.end(), [&](const SymbolDefinition& c) {
      return c.library == symbol.library && std::fabs(c.D - D) <= 0.001;
    });
    if (it == cache.end()) {
      cache.push_back({symbol.library, static_cast<float>(D), 0});
      it = cache.end() - 1;
    }
    if (it->definition == 0) it->definition = dt::FragmentDefinition(name, SymbolWhole(D), kSymbolDefinitionKind);
    if (it->definition != 0) dt::InsertFragmentDefinition(it->definition, x, y, symbol.symbolScale, angle);
    return;
  }
  dt::Circle(x, y, kSymbolRadius, kSymbolStyle);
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

}  // namespace

void DrawHoleSymbol(double x, double y, double d, HoleSymbol& symbol, double angle) {
  // A symbol stands upright on the sheet whatever frame the caller draws in: its centre lines are
  // the sheet's horizontal and vertical.
  const double turn = FrameTurn(x, y);
  if (std::fabs(turn) > kUprightSlack && dt::Mtr(x, y, -turn, 1.0)) {
    SymbolInFrame(0, 0, d, symbol, angle);
    dt::DeleteMtr();
    return;
  }
  SymbolInFrame(x, y, d, symbol, angle);
}

}  // namespace girdex

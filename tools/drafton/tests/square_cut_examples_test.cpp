#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "example_runs.h"

// A pipe cut square (H = h) is closed at its top in the main view of its development, whoever asked
// for it: the outer cut line whole in main style, the inner one whole below it in hidden style (no
// section), where the two never cross.

namespace square_cut_examples {
namespace {

using drafton_examples::SavedByName;

constexpr int kStyleMain = 1;
constexpr int kStyleHidden = 4;
constexpr double kSquareCutTolerance = 1e-6;

struct SquareCut {
  const char* example;
  double D, H;  // outer diameter and the height of both sides
};

constexpr SquareCut kCuts[] = {
    {"rizizi-cutcyl-square", 530, 600},        // the development command itself
    {"vediruvavor-113-development", 100, 100},  // a round duct of the ventilation network
    {"ziru-36-shell", 50, 40},                  // a vessel's shell, developed from its dialog
};

bool Near(double a, double b) { return std::fabs(a - b) < kSquareCutTolerance; }

TEST(SquareCutExamples, TheMainViewClosesThePipeAtItsTop) {
  for (const SquareCut& cut : kCuts) {
    SCOPED_TRACE(cut.example);
    const auto doc = SavedByName(cut.example);
    if (!doc) continue;
    const host::View* main = nullptr;
    for (const host::View& v : doc->views)
      if (v.name == "Главный вид") main = &v;
    ASSERT_NE(main, nullptr);
    bool outer = false, inner = false;
    for (const host::Object& o : doc->objects) {
      const auto* s = std::get_if<host::SegmentData>(&o.data);
      if (!s || o.view != main->ref || !Near(s->a.y, cut.H) || !Near(s->b.y, cut.H)) continue;
      const double x0 = std::min(s->a.x, s->b.x), x1 = std::max(s->a.x, s->b.x);
      outer = outer || (o.style == kStyleMain && Near(x0, 0) && Near(x1, cut.D));
      // Inset by the wall on both sides.
      inner = inner || (o.style == kStyleHidden && x0 > kSquareCutTolerance && Near(x0, cut.D - x1) && x1 < cut.D);
    }
    EXPECT_TRUE(outer) << "no main line from (0, H) to (D, H)";
    EXPECT_TRUE(inner) << "no hidden inner cut line";
  }
}

}  // namespace
}  // namespace square_cut_examples

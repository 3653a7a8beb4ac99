// The illuminance relief of one surface through the part builder: 50 row sketches of 50 values, the loft
// and ten isolux levels, each cut, projected into a sketch and finished (the lighting library's goal for
// relief and cuts: under 100 ms), through the automation object as a library reaches it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "host/inspect.h"
#include "appbase/host/part_builder.h"
#include "hostapi/documents.h"

namespace {

namespace part3d = dt::automation::part3d;

constexpr int kRows = 50, kPoints = 50, kLevels = 10;
constexpr double kStep = 100;

// The bump adds at most 500 and the wave stays within 50 either side of 100, so every height lies
// between 50 and 650; the highest grid value is about 631, at row 23, point 25.
double Value(int row, int point) {
  const double x = row - kRows / 2.0, y = point - kPoints / 2.0;
  return 500 * std::exp(-(x * x + y * y) / 200) + 50 * std::cos(row * 0.3) + 100;
}

class Row final : public appbase::CSketchDrawer {
 public:
  explicit Row(int row) : row_(row) {}
  // Draws a closed outline: 49 segments along the heights, from x = 0 to -4900, then down to -0.5,
  // back along the base and up to the first point. Heights never fall below 50, so the base cannot
  // cross the profile.
  void Draw(const appbase::DocumentDriver& sketch) override {
    const double last = (kPoints - 1) * kStep;
    for (int i = 0; i + 1 < kPoints; ++i)
      sketch->DrawLine(-i * kStep, Value(row_, i), -(i + 1) * kStep, Value(row_, i + 1), 1);
    sketch->DrawLine(-last, Value(row_, kPoints - 1), -last, -0.5, 1);
    sketch->DrawLine(-last, -0.5, 0, -0.5, 1);
    sketch->DrawLine(0, -0.5, 0, Value(row_, 0), 1);
  }

 private:
  int row_;
};

void ReliefAndCuts(benchmark::State& state) {
  host::inspect::Reset();
  dt::DocumentRecord doc;
  dt::ZeroRecord(doc);
  doc.type = dt::kDocFragment;
  dt::CreateDocument(doc);
  appbase::GetDraftonObject() = dt::automation::CreateDraftonObject();
  for (auto _ : state) {
    appbase::CPartBuilder builder("Author", "Comment", "relief.hpt", true, false, false, false);
    std::vector<appbase::EntityDriver> sketches(kRows);
    for (int r = 0; r < kRows; ++r) {
      Row row(r);
      // The row object lives for one turn of this loop, so the sketch must be drawn within the
      // call.
      builder.NewDrawnSketchOnOffset(sketches[static_cast<std::size_t>(r)], &row, -r * kStep, part3d::kPlaneYZ, -180);
    }
    // The face loop below skips faces of this same colour, so the two literals must change
    // together.
    builder.SetPendingLook(0x80FFFF);
    appbase::EntityDriver loft, plane, section;
    builder.NewFeatureFromSketches(loft, sketches, kRows);
    int curves = 0;
    // Counting down matters: the first turn, k = 10, creates the plane at 643.5 and the section on
    // it; every turn then moves that same plane, from 650 down to 65.
    for (int k = kLevels; k > 0; --k) {
      const double height = 650.0 * k / kLevels;
      if (k == kLevels) {
        builder.NewOffsetPlaneFrom(plane, height * 0.99, part3d::kPlaneXZ);
        builder.NewSection(section, plane, false);
      }
      builder.SetOffsetPlaneFrom(plane, height, part3d::kPlaneXZ);
      for (const appbase::FaceDriver& face : builder.Faces()) {
        if (face->Colour() == 0x80FFFF) continue;
        appbase::EntityDriver sketch;
        curves += builder.NewSketchApplying(sketch, plane, face, true, 0);
        builder.RedrawSketchWithGroup(sketch, true);
      }
    }
    state.counters["curves"] = curves;
    builder.Close();
    benchmark::DoNotOptimize(curves);
  }
  appbase::ReleaseHostBindings();
}
BENCHMARK(ReliefAndCuts)->Unit(benchmark::kMillisecond);

}  // namespace

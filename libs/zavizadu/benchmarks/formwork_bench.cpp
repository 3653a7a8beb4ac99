// The side view of a top view of 200 vertices among 100 elements (one probe per vertex over every
// element), and the formwork finder over a drawing of 500 formworks among 5,000 other objects, through
// the automation object as the library reaches it. Goal under 50 ms each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "zavizadu/drawing/side_view.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "host/inspect.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "fresh_sheet.h"

namespace {

constexpr int kElements = 100, kFormworks = 500, kOtherObjects = 5000;

// A closed outline of 100 segments with a toothed top edge: 200 characteristic points.
std::vector<zavizadu::SideViewElement> ToothedOutline() {
  std::vector<std::pair<double, double>> points{{0, 0}, {5000, 0}};
  const int teeth = kElements - 2;
  for (int i = 0; i < teeth; ++i) {
    const double x = 5000.0 - 5000.0 * (i + 1) / (teeth + 1);
    points.emplace_back(x, i % 2 ? 3000.0 : 2500.0 + 3.0 * i);
  }
  std::vector<zavizadu::SideViewElement> out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    zavizadu::ShapeParams s;
    s.type = dt::LINESEG_OBJ;
    s.x1 = points[i].first, s.y1 = points[i].second;
    s.x2 = points[(i + 1) % points.size()].first, s.y2 = points[(i + 1) % points.size()].second;
    out.push_back({zavizadu::OutlineOfShape(s, true), s});
  }
  return out;
}

void SideView(benchmark::State& state) {
  const auto outline = ToothedOutline();
  for (auto _ : state) {
    for (int view : {zavizadu::kViewFront, zavizadu::kViewSide}) {
      benchmark::DoNotOptimize(zavizadu::BuildSideViewGeometry(outline, 5000, 3000, 300, view));
    }
  }
}
BENCHMARK(SideView)->Unit(benchmark::kMillisecond);

void FormworkFinder(benchmark::State& state) {
  zavizadu::bench::FreshSheet();
  const auto types = std::filesystem::temp_directory_path() / ("zavizadu_formwork_bench-" + std::to_string(::getpid()) + ".lat");
  std::ofstream(types) << "170560895940 1 \"Наименование опалубки\" \"Наименование\"\n";
  const auto& document = appbase::GetDocument2D();
  appbase::CLibAttr name(zavizadu::kDrawingFormworkTypes.name);
  for (int i = 0; i < kFormworks; ++i) {
    document->BeginMacro(0);
    document->DrawLine(i * 10.0, 0, i * 10.0 + 5, 0, 1);
    const dt::reference view = document->EndText();
    document->BeginGroup(0);
    const dt::reference group = document->EndGroup();
    document->AddToGroup(group, view);
    int attr = 0;
    const std::string text = "С-" + std::to_string(i + 1) + "~" + std::to_string(1000 + i);
    name.SetTextAt(group, attr, text.c_str(), types.string().c_str(), 0, false, "");
  }
  for (int i = 0; i < kOtherObjects; ++i) dt::LineSeg(i, 100, i + 1, 200, 1);
  for (auto _ : state) {
    zavizadu::CFormworkFinder finder;
    finder.Collect(zavizadu::kDrawingFormworkTypes);
    if (finder.Names().size() != kFormworks) state.SkipWithError("formworks missing");
  }
  appbase::ReleaseHostBindings();
}
BENCHMARK(FormworkFinder)->Unit(benchmark::kMillisecond);

}  // namespace

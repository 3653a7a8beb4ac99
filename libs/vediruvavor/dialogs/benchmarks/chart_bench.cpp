// Mouse movement over a calibrated chart of 1000 x 1000 pixels in the limited mode: the values under
// the mouse, the snap onto the network characteristic and the not-xor cross-hair (goal: under 1 ms
// a movement; the picture is never stretched again while the mouse moves).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "ui/testing/grey_jpeg.h"

#include "vediruvavor/dialogs/chart_form.h"

namespace {

namespace fs = std::filesystem;

std::string MakeChart() {
  const fs::path folder = fs::temp_directory_path() / ("chart_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string picture = ui::testing::WriteGreyJpeg(folder / "chart.jpg", 1000, 1000, 220);
  std::ofstream(folder / "chart.aer") << "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n";
  return picture;
}

void BM_ChartMouseMoves(benchmark::State& state) {
  vent::dialogs::TFormPaint form(nullptr);
  form.sPicturePath = MakeChart();
  if (!form.LoadPicture()) {
    state.SkipWithError("the chart did not load");
    return;
  }
  form.SetWorkingPoint(600, 150);
  form.SetLimit();
  const int draws = form.nPictureDraws;
  int step = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      form.MouseMoved((step * 7) % 250, (step * 13) % 250);
      ++step;
    }
    // The cross-hair ops pile up on the recording canvas; a real surface keeps only pixels.
    form.pImage->Canvas().Clear();
  }
  if (form.nPictureDraws != draws) state.SkipWithError("a mouse move stretched the picture");
  state.SetItemsProcessed(state.iterations() * 1000);
  fs::remove_all(fs::path(form.sPicturePath).parent_path());
}
BENCHMARK(BM_ChartMouseMoves)->Unit(benchmark::kMillisecond);

}  // namespace

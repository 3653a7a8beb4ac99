// Mouse movement over a calibrated chart of 1000 x 1000 pixels in the limited mode: the values under
// the mouse, the snap onto the network characteristic and the not-xor cross-hair (goal: under 1 ms
// a movement; the picture is never stretched again while the mouse moves).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <jpeglib.h>

#include "chart_form.h"

namespace {

namespace fs = std::filesystem;

std::string MakeChart() {
  const fs::path folder = fs::temp_directory_path() / ("chart_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path picture = folder / "chart.jpg";
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  FILE* file = std::fopen(picture.string().c_str(), "wb");
  jpeg_stdio_dest(&info, file);
  info.image_width = info.image_height = 1000;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(1000, 220);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
  std::ofstream(folder / "chart.aer") << "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n";
  return picture.string();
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

// Rendering a dense sheet: the display list alone, and the whole way to a PNG and to an SVG file.
// Goal: 100,000 objects under a second to PNG and to SVG, on two cores too (taskset -c 0,1).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "large_drawing.h"
#include "host/render/render.h"

namespace {

namespace fs = std::filesystem;

const host::Document& Drawing(int objects) {
  static int built = 0;
  static host::Document doc;
  if (built != objects) {
    doc = host::bench::LargeDrawing(objects);
    built = objects;
  }
  return doc;
}

std::string OutputPath(const char* extension) {
  const fs::path dir = fs::temp_directory_path() / ("render-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return (dir / (std::string("sheet") + extension)).string();
}

void BuildDisplayList(benchmark::State& state) {
  const host::Document& doc = Drawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto list = host::render::BuildDisplayList(doc, host::RenderOptions{});
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(doc.objects.size()));
}
BENCHMARK(BuildDisplayList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void Render(benchmark::State& state, const char* extension) {
  const host::Document& doc = Drawing(static_cast<int>(state.range(0)));
  const std::string path = OutputPath(extension);
  for (auto _ : state) {
    std::string error;
    if (!host::RenderDocument(doc, path, &error)) state.SkipWithError(error.c_str());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(doc.objects.size()));
  std::error_code ec;
  fs::remove_all(fs::path(path).parent_path(), ec);
}

void RenderPng(benchmark::State& state) { Render(state, ".png"); }
void RenderSvg(benchmark::State& state) { Render(state, ".svg"); }
BENCHMARK(RenderPng)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderSvg)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

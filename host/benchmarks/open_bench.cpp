// Opening large files the way `drafton render` and `drafton run` do: a saved fragment of segments,
// circles and one-line texts, and a session script of many input steps. Both must read in time linear
// in their size (10k and 100k objects, 20k and 80k steps: the second about ten, resp. four, times the
// first). Then the whole `drafton render` of a fragment of 100k and 200k objects, to PNG and to SVG.
// Goal: 100k under 1 s and 200k under 2 s of wall time in each format on two cores (taskset -c 0,1).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/persist/document_json.h"
#include "host/render/render.h"
#include "host/session/session_script.h"

namespace {

namespace fs = std::filesystem;

fs::path WorkFolder() {
  const fs::path dir = fs::temp_directory_path() / ("open-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

// A fragment of `objects` objects on its one view, saved as a user's program would save it.
std::string SavedFragment(int objects) {
  host::Document doc;
  doc.ref = host::DocumentRef(1);
  doc.type = dt::kDocFragment;
  dt::ZeroRecord(doc.sheet);
  doc.views.push_back(host::View{host::ViewRef(2), 0, 0, 0, 1, 0, 1, "Системный вид"});
  doc.currentView = host::ViewRef(2);
  for (int i = 0; i < objects; ++i) {
    const double x = (i % 300) * 10.0, y = (i / 300) * 10.0;
    host::Object o;
    o.ref = host::ObjectRef(10 + i);
    o.view = host::ViewRef(2);
    switch (i % 3) {
      case 0:
        o.type = dt::LINESEG_OBJ;
        o.data = host::SegmentData{{x, y}, {x + 8.5, y + 3.25}};
        break;
      case 1:
        o.type = dt::CIRCLE_OBJ;
        o.data = host::CircleData{{x + 4, y + 4}, 3.5};
        break;
      default: {
        o.type = dt::TEXT_OBJ;
        host::TextData t;
        t.p = {x, y};
        t.height = 2.5;
        t.lines = {host::Line{{{"Т" + std::to_string(i), 0, 0}}, 0}};
        o.data = std::move(t);
      }
    }
    doc.objects.Append(std::move(o));
  }
  const std::string path = (WorkFolder() / ("fragment-" + std::to_string(objects) + ".hfr")).string();
  std::string error;
  if (!host::SaveDocumentFile(doc, path, &error)) throw std::runtime_error(error);
  return path;
}

void OpenDocument(benchmark::State& state) {
  const std::string path = SavedFragment(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string error;
    auto doc = host::LoadDocumentFile(path, &error);
    if (!doc) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(doc);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  std::error_code ec;
  fs::remove_all(fs::path(path).parent_path(), ec);
}
BENCHMARK(OpenDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What `drafton render FRAGMENT -o OUT` does: open the saved fragment and render it to the file. The
// wall time is the user's figure; the CPU time of the whole process stands beside it on a loaded machine.
void OpenAndRender(benchmark::State& state, const char* extension) {
  const std::string path = SavedFragment(static_cast<int>(state.range(0)));
  const std::string out = (fs::path(path).parent_path() / (std::string("fragment") + extension)).string();
  for (auto _ : state) {
    std::string error;
    const auto doc = host::LoadDocumentFile(path, &error);
    if (!doc || !host::RenderDocument(*doc, out, &error)) state.SkipWithError(error.c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::error_code ec;
  fs::remove_all(fs::path(path).parent_path(), ec);
}
void OpenAndRenderPng(benchmark::State& state) { OpenAndRender(state, ".png"); }
void OpenAndRenderSvg(benchmark::State& state) { OpenAndRender(state, ".svg"); }
BENCHMARK(OpenAndRenderPng)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(OpenAndRenderSvg)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// A script whose input is `steps` steps of the kinds a recorded run holds.
std::string SavedScript(int steps) {
  const std::string path = (WorkFolder() / ("script-" + std::to_string(steps) + ".json")).string();
  std::ofstream out(path, std::ios::binary);
  out << "{\"library\": \"Demolib\", \"command\": 1, \"input\": [\n";
  for (int i = 0; i < steps; ++i) {
    if (i > 0) out << ",\n";
    switch (i % 4) {
      case 0:
        out << "  {\"form\": \"Параметры\"}";
        break;
      case 1:
        out << "  {\"set\": \"edtLength\", \"value\": \"" << i << "\"}";
        break;
      case 2:
        out << "  {\"point\": [" << i << ".5, -" << i << ".25]}";
        break;
      default:
        out << "  {\"click\": \"btnOk\"}";
    }
  }
  out << "\n]}\n";
  return path;
}

void ReadScript(benchmark::State& state) {
  const std::string path = SavedScript(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto script = host::ReadSessionScript(path);
    benchmark::DoNotOptimize(script);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::error_code ec;
  fs::remove_all(fs::path(path).parent_path(), ec);
}
BENCHMARK(ReadScript)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

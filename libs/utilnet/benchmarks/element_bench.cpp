// An element build with the check of its 10 views (goal under 20 ms); moving a selection of 1,000
// library objects with the host's tool, the sinks following it and one rebuild request (goal under
// 200 ms); the rebuild command over 2,000 marked objects (goal under 1 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "utilnet/elements/element.h"
#include "utilnet/commands/library_objects.h"
#include "utilnet/host/notify_sinks.h"
#include "host/selection_editing.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "hostapi/selection.h"
#include "utilnet/items/segment.h"
#include "libkit/library_dir.h"
#include "bench_support.h"

namespace {

// A fragment library of ten views of a valve-like drawing with two tap points.
std::string ElemBenchLibrary() {
  const auto path = std::filesystem::temp_directory_path() / ("utilnet_element_bench-" + std::to_string(::getpid()) + ".lfr");
  std::ofstream out(path);
  out << R"({"fragments": {)";
  for (int v = 1; v <= 10; ++v) {
    out << (v > 1 ? "," : "") << "\"E" << (v < 10 ? "0" : "") << v << R"(": {"variables": [], "objects": [
      {"kind": "segment", "a": [-50, -25], "b": [50, 25]}, {"kind": "segment", "a": [-50, 25], "b": [50, -25]},
      {"kind": "segment", "a": [-50, -25], "b": [-50, 25]}, {"kind": "segment", "a": [50, -25], "b": [50, 25]},
      {"kind": "circle", "c": [0, 0], "r": 10},
      {"kind": "point", "p": [-50, 0], "feature": {"kind": 2, "order": 1, "direction": 180}},
      {"kind": "point", "p": [50, 0], "feature": {"kind": 2, "order": 2, "direction": 0}}]})";
  }
  out << "}}";
  return path.string();
}

// The library's attribute types where the rebuild mark is looked for.
void ElemBenchLibraryDir() {
  const auto dir = std::filesystem::temp_directory_path() / "utilnet_element_bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Utilnet.lat") << "322108629684 1 \"Library object\" \"Mark\" record:42\n";
  libkit::SetLibraryDirForTests(dir.string() + "/");
}

// `n` stored one-piece segments in a grid.
void ElemBenchSegments(int n) {
  for (int i = 0; i < n; ++i) {
    const double x = (i % 50) * 400.0, y = (i / 50) * 300.0;
    utilnet::CSegment s(0);
    s.segPar.diameter = 20;
    s.segPar.pieces = {utilnet::bench::Piece({x, y}, {x + 300, y})};
    s.segPar.RecomputeJoints();
    s.CreateMacro(false);
  }
}

void BM_ElementBuildWithViewCheck(benchmark::State& state) {
  utilnet::bench::NewA3Sheet();
  const dt::reference user = dt::ActiveDocument();
  dt::DocumentRecord record{};
  record.hidden = 1;
  record.type = 3;
  const dt::reference temp = dt::CreateDocument(record);
  dt::SetActiveDocument(user);
  utilnet::CElement e(6, 0);
  e.tempDocument = temp;
  e.elemPar.paramMap.libPath = ElemBenchLibrary() + "|E01";
  e.elemPar.paramMap.relative = false;
  e.elemPar.paramMap.params[utilnet::ShortText("DN1")].value = 100.0;
  e.elemPar.paramMap.params[utilnet::ShortText("DN2")].value = 100.0;
  e.elemPar.paramMap.params[utilnet::ShortText("L")].value = 230.0;
  e.elemPar.ReadDisplayName();
  for (auto _ : state) {
    benchmark::DoNotOptimize(e.Build());
    int usable = 0;
    for (int v = 1; v <= 10; ++v) usable += e.ViewUsable(v) ? 1 : 0;
    benchmark::DoNotOptimize(usable);
  }
}
BENCHMARK(BM_ElementBuildWithViewCheck)->Unit(benchmark::kMillisecond);

void BM_MoveSelectionOfLibraryObjects(benchmark::State& state) {
  utilnet::bench::NewA3Sheet();
  ElemBenchSegments(1000);
  // The sheet's sinks alone: the bench's folder holds no line styles, which the full hand-over's
  // reading of the settings would look for at every stored block.
  utilnet::ConnectDocumentSinks(dt::ActiveDocument());
  dt::ClearSelection();
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    dt::SelectObject(o, true);
  dt::DeleteIterator(it);
  for (auto _ : state) benchmark::DoNotOptimize(host::MoveSelection(10, 0));
  utilnet::UnadviseNotifySinks();
}
BENCHMARK(BM_MoveSelectionOfLibraryObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RebuildOfMarkedObjects(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ElemBenchLibraryDir();
    utilnet::bench::NewA3Sheet();
    ElemBenchSegments(2000);
    const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, 0);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      utilnet::CSegment(o).MarkForRebuild();
    dt::DeleteIterator(it);
    state.ResumeTiming();
    utilnet::RebuildLibraryObjects();
  }
}
BENCHMARK(BM_RebuildOfMarkedObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Deleting many objects of a drawing whose bill names them: each object goes out of the specification
// objects that name it, and the cost must follow what goes, not the drawing.
#include <benchmark/benchmark.h>

#include <vector>

#include "fresh_fragment.h"
#include "hostapi/api2d.h"
#include "hostapi/specification.h"

namespace {

constexpr int kPerLine = 10;  // segments one specification object names, as a bill line for a part

// A fragment of `count` segments, each ten of them named by one specification object.
std::vector<dt::reference> BuildNamedDocument(int count) {
  host::bench::OpenFreshFragment();
  std::vector<dt::reference> segments;
  for (int i = 0; i < count; ++i) segments.push_back(dt::LineSeg(i, 0, i, 10, dt::kStyleMain));
  for (std::size_t i = 0; i < segments.size(); i += kPerLine) {
    dt::SpcObjectCreate("", 0, 25, 0, 0, 0);
    for (std::size_t j = i; j < i + kPerLine && j < segments.size(); ++j)
      dt::SpcIncludeReference(segments[j], dt::kSpcGeometry);
    dt::SpcObjectEnd();
  }
  return segments;
}

// Every other segment, one call each, as a library deleting what it drew does.
void BM_DeleteNamedObjectsOneByOne(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<dt::reference> segments = BuildNamedDocument(count);
    state.ResumeTiming();
    for (std::size_t i = 0; i < segments.size(); i += 2) dt::DeleteObj(segments[i]);
  }
  state.SetItemsProcessed(state.iterations() * count / 2);
}
BENCHMARK(BM_DeleteNamedObjectsOneByOne)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// Every other segment in one group deleted at once.
void BM_DeleteNamedObjectsAtOnce(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<dt::reference> segments = BuildNamedDocument(count);
    const dt::reference group = dt::NewGroup(0);
    dt::EndGroup();
    for (std::size_t i = 0; i < segments.size(); i += 2) dt::AddObjGroup(group, segments[i]);
    state.ResumeTiming();
    dt::DeleteGroup(group);
  }
  state.SetItemsProcessed(state.iterations() * count / 2);
}
BENCHMARK(BM_DeleteNamedObjectsAtOnce)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

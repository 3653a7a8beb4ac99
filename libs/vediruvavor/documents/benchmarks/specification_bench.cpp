// The summary specification (form 1) of a model of 2000 straight ducts in 20 system views: every
// view and macro object walked, each element's record read, the rows grouped and the document
// written and saved (goal under 200 ms in Release).
#include <benchmark/benchmark.h>

#include <utility>

#include "vediruvavor/documents/vent_specification.h"
#include "large_model.h"

namespace {

void SummaryOfALargeModel(benchmark::State& state) {
  LargeModel m("vent-spec-bench", [](int v) { return std::pair{v % 2, v}; });
  for (auto _ : state) {
    dt::SetActiveDocument(m.model);
    benchmark::DoNotOptimize(vent::BuildSpecification(*m.doc, 0, 0, vent::kSpecificationForm1));
  }
}
BENCHMARK(SummaryOfALargeModel)->Unit(benchmark::kMillisecond);

}  // namespace

// The axonometric scheme of one system of 2000 straight ducts in 20 views: every view and macro
// object walked, each element's record read, drawn with its callout into a new drawing, placed on
// its sheet and saved (goal under 500 ms in Release).
#include <benchmark/benchmark.h>

#include <utility>

#include "large_model.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/documents/system_scheme.h"

namespace {

void SchemeOfALargeSystem(benchmark::State& state) {
  LargeModel m("vent-scheme-bench", [](int) { return std::pair{1, 3}; });
  m.doc->SetAirFlowMarks(0, 1, false);  // every duct shows its callout
  vent::ViewRecord system{};
  system.systemKind = 1;
  system.systemNumber = 3;
  for (auto _ : state) {
    dt::SetActiveDocument(m.model);
    benchmark::DoNotOptimize(vent::BuildSystemScheme(*m.doc, system, vent::cmd::kAxonScheme));
  }
}
BENCHMARK(SchemeOfALargeSystem)->Unit(benchmark::kMillisecond);

}  // namespace

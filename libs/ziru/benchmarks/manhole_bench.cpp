// One step of a 13616 manhole's placement with 40 bolts: a context command (main view) and the
// phantom redrawn, every part drawn into the element's group. Goal: median under 1 ms.
#include <benchmark/benchmark.h>

#include "ziru/base/resource_ids.h"
#include "ziru/frame/element_builder.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "ziru/manholes/hatch13616.h"

namespace {

void ManholePlacementStep(benchmark::State& state) {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
  ziru::Hatch13616 manhole(ziru::kGost13616);
  manhole.SetCommand(ziru::cmd::kManhole);
  manhole.r.boltCount = 40;
  manhole.SetAxis(true);
  ziru::CElementBuilder builder(manhole);
  dt::RequestInfo request;
  request.libraryObject = &builder;
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
  double x = 0, y = 0, angle = 0;
  for (auto _ : state) {
    const int go = ziru::CElementBuilder::CallBackHandler(ziru::ctx::kMainView, &x, &y, &angle, &request, &phantom, 0);
    benchmark::DoNotOptimize(go);
  }
  if (dt::PhantomGroup(phantom) != 0) dt::DeleteGroup(dt::PhantomGroup(phantom));
}
BENCHMARK(ManholePlacementStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

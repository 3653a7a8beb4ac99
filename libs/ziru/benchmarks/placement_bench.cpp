// One step of the placement process: a context command (section with sizes) and the head's phantom
// redrawn in view 14. Goal: median under 0.5 ms.
#include <benchmark/benchmark.h>

#include "ziru/base/resource_ids.h"
#include "ziru/frame/element_builder.h"
#include "ziru/heads/bottom6533.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

void PlacementStepInSizesView(benchmark::State& state) {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
  ziru::Bottom6533 head;
  head.SetCommand(ziru::cmd::kEllipticHead);
  head.SetView(14);
  ziru::CElementBuilder builder(head);
  dt::RequestInfo request;
  request.libraryObject = &builder;
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
  double x = 0, y = 0, angle = 0;
  for (auto _ : state) {
    const int go = ziru::CElementBuilder::CallBackHandler(ziru::ctx::kSectionSizes, &x, &y, &angle, &request,
                                                          &phantom, 0);
    benchmark::DoNotOptimize(go);
  }
  if (dt::PhantomGroup(phantom) != 0) dt::DeleteGroup(dt::PhantomGroup(phantom));
}
BENCHMARK(PlacementStepInSizesView)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

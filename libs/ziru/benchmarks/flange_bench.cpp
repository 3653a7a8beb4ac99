// One step of the placement process for a vessel flange in the section view with sizes: 40 bolt
// holes, the phantom redrawn with its four contour searches and the hatch. Goal: median under 0.5 ms.
#include <benchmark/benchmark.h>

#include "ziru/base/resource_ids.h"
#include "ziru/flanges/flng_vess.h"
#include "ziru/frame/element_builder.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

void FlangePlacementStepInSection(benchmark::State& state) {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
  ziru::CFlngVess flange(ziru::kFlangeKind28759);
  flange.SetCommand(ziru::cmd::kFlange28759);
  ziru::FlngRow28759 row = flange.Row28759();
  row.n = 40;
  flange.SetRow28759(row);
  ziru::CElementBuilder builder(flange);
  dt::RequestInfo request;
  request.libraryObject = &builder;
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
  double x = 0, y = 0, angle = 0;
  for (auto _ : state) {
    // "Главный вид / разрез, размеры": dimensions on, view 1.
    const int go = ziru::CElementBuilder::CallBackHandler(ziru::ctx::kSectionAlt, &x, &y, &angle, &request,
                                                          &phantom, 0);
    benchmark::DoNotOptimize(go);
  }
  if (dt::PhantomGroup(phantom) != 0) dt::DeleteGroup(dt::PhantomGroup(phantom));
}
BENCHMARK(FlangePlacementStepInSection)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

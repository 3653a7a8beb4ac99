// Command 106 on a plan of 2000 straight ducts: the 200 that lie on the picked plane are found among
// all of them and rebuilt in a section view, the originals deleted (goal under 200 ms in Release).
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "vediruvavor/documents/document_helpers.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/view_params.h"
#include "large_model.h"
#include "vediruvavor/documents/plan_vent.h"

namespace {

// The run lies at y 0 and the others in rows from y 2000 up, so 200 of the plan's 2000 ducts are
// on the plane.
constexpr int kRun = 200;
constexpr int kOthers = 1800;
constexpr int kPlanView = 21;
constexpr int kSectionView = 22;

void Duct(double x, double y) {
  vent::CConstRect duct;
  vent::CElemData d = vent::EmptyElemData();
  d.conn1.width = d.conn2.width = 400;
  d.conn1.height = d.conn2.height = 200;
  d.length = 1000, d.anchor = 1;
  d.x = x, d.y = y, d.z = 3000;
  duct.DrawFromRecord(d);
}

void RunIntoSectionView(benchmark::State& state) {
  LargeModel m("vent-plane-bench", [](int) { return std::pair{0, 1}; });
  vent::Frame& frame = vent::Frame::Instance();
  auto command = std::make_unique<vent::CPlanVent>(frame);
  // The reference is taken before the command is moved into the frame; the move hands over the
  // pointer, not the object, so it stays valid.
  vent::CPlanVent& plan = *command;
  frame.Adopt(std::move(command));
  vent::Host().CreateView(kPlanView);
  vent::Host().SetCurrentView(kPlanView);
  // A hundred ducts to a row: i = 250 gives x 55000 and y 6000. The lowest row is at y 2000, clear
  // of the run.
  for (int i = 0; i < kOthers; ++i) Duct((i % 100) * 1100.0, 2000.0 * (1 + i / 100));
  for (auto _ : state) {
    // A pass uses up the run, so it is drawn again and the last section view deleted with the
    // clock stopped.
    state.PauseTiming();
    vent::Host().SetCurrentView(kPlanView);
    for (int i = 0; i < kRun; ++i) Duct(i * 1100.0, 0);
    if (const dt::reference view = dt::ViewByNumber(kSectionView)) dt::DeleteObj(view);
    state.ResumeTiming();
    // The list is complete before anything is rebuilt, so the loop below never walks a view it is
    // changing.
    const std::vector<std::int32_t> macros = vent::docs::MacrosOfView(kPlanView);
    dt::MakeViewNumberCurrent(kSectionView);
    std::vector<vent::PlanPoint> points;
    for (const std::int32_t o : macros) plan.MoveToSection(o, {0, 0}, 180, true, points);
    plan.DeleteMovedObjects();
    benchmark::DoNotOptimize(points);
  }
}
BENCHMARK(RunIntoSectionView)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Drawing an assembly as the dialog's preview does after every edit: each child's outline clears what
// was drawn before it. The kind-12 lifting-and-swinging device and the kind-2 manhole (with Boltset's
// bolt joint) in section. Goal: under 30 ms each.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "manway/assembly/assm_lid.h"
#include "manway/binding/boltset_binding.h"
#include "boltset/core/config.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/module_state.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"

namespace {

std::string Folder() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return platform::JoinPath(root ? root : DRAFTON_ROOT_DEFAULT, "libs/Manway");
}

void DrawInSection(benchmark::State& state, int command) {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
  boltset::TConfig config;
  boltset::SetCurrentConfig(&config);
  boltset::SetLibraryDirForTests(Folder());
  const std::uintptr_t boltset = manway::LoadBoltsetLibrary(platform::JoinPath(Folder(), manway::kBoltsetFile));
  {
    auto assembly = manway::CreateAssembly(command);
    assembly->SetView(boltset::kViewSection);
    state.counters["parts"] = assembly->GetCount();
    for (auto _ : state) {
      dt::reference group = 0;
      assembly->Draw(group);
      state.PauseTiming();
      dt::DeleteGroup(group);
      state.ResumeTiming();
    }
  }
  if (boltset > manway::kLowestModuleHandle) manway::FreeBoltsetLibrary(boltset);
  boltset::SetCurrentConfig(nullptr);
}

void LiftingDevice2013InSection(benchmark::State& state) { DrawInSection(state, 4055); }
void Manhole2002InSection(benchmark::State& state) { DrawInSection(state, 4045); }

BENCHMARK(LiftingDevice2013InSection)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Manhole2002InSection)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

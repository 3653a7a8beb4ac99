// DISTRIBUTION as a user runs it, through the fake caller: fixing 1,000 copies of a macro along x (goal:
// under 200 ms), updates of an axis preview of 10 copies as the cursor moves (goal: under 5 ms each), and
// filling a 30 x 30 m contour with 600 mm items, about 2,500 cell cuts (goal: under 1 s).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "fake_caller/fake_caller_calls.h"
#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "hostapi/automation.h"
#include "hostapi/documents.h"
#include "platform/host_executable.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

constexpr int kFixedCopies = 1000;
constexpr int kPreviewMoves = 100;

// A fresh, empty sheet as the active document.
auto NewSheet() {
  host::inspect::Reset();
  const char* root = std::getenv("DRAFTON_ROOT");
  platform::SetHostExecutablePath(std::string(root ? root : DRAFTON_ROOT_DEFAULT) + "/bin/drafton");
  platform::SetFolder(3, std::filesystem::temp_directory_path().string());
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  dt::CreateDocument(r);
  const auto document = dt::automation::CreateDraftonObject()->ActiveDocument2D();
  return document;
}

// A fresh sheet with a macro 200 x 100 at (1000, 1000), and the caller loaded.
std::unique_ptr<host::testing::Library> Prepare() {
  const auto document = NewSheet();
  document->BeginMacro(0);
  document->DrawLine(1000, 1000, 1200, 1000, 1);
  document->DrawLine(1200, 1000, 1200, 1100, 1);
  document->DrawLine(1200, 1100, 1000, 1100, 1);
  document->DrawLine(1000, 1100, 1000, 1000, 1);
  document->EndText();
  return host::testing::Library::Load(DISTRIBU_FAKE_CALLER);
}

int Macros() {
  int n = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    n += std::holds_alternative<host::MacroData>(o.data) && !o.owner ? 1 : 0;
  return n;
}

nlohmann::json Pick() {
  return nlohmann::json::parse(R"([{"request": "cursor", "value": {"move": [1000, 1050]}},
    {"request": "cursor", "value": {"pick": [1000, 1050]}}, {"panel": 105, "value": 0}])");
}

nlohmann::json Cursor(const char* what, double x) {
  return {{"request", "cursor"}, {"value", {{what, {x, 1050.0}}}}};
}

void FixThousandCopies(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto caller = Prepare();
    // The gap 0 steps by the width: 999 copies beside the source's own place.
    const double reach = 1100 + 200.0 * (kFixedCopies - 2) + 100;
    nlohmann::json steps = Pick();
    steps.push_back(Cursor("move", reach));
    steps.push_back(Cursor("pick", reach));
    ui::TheDriver().Load(steps);
    state.ResumeTiming();
    caller->Run(distribu_fake::kCmdDistribution);
    state.PauseTiming();
    const int made = Macros();
    if (made != kFixedCopies) {
      state.SkipWithError(("the copies were not all made: " + std::to_string(made)).c_str());
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(FixThousandCopies)->Unit(benchmark::kMillisecond);

void AxisPreviewUpdates(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto caller = Prepare();
    nlohmann::json steps = Pick();
    // Between 10 and 11 copies: every move lays the row anew.
    for (int i = 0; i < kPreviewMoves; ++i) steps.push_back(Cursor("move", i % 2 ? 3200 : 3400));
    steps.push_back({{"panel", "cancel"}});
    ui::TheDriver().Load(steps);
    state.ResumeTiming();
    caller->Run(distribu_fake::kCmdDistribution);
  }
  state.SetItemsProcessed(state.iterations() * kPreviewMoves);
}
BENCHMARK(AxisPreviewUpdates)->Unit(benchmark::kMillisecond);

// A 30 x 30 m square round a 600 x 600 macro at its middle.
std::unique_ptr<host::testing::Library> PrepareContour() {
  const auto document = NewSheet();
  document->DrawLine(0, 0, 30000, 0, 1);
  document->DrawLine(30000, 0, 30000, 30000, 1);
  document->DrawLine(30000, 30000, 0, 30000, 1);
  document->DrawLine(0, 30000, 0, 0, 1);
  document->BeginMacro(0);
  document->DrawLine(14700, 14700, 15300, 14700, 1);
  document->DrawLine(15300, 14700, 15300, 15300, 1);
  document->DrawLine(15300, 15300, 14700, 15300, 1);
  document->DrawLine(14700, 15300, 14700, 14700, 1);
  document->EndText();
  return host::testing::Library::Load(DISTRIBU_FAKE_CALLER);
}

void FillContour(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto caller = PrepareContour();
    platform::Module calls;
    calls.Open(DISTRIBU_FAKE_CALLER);
    zavizadu::DistribParam& block = *calls.Function<zavizadu::DistribParam* (*)()>("FakeCallerBlock")();
    block = zavizadu::DistribParam{};
    block.bUseContur = 1;
    block.dDistBeetwenObjX = 0;
    // The panel's first distance is 0 already: the pick lays the contour once, the click fixes it.
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "cursor", "value": {"move": [14700, 15000]}},
      {"request": "cursor", "value": {"pick": [14700, 15000]}}, {"request": "cursor", "value": {"pick": [40000, 0]}}])"));
    state.ResumeTiming();
    caller->Run(distribu_fake::kCmdDistribution);
    state.PauseTiming();
    const int made = Macros();
    calls.Close();
    if (made < 2400) {
      state.SkipWithError(("the contour was not filled: " + std::to_string(made)).c_str());
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(FillContour)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

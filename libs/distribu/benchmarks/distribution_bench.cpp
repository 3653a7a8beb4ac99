// DISTRIBUTION as a user runs it, through the fake caller: fixing 1,000 copies of a macro along x (goal:
// under 200 ms) and updates of an axis preview of 10 copies as the cursor moves (goal: under 5 ms each).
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
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

constexpr int kFixedCopies = 1000;
constexpr int kPreviewMoves = 100;

// A fresh sheet with a macro 200 x 100 at (1000, 1000), and the caller loaded.
std::unique_ptr<host::testing::Library> Prepare() {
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

}  // namespace

// Rebuilding the plan of a 12,000 x 6,000 mesh at step 50 both ways (about 360 bars, the first of each
// row drawn, the rest copied, specification mode on), and the dimension chains and plan of a cage of
// 12 pieces. Goal under 150 ms per rebuild.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "appbase/binding/host_binding.h"
#include "zavizadu/drawing/bar_rows.h"
#include "zavizadu/drawing/cage_views.h"
#include "zavizadu/drawing/run_dimensions.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/zavizadu_app.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "platform/paths.h"
#include "fresh_sheet.h"

namespace {

// Replaces only the library folder, so that the library's files are found under the build's root
// folder.
class BenchApp final : public zavizadu::CZavizaduApp {
 public:
  std::string GetLibDir() const override { return std::string(DRAFTON_ROOT_DEFAULT) + "/libs/Zavizadu/"; }
};

// The library's settings in a scratch folder with the host's style library.
void RowsSetUp(BenchApp& app) {
  const auto folder = std::filesystem::temp_directory_path() / ("zavizadu_rows_bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Overwriting is needed because both benchmarks, and repeated runs of one, share this folder
  // within the process.
  std::filesystem::copy_file(std::string(DRAFTON_ROOT_DEFAULT) + "/sys/graphic.lyt", folder / "graphic.lyt",
                             std::filesystem::copy_options::overwrite_existing);
  platform::SetFolder(3, folder.string());
  // The app is a local of the benchmark, so each benchmark sets the module back to null before
  // returning.
  appbase::SetLibModule(&app);
  zavizadu::bench::FreshSheet();
  // Loaded here so that the first timed pass does not pay for reading the catalogue.
  zavizadu::EnsureCfg().BarCatalogue().EnsureLoaded();
}

void MeshPlanRows(benchmark::State& state) {
  BenchApp app;
  RowsSetUp(app);
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass draws on an empty sheet, made with the clock stopped.
    zavizadu::bench::FreshSheet();
    state.ResumeTiming();
    zavizadu::CBarRows rows;
    rows.specMode = 1;
    zavizadu::BarRowSpec row;
    // Taken after FreshSheet, which binds a new document; one fetched earlier would belong to the
    // previous sheet.
    row.document = appbase::GetDocument2D();
    row.mark = "А-III";
    row.diameter = 12;
    row.step = 50;
    row.minStepFraction = 0.03;
    row.start = {25, 25};
    // The bars keep 25 from each edge of the mesh. At step 50 that gives 11950 / 50 + 1 = 240 bars
    // one way and 5950 / 50 + 1 = 120 the other, 360 in all, which is why fewer than 350 counts as
    // a failure.
    row.end = {11975, 5975};
    row.specFlag = true;
    int bars = 0;
    for (const bool alongY : {false, true}) {
      row.alongY = alongY;
      benchmark::DoNotOptimize(rows.LayoutBarRow(row));
      bars += rows.count;
    }
    rows.ReleaseMarkedBars(row.document);
    if (bars < 350) state.SkipWithError("bars missing");
  }
  // The active sheet is the one from the last pass, so this counts the specification objects of a
  // single rebuild.
  int specs = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) specs += std::holds_alternative<host::SpcObjectData>(o.data);
  if (specs < 350) state.SkipWithError("specification objects missing");
  appbase::SetLibModule(nullptr);
  appbase::ReleaseHostBindings();
}
BENCHMARK(MeshPlanRows)->Unit(benchmark::kMillisecond);

void CageOfTwelvePieces(benchmark::State& state) {
  BenchApp app;
  RowsSetUp(app);
  zavizadu::CSkeletonParam cage;
  cage.armA.nDiameter = cage.armB.nDiameter = 16;
  cage.armA.nStep = cage.armB.nStep = 100;
  cage.armA.strClass = cage.armB.strClass = "А-III";
  cage.nCountPiece = 12;
  // Kept equal to nCountPiece above; change the two together.
  cage.pieces.resize(12);
  for (zavizadu::CSkeletonPiece& p : cage.pieces) {
    p.arm1.strClass = "А-III";
    p.arm1.nDiameter = 8;
    p.arm1.nStep = 150;
    p.arm2.nDiameter = 8;
    p.nStored = 1000;
  }
  for (auto _ : state) {
    state.PauseTiming();
    zavizadu::bench::FreshSheet();
    state.ResumeTiming();
    const auto& document = appbase::GetDocument2D();
    zavizadu::CDimensionChains chains(document, 1.0);
    // The length 12070, the height 500 and the share 0.03 are given again in the plan's input
    // below, so that chains and plan describe the same cage.
    benchmark::DoNotOptimize(chains.DrawCageDimensions(12070, 500, true, false, cage, 0.03, true, 0));
    zavizadu::CBarRows rows;
    rows.specMode = 1;
    zavizadu::CageInput in;
    in.length = 12070;
    in.vertical = 500;
    in.depth = 400;
    in.minShare = 0.03;
    in.inserting = true;
    in.createSpec = true;
    // Starts at zero in each pass, as the fresh sheet holds no plan from an earlier one.
    dt::reference group = 0;
    benchmark::DoNotOptimize(zavizadu::RebuildCagePlan(document, rows, group, in, cage));
    // Inside the timed part, so releasing the marked bars counts towards the rebuild.
    rows.ReleaseMarkedBars(document);
  }
  appbase::SetLibModule(nullptr);
  appbase::ReleaseHostBindings();
}
BENCHMARK(CageOfTwelvePieces)->Unit(benchmark::kMillisecond);

}  // namespace

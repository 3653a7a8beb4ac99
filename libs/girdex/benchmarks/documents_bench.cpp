// Detailing 100 markings drawn in two views each, and a running-total chain of 1,000 dimensions.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench_sheet.h"
#include "girdex/base/records.h"
#include "girdex/dimensions/chain_dim.h"
#include "girdex/documents/detailing.h"
#include "girdex/documents/sheet_layout.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/attributes.h"
#include "girdex/members/profile.h"
#include "platform/paths.h"

namespace {

using girdex::ProfileStruct;

namespace attr = girdex1::attr;
namespace fs = std::filesystem;
constexpr int kBenchMarkings = 100;
constexpr int kBenchChain = 1000;

const dt::AttrKeys kBenchNoKeys{{0, 0, 0, 0}};

// A member of the default angle, of its marking and projection, on its own marking line.
void BenchMember(double y, int marking, int projection, double id, const std::string& lib) {
  const dt::reference line = dt::LineSeg(0, y, 3000, y, dt::kStyleMain);
  ProfileStruct b{};
  b.gost = 8509;
  b.height = 40, b.width = 40, b.thickness = 3, b.radius = 5;
  b.markOffset = 20;
  b.x2 = 3000, b.y1 = static_cast<float>(y), b.y2 = b.y1;
  b.flags = static_cast<std::uint8_t>(projection << 3);
  b.id = id;
  b.version = 3;
  b.massPerMetre = 1.85f;
  std::snprintf(b.marking, sizeof b.marking, "M%d", marking);
  std::strcpy(b.designation, "001");
  std::strcpy(b.name, "L");
  dt::Macro(0);
  dt::LineSeg(0, y, 3000, y, dt::kStyleMain);
  const dt::reference macro = dt::EndObj();
  dt::SetMacroParam(macro, &b, sizeof b, girdex::kLibraryFile, "", girdex::kMemberCommand);
  const double link = id + 0.5;
  for (dt::reference o : {line, macro}) {
    dt::CreateAttrWithRow(o, kBenchNoKeys, attr::kMemberId, lib, &id, 8, attr::kPassword);
    dt::CreateAttrWithRow(o, kBenchNoKeys, attr::kLinkId, lib, &link, 8, attr::kPassword);
  }
}

void DetailHundredMarkings(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("girdex_bench_" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string lib = OpenBenchSheetWithAttrs();
    girdex1::CfgFile::cfgFile.SetDirectoryName(folder.string());
    girdex1::CfgFile::cfgFile.processAll = 1;
    girdex1::CfgFile::cfgFile.openCreated = 0;
    for (int i = 0; i < kBenchMarkings; ++i) {
      BenchMember(200.0 * i, i, 0, 1000 + 2 * i, lib);
      BenchMember(200.0 * i + 100, i, 1, 1001 + 2 * i, lib);
    }
    girdex::SetDocumentMode(girdex::kModeDetailing);
    state.ResumeTiming();
    girdex::DetailRun();
  }
  state.counters["documents"] = static_cast<double>(std::distance(fs::directory_iterator(folder), {}));
  fs::remove_all(folder);
}
BENCHMARK(DetailHundredMarkings)->Unit(benchmark::kMillisecond)->Iterations(3);

void ChainOfThousandDimensions(benchmark::State& state) {
  std::vector<girdex::ChainMember> dims;
  for (int i = 0; i < kBenchChain; ++i) {
    dt::LinDimParam p;
    p.p1 = {100.0 * i, 0};
    p.p2 = {100.0 * (i + 1), 0};
    dims.push_back(girdex::MemberOf(p));
  }
  for (auto _ : state) {
    state.PauseTiming();
    OpenBenchSheet();
    state.ResumeTiming();
    const std::vector<std::size_t> order = girdex::ChainOrder(dims, -1);
    std::vector<girdex::ChainMember> chain;
    for (std::size_t i : order) chain.push_back(dims[i]);
    double total = 0;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      const dt::reference made = dt::LinDimension(girdex::RunningDimension(chain, i, -1, 30, false));
      dt::LinDimParam p;
      dt::GetLinDimParam(made, p);
      total = girdex::RunningText(p, dt::DimensionValue(made), total);
      dt::SetLinDimParam(made, p);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(ChainOfThousandDimensions)->Unit(benchmark::kMillisecond);

}  // namespace

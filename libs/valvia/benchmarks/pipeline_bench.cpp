// Continuing a stored pipeline of 1,000 elements (every element read back and its points registered),
// then 1,000 cursor steps attaching at connection points, each scanning the free points.
// Goal: well under 100 ms for both.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "valvia/base/lib_files.h"
#include "valvia/base/library_config.h"
#include "hostapi/api2d.h"
#include "hostapi/record_attributes.h"
#include "host/inspect.h"
#include "valvia/pipe/pipe.h"
#include "valvia/pipeline/pipeline.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

constexpr int kElements = 1000;
constexpr int kSteps = 1000;

// 1,000 straight pipes, none joined: 2,000 free points.
dt::reference StoredPipeLine() {
  const dt::reference group = dt::NewGroup(0);
  dt::LineSeg(0, 0, 0.0001, 0, 0);
  dt::EndGroup();
  for (int i = 0; i < kElements; ++i) {
    valvia::CPipeLine line;
    line.AddElement(12);
    auto& pipe = static_cast<valvia::CPipe&>(*line.Element());
    pipe.Rec().part2 = 0;
    pipe.Rec().l1 = 100;
    const dt::reference macro = pipe.Place(200.0 * i, 0, 0);
    dt::AddObjGroup(group, macro);
    pipe.StoreInObject();
  }
  const valvia::PipeLineRecord record = valvia::DefaultPipeLineRecord();
  dt::CreateRecordAttr(group, static_cast<dt::attr_key>(valvia::kPipeLineAttrType),
                       valvia::FindLibFile(valvia::kAttrFileName), 1, 1, &record, sizeof record,
                       valvia::AttrPassword());
  return group;
}

// A fragment document with the installed library and a configuration of its own, left unsaved.
struct BenchDocument {
  BenchDocument() {
    host::inspect::Reset();
    const char* root = std::getenv("DRAFTON_ROOT");
    valvia::SetLibraryDirForTests(std::string(root ? root : DRAFTON_ROOT_DEFAULT) + "/libs/Valvia");
    platform::SetFolder(3, std::filesystem::temp_directory_path().string());
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    dt::CreateDocument(r);
    valvia::SetCurrentConfig(&config);
  }
  ~BenchDocument() {
    config.changed = 0;
    valvia::SetCurrentConfig(nullptr);
  }
  BenchDocument(const BenchDocument&) = delete;
  BenchDocument& operator=(const BenchDocument&) = delete;
  valvia::LibraryConfig config;
};

void ContinueAndStep(benchmark::State& state) {
  const BenchDocument document;
  const dt::reference group = StoredPipeLine();
  nlohmann::json steps = nlohmann::json::array(
      {{{"form", "TMenuDlg"}},
       {{"node", "pTreeViewMenu"}, {"text", "Труба стальная водогазопроводная ГОСТ 3262-75"}},
       {{"dblclick", "pTreeViewMenu"}}});
  for (int i = 0; i < kSteps; ++i) {
    const double x = 200.0 * (i % kElements) + (i % 2 ? 100.5 : 50);
    steps.push_back({{"request", "cursor"}, {"value", {{"move", {x, 0.5}}}}});
  }
  steps.push_back({{"request", "cursor"}, {"cancel", true}});
  for (auto _ : state) {
    state.PauseTiming();
    ui::TheDriver().Reset();
    ui::TheDriver().Load(steps);
    state.ResumeTiming();
    valvia::CPipeLine line;
    benchmark::DoNotOptimize(line.ContinuePipeLine(group));
  }
}
BENCHMARK(ContinueAndStep)->Unit(benchmark::kMillisecond)->Iterations(5);

// The part of it that reads the stored pipeline back.
void ReadStoredOnly(benchmark::State& state) {
  const BenchDocument document;
  const dt::reference group = StoredPipeLine();
  for (auto _ : state) {
    valvia::CPipeLine line;
    benchmark::DoNotOptimize(line.ReadStored(group));
  }
}
BENCHMARK(ReadStoredOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

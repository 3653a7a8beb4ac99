// The attribute walker's Collect and Scan over 2,000 carriers in 100 groups (goal under 20 ms), and a
// whole-document walk in collect mode over 50,000 objects (goal under 30 ms), through the automation
// object as a library reaches it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "appbase/host/attr_walkers.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"

namespace {

constexpr double kKeyType = 1043001;
constexpr int kGroups = 100, kMembersEach = 20, kObjects = 50000;

std::string TypesFile() {
  const auto path = std::filesystem::temp_directory_path() / "appbase_walkers_bench.lat";
  // The type number must equal kKeyType. The temporary stream closes at the end of this statement,
  // so the file is complete before its path is handed out.
  std::ofstream(path) << "1043001 1 \"Ключ\" \"Ключ\" kinds:t\n";
  return path.string();
}

void OpenSheet() {
  host::inspect::Reset();
  dt::DocumentRecord doc;
  dt::ZeroRecord(doc);
  doc.type = dt::kDocFragment;
  dt::CreateDocument(doc);
  appbase::GetDraftonObject() = dt::automation::CreateDraftonObject();
  // The document is reached through the automation object just stored, so this line has to follow
  // both that assignment and CreateDocument.
  appbase::GetDocument2D() = appbase::GetDraftonObject()->ActiveDocument2D();
}

// Draws 100 groups of 20 lines; each line carries its group's name as the key, so a key repeats 20
// times. Group 3, member 5 is the line from (3, 5) to (4, 5) with key K3.
void BuildGroups() {
  OpenSheet();
  const std::string types = TypesFile();
  appbase::CTextKeyWalker writer;
  appbase::CLibAttr key(kKeyType);
  for (int g = 0; g < kGroups; ++g) {
    const std::string name = "K" + std::to_string(g);
    dt::reference group = 0;
    writer.NewGroup(group, name, types.c_str(), kKeyType);
    for (int m = 0; m < kMembersEach; ++m) {
      const dt::reference member = dt::LineSeg(g, m, g + 1, m, 1);
      int attr = 0;
      key.SetTextAt(member, attr, name.c_str(), types.c_str(), 0, false, "");
      appbase::GetDocument2D()->AddToGroup(group, member);
    }
  }
}

void AttrCollect(benchmark::State& state) {
  BuildGroups();
  // A new walker per pass starts without the results of the last; the sheet is built once, outside
  // the timing.
  for (auto _ : state) {
    appbase::CTextKeyWalker walker;
    benchmark::DoNotOptimize(walker.Collect(kKeyType));
  }
  appbase::ReleaseHostBindings();
}
BENCHMARK(AttrCollect)->Unit(benchmark::kMillisecond);

void AttrScan(benchmark::State& state) {
  BuildGroups();
  for (auto _ : state) {
    appbase::CAttrWalkerBase walker;
    benchmark::DoNotOptimize(walker.Scan(appbase::GetDocument2D(), kKeyType, false, false, false, true));
  }
  // Released only after the loop, since each Scan takes the document from these bindings.
  appbase::ReleaseHostBindings();
}
BENCHMARK(AttrScan)->Unit(benchmark::kMillisecond);

class Counter final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver&, dt::reference) override {
    ++count;
    return true;
  }
  int count = 0;
};

void DocumentWalk(benchmark::State& state) {
  OpenSheet();
  for (int i = 0; i < kObjects; ++i) dt::LineSeg(i, 0, i + 1, 1, 1);
  for (auto _ : state) {
    Counter walker;
    walker.Walk(appbase::GetDocument2D(), 0, appbase::kAnyObject);
    benchmark::DoNotOptimize(walker.count);
  }
  appbase::ReleaseHostBindings();
}
BENCHMARK(DocumentWalk)->Unit(benchmark::kMillisecond);

}  // namespace

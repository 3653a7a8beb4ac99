// The summary specification (form 1) of a model of 2000 straight ducts in 20 system views: every
// view and macro object walked, each element's record read, the rows grouped and the document
// written and saved (goal under 200 ms in Release).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "doc_vent.h"
#include "elements/const_rect.h"
#include "frame.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "specification.h"
#include "vent_host.h"
#include "view_records.h"

namespace {

constexpr int kViews = 20;
constexpr int kDuctsPerView = 100;

void Put(char* field, const std::string& text) {
  std::memset(field, 0, vent::kTextField);
  std::memcpy(field, text.data(), std::min(text.size(), std::size_t{vent::kTextField - 1}));
}

void SummaryOfALargeModel(benchmark::State& state) {
  if (!std::getenv("DRAFTON_ROOT")) ::setenv("DRAFTON_ROOT", DRAFTON_ROOT_DEFAULT, 0);
  const auto folder = std::filesystem::temp_directory_path() / ("vent-spec-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "project");
  for (const char* lyt : {"symdoc_gr.lyt", "ventilation.lyt"})
    std::filesystem::copy_file(std::filesystem::path(std::getenv("DRAFTON_ROOT")) / "sys" / lyt, folder / lyt,
                               std::filesystem::copy_options::overwrite_existing);
  platform::SetFolder(3, folder.string());
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  const dt::reference model = dt::CreateDocument(r);
  vent::Frame& frame = vent::Frame::Instance();
  frame.EnsureObjects();
  Put(frame.Config().record.project.projectsFolder, (folder / "project").string());
  Put(frame.Config().record.styleLibrary, "symdoc_gr.lyt");
  frame.Config().record.switches[1] = 0;  // built unseen and closed after saving
  auto command = std::make_unique<vent::CDocVent>(frame);
  vent::CDocVent& doc = *command;
  frame.Adopt(std::move(command));
  for (int v = 1; v <= kViews; ++v) {
    const int view = vent::Host().CreateView(v);
    vent::ViewRecord record{};
    record.systemKind = v % 2;
    record.systemNumber = v;
    vent::WriteViewRecord(view, vent::kWithSystem, record, frame.Dic());
    vent::Host().SetCurrentView(view);
    for (int i = 0; i < kDuctsPerView; ++i) {
      vent::CConstRect duct;
      vent::CElemData d = vent::EmptyElemData();
      d.conn1.width = d.conn2.width = 200 + 100 * (i % 5);
      d.conn1.height = d.conn2.height = 100 + 50 * (i % 3);
      d.length = 1000 + i, d.anchor = 1;
      d.x = i * 2000.0, d.y = v * 2000.0;
      d.density = 7.85f, d.thickness = 0.7f;
      duct.DrawFromRecord(d);
    }
  }
  for (auto _ : state) {
    dt::SetActiveDocument(model);
    benchmark::DoNotOptimize(vent::BuildSpecification(doc, 0, 0, vent::kSpecificationForm1));
  }
  vent::Frame::Unload();
  host::inspect::Reset();
  platform::SetFolder(3, "");
  std::filesystem::remove_all(folder);
}
BENCHMARK(SummaryOfALargeModel)->Unit(benchmark::kMillisecond);

}  // namespace

// One size fill of the round damper's dialog over a 2000-row table: up to five passes, each reading
// the list file again (goal under 5 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "damper_dlg.h"
#include "elements/elem_records.h"
#include "frame.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/codepage.h"

namespace {

void DamperFill(benchmark::State& state) {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
  const auto folder = std::filesystem::temp_directory_path() / ("vent-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / "B.l12", std::ios::binary);
    out << "/*  | header |\r\n  O  D  L    */\r\n\r\n";
    for (int i = 0; i < 2000; ++i) {
      const int d = 100 + (i / 6) * 5, drive = i % 3, con = (i / 3) % 2;
      out << platform::ToCp1251("\"КВК-" + std::to_string(d) + "-" + std::to_string(drive) + "\"  ") << d
          << "  250  " << drive << "  " << con << "  2.5  0\r\n";
    }
  }
  vent::Frame& frame = vent::Frame::Instance();
  frame.EnsureObjects();
  frame.Adopt(std::make_unique<vent::CMainVent>(frame));
  const std::string base = (folder / "B").string();
  auto& field = frame.Config().record.project.database;
  std::memset(field, 0, sizeof field);
  std::memcpy(field, base.data(), std::min(base.size(), sizeof field - 1));
  vent::CElemData block = vent::EmptyElemData();
  block.conn1.width = 600;
  block.variant = 7;  // no such drive: the lists settle on the manual drive in a second pass
  {
    vent::fit::TShiftCirDlg dialog(nullptr, 1, &block);
    for (auto _ : state) {
      dialog.params = block;
      dialog.UpdateSizes(0);
      benchmark::DoNotOptimize(dialog.records.size());
    }
    state.counters["passes"] = dialog.passes;
  }
  vent::Frame::Unload();
  std::filesystem::remove_all(folder);
}
BENCHMARK(DamperFill)->Unit(benchmark::kMillisecond);

}  // namespace

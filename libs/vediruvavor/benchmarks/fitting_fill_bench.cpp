// One size fill of the round damper's and of the rectangular cut-in's dialog over a 2000-row table:
// up to five passes over the rows (goal under 5 ms each).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "vediruvavor/forms/fittings/cut_in_dlgs.h"
#include "vediruvavor/forms/fittings/damper_dlg.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/codepage.h"

namespace {

constexpr int kRows = 2000;

// A fragment, a running command and a database "B" whose list file of the type `write` fills.
class BenchDatabase {
 public:
  BenchDatabase(int type, const std::function<void(std::ofstream&)>& write) {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    dt::CreateDocument(r);
    folder_ = std::filesystem::temp_directory_path() / ("vent-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    char name[16];
    std::snprintf(name, sizeof name, "B.l%02d", type);
    {
      std::ofstream out(folder_ / name, std::ios::binary);
      out << "/*  | header |\r\n  O  columns    */\r\n\r\n";
      write(out);
    }
    vent::Frame& frame = vent::Frame::Instance();
    frame.EnsureObjects();
    frame.Adopt(std::make_unique<vent::CMainVent>(frame));
    const std::string base = (folder_ / "B").string();
    auto& field = frame.Config().record.project.database;
    std::memset(field, 0, sizeof field);
    std::memcpy(field, base.data(), std::min(base.size(), sizeof field - 1));
  }
  ~BenchDatabase() {
    vent::Frame::Unload();
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_;
};

void DamperFill(benchmark::State& state) {
  BenchDatabase db(12, [](std::ofstream& out) {
    for (int i = 0; i < kRows; ++i) {
      const int d = 100 + (i / 6) * 5, drive = i % 3, con = (i / 3) % 2;
      out << platform::ToCp1251("\"КВК-" + std::to_string(d) + "-" + std::to_string(drive) + "\"  ") << d
          << "  250  " << drive << "  " << con << "  2.5  0\r\n";
    }
  });
  vent::CElemData block = vent::EmptyElemData();
  block.conn1.width = 600;
  block.variant = 7;  // no such drive: the lists settle on the manual drive in a second pass
  vent::fit::TShiftCirDlg dialog(nullptr, 1, &block);
  for (auto _ : state) {
    dialog.params = block;
    dialog.UpdateSizes(0);
    benchmark::DoNotOptimize(dialog.records.size());
  }
  state.counters["passes"] = dialog.passes;
}
BENCHMARK(DamperFill)->Unit(benchmark::kMillisecond);

void CutInFill(benchmark::State& state) {
  BenchDatabase db(18, [](std::ofstream& out) {
    // O, S, H, D, R, L, Isp, Mk, t, m, p: sections onto round ducts (AxB) and rectangular ones (BxA).
    for (int i = 0; i < kRows; ++i) {
      const int s = 100 + (i / 20) * 10, h = 100 + (i % 4) * 10, round = i % 2 == 0;
      out << "\"V\"  " << s << "  " << h << "  " << (round ? s + 100 + (i % 5) * 50 : 0) << "  50  " << 100 + h / 2
          << "  " << (round ? 0 : 1) << "  1  0.5  1.2  0\r\n";
    }
  });
  vent::CElemData block = vent::EmptyElemData();
  block.conn1.width = block.conn2.width = 990;
  block.conn1.height = block.conn2.height = 130;
  block.variant = 100;  // rectangular mounting in AxB, which the table lacks: a pass more
  vent::fit::TCutRectDlg dialog(nullptr, 1, &block);
  for (auto _ : state) {
    dialog.params = block;
    dialog.code = vent::fit::DecodeCutCode(block.variant);
    dialog.UpdateSizes(0);
    benchmark::DoNotOptimize(dialog.lengths.size());
  }
  state.counters["passes"] = dialog.passes;
}
BENCHMARK(CutInFill)->Unit(benchmark::kMillisecond);

}  // namespace

// "Выбрать" of the grille dialog with 500 grille rows of one designation, each naming a chamber,
// and 500 chambers in the chamber list, read afresh for the selection (goal under 20 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "vediruvavor/forms/equipment/grille_dlg.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"

namespace {

constexpr int kRows = 500;

vent::equip::CSHResh GrilleRow(int i) {
  vent::equip::CSHResh r{};
  std::snprintf(r.Marka, sizeof r.Marka, "A");
  r.s = 300, r.h = 200, r.s1 = 275, r.h1 = 175, r.s2 = 340, r.h2 = 240, r.dL = 60;
  std::snprintf(r.Potok, sizeof r.Potok, "2");
  std::snprintf(r.Set, sizeof r.Set, "2");
  std::snprintf(r.WP, sizeof r.WP, "2");
  std::snprintf(r.Cam, sizeof r.Cam, "KR-%d", i);
  r.dAr = 0.04, r.Qmin = 100, r.Qmax = 900, r.m = 1.5;
  return r;
}

void GrilleSelect(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vent-grille-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    std::ofstream chambers(folder / "B.l22", std::ios::binary);
    chambers << "/* chambers */\r\n";
    for (int i = 0; i < kRows; ++i)
      chambers << "\"KR-" << i
               << "\"  300  200  300  200  500  400  400  100  80  120  1  1  1  100  900  \" \"  \" \"  \" \"  \" \"  "
                  "\" \"  \" \"  1  10  100\r\n";
  }
  host::inspect::Reset();
  platform::SetFolder(3, folder.string());
  dt::DocumentRecord doc;
  dt::ZeroRecord(doc);
  doc.type = dt::kDocFragment;
  dt::CreateDocument(doc);
  vent::Frame& frame = vent::Frame::Instance();
  frame.EnsureObjects();
  frame.Adopt(std::make_unique<vent::CMainVent>(frame));
  const std::string base = (folder / "B").string();
  auto& field = frame.Config().record.project.database;
  std::memset(field, 0, sizeof field);
  std::memcpy(field, base.data(), std::min(base.size(), sizeof field - 1));
  {
    vent::CElemData block = vent::EmptyElemData();
    vent::equip::TReshetkaDlg dialog(nullptr, 1, &block);
    for (int i = 0; i < kRows; ++i) dialog.rows.push_back(GrilleRow(i));
    dialog.pComboBoxSet->Items().Add("Потолок");
    dialog.pComboBoxSet->SetItemIndex(0);
    dialog.pEditWork->SetText("1000");
    dialog.pEditCount->SetText("2");
    for (auto _ : state) {
      dialog.ForgetChambers();
      dialog.pButtonChoClick();
      benchmark::DoNotOptimize(dialog.pComboBoxCam->Items().Count());
    }
    state.counters["rows"] = static_cast<double>(dialog.chosenRows.size());
    state.counters["chambers"] = static_cast<double>(dialog.pComboBoxCam->Items().Count());
  }
  vent::Frame::Unload();
  platform::SetFolder(3, "");
  std::filesystem::remove_all(folder);
}
BENCHMARK(GrilleSelect)->Unit(benchmark::kMillisecond);

}  // namespace

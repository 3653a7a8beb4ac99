// The main window's full refresh over a tree of 1000 rows, with a specification word list of 3001
// lines and the identifier list read from the program's folder. Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/codepage.h"
#include "qvbedit/redact.h"
#include "ui/frt/form.h"

namespace {

namespace fs = std::filesystem;

void FullRefresh(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("qvbedit-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  {
    std::ofstream words(folder / "specification.txt", std::ios::binary);
    for (int i = 0; i < 3001; ++i) words << platform::ToCp1251("# Раздел спецификации " + std::to_string(i)) << "\r\n";
    std::ofstream ids(folder / "IDBase.txt", std::ios::binary);
    ids << platform::ToCp1251("! список\r\n<ELEMENT> Элементы\r\n<SEGMENT> Сегменты\r\n");
  }
  ui::frt::App().path = folder.string();
  qvbedit::NoCalculator calculator;
  qvbedit::Redact window(calculator, folder.string());
  qvb::Catalogue& model = window.Model();
  for (int slot = 1; slot <= 1000; ++slot) {
    qvb::TreeRow& row = model.tree[slot];
    row.record = static_cast<std::int16_t>(slot);
    // Ten folders at the root, each with its rows beneath it.
    row.parent = static_cast<std::int16_t>(slot % 100 == 1 ? 0 : slot - (slot - 1) % 100);
    row.name = std::to_string(slot) + " Объект каталога номер " + std::to_string(slot);
  }
  for (auto _ : state) window.Refresh(true);
  fs::remove_all(folder);
}

BENCHMARK(FullRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

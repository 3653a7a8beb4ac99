// A diameter change in the saddle support's dialog (row lookup, thickness list, grid) over a
// 500-row table. Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ziru/base/library_files.h"
#include "ziru/forms/supports/opr3283_dlg.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "ziru/supports/opr3283.h"

namespace {

// 500 rows: 125 diameters, two thicknesses, two hole versions, kind 1.
std::filesystem::path WriteSaddleTable() {
  // The process id in the folder name keeps two simultaneous runs from writing over each other's
  // table.
  const auto folder = std::filesystem::temp_directory_path() / ("ziru-saddle-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / "3283.loa");
  for (int d = 0; d < 125; ++d)
    for (int s : {6, 8})
      for (int isp : {0, 1}) {
        // Dn runs from 600 to 3080 in steps of 20. For d = 0 and s = 6 the fifth column is 600 / 2
        // + 6 + 16 = 322.
        const int Dn = 600 + 20 * d;
        out << "1\t" << Dn << '\t' << s << '\t' << isp << '\t' << Dn / 2 + s + 16
            << "\t180\t1100\t250\t8\t1056\t0\t1\t0\t800\t140\t" << (isp ? 800 : 0) << "\t36\t" << (isp ? 36 : 0)
            << '\t' << (isp ? 50 : 0) << "\t650\t60\t35\t36\t4\t360\t64.8\t\"01\"\t1120\t400\t10\t99\t14\t\"01\"\t25.6\n";
      }
  // The stream closes as the function returns, so the rows are written out before the caller opens
  // the table.
  return folder;
}

void SaddleDiameterChange(benchmark::State& state) {
  host::inspect::Reset();
  const auto folder = WriteSaddleTable();
  ziru::SetLibraryDirForTests(folder.string() + "/");
  ziru::Opr3283 support(ziru::kVariantPlain);
  if (!support.OpenTables()) {
    state.SkipWithError("the table did not open");
    return;
  }
  {
    // The inner scope destroys the dialog, which works on support, before the tables are closed
    // and the folder removed.
    ziru::TOpr3283Dlg dialog(nullptr, support);
    auto& combo = *dialog.radCombo;
    const int count = combo.Items().Count();
    int i = 0;
    for (auto _ : state) {
      combo.SetItemIndex(i);
      combo.OnChange(&combo);
      // The stride of 37 makes successive diameters lie far apart. With 125 items the indices go
      // 0, 37, 74, 111, 23 and reach each item once before repeating.
      i = (i + 37) % count;
    }
  }
  support.CloseTables();
  ziru::SetLibraryDirForTests("");
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaddleDiameterChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

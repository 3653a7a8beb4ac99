// Filling a dialog's grid of 500 rows × 12 columns with styled cells and scrolling to its end, as a
// dialog of the libraries fills its table (goal: under 50 ms).
#include <benchmark/benchmark.h>

#include "appbase/forms/grid_wnd_base.h"
#include "ui/mfc/dialog.h"

namespace {

constexpr int kGridId = 9001;
constexpr int kRows = 500, kColumns = 12;

void FillAndScroll(benchmark::State& state) {
  for (auto _ : state) {
    ui::mfc::CDialog dialog({9000, "Таблица", 820, 420, {{kGridId, ui::mfc::Kind::Grid, ui::Rect(10, 10, 810, 410), "", 0}}});
    auto* grid = new appbase::CGridWndBase(&dialog);
    grid->Attach(kGridId, &dialog, 0, kColumns + 1, 15);
    grid->SetHeader(0, 0, std::vector<double>(kColumns + 1, 1.0 / (kColumns + 1)));
    grid->SetColumnComboBox(2, "Сталь\nМедь\nАлюминий", "Сталь", false);
    grid->SetColumnCheckBox(3, "", "0");
    for (int row = 1; row <= kRows; ++row) {
      grid->AddRow(true);
      for (int col = 1; col <= kColumns; ++col) {
        if (col == 2 || col == 3) continue;
        grid->SetCellReal(row, col, row * 0.5 + col, 2);
      }
      grid->SetCellBold(row, 1, row % 10 == 0);
      if (row % 2 == 0) grid->SetCellReadOnly(row, 4, false);
    }
    grid->SelectRow(kRows, true);
    grid->ScrollToEnd();
    benchmark::DoNotOptimize(grid->TopRow());
  }
}
BENCHMARK(FillAndScroll)->Unit(benchmark::kMillisecond);

}  // namespace

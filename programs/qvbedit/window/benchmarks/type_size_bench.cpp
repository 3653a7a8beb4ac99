// Adding and deleting a type size at row 0 of a database of 3000 type sizes by 40 parameters.
#include <benchmark/benchmark.h>

#include "qvbedit/database_table.h"

namespace {

qvb::Database FullDatabase() {
  qvb::Database db;
  for (int c = 0; c < 40; ++c) db.formats[static_cast<std::size_t>(c)] = qvb::ParamFormat::Text;
  for (int r = 0; r < qvb::kMaxTypeSizes; ++r)
    for (int c = 0; c < 40; ++c) db.ValueSlot(r, c) = "value " + std::to_string(r) + "/" + std::to_string(c);
  return db;
}

void BM_AddThenDeleteTypeSizeAtRowZero(benchmark::State& state) {
  qvb::Database db = FullDatabase();
  for (auto _ : state) {
    qvbedit::InsertBlankTypeSize(db, 0);
    qvbedit::ShiftTypeSizesUp(db, 0);
    benchmark::DoNotOptimize(db.rows.data());
  }
}
BENCHMARK(BM_AddThenDeleteTypeSizeAtRowZero)->Unit(benchmark::kMicrosecond);

}  // namespace

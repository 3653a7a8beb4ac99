// The multilayer style store at its largest expected size: 50 assemblies of 50 styles of 10 layers,
// through the common style file's format and through the document's attributes. Goal: under 100 ms
// each.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "symdoc/app/library_binding.h"
#include "symdoc/app/symdoc_app.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/msk/vore_format.h"
#include "new_sheet.h"

namespace {

// 50 x 50 x 10 gives 25,000 layers. Style names repeat in each assembly, so a style is told apart
// only by its assembly and name together. Thicknesses run from 0.5 to 90.5 in steps of 10, values
// a double holds exactly.
symdoc::MskAssemblyList LargeStyleList() {
  symdoc::MskAssemblyList list;
  for (int a = 0; a < 50; ++a) {
    symdoc::CMskAssembly assembly{"Конструктив " + std::to_string(a), {}};
    for (int s = 0; s < 50; ++s) {
      symdoc::CMskStyle style{"Стиль " + std::to_string(s), {}};
      for (int l = 0; l < 10; ++l) style.layers.push_back({"Материал слоя " + std::to_string(l), 10.0 * l + 0.5, "мм"});
      assembly.styles.push_back(std::move(style));
    }
    list.push_back(std::move(assembly));
  }
  return list;
}

// Needs no host: the file is only a string in memory, so disk time is not part of the result.
// DoNotOptimize keeps the compiler from dropping the read whose result is otherwise unused.
void StyleFileWriteAndRead(benchmark::State& state) {
  const symdoc::MskAssemblyList list = LargeStyleList();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string file = symdoc::WriteVore(list);
    std::string why;
    const auto back = symdoc::ReadVore(file, &why);
    benchmark::DoNotOptimize(back);
    bytes = file.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void DocumentStylesSave(benchmark::State& state) {
  if (!symdoc::bench::BindNewSheet()) return state.SkipWithError("no host");
  auto& store = symdoc::GetSymdocApp().styleStore;
  const symdoc::MskAssemblyList list = LargeStyleList();
  for (auto _ : state) {
    // Copying the whole list is kept out of the measured time. The list and its changed flag are
    // set again before each save, so every iteration starts from the same state.
    state.PauseTiming();
    store.documentList = list;
    store.documentChanged = true;
    state.ResumeTiming();
    store.SaveToDocument();
  }
  symdoc::GetSymdocApp().Reset();
  appbase::ReleaseHostBindings();
}

void DocumentStylesLoad(benchmark::State& state) {
  if (!symdoc::bench::BindNewSheet()) return state.SkipWithError("no host");
  auto& store = symdoc::GetSymdocApp().styleStore;
  const symdoc::MskAssemblyList list = LargeStyleList();
  store.documentList = list;
  store.documentChanged = true;
  // One untimed save puts the styles into the new document, which gives the timed loads something
  // to read.
  store.SaveToDocument();
  for (auto _ : state) store.LoadFromDocument();
  // Compares the list after the last load with the one saved, outside the timed loop; a difference
  // turns the result into an error instead of a time.
  if (store.documentList != list) state.SkipWithError("the styles did not come back");
  symdoc::GetSymdocApp().Reset();
  appbase::ReleaseHostBindings();
}

BENCHMARK(StyleFileWriteAndRead)->Unit(benchmark::kMillisecond);
// The two document benchmarks run a fixed five iterations, while the file benchmark above leaves
// the count to the library.
BENCHMARK(DocumentStylesSave)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(DocumentStylesLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

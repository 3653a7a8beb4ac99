#include <benchmark/benchmark.h>

#include <vector>

#include "vediruvavor/aerocalc/section_links.h"

namespace {

// 3000 sections of 1000 elements along a branching line: each element's three sections meet its
// neighbours' ends.
std::vector<vent::aero::Section> Network() {
  std::vector<vent::aero::Section> sections;
  for (int k = 0; k < 3000; ++k) {
    vent::aero::Section s;
    s.Number = k / 3 + 1;
    s.Part = k % 3 + 1;
    const float x = static_cast<float>(k) * 500.0f;
    s.X1 = x, s.X2 = x + 500.0f;
    s.Y1 = s.Y2 = static_cast<float>((k % 7) * 1000);
    sections.push_back(s);
  }
  return sections;
}

void BM_LinkByPosition3000(benchmark::State& state) {
  const std::vector<vent::aero::Section> network = Network();
  for (auto _ : state) {
    std::vector<vent::aero::Section> sections = network;
    vent::aero::LinkByPosition(sections, 5.0);
    benchmark::DoNotOptimize(sections.data());
  }
}
BENCHMARK(BM_LinkByPosition3000)->Unit(benchmark::kMillisecond);

}  // namespace

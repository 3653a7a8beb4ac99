// The rows of the shipping-marks and hardware lists over 2,000 members and 500 joints, merged by
// marking and by designation (the linear row search the lists use).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/lists/list_rows.h"
#include "girdex/members/sortament.h"
#include "platform/codepage.h"

namespace {

using girdex::ProfileStruct;

constexpr int kBenchMembers = 2000;
constexpr int kBenchMarkings = 1000;
constexpr int kBenchJoints = 500;
constexpr int kBenchDesignations = 40;

void BM_MarksRows(benchmark::State& state) {
  std::vector<ProfileStruct> members(kBenchMembers);
  for (int i = 0; i < kBenchMembers; ++i) {
    ProfileStruct& b = members[static_cast<std::size_t>(i)];
    b.gost = girdex::kGost8509;
    b.height = b.width = 50, b.thickness = 5, b.massPerMetre = 3.77f, b.quantity = 1;
    platform::PutFixedCp1251(b.marking, sizeof b.marking, "РС" + std::to_string(i % kBenchMarkings));
  }
  for (auto _ : state) {
    std::vector<girdex::DataStruct> rows;
    for (const ProfileStruct& b : members) girdex::AddMarkRow(rows, girdex::MakeMarkRow(b, 1232.4f));
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_MarksRows)->Unit(benchmark::kMillisecond);

void BM_HardwareRows(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<girdex::DataBolt> bolts;
    for (int j = 0; j < kBenchJoints; ++j) {
      for (int group = 0; group < 3; ++group) {
        girdex::DataBolt bolt{};
        std::snprintf(bolt.designation, sizeof bolt.designation, "Б%d", (j * 3 + group) % kBenchDesignations);
        bolt.d = 16, bolt.count = 4;
        girdex::AddBoltRow(bolts, bolt);
      }
    }
    std::vector<girdex::DiamData> diameters;
    for (const girdex::DataBolt& b : bolts) girdex::AddDiameter(diameters, b);
    benchmark::DoNotOptimize(diameters.data());
  }
}
BENCHMARK(BM_HardwareRows)->Unit(benchmark::kMillisecond);

}  // namespace

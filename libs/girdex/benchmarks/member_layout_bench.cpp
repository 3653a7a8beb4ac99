// Reading 1,000 members of one drawing (each finds its macro by walking the member-id attributes)
// and laying out their holes from four joint requests each.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_sheet.h"
#include "girdex/base/records.h"
#include "girdex1/attr_types.h"
#include "girdex1/services.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/attributes.h"
#include "girdex/members/profile.h"

namespace {

using girdex::ProfileStruct;

namespace attr = girdex1::attr;
constexpr int kMembers = 1000;

std::string Row(std::initializer_list<float> reals, double jointId, std::int32_t end) {
  std::string row(8 + 4 + 4 * reals.size(), '\0');
  std::memcpy(row.data(), &jointId, 8);
  std::memcpy(row.data() + 8, &end, 4);
  std::size_t at = 12;
  for (float v : reals) std::memcpy(row.data() + at, &v, 4), at += 4;
  return row;
}

// A sheet of members on horizontal lines, each with a kind-4 request at both ends and two kind-1
// holes (the kinds a spider and another joint write).
std::vector<dt::reference> Drawing() {
  const std::string lib = OpenBenchSheetWithAttrs();
  std::vector<dt::reference> lines;
  const dt::AttrKeys none{{0, 0, 0, 0}};
  for (int i = 0; i < kMembers; ++i) {
    const dt::reference line = dt::LineSeg(0, i * 10.0, 1000, i * 10.0, dt::kStyleMain);
    dt::Macro(0);
    const dt::reference macro = dt::EndObj();
    ProfileStruct b{};
    b.gost = 8509, b.height = 40, b.width = 40, b.thickness = 3, b.markOffset = 20, b.version = 3;
    b.x2 = 1000, b.y1 = b.y2 = static_cast<float>(i * 10.0);
    b.id = 1000.0 + i;
    dt::SetMacroParam(macro, &b, sizeof b, "Girdex\\Girdex.dtw", "", 1);
    const double id = b.id, link = 5000.0 + i;
    for (dt::reference o : {line, macro}) {
      dt::CreateAttrWithRow(o, none, attr::kMemberId, lib, &id, 8, attr::kPassword);
      dt::CreateAttrWithRow(o, none, attr::kLinkId, lib, &link, 8, attr::kPassword);
    }
    auto request = [&](int kind, const std::string& row) {
      dt::CreateAttrWithRow(line, dt::AttrKeys{{1000, 1, kind, 0}}, 174221554441.0, lib, row.data(),
                            static_cast<int>(row.size()), attr::kPassword);
    };
    for (int end : {1, 2}) {
      std::string row = Row({20, 0, 40, 30, 50}, 7.0 + end, end);
      const std::int32_t holes = 2;
      std::memcpy(row.data() + 16, &holes, 4);
      request(4, row);
    }
    for (float at : {300.f, 700.f}) {
      std::string row(16, '\0');
      const double joint = 9;
      std::memcpy(row.data(), &joint, 8);
      std::memcpy(row.data() + 8, &at, 4);
      const float d = 20;
      std::memcpy(row.data() + 12, &d, 4);
      request(1, row);
    }
    lines.push_back(line);
  }
  return lines;
}

void ReadMembersAndLayOutHoles(benchmark::State& state) {
  const std::vector<dt::reference> lines = Drawing();
  std::size_t holes = 0;
  for (auto _ : state) {
    holes = 0;
    for (dt::reference line : lines) {
      girdex::Profile member(line, false, 0);
      member.CollectAttrMarks(true);
      girdex::HoleLayout layout(member.block);
      layout.Layout(member.marks);
      holes += layout.Holes().size();
    }
    benchmark::DoNotOptimize(holes);
  }
  state.counters["holes"] = static_cast<double>(holes);
}
BENCHMARK(ReadMembersAndLayOutHoles)->Unit(benchmark::kMillisecond);

}  // namespace

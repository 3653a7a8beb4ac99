// Finding the joints that hold an edited member in a drawing of 500 joints and 1,000 members, the
// member held by 4 of them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_sheet.h"
#include "girdex1/attr_types.h"
#include "girdex1/services.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/attributes.h"
#include "girdex/joints/base/linked_joints.h"

namespace {

namespace attr = girdex1::attr;
constexpr int kLinkedMembers = 1000;
constexpr int kLinkedJoints = 500;
constexpr double kButtKey = 154637231086.0;

std::string IdRow(double id, std::size_t size) {
  std::string row(size, '\0');
  std::memcpy(row.data(), &id, 8);
  return row;
}

// Member i is held by joints i/2 (its own pair) and, for the edited member 0, by three more.
dt::reference JointDrawing() {
  const std::string lib = OpenBenchSheetWithAttrs();
  const dt::AttrKeys none{{0, 0, 0, 0}};
  dt::reference edited = 0;
  for (int i = 0; i < kLinkedMembers; ++i) {
    const dt::reference line = dt::LineSeg(0, i * 10.0, 1000, i * 10.0, dt::kStyleMain);
    const double memberId = 1000.0 + i;
    dt::CreateAttrWithRow(line, none, attr::kMemberId, lib, &memberId, 8, attr::kPassword);
    const std::string row = IdRow(1 + i / 2, 48);
    dt::CreateAttrWithRow(line, dt::AttrKeys{{1000, 1, 3, 0}}, kButtKey, lib, row.data(), 48, attr::kPassword);
    if (i == 0) {
      edited = line;
      for (double other : {100.0, 200.0, 300.0}) {
        const std::string more = IdRow(other, 48);
        dt::CreateAttrWithRow(line, dt::AttrKeys{{1000, 1, 3, 0}}, kButtKey, lib, more.data(), 48, attr::kPassword);
      }
    }
  }
  for (int j = 1; j <= kLinkedJoints; ++j) {
    dt::Macro(0);
    dt::Circle(j, 0, 5, dt::kStyleMain);
    const dt::reference macro = dt::EndObj();
    std::string row = IdRow(j, 12);
    const std::int32_t type = 2;
    std::memcpy(row.data() + 8, &type, 4);
    dt::CreateAttrWithRow(macro, none, attr::kJoint, lib, row.data(), 12, attr::kPassword);
  }
  return edited;
}

void FindLinkedJoints(benchmark::State& state) {
  const dt::reference line = JointDrawing();
  std::size_t found = 0;
  for (auto _ : state) {
    found = girdex::LinkedJointsOf(line).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["joints"] = static_cast<double>(found);
}
BENCHMARK(FindLinkedJoints)->Unit(benchmark::kMillisecond);

}  // namespace

// Rebuilding the joints that hold an edited member in a drawing of 500 butt joints and 1,000
// members, the member held by 4 of them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "commands/element_commands.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/attributes.h"
#include "joints/base/linked_joints.h"
#include "joints/butt/butt_mark.h"
#include "joints/butt/joint_unit.h"
#include "members/profile.h"
#include "module/attr_types.h"
#include "module/services.h"

namespace {

namespace attr = girdex1::attr;
constexpr int kRebuildJoints = 500;
constexpr double kPairSpacing = 100;

const dt::AttrKeys kNone{{0, 0, 0, 0}};

// A member of the default angle on its own marking line, as command 1 leaves it.
void AngleMember(dt::reference line, double x1, double y, double x2, double id, const std::string& lib) {
  ProfileStruct b{};
  b.gost = 8509;
  b.height = 40, b.width = 40, b.thickness = 3, b.radius = 5;
  b.markOffset = 20;
  b.x1 = static_cast<float>(x1), b.y1 = static_cast<float>(y), b.x2 = static_cast<float>(x2), b.y2 = b.y1;
  b.id = id;
  b.version = 3;
  b.workCoefficient = 0.9f;
  b.quantity = 1;
  dt::Macro(0);
  dt::LineSeg(x1, y, x2, y, dt::kStyleMain);
  const dt::reference macro = dt::EndObj();
  dt::SetMacroParam(macro, &b, sizeof b, girdex::kLibraryFile, "", girdex::kMemberCommand);
  const double link = id + 0.5;
  for (dt::reference o : {line, macro}) {
    dt::CreateAttrWithRow(o, kNone, attr::kMemberId, lib, &id, 8, attr::kPassword);
    dt::CreateAttrWithRow(o, kNone, attr::kLinkId, lib, &link, 8, attr::kPassword);
  }
}

dt::reference RebuildDrawing() {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  dt::CreateDocument(r);
  std::string lib;
  GETFULLNAME(lib, attr::kTypeFile);
  dt::reference edited = 0;
  const float noShift[2] = {0, 0};
  for (int k = 0; k < kRebuildJoints; ++k) {
    const double y = k * kPairSpacing;
    const dt::reference a = dt::LineSeg(0, y, 500, y, dt::kStyleMain);
    const dt::reference b = dt::LineSeg(500, y, 1000, y, dt::kStyleMain);
    AngleMember(a, 0, y, 500, 10000.0 + 2 * k, lib);
    AngleMember(b, 500, y, 1000, 10001.0 + 2 * k, lib);
    girdex::JointUnit unit;
    unit.block.base.id = 1 + k;
    unit.block.base.attachX = 500;
    unit.block.base.attachY = static_cast<float>(y);
    dt::Macro(0);
    dt::Point(500, y, 0);
    const dt::reference macro = dt::EndObj();
    dt::SetMacroParam(macro, &unit.block, sizeof unit.block, girdex::kLibraryFile, "", 3);
    std::string row(12, '\0');
    const double id = unit.block.base.id;
    const std::int32_t type = 2;
    std::memcpy(row.data(), &id, 8);
    std::memcpy(row.data() + 8, &type, 4);
    dt::CreateAttrWithRow(macro, kNone, attr::kJoint, lib, row.data(), 12, attr::kPassword);
    for (int m = 1; m <= 2; ++m) {
      const girdex::ButtMark mark = girdex::MakeButtMark(unit.block, m, m == 1 ? 2 : 1, noShift);
      dt::CreateAttrWithRow(m == 1 ? a : b, dt::AttrKeys{{1000, 1, girdex::kButtMarkKind, 0}}, girdex::kButtMarkKey,
                            lib, &mark, sizeof mark, attr::kPassword);
    }
    if (k == 0) edited = a;
  }
  // Three more joints hold the edited member.
  for (double other : {100.0, 200.0, 300.0}) {
    girdex::ButtMark mark{};
    mark.id = other;
    dt::CreateAttrWithRow(edited, dt::AttrKeys{{1000, 1, girdex::kButtMarkKind, 0}}, girdex::kButtMarkKey, lib, &mark,
                          sizeof mark, attr::kPassword);
  }
  return edited;
}

void RebuildLinkedJoints(benchmark::State& state) {
  const dt::reference line = RebuildDrawing();
  for (auto _ : state) girdex::RebuildLinkedJoints(line);
  state.counters["joints"] = static_cast<double>(girdex::LinkedJointsOf(line).size());
}
BENCHMARK(RebuildLinkedJoints)->Unit(benchmark::kMillisecond);

}  // namespace

// Rebuilding the joints that hold an edited member in a drawing of 500 joints and 1,000 members,
// the member held by 4 of them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_sheet.h"
#include "girdex/base/records.h"
#include "girdex/commands/element_commands.h"
#include "girdex1/attr_types.h"
#include "girdex1/services.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/attributes.h"
#include "girdex/joints/base/linked_joints.h"
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/joints/simple/simple_unit.h"
#include "girdex/members/profile.h"

namespace {

using girdex::ProfileStruct;

namespace attr = girdex1::attr;
constexpr int kRebuildJoints = 500;
constexpr int kRebuildMembers = 1000;
constexpr int kHeldBy = 4;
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

// The joint's macro with its block and joint attribute, and its marks on the members it finds.
void StoreJoint(girdex::BaseUnit& unit, const void* block, int size, int command, std::int32_t type,
                const std::string& lib) {
  dt::Macro(0);
  dt::Point(unit.base.attachX, unit.base.attachY, 0);
  const dt::reference macro = dt::EndObj();
  dt::SetMacroParam(macro, block, size, girdex::kLibraryFile, "", command);
  std::string row(12, '\0');
  const double id = unit.base.id;
  std::memcpy(row.data(), &id, 8);
  std::memcpy(row.data() + 8, &type, 4);
  dt::CreateAttrWithRow(macro, kNone, attr::kJoint, lib, row.data(), 12, attr::kPassword);
  if (unit.CollectProfiles()) unit.DrawBody();
}

dt::reference RebuildDrawing() {
  const std::string lib = OpenBenchSheetWithAttrs();
  double memberId = 10000;
  // The edited member runs through 4 simple joints, each with an end member of its own.
  const dt::reference edited = dt::LineSeg(0, -1000, 4000, -1000, dt::kStyleMain);
  AngleMember(edited, 0, -1000, 4000, ++memberId, lib);
  for (int j = 0; j < kHeldBy; ++j) {
    const double x = 500 + 1000.0 * j;
    const dt::reference end = dt::LineSeg(x, -1000, x, -500, dt::kStyleMain);
    AngleMember(end, x, -1000, x, ++memberId, lib);
  }
  for (int j = 0; j < kHeldBy; ++j) {
    girdex::SimpleUnit unit;
    unit.block.base.id = 1000 + j;
    unit.block.base.attachX = static_cast<float>(500 + 1000.0 * j);
    unit.block.base.attachY = -1000;
    StoreJoint(unit, &unit.block, sizeof unit.block, 2, 1, lib);
  }
  // Butt joints on pairs of members make up the rest of the drawing.
  for (int k = 0; k < kRebuildJoints - kHeldBy; ++k) {
    const double y = k * kPairSpacing;
    const dt::reference a = dt::LineSeg(0, y, 500, y, dt::kStyleMain);
    const dt::reference b = dt::LineSeg(500, y, 1000, y, dt::kStyleMain);
    AngleMember(a, 0, y, 500, ++memberId, lib);
    AngleMember(b, 500, y, 1000, ++memberId, lib);
    girdex::JointUnit unit;
    unit.block.base.id = 1 + k;
    unit.block.base.attachX = 500;
    unit.block.base.attachY = static_cast<float>(y);
    StoreJoint(unit, &unit.block, sizeof unit.block, 3, 2, lib);
  }
  // Members without joints up to 1,000.
  for (int i = 1 + kHeldBy + 2 * (kRebuildJoints - kHeldBy); i < kRebuildMembers; ++i) {
    const double y = -2000 - 100.0 * i;
    AngleMember(dt::LineSeg(0, y, 1000, y, dt::kStyleMain), 0, y, 1000, ++memberId, lib);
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

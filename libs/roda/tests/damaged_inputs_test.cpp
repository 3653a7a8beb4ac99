// Plans whose stored blocks a damage changed, each kind of element edited with OK through the host,
// and plans drawn on a damaged settings file: the edit or the command ends on its fallback or with a
// message of its own, never drawing without end.
#include <gtest/gtest.h>

#include <string>

#include "libkit/testing/damaged_inputs.h"

namespace roda {
namespace {

namespace fs = std::filesystem;
using libkit::testing::Damage;

struct RodaDamage {
  const char* example;  // places the elements and saves the plan
  Damage damage;
};

void PrintTo(const RodaDamage& c, std::ostream* os) { *os << c.example << " " << DamageName(c.damage); }

std::string CaseName(const char* example, Damage damage) {
  std::string name = std::string(example) + "_" + DamageName(damage);
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
}

class RodaDamagedBlockTest : public libkit::testing::DamagedInputTest, public ::testing::WithParamInterface<RodaDamage> {
 protected:
  RodaDamagedBlockTest() : DamagedInputTest("roda-damaged") {}
};

TEST_P(RodaDamagedBlockTest, EachElementEditedWithOkEnds) {
  libkit::testing::EditDamagedBlocks(fs::path(RODA_EXAMPLES) / (std::string(GetParam().example) + ".json"),
                                     "Roda.dtw", GetParam().damage, Out());
}

std::vector<RodaDamage> BlockCases() {
  std::vector<RodaDamage> cases;
  // Walls and columns, windows and doors, stairs, rooms, axes and grids, straight and concentric.
  for (const char* example : {"roda-8-column", "roda-9-window-and-door", "roda-11-stair", "roda-12-room",
                              "roda-3-axis", "roda-4-concentric-axis", "roda-5-grid", "roda-6-concentric-grid"})
    for (Damage d : libkit::testing::kAllDamages) cases.push_back({example, d});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Elements, RodaDamagedBlockTest, ::testing::ValuesIn(BlockCases()),
                         [](const ::testing::TestParamInfo<RodaDamage>& info) {
                           return CaseName(info.param.example, info.param.damage);
                         });

}  // namespace
}  // namespace roda

// The hardware list of a node copied with the host's copy: the copy's joint is a joint of its own,
// standing where it was put on the copied members; a joint whose members cannot be collected where
// it stands makes the list say it holds errors.
#include <gtest/gtest.h>

#include "session_runs.h"

namespace girdex::testing {
namespace {

constexpr const char* kHardwareErrors = "Ведомость метизов содержит ошибки, необходимо провести контроль опоры";
constexpr std::size_t kCountColumn = 4;

struct CopiedNode {
  const char* name;
  int dy;
  const char* bolts;  // in the bolt row
  bool faulty;
};

class CopiedNodeHardware : public GirdexSession, public ::testing::WithParamInterface<CopiedNode> {};

TEST_P(CopiedNodeHardware, CountsBothJointsOrSaysItHoldsErrors) {
  const CopiedNode& c = GetParam();
  nlohmann::json input = nlohmann::json::array();
  if (c.faulty) input.push_back({{"message", "OK"}, {"text", kHardwareErrors}});
  const nlohmann::json commands = {{{"select", {kMacroMiddle, kMacroEnd, kMacroJoint}}}, {{"copy", {0, c.dy}}}, 53};
  const auto run = Run(c.name, commands, input);
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_NE(Open("00-000-ВМ.hsp"), 0);
  const auto rows = ListRows();
  ASSERT_EQ(rows.size(), 4u) << "the bolts, nuts, washers and spring washers of one diameter";
  ASSERT_GT(rows[0].size(), kCountColumn);
  EXPECT_EQ(rows[0][0], "М16х35");
  EXPECT_EQ(rows[0][kCountColumn], c.bolts);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, CopiedNodeHardware,
    ::testing::Values(
        // Clear of the original: both nodes' bolts.
        CopiedNode{"clear", -130, "4", false},
        // The copy's end member runs through the original joint's point: there the original finds
        // two members running through, its members cannot be collected; the copy's bolts are listed.
        CopiedNode{"crossing", -100, "2", true}),
    [](const ::testing::TestParamInfo<CopiedNode>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace girdex::testing

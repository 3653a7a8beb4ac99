// A main view drawn as a section hatches the two cut wall bands, for every branch pipe that has one.

#include <gtest/gtest.h>

#include "branch_pipe_fixture.h"

namespace rizizi {
namespace {

class Sections : public testing::BranchPipeTest {};

TEST_F(Sections, MainViewSectionHatchesBothWallBands) {
  for (unsigned command : {4u, 5u, 6u, 11u, 12u}) {
    RunOnSheet(command, nlohmann::json::array({{{"check", "CutCheckBox"}, {"value", true}}}));
    ASSERT_FALSE(Failed()) << command << ": " << Failure();
    EXPECT_EQ(In<host::HatchData>(ViewNamed("Главный вид")).size(), 2u) << command;
  }
}

TEST_F(Sections, NoWallNoSection) {
  for (unsigned command : {4u, 5u, 6u, 11u, 12u}) {
    RunOnSheet(command, nlohmann::json::array({{{"check", "CutCheckBox"}, {"value", true}},
                                               {{"check", "HiddenLinesCheckBox"}, {"value", false}}}));
    ASSERT_FALSE(Failed()) << command << ": " << Failure();
    EXPECT_TRUE(In<host::HatchData>(ViewNamed("Главный вид")).empty()) << command;
  }
}

}  // namespace
}  // namespace rizizi

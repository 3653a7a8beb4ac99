/*
 * Checks the drawing helpers for schematic ducts and reducers by what they leave in the active
 * document. Each test starts with an empty sheet, calls the helpers with plain coordinates and
 * sizes, and then counts objects by type and line style or looks at one object's coordinates. The
 * last test draws several pieces together and renders the sheet to an image file.
 */
#include "vediruvavor/base/scheme_drawing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "hostapi/api2d.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

class SchemeDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override { host::inspect::Reset(); }

  // Objects of the active document by type and style.
  static std::map<std::pair<int, int>, int> Counts() {
    std::map<std::pair<int, int>, int> counts;
    for (const auto& o : host::inspect::ActiveDocument()->objects) ++counts[{o.type, o.style}];
    return counts;
  }
  static int Total() { return static_cast<int>(host::inspect::ActiveDocument()->objects.size()); }
};

TEST_F(SchemeDrawingTest, ARoundPieceWithoutFlagsHasTwoSidesTwoHalfEllipsesAndItsAxis) {
  vent::DrawDuctViewD({0, 0, 0}, {100, 0, 10}, 40, 45, false, false, dt::kStyleMain);
  const auto counts = Counts();
  EXPECT_EQ(Total(), 5);
  // at() throws for a pair that was not drawn, which gtest reports as a failure. The three counts
  // add up to the total of 5, so no other object is present.
  EXPECT_EQ((counts.at({dt::LINESEG_OBJ, dt::kStyleMain})), 2);
  EXPECT_EQ((counts.at({dt::ELLIPSE_ARC_OBJ, dt::kStyleMain})), 2);
  EXPECT_EQ((counts.at({dt::LINESEG_OBJ, dt::kStyleAxis})), 1);
  // Every local frame was dropped.
  EXPECT_EQ(host::inspect::OpenIn(host::inspect::ActiveDocument()->ref.value()).transforms, 0u);
}

TEST_F(SchemeDrawingTest, CircleAxesOvershootTheCircleByAFiftiethOfTheDiameter) {
  vent::DrawCircleAxes(10, 20, 100);
  const auto& objects = host::inspect::ActiveDocument()->objects;
  // The circle comes first, followed by its two axes; the lookup below relies on this order.
  ASSERT_EQ(objects.size(), 3u);
  const auto* axis = std::get_if<host::SegmentData>(&objects[1].data);
  ASSERT_NE(axis, nullptr);
  // The centre is at 10 and the radius is 50, with 5 more at each end: 10 + 55 = 65 and 10 - 55 =
  // -45. The axis runs from right to left.
  EXPECT_DOUBLE_EQ(axis->a.x, 65);
  EXPECT_DOUBLE_EQ(axis->b.x, -45);
}

TEST_F(SchemeDrawingTest, AReducerWhoseLowerEndIsRoundIsRoundAtBothEnds) {
  // The height 0 after the width 200 marks the lower end as round. The other end is given as 400 x
  // 300, yet it is drawn with arcs as well.
  const dt::reference group = vent::DrawReducerAxon({0, 0, 0}, {0, 200, 100}, 200, 0, 400, 300, false);
  ASSERT_NE(group, 0);
  const auto counts = Counts();
  EXPECT_EQ((counts.at({dt::ELLIPSE_ARC_OBJ, dt::kStyleMain})), 3);
  // The lookup with count() turns a missing pair into 0, so the comparison fails with a number and
  // not with an exception.
  EXPECT_EQ(counts.count({dt::LINESEG_OBJ, dt::kStyleAxis}) ? counts.at({dt::LINESEG_OBJ, dt::kStyleAxis}) : 0, 3);
  // Everything drawn must belong to the returned group, or a caller moving the group would leave
  // lines behind.
  EXPECT_EQ(static_cast<int>(dt::GroupObjects(group).size()), Total());
}

TEST_F(SchemeDrawingTest, DuctsAndReducersRenderAsASheet) {
  vent::DrawDuctAxon({20, 20, 0}, {120, 20, 0}, 40, 30, false);
  vent::DrawDuctAxon({20, 80, 0}, {120, 80, 0}, 40, 0, false);
  vent::DrawReducerAxon({160, 20, 0}, {260, 20, 0}, 60, 40, 30, 20, true);
  vent::DrawReducerAxon({160, 80, 0}, {260, 80, 0}, 60, 0, 30, 0, false);
  vent::DrawDuctViewDH({20, 140, 0}, {120, 180, 0}, 40, 20, 45, true, false, dt::kStyleMain);
  EXPECT_GT(Total(), 30);
  const auto folder = std::filesystem::temp_directory_path() / ("vent-scheme-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string png = (folder / "scheme.png").string();
  std::string error;
  // This check and the next do not stop the test, so the folder is removed even when rendering
  // fails.
  EXPECT_TRUE(host::testing::RenderActiveDocument(png, &error)) << error;
  EXPECT_TRUE(platform::FileExists(png));
  std::filesystem::remove_all(folder);
}

}  // namespace

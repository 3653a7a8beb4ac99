// The host's named selection groups, the whole-view group fill and the point test of a contour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "host/inspect.h"
#include "host/selection_editing.h"
#include "hostapi/api2d.h"
#include "hostapi/point_geometry.h"
#include "hostapi/selection.h"
#include "hostapi/view_params.h"
#include "ui/driver.h"
#include "sheet_fixture.h"

namespace {

// Every test starts with an empty A3 sheet as its active document and collects the driver's trace
// lines.
class SelectionGroupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    // The sink holds a pointer to this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    // A fatal failure in SetUp keeps the test body from running without a sheet.
    ASSERT_NE(NewA3Sheet(), 0);
  }
  void TearDown() override {
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    host::inspect::Reset();
  }
  std::vector<std::string> trace_;
};

TEST_F(SelectionGroupsTest, ASelectionStoredUnderANameIsThatGroupUntilStoredAgain) {
  EXPECT_EQ(dt::StoreSelection("+"), 0);  // nothing selected
  const dt::reference a = dt::LineSeg(0, 0, 10, 0, 1), b = dt::LineSeg(0, 5, 10, 5, 1);
  dt::SelectObject(a, true);
  EXPECT_EQ(dt::SelectionCount(), 1);
  const dt::reference first = dt::StoreSelection("+");
  ASSERT_NE(first, 0);
  EXPECT_EQ(dt::NamedGroup("+"), first);
  EXPECT_EQ(dt::GroupObjects(first), std::vector<dt::reference>{a});
  // Selecting b adds to the selection and does not replace it, so the group stored next holds both
  // a and b.
  dt::SelectObject(b, true);
  const dt::reference second = dt::StoreSelection("+");
  EXPECT_EQ(dt::GroupObjects(second).size(), 2u);
  EXPECT_EQ(dt::NamedGroup("+"), second);
  EXPECT_TRUE(dt::ExistObj(a));  // the earlier group is forgotten, its objects kept
  // Names are compared whole: "+" is no match for "++".
  EXPECT_EQ(dt::NamedGroup("++"), 0);
}

// A name belongs to its document: another document does not find it, a reopened drawing does, and the
// second document opened from the same file finds its own group, not the first's.
TEST_F(SelectionGroupsTest, ANamedGroupIsTheDocumentsAndComesBackWithIt) {
  const dt::reference first = dt::ActiveDocument();
  const dt::reference a = dt::LineSeg(0, 0, 10, 0, 1);
  dt::SelectObject(a, true);
  ASSERT_NE(dt::StoreSelection("ЩО-1 (1)"), 0);
  const std::string file = ::testing::TempDir() + "named-groups-" + std::to_string(::getpid()) + ".hdw";
  ASSERT_TRUE(dt::SaveDocument(first, file));
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  // The new fragment becomes the active document, and a name is looked up in the active document
  // only, so the sheet's group is not found.
  ASSERT_NE(dt::CreateDocument(r), 0);
  EXPECT_EQ(dt::NamedGroup("ЩО-1 (1)"), 0);
  const dt::reference reopened = dt::OpenDocument(file, false);
  // Opening the file twice gives two documents, and the later one is active, so the lookup below
  // finds its group and not that of the first.
  const dt::reference again = dt::OpenDocument(file, false);
  ASSERT_TRUE(reopened && again);
  const dt::reference found = dt::NamedGroup("ЩО-1 (1)");
  ASSERT_NE(found, 0);
  ASSERT_EQ(dt::GroupObjects(found).size(), 1u);
  // The reopened object has a reference of its own, so it is compared with the original by type.
  EXPECT_EQ(dt::ObjectType(dt::GroupObjects(found)[0]), dt::ObjectType(a));
  ASSERT_TRUE(dt::SetActiveDocument(reopened));
  const dt::reference own = dt::NamedGroup("ЩО-1 (1)");
  EXPECT_NE(own, 0);
  EXPECT_NE(own, found);
  std::remove(file.c_str());
}

TEST_F(SelectionGroupsTest, ACrossingFillTakesWhatTheWindowMeets) {
  const dt::reference a = dt::LineSeg(0, 0, 10, 0, 1), b = dt::Circle(50, 50, 5, 1);
  // Opening a group and closing it at once gives an empty one to fill; anything drawn between the
  // two calls would become a member.
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  // The window covers x 5 to 6 and y -1 to 1. It cuts the line at y 0 though neither end lies
  // inside, and it is far from the circle, which begins at x 45.
  ASSERT_TRUE(dt::FillGroup(group, dt::kFillCrossing, 0, 5, -1, 6, 1));
  EXPECT_EQ(dt::GroupObjects(group), std::vector<dt::reference>{a});
  const dt::reference all = dt::NewGroup(0);
  dt::EndGroup();
  // The bounds are finite, but the square of such a width is past the range of a double, so the
  // test for meeting the window must cope with extreme values.
  ASSERT_TRUE(dt::FillGroup(all, dt::kFillCrossing, 0, -1e300, -1e300, 1e300, 1e300));
  EXPECT_EQ(dt::GroupObjects(all).size(), 2u);
  (void)b;
}

TEST_F(SelectionGroupsTest, AWholeViewFillTakesEveryObjectAndAMemberCanLeave) {
  const dt::reference a = dt::LineSeg(0, 0, 10, 0, 1), b = dt::Circle(50, 50, 5, 1);
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  // 4 is not accepted as a way of filling, and the call answers false.
  EXPECT_FALSE(dt::FillGroup(group, 4, 0, 0, 0, 1, 1));
  // The tiny window has no effect in this mode: the circle round (50, 50) is taken as well.
  ASSERT_TRUE(dt::FillGroup(group, dt::kFillWholeView, 0, 0, 0, 0.0001, 0.0001));
  const auto members = dt::GroupObjects(group);
  EXPECT_NE(std::find(members.begin(), members.end(), a), members.end());
  EXPECT_NE(std::find(members.begin(), members.end(), b), members.end());
  EXPECT_TRUE(dt::RemoveObjGroup(group, a));
  // Only a present member can be removed, so the second call answers false.
  EXPECT_FALSE(dt::RemoveObjGroup(group, a));
  EXPECT_TRUE(dt::ExistObj(a));
}

TEST_F(SelectionGroupsTest, AWindowFillTakesWhatLiesWhollyInsideTheWindowOfTheCurrentView) {
  const dt::reference inside = dt::LineSeg(1, 1, 9, 9, 1), across = dt::LineSeg(5, 5, 15, 5, 1);
  const dt::reference circle = dt::Circle(5, 5, 2, 1);
  // The new view becomes current and receives the next line; view 0 has to be made current again
  // before the fill.
  dt::CreateViewNumbered(3, "other");
  dt::LineSeg(2, 2, 3, 3, 1);  // inside the window but in another view
  dt::MakeViewCurrent(dt::ViewByNumber(0));
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  // The corners (10, 10) and (0, 0) mean the same window as (0, 0) and (10, 10). The circle spans
  // 3 to 7 and fits, while the second line runs on to x 15 and is left out.
  ASSERT_TRUE(dt::FillGroup(group, dt::kFillInside, 0, 10, 10, 0, 0));  // corners in any order
  EXPECT_EQ(dt::GroupObjects(group), (std::vector<dt::reference>{inside, circle}));
  EXPECT_TRUE(dt::ExistObj(across));
  // Group 0 is the document's selection.
  dt::ClearSelection();
  ASSERT_TRUE(dt::FillGroup(0, dt::kFillInside, 0, 0, 0, 10, 10));
  EXPECT_EQ(dt::SelectedObjects(), (std::vector<dt::reference>{inside, circle}));
}

TEST_F(SelectionGroupsTest, AWholeViewFillTakesTheViewsInStatesZeroAndOne) {
  const dt::reference a = dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference v1 = dt::CreateViewNumbered(1, "underlay");
  const dt::reference b = dt::LineSeg(0, 0, 5, 0, 1);
  const dt::reference v2 = dt::CreateViewNumbered(2, "other");
  const dt::reference c = dt::LineSeg(0, 0, 5, 5, 1);
  // View 0 gets state 0, view 1 state 1 and view 2 state 2, with one line drawn in each, so the
  // missing line shows which state is passed over.
  for (const auto& [view, state] : {std::pair{dt::ViewByNumber(0), 0}, {v1, 1}, {v2, 2}}) {
    // The parameters are read first so that writing them back changes the state alone.
    dt::ViewStateParam p{};
    ASSERT_TRUE(dt::GetViewStateParam(view, p));
    p.state = static_cast<std::int16_t>(state);
    ASSERT_TRUE(dt::SetViewStateParam(view, p));
  }
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  ASSERT_TRUE(dt::FillGroup(group, dt::kFillWholeView, 0, 0, 0, 0.0001, 0.0001));
  EXPECT_EQ(dt::GroupObjects(group), (std::vector<dt::reference>{a, b}));
  EXPECT_TRUE(dt::ExistObj(c));
}

TEST_F(SelectionGroupsTest, PointInContourOfSegmentsArcsAndCircles) {
  // The four sides are drawn while the group is open, which makes them its members and so the
  // contour.
  const dt::reference square = dt::NewGroup(1);
  dt::LineSeg(0, 0, 10, 0, 1);
  dt::LineSeg(10, 0, 10, 10, 1);
  dt::LineSeg(10, 10, 0, 10, 1);
  dt::LineSeg(0, 10, 0, 0, 1);
  dt::EndGroup();
  EXPECT_EQ(dt::PointInContour(square, 5, 5), dt::kPointInside);
  EXPECT_EQ(dt::PointInContour(square, 10, 5), dt::kPointOnContour);
  EXPECT_EQ(dt::PointInContour(square, 15, 5), dt::kPointOutside);
  const dt::reference round = dt::NewGroup(1);
  dt::Circle(0, 0, 10, 1);
  dt::EndGroup();
  EXPECT_EQ(dt::PointInContour(round, 0, 9), dt::kPointInside);
  // The point lies within the square round the circle but outside the circle itself: 64 + 64 is
  // 128, more than the squared radius of 100.
  EXPECT_EQ(dt::PointInContour(round, 8, 8), dt::kPointOutside);
  EXPECT_EQ(dt::PointInContour(0, 0, 0), dt::kPointOutside);
}

TEST_F(SelectionGroupsTest, MovingPlainObjectsMovesThemAndCallsNoLibrary) {
  const dt::reference a = dt::LineSeg(0, 0, 10, 0, 1);
  dt::SelectObject(a, true);
  EXPECT_EQ(host::MoveSelection(5, 2), 0);
  dt::LineSegParam p{};
  dt::GetObjParam(a, &p, sizeof p, 0);
  // The line from (0, 0) to (10, 0) moved by (5, 2) starts at x 5 and ends at y 2, so one check
  // falls on each end.
  EXPECT_EQ(p.x1, 5);
  EXPECT_EQ(p.y2, 2);
  ASSERT_FALSE(trace_.empty());
  // The move is the last line of the trace, so nothing was logged after it.
  EXPECT_EQ(trace_.back(), "move: 1 objects by (5, 2)");
  EXPECT_FALSE(host::SelectLibraryMacros({1}));  // the document holds no library macro
}

}  // namespace

// The row engine against the reference host: where bars land, how many a row's group holds, and the
// specification data of drawn and copied bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "zavizadu/drawing/bar_primitives.h"
#include "zavizadu/drawing/bar_rows.h"
#include "host/inspect.h"
#include "appbase/host/obj_walkers.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class BarRowsTest : public testing::ZavizaduDrawingTest {
 protected:
  // The row runs along x for the given length, and the 300 between start and end in y becomes the
  // length of each bar.
  BarRowSpec Row(double length, int step, int diameter) const {
    BarRowSpec row;
    row.document = document_;
    row.mark = "А-III";
    row.diameter = diameter;
    row.step = step;
    row.minStepFraction = 0.1;
    row.start = {0, 0};
    row.end = {length, 300};
    return row;
  }
  // Counts the macros in a group by walking it; returning true from the walker keeps the walk
  // going. A zero reference gives 0 without a walk, so tests can pass on a layout that made no
  // group.
  int Members(dt::reference group) const {
    struct Counter : appbase::CObjWalker {
      bool OnObject(const appbase::DocumentDriver&, dt::reference) override { return ++n, true; }
      int n = 0;
    } counter;
    if (group != 0) counter.WalkGroup(document_, group, appbase::kMacroObject);
    return counter.n;
  }
  // The x of every placed top-level bar macro, sorted.
  std::vector<double> BarXs() const {
    std::vector<double> xs;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      if (m && !o.owner) xs.push_back(m->placement.x);
    }
    // Sorting makes the result independent of the order in which the bars were laid, so rows built
    // from either end compare equal.
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  int SpecObjects() const {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::SpcObjectData>(o.data);
    return n;
  }
};

TEST_F(BarRowsTest, WholeStepsLayEveryPositionWhicheverRunHoldsThem) {
  for (const bool fromStart : {true, false}) {
    // Each pass needs its own sheet because BarXs reads the whole active document; document_ is
    // fetched again so that Row uses the new one.
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    document_ = appbase::GetDocument2D();
    CBarRows rows;
    BarRowSpec row = Row(1000, 200, 10);
    row.startSideA = fromStart;
    row.startSideB = !fromStart;
    const dt::reference group = rows.LayoutBarRow(row);
    // 1000 / 200 gives five whole steps and therefore six positions, whichever end the steps start
    // from.
    EXPECT_EQ(rows.count, 6) << fromStart;
    EXPECT_EQ(rows.barLength, 300);
    EXPECT_EQ(Members(group), 6);
    EXPECT_EQ(BarXs(), (std::vector<double>{0, 200, 400, 600, 800, 1000})) << fromStart;
  }
}

TEST_F(BarRowsTest, ShortRowsAndStepsBelowOne) {
  CBarRows rows;
  // A row of 5 is shorter than half the diameter of 12, so it has no room for a step and its two
  // positions depend on the start and end flags.
  BarRowSpec row = Row(5, 200, 12);
  row.drawEndBar = false;
  EXPECT_NE(rows.LayoutBarRow(row), 0);
  EXPECT_EQ(rows.count, 1) << "the second position of the run only with the end bar";
  row.drawEndBar = true;
  rows.LayoutBarRow(row);
  // The count starts afresh with each layout: 2 here, not 3 after the single bar of the call
  // before.
  EXPECT_EQ(rows.count, 2);

  // All positions skipped: no group, no placeholders.
  rows.specMode = 1;
  // Marks are on and a target of 12 is set, yet with both end bars off there is no drawn bar to
  // fill up from, so the result is 0.
  row.drawStartBar = row.drawEndBar = false;
  row.specFlag = true;
  row.targetCount = 12;
  EXPECT_EQ(rows.LayoutBarRow(row), 0);

  // A step read as 0 or negative lays no row and counts nothing.
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  for (int step : {0, -5}) {
    BarRowSpec bad = Row(12000, step, 12);
    EXPECT_EQ(rows.LayoutBarRow(bad), 0);
    EXPECT_EQ(rows.count, 0);
  }
  // The object total is compared as well, because a zero result alone would not show objects left
  // behind by a rejected row.
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
}

TEST_F(BarRowsTest, SimplifiedRowsGetPlaceholdersOnlyWithMarks) {
  for (const int marks : {1, 0}) {
    CBarRows rows;
    rows.specMode = marks;
    BarRowSpec row = Row(1000, 200, 10);
    row.firstLastOnly = true;
    row.specFlag = true;
    row.targetCount = 12;
    const dt::reference group = rows.LayoutBarRow(row);
    // The first and last bars are drawn; with marks on, ten placeholders bring the group up to the
    // target of 12, and without marks it stays at 2. Both passes share a sheet, which is fine as
    // only the group is counted.
    EXPECT_EQ(Members(group), marks ? 12 : 2) << marks;
    EXPECT_EQ(rows.count, marks ? 12 : 2) << marks;
    rows.ReleaseMarkedBars(document_);
  }
  // Counting alone draws nothing.
  CBarRows counting;
  BarRowSpec row = Row(1000, 200, 10);
  row.draw = false;
  row.doubleTarget = true;
  // With drawing off the result is 0 while the count is still the six positions of 1000 / 200;
  // doubleTarget does not double it.
  EXPECT_EQ(counting.LayoutBarRow(row), 0);
  EXPECT_EQ(counting.count, 6);
}

TEST_F(BarRowsTest, EveryBarCarriesItsSpecificationDataHoweverItIsCopied) {
  for (const bool buffer : {true, false}) {
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    document_ = appbase::GetDocument2D();
    // The constructor flag selects how bars are copied, and both ways must give the same group,
    // specification objects and list.
    CBarRows rows(buffer);
    rows.specMode = 1;
    BarRowSpec row = Row(1000, 200, 10);
    row.startSideA = true;
    const dt::reference group = rows.LayoutBarRow(row);
    EXPECT_EQ(Members(group), 6) << buffer;
    EXPECT_EQ(SpecObjects(), 6) << buffer;
    // Six equal bars make a single entry in the elevation list, although each bar has its own
    // specification object.
    ASSERT_EQ(rows.elevation.Items().size(), 1u);
    EXPECT_EQ(rows.elevation.Items()[0].length, 300);
    rows.ReleaseMarkedBars(document_);
    // BarXs sees every top-level macro, so exactly six after the release means that no marked copy
    // is left beside the placed bars.
    EXPECT_EQ(BarXs().size(), 6u) << "the marked copies go with their list";
  }
}

TEST_F(BarRowsTest, SectionRowsOfNoDiameterUseRadiusTenAndShiftTheEnds) {
  CBarRows rows;
  SectionRowSpec row;
  row.document = document_;
  row.mark = "А-III";
  row.diameter = 0;
  row.step = 200;
  row.minStepFraction = 0.1;
  row.start = {0, 0};
  row.end = {1000, 500};
  row.startShift = 1;
  row.endShift = 1;
  row.bothEdges = true;
  row.startSideA = true;
  row.barLength = 3000;
  const dt::reference result = rows.LayoutSectionRows(row);
  ASSERT_NE(result, 0);
  // The shifts of one radius of 10 at both ends leave 980 of the 1000: four steps of 200 and a
  // rest of 180, hence six positions on an edge and 12 on both.
  EXPECT_EQ(rows.count, 12);
  std::vector<double> radii;
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (const auto* c = std::get_if<host::CircleData>(&o.data)) radii.push_back(c->r);
  // Without this check the loop over the radii would pass with no circle drawn.
  ASSERT_FALSE(radii.empty());
  for (double r : radii) EXPECT_DOUBLE_EQ(r, 10.0);
  const std::vector<double> xs = BarXs();
  ASSERT_EQ(xs.size(), 12u);
  EXPECT_DOUBLE_EQ(xs.front(), 10.0);  // shifted inwards by one radius
  EXPECT_DOUBLE_EQ(xs.back(), 990.0);
}

TEST(BarPrimitives, SpecificationKindsByStyle) {
  // Any style other than the thick one adds 3 to the kind, and the first argument adds 2: 1 and 4
  // without it, 3 and 6 with it.
  EXPECT_EQ(BarSpecKind(false, kThickBarStyle), 1);
  EXPECT_EQ(BarSpecKind(false, 1), 4);
  EXPECT_EQ(BarSpecKind(true, kThickBarStyle), 3);
  EXPECT_EQ(BarSpecKind(true, 1), 6);
  // A diameter of zero falls back to a radius of 10; otherwise the radius is half the diameter, 12
  // giving 6.
  EXPECT_DOUBLE_EQ(BarRadius(0), 10.0);
  EXPECT_DOUBLE_EQ(BarRadius(12), 6.0);
}

}  // namespace
}  // namespace zavizadu

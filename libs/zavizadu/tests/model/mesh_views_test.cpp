/*
 * Draws mesh plans and a mesh section into the host's active document and checks the result, both
 * from the macros and circles found there and from the counts and lengths written back into the
 * mesh parameters. The fixture supplies one mesh, two bar directions at step 200 with outlets of
 * 25 under a cover of 20, so expected coordinates can be worked out by hand. The plan reference
 * starts at 0 and receives the drawn group; while that group exists, a further call returns it
 * without drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "zavizadu/drawing/mesh_views.h"
#include "host/inspect.h"
#include "appbase/host/obj_walkers.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class MeshViewsTest : public testing::ZavizaduDrawingTest {
 protected:
  void SetUp() override {
    ZavizaduDrawingTest::SetUp();
    mesh_.arm1.strClass = mesh_.arm2.strClass = "А-III";
    mesh_.arm1.nDiameter = 10;
    mesh_.arm2.nDiameter = 8;
    mesh_.arm1.nStep = mesh_.arm2.nStep = 200;
    mesh_.arm1.nOutPut = mesh_.arm2.nOutPut = 25;
    in_.length = 3000;
    in_.width = 1200;
    in_.cover = 20;
    in_.minShare = 0.03;
  }
  // Placements of the bars of one direction: angle 0 lie along x.
  std::vector<double> Placed(bool alongX, bool wantX) const {
    std::vector<double> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      // Macros owned by another object are left out, so a nested macro adds no placement of its
      // own.
      if (!m || o.owner) continue;
      if ((m->angle < 1) != alongX) continue;
      out.push_back(wantX ? m->placement.x : m->placement.y);
    }
    // Sorted, so front() is the lowest coordinate and back() the highest, whatever the drawing
    // order.
    std::sort(out.begin(), out.end());
    return out;
  }
  CGridParam mesh_;
  MeshPlanInput in_;
};

TEST_F(MeshViewsTest, PlanRowsRunInsideTheCoverAndOutletsFromTheFarEdges) {
  CBarRows rows;
  dt::reference plan = 0;
  ASSERT_NE(DrawMeshPlan(document_, rows, plan, in_, mesh_), 0);
  // The outermost bars sit at cover plus outlet, 20 + 25 = 45 from each edge. That leaves 1110 of
  // the 1200: 5 steps of 200 and a rest of 110.
  const std::vector<double> ys = Placed(true, false);
  ASSERT_FALSE(ys.empty());
  EXPECT_DOUBLE_EQ(ys.back(), 1155);  // laid from the top edge down
  EXPECT_DOUBLE_EQ(ys.front(), 45);   // the rest interval of 110 at the bottom
  const std::vector<double> xs = Placed(false, true);
  EXPECT_DOUBLE_EQ(xs.back(), 2955);
  EXPECT_DOUBLE_EQ(xs.front(), 45);
  EXPECT_EQ(mesh_.arm1.nCount, static_cast<int>(ys.size()));
  // The side less the cover at both ends: 3000 - 2 x 20 = 2960, and 1200 - 2 x 20 = 1160 for the
  // other direction.
  EXPECT_DOUBLE_EQ(mesh_.arm1.dLength, 2960);
  EXPECT_EQ(mesh_.arm2.nCount, static_cast<int>(xs.size()));
  EXPECT_DOUBLE_EQ(mesh_.arm2.dLength, 1160);

  // A plan that still exists is returned as it is.
  mesh_.arm1.nCount = -7;
  EXPECT_EQ(DrawMeshPlan(document_, rows, plan, in_, mesh_), plan);
  EXPECT_EQ(mesh_.arm1.nCount, -7);
}

TEST_F(MeshViewsTest, SimplifiedPlansKeepTheFullCounts) {
  CBarRows full;
  dt::reference plan = 0;
  DrawMeshPlan(document_, full, plan, in_, mesh_);
  // Copied now, because the second plan writes its counts into the same mesh_.
  const int count1 = mesh_.arm1.nCount, count2 = mesh_.arm2.nCount;
  NewSheet();
  ASSERT_TRUE(appbase::AttachActiveDocument());
  document_ = appbase::GetDocument2D();
  CBarRows simplified;
  simplified.specMode = 1;
  in_.simplified = in_.createSpec = true;
  dt::reference simplePlan = 0;
  DrawMeshPlan(document_, simplified, simplePlan, in_, mesh_);
  EXPECT_EQ(mesh_.arm1.nCount, count1);
  EXPECT_EQ(mesh_.arm2.nCount, count2);
  struct Counter : appbase::CObjWalker {
    bool OnObject(const appbase::DocumentDriver&, dt::reference) override { return ++n, true; }
    int n = 0;
  } members;
  members.WalkGroup(document_, simplePlan, appbase::kMacroObject);
  EXPECT_EQ(members.n, count1 + count2) << "the drawn bars and a placeholder for each of the others";
  simplified.ReleaseMarkedBars(document_);
}

TEST_F(MeshViewsTest, SectionLaysOneLineBarAndARowOfSections) {
  CBarRows rows;
  MeshSectionInput in;
  in.horizontal = 3000;
  in.vertical = 200;
  in.depth = 1200;
  in.cover = 20;
  in.secondCover = 30;
  in.minShare = 0.03;
  in.fromLeft = true;
  const dt::reference group = DrawMeshSection(document_, rows, in, mesh_);
  ASSERT_NE(group, 0);
  int circles = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) circles += std::holds_alternative<host::CircleData>(o.data);
  // 2910 at step 200 from the left: 14 steps and a rest of 110, so 16 sections (one outline circle each).
  EXPECT_EQ(circles, 16);
  const std::vector<double> xs = Placed(true, true);
  // The 16 sections and the line bar are all macros with an angle below 1, hence 17.
  ASSERT_EQ(xs.size(), 17u);
  EXPECT_DOUBLE_EQ(xs.front(), 20);  // the line bar at the cover
  EXPECT_DOUBLE_EQ(xs[1], 45);
  EXPECT_DOUBLE_EQ(xs.back(), 2955);
}

}  // namespace
}  // namespace zavizadu

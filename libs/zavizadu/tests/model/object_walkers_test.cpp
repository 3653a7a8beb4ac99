/*
 * Builds a group by hand from four points, a tiny circle and a bar-sized circle, then checks how
 * the box of that group is found. While the points are there they alone decide the box; once they
 * are collected and removed, the box comes from what the group still holds.
 */
#include <gtest/gtest.h>

#include "zavizadu/drawing/object_walkers.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class ObjectWalkersTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
    document_ = appbase::GetDocument2D();
  }
  appbase::DocumentDriver document_;
};

TEST_F(ObjectWalkersTest, TheMarkerPointsGiveTheBoxAndTheExtentCirclesGo) {
  document_->BeginGroup(0);
  const dt::reference group = document_->EndGroup();
  ASSERT_NE(group, 0);
  for (const auto& [x, y] : {std::pair{10.0, 20.0}, {110.0, 20.0}, {110.0, 70.0}, {10.0, 70.0}})
    document_->AddToGroup(group, document_->DrawPoint(x, y, 0));
  // At (500, 500) this circle would stretch the box far past the points if it counted. Its radius
  // of 0.001 sets it apart from the bar of radius 6, which must survive.
  const dt::reference marker = document_->DrawCircle(500, 500, 0.001, 1);
  const dt::reference bar = document_->DrawCircle(60, 40, 6, 1);
  document_->AddToGroup(group, marker);
  document_->AddToGroup(group, bar);

  double x0, y0, x1, y1, w, h;
  GetObjectBox(document_, group, false, x0, y0, x1, y1, w, h, false);
  EXPECT_DOUBLE_EQ(x0, 10);
  EXPECT_DOUBLE_EQ(y0, 20);
  EXPECT_DOUBLE_EQ(x1, 110);
  EXPECT_DOUBLE_EQ(y1, 70);
  EXPECT_DOUBLE_EQ(w, 100);
  EXPECT_DOUBLE_EQ(h, 50);
  EXPECT_FALSE(document_->Exists(marker));
  EXPECT_TRUE(document_->Exists(bar));

  // Fewer than four points: the host's box of the group.
  CBarPointWalker walker;
  // Passing true removes the points as they are collected, so the second walk finds none.
  EXPECT_TRUE(walker.Collect(document_, group, true));
  EXPECT_FALSE(walker.Collect(document_, group, false)) << "the points went with the first walk";
  GetObjectBox(document_, group, false, x0, y0, x1, y1, w, h, false);
  // Only the bar is left in the group, so the width is its diameter, 2 x 6 = 12.
  EXPECT_NEAR(w, 12, 1e-6);
}

}  // namespace
}  // namespace zavizadu

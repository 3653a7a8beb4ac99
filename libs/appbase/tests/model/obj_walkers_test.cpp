#include "appbase/host/obj_walkers.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "host/inspect.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace appbase {
namespace {

// Deletes every object it is handed.
class Deleter final : public CObjWalker {
 public:
  bool OnObject(const DocumentDriver& document, dt::reference object) override {
    ++visits;
    document->DeleteObject(object);
    return true;
  }
  int visits = 0;
};

class WalkersTest : public testing::AppbaseTest {
 protected:
  void SetUp() override {
    AppbaseTest::SetUp();
    NewSheet();
    ASSERT_TRUE(AttachActiveDocument());
    for (int i = 0; i < 3; ++i) segments_.push_back(dt::LineSeg(i * 10, 0, i * 10 + 5, 0, 1));
    dt::Macro(0);
    dt::Circle(50, 50, 5, 1);
    macro_ = dt::EndObj();
  }
  std::vector<dt::reference> segments_;
  dt::reference macro_ = 0;
};

TEST_F(WalkersTest, CollectModeVisitsEveryObjectAnEditingWalkDeletes) {
  Deleter walker;
  ASSERT_TRUE(walker.Walk(GetDocument2D(), 0, kAnyObject));
  EXPECT_TRUE(walker.Collecting());
  EXPECT_GE(walker.visits, 4);
  for (const dt::reference s : segments_) EXPECT_FALSE(dt::ExistObj(s));
  EXPECT_FALSE(dt::ExistObj(macro_));
}

TEST_F(WalkersTest, FindersStopAtTheirObject) {
  EXPECT_EQ(FindFirstMacro(GetDocument2D(), 0), macro_);
  EXPECT_TRUE(GroupContains(GetDocument2D(), segments_[1], 0, kAnyObject));
  EXPECT_FALSE(GroupContains(GetDocument2D(), 999999, 0, kAnyObject));
  const dt::reference all = CollectToNewGroup(GetDocument2D());
  ASSERT_NE(all, 0);
  EXPECT_TRUE(GroupContains(GetDocument2D(), segments_[2], all, kAnyObject));
  CFilterWalker near;
  EXPECT_EQ(near.FindInRect(GetDocument2D(), 12, 0, 1, kAnyObject, false), segments_[1]);
  EXPECT_EQ(near.FindInRect(GetDocument2D(), 200, 200, 1, kAnyObject, false), 0);

  dt::reference onlySegments = 0;
  ASSERT_TRUE(GetDocument2D()->BeginGroup(0));
  onlySegments = GetDocument2D()->EndGroup();
  GetDocument2D()->AddToGroup(onlySegments, segments_[0]);
  EXPECT_EQ(FindFirstMacro(GetDocument2D(), onlySegments), 0);
}

}  // namespace
}  // namespace appbase

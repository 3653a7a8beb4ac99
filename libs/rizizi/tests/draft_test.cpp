/*
 * Draws a cut cylinder into a fragment and checks what it leaves there, how unbuildable parameters
 * are reported, and that a stored record can be read back. Draw fills the pipe's view handles and
 * Erase is called on the same object afterwards. The record test needs no document.
 */
#include <gtest/gtest.h>

#include "rizizi/cylinder/cut_cyl.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "test_support.h"

namespace rizizi {
namespace {

class DraftInFragment : public testing::FragmentTest {};

// In a fragment each view becomes one object made from a group, at scale 1; no title block or note.
TEST_F(DraftInFragment, ViewsBecomeObjectsAndEraseClearsTheFragment) {
  CCutCyl pipe;
  ASSERT_TRUE(pipe.Draw());
  const host::Document& doc = *host::inspect::ActiveDocument();
  for (int v : {kMainView, kTopView, kDevelopmentView}) {
    ASSERT_NE(pipe.views[v], 0) << v;
    EXPECT_TRUE(dt::ExistObj(pipe.views[v]));
  }
  EXPECT_EQ(pipe.views[kLeftView], 0);
  int parts = 0;
  for (const auto& o : doc.objects) parts += o.owner.value() == pipe.views[kDevelopmentView] ? 1 : 0;
  EXPECT_GT(parts, 5);
  EXPECT_FALSE(doc.technicalDemand);
  EXPECT_TRUE(doc.stamp.empty());
  pipe.Erase(false);
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
}

TEST_F(DraftInFragment, UnbuildableParametersAreReportedAfterTheViews) {
  CCutCyl pipe;
  // The default D of 1220 gives a radius of 610.
  pipe.p.S = 700;  // a wall thicker than the radius
  std::vector<std::string> trace;
  ui::TheDriver().SetTraceSink([&](const std::string& line) { trace.push_back(line); });
  ui::TheDriver().Load(nlohmann::json::array({{{"message", "OK"}, {"text", "Построение с заданными параметрами невозможно"}}}));
  pipe.Draw();
  ui::TheDriver().SetTraceSink(nullptr);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(pipe.views[kMainView], 0);
  EXPECT_EQ(pipe.buildable, 0);
}

TEST(DraftRecord, StoredRecordIsTheBlockTheFlagAndEightyOneOwnBytes) {
  CCutCyl pipe;
  pipe.p.D = 777;
  pipe.buildable = 1;
  const auto bytes = pipe.StoredRecord();
  ASSERT_EQ(bytes.size(), 1943u);
  // Bytes 0 to 1860 are the common block; after this flag the own fields start at 1862.
  EXPECT_EQ(bytes[1861], 1);
  float D = 0;
  std::memcpy(&D, &bytes[1862 + 4], 4);
  EXPECT_FLOAT_EQ(D, 777);
  CCutCyl other;
  EXPECT_TRUE(other.TakeStoredRecord(bytes));
  const float otherD = other.p.D;
  EXPECT_FLOAT_EQ(otherD, 777);
  // The length must match exactly: one byte short is refused.
  EXPECT_FALSE(other.TakeStoredRecord(std::span(bytes).first(1942)));
}

}  // namespace
}  // namespace rizizi

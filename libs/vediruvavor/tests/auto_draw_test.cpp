#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "vediruvavor/elements/const_rect.h"
#include "fitting_fixture.h"
#include "vediruvavor/routing/auto_draw.h"

namespace {

// The routing on the shipped catalogue's bends and tees, on a 200 x 100 duct from (0, 0) to (1000, 0).
class AutoDrawTest : public FittingFixture {
 protected:
  void SetUp() override {
    FittingFixture::SetUp();
    const auto shipped = std::filesystem::path(__FILE__).parent_path() / ".." / "data" / "DBase";
    for (const char* ext : {".l02", ".l03"})
      std::filesystem::copy_file(shipped / (std::string("Sample") + ext), folder_ / "db" / (std::string("T") + ext));
    duct_ = Duct();
  }
  static dt::reference Duct() {
    vent::CConstRect duct;
    vent::CElemData d = vent::EmptyElemData();
    d.conn1.width = d.conn2.width = 200;
    d.conn1.height = d.conn2.height = 100;
    d.length = 1000, d.anchor = 1;
    d.materialIndex = 3, d.density = 7.85f, d.thickness = 0.7f;
    return duct.DrawFromRecord(d);
  }
  // A second sheet in place of the first, with the same duct.
  void NewSheetWithDuct() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
    duct_ = Duct();
  }
  // Two picks as the host reports them, then the pair routed.
  int Route(double x1, double y1, double x2, double y2) {
    routing_.pickCount = 0;  // a new pair, as the pick loop starts it
    routing_.firstCall = 1;
    routing_.OnPickStep(dt::kCommandPick, &x1, &y1, 0);
    routing_.OnPickStep(dt::kCommandPick, &x2, &y2, 0);
    return routing_.Route();
  }
  vent::CAutoDraw routing_;
  dt::reference duct_ = 0;
};

TEST_F(AutoDrawTest, OneDuctPickedTwiceIsCutAtTheSecondPicksFoot) {
  EXPECT_EQ(Route(200, 0, 600, 30), 1);
  const auto ducts = PlacedOf(1);
  ASSERT_EQ(ducts.size(), 1u);
  EXPECT_NEAR(ducts[0].length, 600, 1e-6);  // the part with the first pick stays
  EXPECT_NEAR(std::min(ducts[0].conn1.x, ducts[0].conn2.x), 0, 1e-6);
  EXPECT_TRUE(PlacedOf(2).empty());
  EXPECT_TRUE(PlacedOf(3).empty());
}

TEST_F(AutoDrawTest, ATargetBeyondTheEndGivesABendThere) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "picks reversed" : "duct first");
    if (reversed) NewSheetWithDuct();
    EXPECT_EQ(reversed ? Route(1500, 400, 200, 0) : Route(200, 0, 1500, 400), 2);
    const auto bends = PlacedOf(2);
    ASSERT_EQ(bends.size(), 1u);
    const double tangent = 100 + bends[0].dimension2;
    auto ducts = PlacedOf(1);
    ASSERT_EQ(ducts.size(), 2u);
    std::sort(ducts.begin(), ducts.end(), [](const auto& a, const auto& b) { return a.length > b.length; });
    EXPECT_NEAR(ducts[0].length, 1500 - tangent, 1e-6);  // lengthened up to the bend
    EXPECT_NEAR(ducts[1].length, 400 - tangent, 1e-6);   // the branch on to the target
    EXPECT_TRUE(PlacedOf(3).empty());
    // The bend is of the duct's sheet and weighs what its geometry gives; turned back from the duct
    // at 180 it stores 0, not 360.
    EXPECT_EQ(bends[0].materialIndex, 3);
    EXPECT_EQ(bends[0].density, 7.85f);
    EXPECT_EQ(bends[0].thickness, 0.7f);
    EXPECT_GT(bends[0].massPerMetre, 0);
    const vent::CElemMacro stored = StoredMacro(ObjectsOf(2).at(0));
    EXPECT_EQ(stored.thickness, 0.7f);
    EXPECT_EQ(stored.massPerMetre, bends[0].massPerMetre);
    EXPECT_EQ(stored.angle, 0.0f);
  }
}

TEST_F(AutoDrawTest, ATargetOnTheDuctsSideGivesATee) {
  EXPECT_EQ(Route(200, 0, 500, 600), 2);
  const auto tees = PlacedOf(3);
  ASSERT_EQ(tees.size(), 1u);
  EXPECT_EQ(tees[0].thickness, 0.7f);
  EXPECT_GT(tees[0].massPerMetre, 0);
  EXPECT_TRUE(PlacedOf(2).empty());
}

TEST_F(AutoDrawTest, TwoPicksOnEmptySpaceChangeNothing) {
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  EXPECT_EQ(Route(5000, 5000, 6000, 6000), -1);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
}

TEST(AutoDrawGeometry, LeftOfADirectionOrOnItsLine) {
  EXPECT_TRUE(vent::CAutoDraw::IsLeftOf({0, 0}, {10, 0}, {20, 5}, 90));
  EXPECT_TRUE(vent::CAutoDraw::IsLeftOf({0, 0}, {10, 0}, {20, 0}, 90));
  EXPECT_FALSE(vent::CAutoDraw::IsLeftOf({0, 0}, {10, 0}, {20, -20}, 90));
}

}  // namespace

#include "manway/axis/hinge_axis.h"

#include "manway/part/part_factory.h"
#include "manway/part/thing.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using HingeAxisTest = ManwayTest;

// Without Boltset the washers' places stay empty; the rest of the axis is built, sized and drawn.
TEST_F(HingeAxisTest, TheAxisIsBuiltInOrderAndSizedByTheBore) {
  auto made = CreatePart(1009, nullptr, 15, 0, 0);
  ASSERT_NE(made, nullptr);
  auto& axis = static_cast<TAxisAssm&>(*made);
  ASSERT_NE(axis.Child(0), nullptr);
  EXPECT_EQ(axis.Child(0)->Common().command, 1011);
  EXPECT_EQ(axis.Child(1), nullptr) << "no Boltset washer";
  EXPECT_EQ(axis.Child(2), axis.Axle());
  EXPECT_EQ(axis.Child(4)->Common().command, 1011);
  for (int i : {0, 2, 4}) EXPECT_EQ(axis.Child(i)->Common().innerPart, 1) << i;
  // Bore 15: an axle of 14 and split pins 4 x 14.
  EXPECT_EQ(axis.Axle()->Diameter(), 14);
  auto& pin = static_cast<TThing&>(*axis.Child(4));
  EXPECT_EQ(pin.Diameter(), 4);
  EXPECT_EQ(pin.FLength(), 14);
  // Bore 14 changes nothing.
  axis.SetDiameter(14);
  EXPECT_EQ(axis.Axle()->Diameter(), 14);
  EXPECT_EQ(pin.Diameter(), 4);

  // The first standard length of diameter 14 with L - 2 c2 - c1 > 30 (c1 3, c2 5): 50.
  axis.SetLength(30);
  EXPECT_EQ(axis.Axle()->FLength(), 50);
  axis.SetView(boltset::kViewSide);
  EXPECT_EQ(axis.Child(0)->Common().x, -axis.Axle()->AxleHalf());
  EXPECT_EQ(axis.Child(4)->Common().x, axis.Axle()->AxleHalf());
  EXPECT_EQ(axis.Common().drawLevels, 3);
  for (std::int16_t view : {boltset::kViewMain, boltset::kViewSide, boltset::kViewTop, boltset::kViewSection}) {
    axis.SetView(view);
    dt::reference group = 0;
    axis.Draw(group);
    EXPECT_NE(group, 0) << view;
    dt::reference outline = 0;
    axis.DrawOutline(outline);
    if (outline != 0) dt::DeleteGroup(outline);
    dt::reference line = 0;
    axis.DrawAxis(line);
  }
  axis.SetView(boltset::kViewSection);
  EXPECT_EQ(axis.Child(0)->View(), boltset::kViewSection);
}

}  // namespace
}  // namespace manway

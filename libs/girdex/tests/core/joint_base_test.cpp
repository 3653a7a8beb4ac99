// The pieces every joint shares: its designation, edge distances, errors, bolt choice and links.
#include <gtest/gtest.h>

#include "girdex/base/ids.h"
#include "girdex1/attr_types.h"
#include "girdex/joints/base/bolt_choice.h"
#include "girdex/joints/base/designation.h"
#include "girdex/joints/base/edge_distance.h"
#include "girdex/joints/base/joint_errors.h"
#include "girdex/joints/base/linked_joints.h"

namespace girdex {
namespace {

// Two digits are a minimum width, so 123 stays whole. "09" has to read back as 9, which a parse
// taking the leading zero for octal would miss, and text that does not start with a number gives 0
// even with a digit further on.
TEST(JointDesignation, HasTwoDigitsAtLeastAndReadsBack) {
  EXPECT_EQ(JointDesignation(9), "09");
  EXPECT_EQ(JointDesignation(10), "10");
  EXPECT_EQ(JointDesignation(1), "01");
  EXPECT_EQ(JointDesignation(123), "123");
  EXPECT_EQ(DesignationNumber("09"), 9);
  EXPECT_EQ(DesignationNumber("Узел 1"), 0);
}

TEST(MinEdgeDistance, TabledDiametersAndTheRadiusAllowance) {
  struct Case {
    double d, R, T, expected;
  };
  // Each expected value is base + R - k, where k grows with R. For d = 20 and R = 5 that is 17 + 5
  // - 1 = 21; with T = 30 the flange replaces the 17 and the result is 34.
  const Case cases[] = {
      {20, 5, 0, 17 + 5 - 1},     // the table's value wins
      {12, 0, 0, 10.5 - 1},       // k(0) = 1
      {30, 60, 0, 25 + 60 - 2},   // k = 2 above 50
      {16, 100, 0, 14 + 100 - 3}, // k = 3 above 80
      {24, 150, 0, 19.5 + 150 - 4},
      {20, 5, 30, 30 + 5 - 1},    // a thick flange wins
      {20.0005, 5, 0, 17 + 5 - 1},  // matched within 0.001
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(MinEdgeDistance(c.d, c.R, c.T), c.expected) << c.d << " " << c.R;
}

// R and T are zero, so only the table's row can make a difference. 18 goes up to 20 and 10 to 12,
// while 36 comes back down to 30's value instead of failing.
TEST(MinEdgeDistance, OffTableDiametersTakeTheNextLargerOne) {
  EXPECT_DOUBLE_EQ(MinEdgeDistance(18, 0, 0), MinEdgeDistance(20, 0, 0));
  EXPECT_DOUBLE_EQ(MinEdgeDistance(10, 0, 0), MinEdgeDistance(12, 0, 0));
  EXPECT_DOUBLE_EQ(MinEdgeDistance(36, 0, 0), MinEdgeDistance(30, 0, 0));
}

// Here 0 and -1 both stand for "no number". A placeholder left without one empties the whole text,
// while a spare argument does no harm to a pattern that has no use for it.
TEST(JointErrors, NumbersAreFilledOnlyWhenThePatternGetsThemAll) {
  EXPECT_EQ(FormatJointError("Пересекаются полки профиля %i и профиля %i", 1, 2),
            "Пересекаются полки профиля 1 и профиля 2");
  EXPECT_EQ(FormatJointError("Профиль %i: шаг", 3, -1), "Профиль 3: шаг");
  EXPECT_EQ(FormatJointError("Узел", -1, -1), "Узел");
  EXPECT_EQ(FormatJointError("Профиль %i", 0, -1), "");
  EXPECT_EQ(FormatJointError("Профиль %i и %i", -1, 2), "");

  JointErrors errors;
  errors.Add(ids::kStrFlangesCross, 1, 2);
  errors.Add(ids::kStrNoBoltLength);
  ASSERT_EQ(errors.Lines().size(), 2u);
  EXPECT_EQ(errors.Lines()[0], "Пересекаются полки профиля 1 и профиля 2");
  EXPECT_EQ(errors.Lines()[1], "Не может быть подобрана длина болта для заданной толщины пакета");
  errors.Clear();
  EXPECT_TRUE(errors.Empty());
}

// The row's own thickness may lie on either side of the pack: 10 is 0.4 off and 11 is 0.6 off, but
// 12 is 1.6 off.
TEST(BoltChoice, TheRowServesAPackWithinOneMillimetre) {
  EXPECT_TRUE(BoltRowServes(10.4, 10));
  EXPECT_TRUE(BoltRowServes(10.4, 11));
  EXPECT_FALSE(BoltRowServes(10.4, 12));
}

// The fallback runs one way. An OST column holding only blanks counts as empty and yields the GOST
// text, but an empty GOST column stays empty although the OST one is filled.
TEST(BoltChoice, TheStandardPicksTheColumnAndAnEmptyOstColumnFallsBack) {
  const std::string ost = "по ОСТ 34 - 13 - 021 - 77";
  EXPECT_EQ(ChooseBoltDesignation(kBoltStandardGost, "M20x60", "M20x65"), "M20x60");
  EXPECT_EQ(ChooseBoltDesignation(ost, "M20x60", "M20x65"), "M20x65");
  EXPECT_EQ(ChooseBoltDesignation(ost, "M20x60", "  "), "M20x60");
  EXPECT_EQ(ChooseBoltDesignation(kBoltStandardGost, "", "M20x65"), "");
  EXPECT_FALSE(UsesGostColumns(ost, "M20x65"));
}

// A request key may be 0.05 off but not 0.2; an id may be 0.0005 off but not 0.002. An empty list
// contains nothing, not even 0.
TEST(JointLinks, RequestKeysAndIdsMatchWithinTheirTolerances) {
  EXPECT_TRUE(IsJointRequestKey(154637231086.05));
  EXPECT_TRUE(IsJointRequestKey(214084816552.0));
  EXPECT_FALSE(IsJointRequestKey(154637231086.2));
  EXPECT_FALSE(IsJointRequestKey(girdex1::attr::kJoint));

  girdex1::SArray<double> ids(0, 1);
  EXPECT_FALSE(ContainsId(ids, 0));
  ids.Add(1.5);
  ids.Add(2.25);
  EXPECT_TRUE(ContainsId(ids, 2.2505));
  EXPECT_FALSE(ContainsId(ids, 2.252));
}

}  // namespace
}  // namespace girdex

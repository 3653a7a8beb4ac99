#include <cmath>

#include "hostapi/objects.h"
#include "valvia/pipe/pipe.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

class Pipe : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Counts of the kinds of objects among a macro's parts.
  static std::map<int, int> Kinds(dt::reference macro) {
    // Matches direct parts alone: an object whose owner is a group nested in the macro is not
    // counted.
    std::map<int, int> kinds;
    const host::Document* doc = host::inspect::ActiveDocument();
    for (const auto& o : doc->objects) {
      if (o.owner.value() == macro) ++kinds[o.type];
    }
    return kinds;
  }
};

TEST_F(Pipe, NewPipesHoldTheirStandardsDefaults) {
  CPipe p(CPipe::kStandard3262);
  ASSERT_TRUE(p.IsValid());
  // The unary plus on the fields below hands the macros a promoted copy instead of a reference
  // into the record.
  const PipeRecord& r = p.Rec();
  EXPECT_EQ(+r.standard, 3262);
  EXPECT_EQ(p.Designation(), "3262-75");
  EXPECT_EQ(+r.dy, 20);
  EXPECT_FLOAT_EQ(+r.d, 26.8f);
  EXPECT_EQ(+r.l1, 50);
  EXPECT_EQ(+r.l2s, 0);
  EXPECT_EQ(+r.a, 90);
  EXPECT_EQ(+r.l3, 50);
  EXPECT_FLOAT_EQ(+r.s, 2.8f);
  EXPECT_FLOAT_EQ(+r.m, 1.66f);
  EXPECT_EQ(+r.turn, 1);
  EXPECT_EQ(+r.hatchAngle, 45);
  EXPECT_EQ(+r.hatchStep, 2);
  // Reads the three part flags as the digits of one number: 110 means the first straight and the
  // bend are there and the second straight is not.
  EXPECT_EQ(+r.part1 * 100 + r.part2 * 10 + r.part3, 110);
  EXPECT_EQ(p.GetBlockSize(), 84);
  EXPECT_EQ(p.GetSpcSection(), 2);

  CPipe s(CPipe::kStandardS);
  EXPECT_EQ(+s.Rec().l2s, 50);
  EXPECT_EQ(+s.Rec().turn, 0);
  EXPECT_EQ(+s.Rec().part3, 1);
  EXPECT_FLOAT_EQ(+s.Rec().d, 26.8f);
  EXPECT_FLOAT_EQ(+CPipe(CPipe::kStandard8732).Rec().d, 26.9f);
  EXPECT_FLOAT_EQ(+CPipe(CPipe::kStandard10704).Rec().m, 1.45f);
}

TEST_F(Pipe, FittingBetweenTwoPoints) {
  // With d 57 the bend radius is 4 * 57 = 228. To reach (500, 300) the first straight is 500 - 228
  // = 272 and the second 300 - 228 = 72, with all three parts set. A target straight ahead needs
  // the first straight alone, so the flags become 100 and l3 keeps its default 50. The column l2
  // is compared with the record's l3.
  struct Case {
    double x2, y2;
    bool fits, mirrored;
    float l1, l2;
    int parts;  // part flags 1, 2, 3 as digits
  } const cases[] = {
      {500, 300, true, true, 272, 72, 111},
      {500, -300, true, false, 272, 72, 111},
      {1000, 0, true, false, 1000, 50, 100},
      {-100, 50, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CPipe p(CPipe::kStandard3262);
    p.Rec().d = 57;
    const bool fits = p.FitToPoints(0, 0, c.x2, c.y2, 0, 0);
    EXPECT_EQ(fits, c.fits) << c.x2;
    // A refused row has zeros in its other columns, which say nothing about the record, so they
    // are not compared.
    if (!fits) continue;
    EXPECT_FLOAT_EQ(+p.Rec().l1, c.l1) << c.x2;
    EXPECT_FLOAT_EQ(+p.Rec().l3, c.l2) << c.x2;
    EXPECT_EQ(+p.Rec().a, 90);
    EXPECT_EQ(+p.Rec().part1 * 100 + p.Rec().part2 * 10 + p.Rec().part3, c.parts) << c.x2;
    EXPECT_EQ(p.GetTrend(), c.mirrored) << c.x2;
  }
  CPipe p(CPipe::kStandard3262);
  EXPECT_FALSE(p.FitToPoints(5, 5, 5.005, 5, 0, 0)) << "points closer than 0.01";
  // A huge direction is brought into range at once.
  p.Rec().d = 57;
  // 360e12 is a whole number of turns and exact in a double, so the direction equals 0 and the
  // target lies straight ahead.
  EXPECT_TRUE(p.FitToPoints(0, 0, 1000, 0, 360.0 * 1e12, 0));
}

TEST_F(Pipe, SBentPipeFitsWithTwoBends) {
  // With d 10 the radius is 40, so two right-angle bends take 80 along and 80 across. For (300,
  // -120) with turn 0 that gives 110 + 80 + 110 = 300 and 80 + 40 = 120. With turn 180 the pipe
  // comes back, so x is l1 - l2, as in 50 - 0.001, and y is 80 + 20 = 100. In the last row the
  // drop of 60 is less than 80 and l3 comes out as 0.001.
  struct Case {
    double x2, y2;
    int turn;
    float l1, l2, l3;
    bool mirrored;
  } const cases[] = {
      {300, -120, 0, 110, 110, 40, false},
      {300, 120, 0, 110, 110, 40, true},
      {50, -100, 180, 50, 0.001f, 20, false},
      {-50, -100, 180, 0.001f, 50, 20, false},
      {300, -60, 0, 110, 110, 0.001f, false},
  };
  for (const Case& c : cases) {
    CPipe p(CPipe::kStandardS);
    p.Rec().d = 10;
    ASSERT_TRUE(p.FitToPoints(0, 0, c.x2, c.y2, 0, 0));
    EXPECT_EQ(+p.Rec().turn, c.turn) << c.x2 << " " << c.y2;
    // The tolerance is a tenth of the smallest length, 0.001, so a result of exactly 0 would not
    // pass for it.
    EXPECT_NEAR(+p.Rec().l1, c.l1, 1e-4) << c.x2 << " " << c.y2;
    EXPECT_NEAR(+p.Rec().l2s, c.l2, 1e-4) << c.x2 << " " << c.y2;
    EXPECT_NEAR(+p.Rec().l3, c.l3, 1e-4) << c.x2 << " " << c.y2;
    EXPECT_EQ(p.GetTrend(), c.mirrored) << c.x2 << " " << c.y2;
  }
}

TEST_F(Pipe, BasePointsOfOrdinaryAndSBentPipes) {
  CPipe s(CPipe::kStandardS);
  BasePosition b;
  // The defaults are three straights of 50 and d 26.8, so R is 107.2: x = 50 + 2 * 107.2 + 50 =
  // 314.4 and y = -(2 * 107.2 + 50) = -264.4.
  ASSERT_TRUE(s.GetBasePos(1, b));
  EXPECT_NEAR(b.x, 314.4, 1e-4);
  EXPECT_NEAR(b.y, -264.4, 1e-4);
  EXPECT_EQ(b.angle, 0);
  // A clear part flag counts as length 0 while the stored length stays.
  s.Rec().part3 = 0;
  // Without the middle straight the drop is the two bends alone, 2 * 107.2 = 214.4.
  ASSERT_TRUE(s.GetBasePos(1, b));
  EXPECT_NEAR(b.y, -214.4, 1e-4);
  EXPECT_EQ(+s.Rec().l3, 50);
  EXPECT_FALSE(s.GetBasePos(2, b));

  CPipe p(CPipe::kStandard3262);  // L1 50, a 90, no second straight: the end is at (50 + R, -R)
  ASSERT_TRUE(p.GetBasePos(1, b));
  EXPECT_NEAR(b.x, 50 + 107.2, 1e-4);
  EXPECT_NEAR(b.y, -107.2, 1e-4);
  EXPECT_EQ(b.angle, -90);
  p.SetView(4);
  ASSERT_TRUE(p.GetBasePos(0, b));
  EXPECT_EQ(b.angle, 90);
  PipeParams params{};
  // The pressure is set beforehand because GetDockParams fills the structure in place: dn must
  // change and p must survive both the refused and the accepted call.
  params.p = 1.6f;
  EXPECT_FALSE(p.GetDockParams(2, params, false));
  EXPECT_TRUE(p.GetDockParams(1, params, false));
  EXPECT_FLOAT_EQ(params.dn, 26.8f);
  EXPECT_FLOAT_EQ(params.p, 1.6f) << "the other values stay";
}

TEST_F(Pipe, MassCountsThePartsPresent) {
  CPipe p(CPipe::kStandard3262);
  p.Rec().l1 = 1000;
  p.Rec().l3 = 500;
  p.Rec().part3 = 1;
  // The argument is the mass for 1000 of length and takes the place of the record's m. A bend of
  // 90 counts as 0.9, so the sum is 2 * (1 + 0.9 + 0.5) = 4.8, and 2 * 1.9 = 3.8 once part3 is
  // clear.
  EXPECT_NEAR(p.Mass(2), 4.8, 1e-9);
  p.Rec().part3 = 0;
  EXPECT_NEAR(p.Mass(2), 3.8, 1e-9);
  CPipe s(CPipe::kStandardS);  // 50 + 2 * 90 degrees + 50 + 50
  s.Rec().part2 = 0;
  EXPECT_NEAR(s.Mass(1), 0.15 + 1.8, 1e-9) << "every part, whatever the flags";
}

TEST_F(Pipe, TablesGiveRowsAndTheSBentPipeLooksInEveryStandard) {
  CPipe p(CPipe::kStandard3262);
  ASSERT_TRUE(p.FitToPipeLine(40, 3, 0, 0, 0.01f, 0, 0, 0, 0));
  EXPECT_FLOAT_EQ(+p.Rec().d, 48);
  EXPECT_FLOAT_EQ(+p.Rec().m, 3.33f);
  EXPECT_FALSE(p.FitToPipeLine(14, 2.5f, 0, 0, 0.01f, 0, 0, 0, 0)) << "no bore 14 in this standard";
  EXPECT_FLOAT_EQ(+p.Rec().d, 48) << "unchanged";

  CPipe s(CPipe::kStandardS);
  EXPECT_FALSE(s.FitToPipeLine(14, 2.5f, 0, 0, 0.01f, 0, 0, 0, 0)) << "not chosen: stays with its standard";
  // The eighth argument is what differs from the refused call above. Set to 1, it lets the S-bent
  // pipe take a row from another standard, and Designation() then names that standard.
  ASSERT_TRUE(s.FitToPipeLine(14, 2.5f, 0, 0, 0.01f, 0, 0, 1, 0));
  EXPECT_EQ(s.Designation(), "8732-78");
  EXPECT_FLOAT_EQ(+s.Rec().m, 1.08f);
  // By outer diameter, the nearest within the tolerance.
  CPipe w(CPipe::kStandard10704);
  // The last argument switches the search to the outer diameter, with the sixth as the diameter
  // sought and the seventh as the tolerance. 48 is 1 away from 47 and within 2, while nothing lies
  // within 2 of 300.
  ASSERT_TRUE(w.FitToPipeLine(0, 3, 0, 0, 0.01f, 47, 2, 0, 1));
  EXPECT_FLOAT_EQ(+w.Rec().d, 48);
  EXPECT_FALSE(w.FitToPipeLine(0, 3, 0, 0, 0.01f, 300, 2, 0, 1));
}

TEST_F(Pipe, AMissingTableMakesThePipeInvalid) {
  // The directory is switched before the pipe is built, because IsValid() is already decided when
  // the constructor returns.
  SetLibraryDirForTests(folder_.string());
  CPipe p(CPipe::kStandard8732);
  EXPECT_FALSE(p.IsValid());
  EXPECT_FALSE(p.Edit()) << "no dialog";
  EXPECT_FALSE(Traced("form"));
}

TEST_F(Pipe, SpecificationOfAStraight3262PipeFillsOnlyValues2And4) {
  services_.makeSpc = true;
  config_->createSpc = 1;
  CPipe p(CPipe::kStandard3262);
  p.SetCommand(12);
  p.SetSpc(true);
  // Clearing both flags leaves a plain straight pipe. That is the case described by numbered
  // values; the bent pipe in the next test gets whole column texts instead.
  p.Rec().part2 = 0;
  p.Rec().part3 = 0;
  p.Rec().l1 = 1000;
  ASSERT_NE(p.Place(0, 0, 0), 0);
  ASSERT_TRUE(p.CreateSpcObjects());
  ASSERT_EQ(services_.values.size(), 2u);
  EXPECT_EQ(services_.values[0].column, 5) << "the name column of the host's style";
  EXPECT_EQ(services_.values[0].number, 2);
  EXPECT_EQ(services_.values[0].text, "20");
  EXPECT_EQ(services_.values[1].number, 4);
  EXPECT_EQ(services_.values[1].text, "2.8");
  EXPECT_EQ(services_.mass, "1.66");
  EXPECT_EQ(services_.sections[0], config_->materialsSection);
  EXPECT_EQ(services_.attrTypes[0], config_->attrTypes[10]);
  EXPECT_EQ(services_.attached.size(), 1u);
}

TEST_F(Pipe, SpecificationOfBentAndSeamlessPipes) {
  services_.makeSpc = true;
  CPipe bent(CPipe::kStandard3262);
  bent.SetCommand(12);
  bent.SetSpc(true);
  bent.Place(0, 0, 0);
  bent.CreateSpcObjects();
  ASSERT_EQ(services_.columnTexts.size(), 2u);
  // The composed name uses a decimal comma, 2,8, whereas the separate values carry a point, 2.8.
  EXPECT_EQ(services_.columnTexts[0].second, "Труба\nТруба 20 x 2,8 ГОСТ 3262-75");
  EXPECT_EQ(services_.columnTexts[1].second, "БЧ");
  EXPECT_EQ(services_.attrTypes[0], 0) << "details have no attribute type";

  services_.values.clear();
  CPipe seamless(CPipe::kStandard8732);
  seamless.SetCommand(20);
  seamless.SetSpc(true);
  seamless.Rec().part2 = 0;
  seamless.Place(0, 0, 0);
  seamless.CreateSpcObjects();
  EXPECT_EQ(services_.itemsOff, (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}}));
  std::vector<std::string> texts;
  // Joining number and text lets one comparison check the order, the numbers and the texts, and
  // also that no further value was written.
  for (const auto& v : services_.values) texts.push_back(std::to_string(v.number) + "=" + v.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"5=26.9", "7=2.8", "9=8732", "11=78", "13=Б Ст4сп", "15=8731", "17=74"}));
}

TEST_F(Pipe, ViewsDrawTheirPrimitives) {
  struct Case {
    int standard, view;
    int hatches, ellipticArcs, circles;
  } const cases[] = {
      {3262, 0, 0, 0, 0}, {3262, 1, 2, 0, 0}, {3262, 2, 0, 1, 0}, {3262, 10, 0, 4, 0},
      {3262, 4, 0, 1, 0}, {3262, 6, 0, 0, 2}, {1, 1, 3, 0, 0},    {1, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CPipe p(c.standard);
    p.SetCommand(12);
    ASSERT_TRUE(p.SetView(c.view)) << c.view;
    const dt::reference macro = p.Place(0, 0, 0);
    ASSERT_NE(macro, 0);
    // Held by non-const value because operator[] inserts; a kind that was not drawn reads as 0,
    // which is what the zero columns rely on.
    auto kinds = Kinds(macro);
    EXPECT_EQ(kinds[dt::HATCH_OBJ], c.hatches) << c.standard << " view " << c.view;
    EXPECT_EQ(kinds[dt::ELLIPSE_ARC_OBJ], c.ellipticArcs) << c.standard << " view " << c.view;
    EXPECT_EQ(kinds[dt::CIRCLE_OBJ], c.circles) << c.standard << " view " << c.view;
    EXPECT_GT(kinds[dt::LINESEG_OBJ], 2) << c.standard << " view " << c.view;
  }
}

TEST_F(Pipe, PreviewDrawsDimensionsAndKeepsTheSizes) {
  CPipe p(CPipe::kStandard3262);
  // A length other than the default 50 shows whether the preview puts the pipe's own sizes back.
  p.Rec().l1 = 123;
  const dt::reference group = p.MakePreviewGroup();
  EXPECT_EQ(+p.Rec().l1, 123);
  int dims = 0;
  for (dt::reference o : dt::GroupObjects(group)) {
    const int type = dt::ObjectType(o);
    dims += type == dt::LDIMENSION_OBJ || type == dt::ADIMENSION_OBJ ? 1 : 0;
  }
  // The default flags are 110, so there is no second straight to dimension.
  EXPECT_EQ(dims, 2) << "L1 and the angle a";
}

}  // namespace
}  // namespace valvia::testing

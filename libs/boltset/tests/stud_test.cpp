/*
 * Checks the studs of both kinds: which tables they read, how they fit a length to a packet, what
 * they draw and how they answer questions about their threads. The helper of the fixture sets type
 * and variant before the diameter and recalculates after both steps, so a test starts with a stud
 * whose sizes belong together. Tests that change the block afterwards either call Recalc
 * themselves or draw the changed values as they stand.
 */
#include <gtest/gtest.h>

#include "boltset/core/resource_ids.h"
#include "boltset/core/stud.h"
#include "boltset/core/thing_factory.h"
#include "test_support.h"

namespace boltset::testing {
namespace {

class StudTest : public ThingTest {
 protected:
  Shpilka& Stud(std::int16_t kind, double d, int type = 1, int variant = 1) {
    // A second call destroys the stud of the first, so its reference must not be used after that.
    stud_ = std::make_unique<Shpilka>(kind);
    stud_->Create();
    stud_->Part().type = static_cast<std::int16_t>(type);
    stud_->SetVariant(variant);
    stud_->Recalc();
    stud_->Part().d = d;
    // The second Recalc looks up the sizes for the new diameter; if the tables do not offer it,
    // the first listed one takes its place.
    stud_->Recalc();
    return *stud_;
  }
  std::unique_ptr<Shpilka> stud_;
};

// The names are built from the current fields, so a changed flag shows at once without Recalc. For
// kind 2039 the name carries the variant, and rolled turns nr into nk; for kind 2040 it carries
// the type, and the fine pitch turns Kp into Mp.
TEST_F(StudTest, TablesFollowKindTypeVariantAndThread) {
  Shpilka& s = Stud(kStud2039, 20, 1, 2);
  EXPECT_EQ(s.MainTable(), "_2039.loa");
  EXPECT_EQ(s.LengthTable(), "_2039len.loa");
  EXPECT_EQ(s.MassTable(), "2039i2nr.loa");
  s.Part().rolled = 1;
  EXPECT_EQ(s.MassTable(), "2039i2nk.loa");
  Shpilka& t = Stud(kStud2040, 20, 1, 1);
  EXPECT_EQ(t.MassTable(), "2040t1nrKp.loa");
  t.Part().finePitch = 1;
  EXPECT_EQ(t.MassTable(), "2040t1nrMp.loa");
  Shpilka& u = Stud(kStud2040, 20, 2, 2);
  EXPECT_EQ(u.MainTable(), "_2040t2.loa");
  EXPECT_EQ(u.MassTable(), "2040t2Kp.loa");
}

TEST_F(StudTest, ScrewedInEndOfVariantTwoIsOneAndAQuarterD) {
  Shpilka& s = Stud(kStud2039, 20, 1, 2);
  EXPECT_EQ(s.Part().d, 20.0);
  // 1.25 * 20 = 25. This end is drawn to the left of the origin and is not counted in the length,
  // so the segments run from -25 to the length.
  EXPECT_EQ(s.Part().screwEnd, 25.0);
  EXPECT_EQ(s.Part().pitch, 1.5);  // studs of OST 26-2039-96 start with the fine pitch
  EXPECT_GT(s.Part().mass, 0.0);
  const dt::reference macro = DrawStored(s);
  const Extent e = SegmentExtent(macro, 1);
  EXPECT_DOUBLE_EQ(e.minX, -25.0);
  EXPECT_DOUBLE_EQ(e.maxX, s.Part().length);
}

TEST_F(StudTest, UnknownSizesFallBackToTheFirstListed) {
  // 21 is not listed, so the stud falls back to 12 and to the first length offered for it.
  Shpilka& s = Stud(kStud2040, 21);
  EXPECT_EQ(s.Part().d, 12.0);
  EXPECT_EQ(s.Part().length, std::stod(s.Lengths().front()));
  EXPECT_FALSE(s.Lengths().empty());
}

TEST_F(StudTest, FitLengthTakesTheFirstRowThatCarriesThePacket) {
  Shpilka& s = Stud(kStud2040, 20);
  ASSERT_TRUE(s.FitLength(20, 0, 60));
  const double L = s.Part().length;
  // Recalc brings the thread length in line with the fitted length before b is read.
  s.Recalc();
  const double b = s.Part().nutEnd;
  EXPECT_GE(b, 20.0);
  EXPECT_LE(L - 3 * b, 60.0);
  // The smooth part and the other end together must take the packet and the first argument: 60 +
  // 20 = 80.
  EXPECT_GE(L - b, 80.0);
  // No row is long enough for a packet of a metre.
  EXPECT_FALSE(s.FitLength(20, 0, 1000));
  // A failed fit leaves the length found before.
  EXPECT_EQ(s.Part().length, L);
}

TEST_F(StudTest, LengthQuestionsTurnWithTheStud) {
  Shpilka& s = Stud(kStud2040, 24, 2, 2);
  const StudPart& p = s.Part();
  // With equal ends the checks below would pass even if the stud did not swap them.
  ASSERT_NE(p.screwEnd, p.nutEnd);
  s.Common().angle = 90.0;
  EXPECT_EQ(s.UpperThreadLength(), p.nutEnd);
  EXPECT_EQ(s.LowerThreadLength(), p.screwEnd);
  EXPECT_EQ(s.SmoothLengthUp(), p.length - p.screwEnd - p.nutEnd);
  EXPECT_EQ(s.SmoothLengthDown(), 0.0);
  // Turned from 90 to -90 degrees, the two ends change places, and the smooth length counts
  // downwards instead of upwards.
  s.Common().angle = -90.0;
  EXPECT_EQ(s.UpperThreadLength(), p.screwEnd);
  EXPECT_EQ(s.SmoothLengthDown(), s.SmoothLength());
  double d = 0, pitch = 0;
  s.GetThreadSize(d, pitch);
  EXPECT_EQ(d, 24.0);
  EXPECT_EQ(pitch, 3.0);
  // A difference of 0.6 still matches and returns the stud's own diameter; 1.5 is too much and
  // gives 0.
  EXPECT_EQ(s.MatchDiameter(24.6), 24.0);
  EXPECT_EQ(s.MatchDiameter(25.5), 0.0);
}

TEST_F(StudTest, ShortTypeTwoShankIsAGrooveAndALongerOneKeepsItsFillet) {
  Shpilka& s = Stud(kStud2040, 20, 2, 1);
  StudPart& p = s.Part();
  // g = L - 2b: make it short, below R and below d - d1.
  p.length = 2 * p.nutEnd + 2.0;
  p.fillet = 5.0;
  EXPECT_EQ(PartsOf<host::ArcData>(DrawStored(s)).size(), 4u);  // two arcs a half
  // Between d - d1 and R the fillet becomes (d - d1) / 2 and stays in the block.
  p.length = 2 * p.nutEnd + 4.0;
  p.fillet = 6.0;
  DrawStored(s);
  EXPECT_EQ(p.fillet, (p.d - p.shank) / 2);
}

TEST_F(StudTest, HotPointsOfTheTopViewLeaveOutLengthAndAngle) {
  Shpilka& s = Stud(kStud2040, 20);
  HotPointRecord r;
  EXPECT_EQ(s.GetHotPoint(r, 2), 1);
  EXPECT_EQ(r.hint, "L");
  EXPECT_EQ(r.x, s.Part().length - s.Part().screwEnd);
  // In the top view only point 1 is left of the three; the text for index 0 is still given.
  s.Common().view = kViewTop;
  EXPECT_EQ(s.GetHotPoint(r, 2), 0);
  EXPECT_EQ(s.GetHotPoint(r, 3), 0);
  EXPECT_EQ(s.GetHotPoint(r, 1), 1);
  const char* text = nullptr;
  ASSERT_EQ(s.GetHotPointText(0, text), 1);
  EXPECT_STREQ(text, "Шпилька  М20.00 ОСТ 26-2040-96");
}

// Both kinds share one parameter size and start in the side view, but each must carry the command
// it was made by.
TEST_F(StudTest, CreateThingMakesBothKindsWithTheirDefaults) {
  for (int command : {cmd::kStud2039, cmd::kStud2040}) {
    auto thing = CreateThing(command);
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing->GetParamSize(), 288);
    EXPECT_EQ(thing->View(), kViewSide);
    EXPECT_EQ(thing->Common().command, command);
    std::vector<std::string> list;
    thing->GetDiameterList(list);
    EXPECT_FALSE(list.empty());
  }
}

}  // namespace
}  // namespace boltset::testing

/*
 * Checks how a ventilation element becomes a request to the sheet development library.
 * `DevelopmentOf` takes a kind number and an element block and yields an export name, a record in
 * raw bytes and a list of material items, or nothing for a kind it has no development for.
 * `Element` builds the block, `As` turns the bytes back into the struct of that export, and the
 * tests compare its numbers. The last test goes one level up, through `MakeDevelopment` on a fake
 * host, where a refusal is seen as a message collected in `host.errors`.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "vediruvavor/development/development_call.h"
#include "vediruvavor/development/development_records.h"
#include "fake_host.h"
#include "vediruvavor/forms/vent_dialog_host.h"
#include "vediruvavor/base/frame.h"
#include "platform/paths.h"

namespace {

// The call carries its record as plain bytes, so the size has to equal the struct's before any
// field read from it means something. A wrong `Record` for the export shows up here first.
template <class Record>
Record As(const vent::DevelopmentCall& call) {
  Record r{};
  EXPECT_EQ(call.record.size(), sizeof r);
  std::memcpy(&r, call.record.data(), sizeof r);
  return r;
}

// `variant` has two meanings: the angle in degrees for the bends (kinds 7 and 14), the version for
// the transitions (kinds 5 and 9). The round kinds are given a zero `b1`.
vent::CElemData Element(double a1, double b1, double a2, double length, int variant = 0, double r2 = 0) {
  vent::CElemData p{};
  p.conn1.width = a1, p.conn1.height = b1, p.conn2.width = a2;
  p.length = length, p.dimension2 = r2;
  p.variant = static_cast<std::int16_t>(variant);
  p.thickness = 0.5f;
  return p;
}

TEST(Development, ARoundDuctSendsItsCylinderWithOneSteelItem) {
  const auto call = vent::DevelopmentOf(6, Element(315, 0, 315, 1250));
  ASSERT_TRUE(call);
  EXPECT_STREQ(call->exportName, "NEWCUTCYLINDEREX");
  const auto r = As<rizizi::CutCylinderEx>(*call);
  EXPECT_FLOAT_EQ(r.D, 315);
  EXPECT_FLOAT_EQ(r.A, 0);
  EXPECT_FLOAT_EQ(r.H, 1250);
  EXPECT_FLOAT_EQ(r.h, 1250);
  EXPECT_EQ(r.Qn, 1);
  EXPECT_FLOAT_EQ(r.B, 180);
  EXPECT_EQ(call->arrayOffset, 24u);
  ASSERT_EQ(call->materials.size(), 1u);
  EXPECT_EQ(call->materials[0].mode, 2);
  EXPECT_FLOAT_EQ(call->materials[0].density, 7.81f);
  EXPECT_FLOAT_EQ(call->materials[0].k, 0.5f);
  EXPECT_FLOAT_EQ(call->materials[0].thickness, 0.5f);
  EXPECT_EQ(call->materials[0].designation[0], '\0');
}

TEST(Development, TransitionOffsetsFollowTheVersion) {
  struct Case {
    int version;
    float x, y;
  };
  // An offset is half the difference between a side and the diameter: (600 - 315) / 2 = 142.5 and
  // (400 - 315) / 2 = 42.5. The version turns the sign of X or makes an offset zero.
  for (const Case c : {Case{0, -142.5f, 42.5f}, Case{1, 0, 42.5f}, Case{2, 142.5f, 42.5f}, Case{3, 0, 0}}) {
    const auto call = vent::DevelopmentOf(5, Element(400, 600, 315, 700, c.version));
    ASSERT_TRUE(call);
    const auto r = As<rizizi::PasCirEx>(*call);
    EXPECT_FLOAT_EQ(r.A, 600) << "the larger side first";
    EXPECT_FLOAT_EQ(r.B, 400);
    EXPECT_FLOAT_EQ(r.X, c.x) << c.version;
    EXPECT_FLOAT_EQ(r.Y, c.y) << c.version;
    EXPECT_EQ(r.steps, 4);
  }
}

TEST(Development, BendsTeesAndRoundTransitions) {
  for (const auto& [angle, n] : {std::pair{45, 1}, std::pair{90, 2}}) {
    const auto call = vent::DevelopmentOf(angle == 45 ? 14 : 7, Element(200, 0, 200, 0, angle, 150));
    ASSERT_TRUE(call);
    const auto r = As<rizizi::LeadConsEx>(*call);
    // 150 from `dimension2` plus half the diameter of 200.
    EXPECT_FLOAT_EQ(r.R, 250);
    EXPECT_EQ(r.n, n);
    EXPECT_EQ(r.steps[2], 15);
    EXPECT_EQ(call->materials.size(), 3u);
  }
  const auto tee = vent::DevelopmentOf(8, Element(400, 0, 200, 800, 0, 300));
  ASSERT_TRUE(tee);
  const auto t = As<rizizi::TeeParamEx>(*tee);
  EXPECT_FLOAT_EQ(t.d, 200);
  EXPECT_FLOAT_EQ(t.D, 400);
  // Half of the tee's length of 800.
  EXPECT_FLOAT_EQ(t.L2, 400);
  EXPECT_FLOAT_EQ(t.Z1, 300);
  EXPECT_EQ(t.variant, 1);
  EXPECT_EQ(t.branchSteps, 51);
  ASSERT_EQ(tee->materials.size(), 2u);
  EXPECT_EQ(tee->materials[0].mode, 1);
  EXPECT_FLOAT_EQ(tee->materials[1].density, 7.82f);
  const auto conic = vent::DevelopmentOf(9, Element(400, 0, 200, 300, 3));
  ASSERT_TRUE(conic);
  EXPECT_STREQ(conic->exportName, "NEWCUTCONICEX");
  EXPECT_FLOAT_EQ(As<rizizi::CutConicEx>(*conic).A, 28.0725f);
  const auto skew = vent::DevelopmentOf(9, Element(400, 0, 200, 100, 0));
  ASSERT_TRUE(skew);
  const auto s = As<rizizi::CutConicSkewAxisEx>(*skew);
  EXPECT_FLOAT_EQ(s.X, 100);
  EXPECT_FLOAT_EQ(s.C, 45) << "the angle whose tangent is 2L / (A1 - A2)";
  EXPECT_EQ(s.Qn, 12);
  // With equal ends A1 - A2 is zero, so the quotient has no value; the angle still has to come out
  // as 90.
  EXPECT_FLOAT_EQ(As<rizizi::CutConicSkewAxisEx>(*vent::DevelopmentOf(9, Element(200, 0, 200, 100))).C, 90);
  EXPECT_FALSE(vent::DevelopmentOf(1, Element(500, 300, 500, 1000)));
}

TEST(Development, MissingKindsLibrariesAndExportsAreReported) {
  FakeHost host;
  vent::InstallDialogHost();
  std::string path;
  EXPECT_FALSE(vent::MakeDevelopment(path, 1, Element(500, 300, 500, 1000)));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Построение развертки для данного элемента не предусмотрено!");
  EXPECT_FALSE(vent::MakeDevelopment(path, 6, Element(315, 0, 315, 1250)));
  ASSERT_EQ(host.errors.size(), 2u);
  EXPECT_EQ(host.errors[1], "ДРАФТОН-библиотека разверток Rizizi.dtw не найдена!");
  EXPECT_EQ(host.openedIn, "1:Rizizi:ДРАФТОН-библиотека разверток(Rizizi.dtw)|Rizizi.dtw|");
  // A chosen library without the export.
  host.chosen = platform::FullPath(platform::kLibsFolder, "Drivecat\\Drivecat.dtw");
  // This attempt adds two messages, from two to four; the check below looks at the last one.
  EXPECT_FALSE(vent::MakeDevelopment(path, 6, Element(315, 0, 315, 1250)));
  ASSERT_EQ(host.errors.size(), 4u);
  EXPECT_EQ(host.errors[3], "Ошибка подключения библиотеки");
  vent::Frame::Unload();
}

}  // namespace

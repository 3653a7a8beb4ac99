/*
 * Covers the two bent pipe elements, CPipeOtvod and CPipeOtvod_01: defaults, fitting to picked
 * points, pipe and mass lookups, specification output, joint lines and their dialogs. The tests
 * change the records through Pipe() and Rec(), run one operation and compare the fields it leaves.
 * Specification results are read from services_, which records what the elements send, so it is
 * reset between runs within a test. Dialog tests queue their answers with Steps() before calling
 * Edit().
 */
#include <cmath>
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/forms/pipe_otvod01_dlg.h"
#include "valvia/forms/pipe_otvod_dlg.h"
#include "hostapi/objects.h"
#include "valvia/pipebend/pipe_bend_ids.h"
#include "valvia/pipebend/pipe_otvod.h"
#include "valvia/pipebend/pipe_otvod01.h"
#include "test_support.h"
#include "ui/application.h"
#include "ui/layout_check.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class PipeBend : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Gives the first recorded text for the column and number, or "-" when nothing was recorded, so
  // a missing value shows up as a failed comparison.
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
};

TEST_F(PipeBend, BlocksAndDefaultsOfBothPipes) {
  CPipeOtvod old;
  ASSERT_TRUE(old.IsValid());
  EXPECT_EQ(old.GetBlockSize(), 131);
  EXPECT_EQ(old.GetMenuId(), ids::kPipeOtvodMenu);
  EXPECT_EQ(old.Standard(), "3262-75");
  EXPECT_FLOAT_EQ(old.Pipe().d, 48.0f);
  EXPECT_EQ(old.GetPickCount(), 4);
  CPipeOtvod_01 modern;
  ASSERT_TRUE(modern.IsValid());
  EXPECT_EQ(modern.GetBlockSize(), 106);
  EXPECT_EQ(modern.BendStandard(), "17375-2001");
  EXPECT_EQ(modern.MassText(), "0.26");
  EXPECT_EQ(modern.GetMenuId(), ids::kPipeOtvod01MenuBent);
  modern.Pipe().bend = 0;
  EXPECT_EQ(modern.GetMenuId(), ids::kPipeOtvod01MenuPipe);
  EXPECT_EQ(modern.GetPickCount(), 3);
  EXPECT_NE(CreateElement(27), nullptr);
  EXPECT_NE(CreateElement(42), nullptr);
}

TEST_F(PipeBend, FittingBetweenTwoPoints) {
  CPipeOtvod p;  // R 60, 90°
  // The pipe leaves the origin along -x. With radius 60 and a right angle the bend takes 60 off
  // each leg: 300 - 60 = 240 and 200 - 60 = 140.
  ASSERT_TRUE(p.FitToPoints(0, 0, -300, 200, 0, 0));
  EXPECT_TRUE(p.Pipe().piece1 && p.Pipe().piece2 && p.Pipe().bend);
  EXPECT_NEAR(p.Pipe().l1, 240, 1e-3);
  EXPECT_NEAR(p.Pipe().l2, 140, 1e-3);
  EXPECT_FALSE(p.GetTrend());
  BasePosition end{};
  ASSERT_TRUE(p.GetBasePos(1, end));
  // Base point 1 is measured from the joint of the first piece and the bend, not from the start of
  // the pipe: 60 across the bend in x, then 60 + 140 = 200 in y.
  EXPECT_NEAR(end.x, -60, 1e-6);
  EXPECT_NEAR(end.y, 200, 1e-3);
  EXPECT_NEAR(end.angle, 90, 1e-9);

  // Straight ahead: a straight pipe without the strict flag, a failure with it.
  CPipeOtvod straight;
  ASSERT_TRUE(straight.FitToPoints(0, 0, -500, 0, 0, 0));
  EXPECT_FALSE(straight.Pipe().bend);
  EXPECT_FALSE(straight.Pipe().piece2);
  EXPECT_NEAR(straight.Pipe().l1, 500, 1e-6);
  ASSERT_TRUE(straight.GetBasePos(1, end));
  EXPECT_EQ(end.x, 0);
  EXPECT_EQ(end.angle, 180) << "without a bend, point 1 is the origin facing back";
  CPipeOtvod strict;
  EXPECT_FALSE(strict.FitToPoints(0, 0, -500, 0, 0, 1));
  EXPECT_FALSE(strict.FitToPoints(0, 0, 0.005, 0, 0, 0)) << "closer than 0.01";
}

TEST_F(PipeBend, ABendThatDoesNotFitIsTriedAtTheNextAngles) {
  struct Case {
    double direction;
    int angle;
  };
  // The pipe heads along 180 degrees, so the targets lie 55 and 80 degrees off its course. A bend
  // can only reach a target that is off course by less than its own angle: 45 fails for both, 60
  // serves the first, and the second needs 90.
  for (const Case& c : {Case{125, 60}, Case{100, 90}}) {
    CPipeOtvod p;
    p.Rec().bend.angle = 45;
    EXPECT_TRUE(p.FitToPoints(0, 0, 400 * std::cos(c.direction * M_PI / 180), 400 * std::sin(c.direction * M_PI / 180),
                              0, 1))
        << c.direction;
    EXPECT_EQ(p.Rec().bend.angle, c.angle) << c.direction;
  }
  CPipeOtvod p;
  p.Rec().bend.angle = 45;
  EXPECT_FALSE(p.FitToPoints(0, 0, 10, -1, 0, 1)) << "behind the start: no angle reaches it";
}

TEST_F(PipeBend, AThirdPointChoosesTheAngle) {
  // The end point is 400 away and 30 degrees off course, within reach of all three angles, so b
  // alone decides which one is taken.
  for (auto [b, angle] : {std::pair{20.0f, 45}, std::pair{50.0f, 60}, std::pair{80.0f, 90}}) {
    CPipeOtvod p;
    ASSERT_TRUE(p.FitToThreePoints(100, b, 0, 0, -346.4, 200, 0)) << b;
    EXPECT_EQ(p.Rec().bend.angle, angle) << b;
  }
  CPipeOtvod_01 modern;
  std::strncpy(modern.Rec().bendStandard, "30753-2001", sizeof modern.Rec().bendStandard);
  modern.Rec().n = 1;
  for (float b : {20.0f, 50.0f}) {
    // Set again on each pass so that one fit cannot hide the effect of the other. The result of
    // the fit is not checked, only the angle.
    modern.SetBendAngle(90);
    modern.FitToThreePoints(100, b, 0, 0, -346.4, 200, 0);
    EXPECT_EQ(modern.BendAngle(), 90) << "execution 1 of the 2D bend has no 45 or 60";
  }
  CPipeOtvod failing;
  // With b = 20 the first loop gets 45, so finding 90 afterwards shows that the trial angle was
  // undone.
  failing.Rec().bend.angle = 90;
  EXPECT_FALSE(failing.FitToThreePoints(100, 20, 0, 0, 10, -1, 0));
  EXPECT_EQ(failing.Rec().bend.angle, 90) << "the angle returns on failure";
}

TEST_F(PipeBend, PipeLookupsFallBackToTheStandardsDefaults) {
  CPipeOtvod p;
  p.SetStandard("8732-78");
  p.Pipe().l1 = 777;
  // A failed lookup still writes to the record: it returns false but puts in the standard's
  // default pipe, so callers cannot count on the old size being kept.
  EXPECT_FALSE(p.FitPipeByDn(5000, 3));
  EXPECT_FLOAT_EQ(p.Pipe().dy, 40);
  EXPECT_FLOAT_EQ(p.Pipe().d, 48.3f);
  EXPECT_FLOAT_EQ(p.Pipe().s, 3.0f);
  EXPECT_FLOAT_EQ(p.Pipe().m, 3.35f);
  EXPECT_FLOAT_EQ(p.Pipe().l1, 777) << "the other fields stay";
  ASSERT_TRUE(p.FitPipeByDy(20, 2.8f));
  EXPECT_FLOAT_EQ(p.Pipe().d, 26.8f);
}

TEST_F(PipeBend, SpecificationOfBendAndPipe) {
  services_.makeSpc = true;
  CPipeOtvod p;
  p.SetCommand(27);
  p.SetSpc(true);
  p.Pipe().l1 = 1500;
  p.Pipe().l2 = 500;
  // The mass is per metre and both pieces are billed together: (1500 + 500) / 1000 * 3.33 = 6.66.
  // Without the second piece it is 1.5 * 3.33 = 4.995, although l2 still holds 500.
  p.Pipe().m = 3.33f;
  ASSERT_NE(p.Place(0, 0, 0), 0);
  ASSERT_TRUE(p.CreateSpcObjects());
  EXPECT_EQ(p.SpcCount(), 2);
  EXPECT_EQ(services_.sections[0], config_->SectionNumber(kSpcStandard));
  EXPECT_EQ(services_.sections[1], config_->SectionNumber(kSpcMaterials));
  EXPECT_EQ(ValueOf(5, 3), "90") << "the bend first";
  EXPECT_EQ(services_.mass, "6.66") << "the pipe's mass last";
  // The reset also clears makeSpc, which has to be switched on again.
  services_ = {};
  services_.makeSpc = true;
  p.Pipe().piece2 = 0;
  ASSERT_TRUE(p.CreateSpcObjects());
  EXPECT_EQ(services_.mass, "4.995");

  CPipeOtvod bendOnly;
  bendOnly.SetCommand(27);
  bendOnly.Pipe().piece1 = bendOnly.Pipe().piece2 = 0;
  EXPECT_EQ(bendOnly.GetSpcCount(), 1);
  CPipeOtvod pipeOnly;
  pipeOnly.Pipe().bend = 0;
  EXPECT_EQ(pipeOnly.GetSpcCount(), 1);
  EXPECT_EQ(pipeOnly.GetSpcSection(), kSpcMaterials);
}

TEST_F(PipeBend, MassTextsOfThe2001Bends) {
  CPipeOtvod_01 p;
  p.Rec().n = 2;
  p.Rec().bendDy = 100;
  // The text given is the mass at 90 degrees and is scaled by angle / 90, so 1.2 becomes 0.6 at 45
  // and 2.4 at 180.
  for (auto [angle, text] : {std::pair{45, "0.6"}, std::pair{60, "0.8"}, std::pair{90, "1.2"}, std::pair{180, "2.4"}}) {
    p.SetBendAngle(angle);
    p.SetMassText("-", "1.2", "-");
    EXPECT_EQ(p.MassText(), text) << angle;
  }
  p.SetBendAngle(60);
  p.SetMassText("-", "0.9", "-");
  // Decimals past the second are cut, not rounded: 0.25 * 60 / 90 = 0.1667 gives 0.16. The 0.59
  // for 0.9 fits a product that lands just under 0.6 in binary.
  EXPECT_EQ(p.MassText(), "0.59");
  p.SetMassText("-", "0.25", "-");
  EXPECT_EQ(p.MassText(), "0.16");
  p.Rec().n = 1;
  p.Rec().bendDy = 800;
  p.SetBendAngle(90);
  // Three different texts show which one was picked. In execution 1 a bore of 800 gets none of
  // them and a bore of 50 gets the second, unscaled because the angle is 90 again.
  p.SetMassText("1", "2", "3");
  EXPECT_EQ(p.MassText(), "-");
  p.Rec().bendDy = 50;
  p.SetMassText("1", "2", "3");
  EXPECT_EQ(p.MassText(), "2");
  p.SetMassText("1", "12345678901", "3");
  EXPECT_EQ(p.MassText().size(), 7u) << "a long text is cut to its field";
  p.SetBendStandard("30753-2001");
  p.SetMassText("1", "-", "3");
  EXPECT_EQ(p.MassText(), "-");
}

TEST_F(PipeBend, JointLinesStopAtTheirLimit) {
  CPipeOtvod p;
  p.Pipe().bend = 0;
  p.Pipe().piece2 = 0;
  p.Pipe().l1 = 100000;
  // Places the pipe with the given blank length, counts the objects its macro owns and deletes it,
  // so the calls do not add up.
  const auto lines = [&](float blank) {
    p.Pipe().l = blank;
    const dt::reference macro = p.Place(0, 0, 0);
    std::size_t count = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) count += o.owner.value() == macro ? 1 : 0;
    dt::DeleteObj(macro);
    return count;
  };
  EXPECT_LT(lines(0.001f), 10u) << "no joint lines below 0.01";
  EXPECT_LT(lines(-5), 10u);
  // 100000 / 0.01 would be ten million joints, so the limit has to stop them. The extra 10 leaves
  // room for the lines of the pipe itself.
  EXPECT_LE(lines(0.01f), 10u + CPipeBend::kMaxJointLines);
  EXPECT_GT(lines(0.01f), 9000u);
}

TEST_F(PipeBend, ADyTheBendTableLacksTakesTheNearestAndOkAsks) {
  CPipeOtvod_01 p;
  // Answering No returns to the open dialog, which is why the script still needs Cancel, and
  // Edit() then reports false.
  Steps(json::array({{{"form", "pipeOtvod_01Dlg"}},
                     {{"choose", "pComboBoxDy"}, {"item", "10"}},
                     {{"click", "pButtonOk"}},
                     {{"message", "No"}, {"text", "не согласуются"}},
                     {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(p.Edit());
  EXPECT_TRUE(Traced("не согласуются"));
  CPipeOtvod_01 q;
  const std::string mass = q.MassText();
  Steps(json::array({{{"form", "pipeOtvod_01Dlg"}},
                     {{"choose", "pComboBoxDy"}, {"item", "10"}},
                     {{"click", "pButtonOk"}},
                     {{"message", "Yes"}}}));
  ASSERT_TRUE(q.Edit());
  EXPECT_FLOAT_EQ(q.Pipe().dy, 10);
  EXPECT_FLOAT_EQ(q.BendDy(), 15) << "the nearest bend bore";
  EXPECT_EQ(q.Rec().agreement, 0);
}

TEST_F(PipeBend, WithoutABendThe2001DialogShowsThePipeAndOkDoesNotAsk) {
  CPipeOtvod_01 p;
  p.Pipe().bend = 0;
  // 0 is the value left after accepting sizes that do not agree, so only the absent bend can keep
  // OK from asking.
  p.Rec().agreement = 0;
  Steps(json::array({{{"form", "pipeOtvod_01Dlg"}}, {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(p.Edit());
  EXPECT_FALSE(Traced("message"));
  CPipeOtvod old;
  old.Pipe().piece1 = old.Pipe().piece2 = 0;
  old.Rec().agreement = 0;
  Steps(json::array({{{"form", "pipeOtvodDlg"}}, {{"click", "pButtonOk"}}}));
  EXPECT_TRUE(old.Edit()) << "no pipe piece: no question";
  EXPECT_FALSE(Traced("message"));
}

TEST_F(PipeBend, ChangingOnlyTheBendWallKeepsTheMassText) {
  CPipeOtvod_01 p;
  // A mass set by hand, so a refresh from the table would be noticed.
  std::strncpy(p.Rec().mass, "9.99", sizeof p.Rec().mass);
  Steps(json::array({{{"form", "pipeOtvod_01Dlg"}},
                     {{"choose", "otvodThicknessCombo"}, {"index", 0}},
                     {{"click", "pButtonOk"}},
                     {{"message", "Yes"}}}));
  p.Edit();
  EXPECT_EQ(p.MassText(), "9.99");
}

}  // namespace
}  // namespace valvia::testing

namespace valvia::testing {
namespace {

TEST_F(PipeBend, BothFormsAreLaidOutWithoutFaults) {
  CPipeOtvod old;
  // The form keeps company with the element it was given a pointer to, so the element is declared
  // first and outlives it.
  TpipeOtvodDlg first(&ui::Application(), &old);
  EXPECT_TRUE(ui::LayoutFaults(first).empty()) << ::testing::PrintToString(ui::LayoutFaults(first));
  CPipeOtvod_01 modern;
  TPipeOtvod_01Dlg second(&ui::Application(), &modern);
  EXPECT_TRUE(ui::LayoutFaults(second).empty()) << ::testing::PrintToString(ui::LayoutFaults(second));
}

}  // namespace
}  // namespace valvia::testing

namespace valvia::testing {
namespace {

TEST_F(PipeBend, TheOlderBendIsBilledTheMassOfTheAngleChosenLast) {
  // Dy 40 s 2.5 of the 1983 table: 0.25, 0.16 and 0.12 kg at 90, 60 and 45 degrees.
  struct Case {
    std::vector<const char*> angles;  // chosen in this order
    const char* billed;
  };
  for (const Case& c : {Case{{"45"}, "0.12"}, Case{{"60"}, "0.16"}, Case{{"90"}, "0.25"}, Case{{"45", "90"}, "0.25"},
                        Case{{"90", "60"}, "0.16"}}) {
    SCOPED_TRACE(c.billed);
    services_ = {};
    services_.makeSpc = true;
    CPipeOtvod p;
    p.SetCommand(27);
    p.SetSpc(true);
    // With no pipe pieces only the bend is billed; otherwise the pipe's mass, sent last, would
    // replace the bend's in services_.mass.
    p.Pipe().piece1 = p.Pipe().piece2 = 0;
    json steps = json::array({{{"form", "pipeOtvodDlg"}}, {{"choose", "otvodThicknessCombo"}, {"item", "2.5"}}});
    // The wall is chosen before the angles, so each angle has to bring its own mass. After 45 and
    // then 90 the bill must read 0.25, not the 0.12 of the first choice.
    for (const char* angle : c.angles) steps.push_back({{"choose", "pOtvodAngleCombo"}, {"item", angle}});
    steps.push_back({{"click", "pButtonOk"}});
    Steps(steps);
    ASSERT_TRUE(p.Edit());
    ASSERT_FLOAT_EQ(p.Rec().bend.pass, 40);
    ASSERT_FLOAT_EQ(p.Rec().bend.s, 2.5);
    ASSERT_NE(p.Place(0, 0, 0), 0);
    ASSERT_TRUE(p.CreateSpcObjects());
    EXPECT_EQ(services_.mass, c.billed);
  }
}

}  // namespace
}  // namespace valvia::testing

/*
 * Checks the fan chart form: which motors it lists, which one it shows, when it reports a change
 * and how it lays itself out with large fonts. SetUp fills the fake host's tree with copies of the
 * shipped picture and calibration for two motors, and with a picture alone for a third. Rows()
 * packs motors into raw catalogue bytes and passes them through the library's own conversion
 * before the form sees them. Tests that run the dialog modally load their clicks into the UI
 * driver first, and the driver is reset before and after each test.
 */
#include "vediruvavor/forms/fan_chart.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fake_host.h"
#include "vediruvavor/forms/vent_dialog_host.h"
#include "hostapi/types.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

// The shipped logarithmic fan chart, copied under two motors' names into the libraries folder.
class FanChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vent::InstallDialogHost();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    const std::string shipped = platform::FullPath(dt::kFolderLibs, "Vediruvavor\\DBase\\Sample_AERO\\Fan_VR");
    std::ifstream jpg(shipped + ".jpg", std::ios::binary), aer(shipped + ".aer");
    std::stringstream picture, calibration;
    picture << jpg.rdbuf();
    calibration << aer.rdbuf();
    // A missing chart would give empty copies and puzzling failures further on; a fatal failure
    // here keeps the test body from running.
    ASSERT_FALSE(picture.str().empty());
    for (const char* motor : {"A80", "A90"}) {
      host.Put(std::string("kind1/Fan_") + motor + ".jpg", picture.str());
      host.Put(std::string("kind1/Fan_") + motor + ".aer", calibration.str());
    }
    host.Put("kind1/Fan_A100.jpg", picture.str());  // a picture without its characteristic
  }
  void TearDown() override { ui::TheDriver().Reset(); }

  static vent::CMotorVariant Row(const char* motor, float power, const char* picture) {
    // As the catalogue keeps a radial fan: the motor at 64, its power at 104, the picture at 276.
    std::uint8_t row[vent::kRadialFanRowSize] = {};
    platform::PutFixedCp1251(reinterpret_cast<char*>(row + 64), 40, motor);
    // Copied as bytes, because the row is a plain byte array and holds no float object at that
    // offset.
    std::memcpy(row + 104, &power, sizeof power);
    platform::PutFixedCp1251(reinterpret_cast<char*>(row + 276), 255, picture);
    return vent::MotorVariantOfRadialRow(row);
  }
  // The rows are not in alphabetical order, and the motor without a characteristic stands in the
  // middle, so an index into the sorted list cannot pass for an index into the rows.
  std::vector<vent::CMotorVariant> Rows() const {
    return {Row("АИР90", 2.2f, "Fan_A90.jpg"), Row("АИР100", 3.0f, "Fan_A100.jpg"), Row("АИР80", 1.5f, "Fan_A80.jpg")};
  }

  // As a member it is built before SetUp puts files into its tree and destroyed after TearDown.
  FakeHost host;
};

TEST_F(FanChartTest, OnlyMotorsWithACharacteristicAreListedAndTheChosenOneIsShown) {
  vent::TFormPaint1 form(nullptr);
  form.nListNumber = 15;
  // Three rows go in, but АИР100 has a picture and no .aer file, so two variants remain.
  for (const auto& row : Rows()) form.AddVariant(row);
  ASSERT_EQ(form.aVariants.size(), 2u);
  ASSERT_EQ(form.pComboBoxMotor->Items().Count(), 2);
  EXPECT_EQ(form.pComboBoxMotor->Items()[0], "АИР80");  // sorted
  form.Initialise(15, 5000, 400, "ВР-80-75", "ВР-80-75-4", "АИР90");
  EXPECT_EQ(form.Caption(), "Вентилятор радиальный ВР-80-75-4");
  // The sorted list's second item is the first row: the variant follows the motor, not the position.
  EXPECT_EQ(form.pComboBoxMotor->ItemIndex(), 1);
  EXPECT_EQ(platform::GetFixedCp1251(form.CurVariant.motor, vent::kMotorField), "АИР90");
  EXPECT_EQ(form.pEditNMotor->Text(), "N=2.20 кВт");
  EXPECT_TRUE(form.bCalibrated);
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartLimited);
  EXPECT_EQ(form.pEditWork->Text(), "5000");

  // A motor not in the list selects the first one.
  vent::TFormPaint1 other(nullptr);
  for (const auto& row : Rows()) other.AddVariant(row);
  // АИР63 is in no row. The first in sorted order is taken, АИР80 with its 1.5 kW, although its
  // row was added last.
  other.Initialise(23, 5000, 400, "", "ОСА-300", "АИР63");
  EXPECT_EQ(other.sMotor, "АИР80");
  EXPECT_EQ(other.pEditNMotor->Text(), "N=1.50 кВт");
}

TEST_F(FanChartTest, AcceptingWithoutPickingOrChangingTheMotorChangesNothing) {
  // One script serves both calls below: the first run presses OK at once, the second picks another
  // motor before OK.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"form": "TFormPaint1"}, {"click": "pButtonOk"},
    {"form": "TFormPaint1"}, {"choose": "pComboBoxMotor", "item": "АИР80"}, {"click": "pButtonOk"}
  ])"));
  float q = 5000, p = 400;
  std::string motor = "АИР90";
  // Pressing OK is not enough for true: the form was confirmed with the motor and the point it
  // came with.
  EXPECT_FALSE(vent::ShowFanChartRad(15, &q, &p, "ВР-80-75", "ВР-80-75-4", motor, Rows()));
  EXPECT_EQ(motor, "АИР90");
  EXPECT_FLOAT_EQ(q, 5000);
  EXPECT_TRUE(vent::ShowFanChartRad(15, &q, &p, "ВР-80-75", "ВР-80-75-4", motor, Rows()));
  EXPECT_EQ(motor, "АИР80");
  // A new motor alone makes the answer true; the pressure stays at 400 because no point was picked
  // on the chart.
  EXPECT_FLOAT_EQ(p, 400);
}

TEST_F(FanChartTest, NoCharacteristicForAnyMotorIsToldAndAnswersFalse) {
  float q = 5000, p = 400;
  std::string motor = "АИР100";
  // No steps are loaded: the single row has a picture without calibration, so the call ends with
  // one error message and leaves the motor as it was.
  EXPECT_FALSE(vent::ShowFanChart(24, 2044, &q, &p, "", "", motor, {Row("АИР100", 3.0f, "Fan_A100.jpg")}));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Аэродинамические характеристики не найдены");
  EXPECT_EQ(motor, "АИР100");
}

}  // namespace

namespace {

TEST_F(FanChartTest, LargeFontsLabelTheFlowsAndNarrowTheValueEdits) {
  vent::TFormPaint1 form(nullptr);
  EXPECT_FALSE(form.pLabelWork->Visible());
  // The panel's height has to be set before AdjustLayout, which judges the font size from the
  // state it finds.
  dynamic_cast<ui::TControl*>(form.FindComponent("pPanel4"))->SetHeight(34);
  form.AdjustLayout();
  ASSERT_TRUE(form.bLargeFonts);
  for (ui::TLabel* label : {form.pLabelWork, form.pLabelWorkCur, form.pLabelWorkInput}) {
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(label->Caption(), "Производительность, м3/ч");
  }
  // An upper bound for the narrowed edits, not an exact width; the name in the message tells which
  // one is too wide.
  for (ui::TEdit* e : {form.pEditWork, form.pEditPres, form.pEditWorkCur, form.pEditPresCur, form.pEditWorkInput,
                       form.pEditPresInput})
    EXPECT_LE(e->Width(), 70) << e->Name();
  // The two spin buttons are sized separately, each to the edit it is compared with here.
  EXPECT_EQ(form.pUpDown->Height(), form.pEditWorkMinPers->Height());
  EXPECT_EQ(form.UpDown1->Height(), form.pEditWorkMaxPers->Height());
  EXPECT_EQ(form.pUpDown->Min(), -80);
  EXPECT_EQ(form.UpDown1->Max(), 120);
}

}  // namespace

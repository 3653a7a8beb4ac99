/*
 * Exercises the characteristic entry forms, stand-alone (second constructor argument false) and as
 * dialogs (true). The cases cover when closing asks, when it writes the .aer file, how a failed
 * calibration is reported and how the layout changes under large fonts. Each works on a picture
 * copied into the scratch folder, and the .aer file is expected beside it under the same base
 * name.
 */
#include <filesystem>

#include "vediruvavor_editor/aero/characteristic_forms.h"
#include "editor_fixture.h"

namespace vedit {
namespace {

using nlohmann::json;
using testing::EditorTest;

class AeroForms : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    InstallProgramDialogHost();
    std::filesystem::copy_file(std::string(VEDIT_DATA) + "/Picture/15.jpg", dir.Path("fan.jpg"));
  }
  // A calibrated linear characteristic entered by hand.
  void Enter(TFormEditAeroPoint41& form) {
    form.SetPictureAndLoad(dir.Path("fan.jpg"));
    form.pRadioBtnLin->SetChecked(true);
    form.scale.linear = true;
    form.pEditZX1->SetText("100");
    form.pEditZY1->SetText("50");
    form.pEditZX2->SetText("1000");
    form.pEditZY2->SetText("500");
    // The two picture points differ in both directions, 20 to 180 and 120 to 20. Points that
    // coincide give no scale, as the failed calibration case shows.
    form.ImageClick(20, 120);
    form.ImageClick(180, 20);
    // Marks the entry as changed directly, without simulating key presses.
    form.bModified = true;
  }
};

TEST_F(AeroForms, StandAloneCloseWithoutChangesAsksNothing) {
  TFormEditAeroPoint41 form(nullptr, false);
  EXPECT_EQ(form.Name(), "TFormEditAeroPoint41");
  EXPECT_FALSE(form.pButtonOk->Visible());
  EXPECT_FALSE(form.pButtonSave->Enabled());
  EXPECT_TRUE(form.CloseCheck());
}

TEST_F(AeroForms, YesToTheCloseQuestionWritesAndKeepsTheFormOpen) {
  TFormEditAeroPoint41 form(nullptr, false);
  Enter(form);
  ASSERT_TRUE(form.bCalibrated);
  // The answer is queued first because the question comes up inside CloseCheck, which returns only
  // after it is answered.
  ui::TheDriver().Load(json::parse(R"([{"message": "Yes", "text": "Сохранить изменения Базы данных?"}])"));
  EXPECT_FALSE(form.CloseCheck());
  EXPECT_TRUE(dir.Exists("fan.aer"));
  EXPECT_FALSE(form.pButtonSave->Enabled());
  // No answer is queued for this second call, so it must get through without a question.
  EXPECT_TRUE(form.CloseCheck()) << "unchanged now: the next close asks nothing";
}

TEST_F(AeroForms, AFailedCalibrationIsReportedWithTheProgramsText) {
  std::vector<std::string> trace;
  // Replaces the sink of the fixture with one that fills the local trace, which hides the
  // fixture's member of the same name.
  ui::TheDriver().SetTraceSink([&trace](const std::string& line) { trace.push_back(line); });
  ui::TheDriver().Load(json::parse(R"([{"message": "OK", "text": "Ошибка ввода данных"}])"));
  TFormEditAeroPoint41 form(nullptr, true);
  form.SetPictureAndLoad(dir.Path("fan.jpg"));
  // Two points at the same place cannot give a scale.
  for (ui::TEdit* e : {form.pEditZX1, form.pEditZX2}) e->SetText("100");
  for (ui::TEdit* e : {form.pEditZY1, form.pEditZY2}) e->SetText("50");
  for (ui::TEdit* e : {form.pEditX1, form.pEditX2, form.pEditY1, form.pEditY2}) e->SetText("20");
  EXPECT_FALSE(form.Calibrate());
  // The sink refers to the local trace, while TearDown still processes messages before it clears
  // the sink. It must therefore go before this test returns.
  ui::TheDriver().SetTraceSink(nullptr);
  // No failure and nothing pending together mean that the expected message appeared and was
  // answered. The trace then adds its caption and error mark.
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
  EXPECT_EQ(ui::TheDriver().Pending(), 0);
  bool shown = false;
  for (const std::string& line : trace)
    shown |= line.find("\"Ошибка ввода данных\" caption \"Сообщение библиотеки\" [error]") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_FALSE(form.pButtonOk->Enabled());
}

// Large system fonts for as long as it lives.
struct LargeFonts {
  LargeFonts() { ui::Screen().SetPixelsPerInch(120); }
  // The screen is shared by all tests, so the designed resolution has to come back.
  ~LargeFonts() { ui::Screen().SetPixelsPerInch(ui::TScreen::kDesignedPixelsPerInch); }
};

TEST_F(AeroForms, TheFourPointEditorsLayoutFollowsTheSystemFonts) {
  {
    TFormEditAeroPoint41 normal(nullptr, true);
    EXPECT_EQ(dynamic_cast<ui::TControl*>(normal.FindComponent("pGroupBox4"))->Height(), 75);
  }
  LargeFonts large;
  // This first call builds the main form, after the resolution was raised, so it sees the large
  // fonts.
  ASSERT_TRUE(Main().LargeFonts());
  TFormEditAeroPoint41 plain(nullptr, true);
  const auto* plainCurrent = dynamic_cast<ui::TControl*>(plain.FindComponent("pGroupBox4"));
  TFormEditAeroPoint41 form(nullptr, false);
  const auto at = [&form](const char* name) { return dynamic_cast<ui::TControl*>(form.FindComponent(name)); };
  EXPECT_EQ(at("pGroupBox5")->Height(), at("pGroupBox3")->Height());
  EXPECT_EQ(at("pGroupBox5")->Top(), 183);
  EXPECT_EQ(form.pGroupBox2->Top(), 257);
  EXPECT_EQ(form.pGroupBox2->Height(), 93);
  EXPECT_EQ(form.pEditSmin->Top(), 21);
  EXPECT_EQ(form.pLabelSmid->Top(), 49);
  EXPECT_EQ(form.pEditSmax->Top(), 66);  // the third row stays
  EXPECT_EQ(at("pGroupBox4")->Top(), 31);
  EXPECT_EQ(at("pGroupBox4")->Height(), 71);
  EXPECT_EQ(form.pGroupBox->Top(), 31);
  EXPECT_EQ(form.pGroupBox->Height(), 71);
  EXPECT_EQ(form.pRadioBtnLog->Top(), form.pEditZXc->Top());
  EXPECT_EQ(form.pRadioBtnLin->Top(), form.pEditZYc->Top());
  EXPECT_EQ(form.Width(), 608);
  EXPECT_EQ(form.ClientHeight(), 370 - 3);
  // The group shrinks from 75 to 71 in dialog mode as well as stand-alone.
  EXPECT_EQ(plainCurrent->Height(), 71);
}

TEST_F(AeroForms, TheTwoPointFormIsCompactedUnderLargeFonts) {
  LargeFonts large;
  // Called only for its side effect: the main form is built while the large fonts are in force.
  Main();
  TFormEditAero1 form(nullptr, false);
  EXPECT_EQ(form.Height(), 434);
  EXPECT_EQ(form.Width(), 605);
  EXPECT_EQ(form.pPanel1->Height(), 400);
}

TEST_F(AeroForms, DialogModeWritesOnlyOnOk) {
  TFormEditAeroPoint41 form(nullptr, true);
  Enter(form);
  // The same changed form is closed twice. Cancel discards without writing, OK writes, and no
  // answer is queued for either.
  form.SetModalResult(ui::mrCancel);
  EXPECT_TRUE(form.CloseCheck());
  EXPECT_FALSE(dir.Exists("fan.aer"));
  form.SetModalResult(ui::mrOk);
  EXPECT_TRUE(form.CloseCheck());
  EXPECT_TRUE(dir.Exists("fan.aer"));
}

}  // namespace
}  // namespace vedit

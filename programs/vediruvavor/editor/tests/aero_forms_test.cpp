#include <filesystem>

#include "characteristic_forms.h"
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
    form.ImageClick4(20, 120);
    form.ImageClick4(180, 20);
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
  ui::TheDriver().Load(json::parse(R"([{"message": "Yes", "text": "Сохранить изменения Базы данных?"}])"));
  EXPECT_FALSE(form.CloseCheck());
  EXPECT_TRUE(dir.Exists("fan.aer"));
  EXPECT_FALSE(form.pButtonSave->Enabled());
  EXPECT_TRUE(form.CloseCheck()) << "unchanged now: the next close asks nothing";
}

TEST_F(AeroForms, AFailedCalibrationIsReportedWithTheProgramsText) {
  std::vector<std::string> trace;
  ui::TheDriver().SetTraceSink([&trace](const std::string& line) { trace.push_back(line); });
  ui::TheDriver().Load(json::parse(R"([{"message": "OK", "text": "Ошибка ввода данных"}])"));
  TFormEditAeroPoint41 form(nullptr, true);
  form.SetPictureAndLoad(dir.Path("fan.jpg"));
  // Two points at the same place cannot give a scale.
  for (ui::TEdit* e : {form.pEditZX1, form.pEditZX2}) e->SetText("100");
  for (ui::TEdit* e : {form.pEditZY1, form.pEditZY2}) e->SetText("50");
  for (ui::TEdit* e : {form.pEditX1, form.pEditX2, form.pEditY1, form.pEditY2}) e->SetText("20");
  EXPECT_FALSE(form.Calibrate());
  ui::TheDriver().SetTraceSink(nullptr);
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
  EXPECT_EQ(ui::TheDriver().Pending(), 0);
  bool shown = false;
  for (const std::string& line : trace)
    shown |= line.find("\"Ошибка ввода данных\" caption \"Сообщение библиотеки\" [error]") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_FALSE(form.pButtonOk->Enabled());
}

TEST_F(AeroForms, DialogModeWritesOnlyOnOk) {
  TFormEditAeroPoint41 form(nullptr, true);
  Enter(form);
  form.SetModalResult(ui::mrCancel);
  EXPECT_TRUE(form.CloseCheck());
  EXPECT_FALSE(dir.Exists("fan.aer"));
  form.SetModalResult(ui::mrOk);
  EXPECT_TRUE(form.CloseCheck());
  EXPECT_TRUE(dir.Exists("fan.aer"));
}

}  // namespace
}  // namespace vedit

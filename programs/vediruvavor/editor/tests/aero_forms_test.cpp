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
    form.ImageClick(20, 120);
    form.ImageClick(180, 20);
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

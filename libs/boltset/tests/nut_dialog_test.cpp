/*
 * Checks that the nut dialog and the nut behind it stay in step. Some tests build the form and set
 * its controls directly; the OK and cancel test loads a script into the driver and lets Edit run
 * the dialog. The fixture calls Create and then Recalc, so a form opens on a nut that already has
 * sizes.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boltset/core/nut.h"
#include "boltset/forms/nut_dialog.h"
#include "test_support.h"

namespace boltset {
namespace {

class NutDialogTest : public testing::ThingTest {
 protected:
  void SetUp() override {
    ThingTest::SetUp();
    nut_.Create();
    nut_.Recalc();
  }
  TGayka nut_;
};

TEST_F(NutDialogTest, SectionViewLocksTheAxisAndOpensTheHatch) {
  // The axis is switched off first, so the checks below prove that the section view itself turns
  // it on.
  nut_.Common().drawAxis = 0;
  TfrmGaykaDlg form(nullptr, nut_);
  EXPECT_EQ(form.Caption(), "Гайки ОСТ 26-2041-96");
  EXPECT_FALSE(form.edtAngHatch->Enabled());
  form.rdgDrawType->SetItemIndex(3);
  EXPECT_EQ(nut_.View(), kViewSection);
  EXPECT_TRUE(form.chbDrawAxis->Checked());
  EXPECT_FALSE(form.chbDrawAxis->Enabled());
  EXPECT_EQ(nut_.Common().drawAxis, 1);
  EXPECT_TRUE(form.edtAngHatch->Enabled());
  form.rdgDrawType->SetItemIndex(0);
  EXPECT_TRUE(form.chbDrawAxis->Enabled());
  EXPECT_FALSE(form.edtStepHatch->Enabled());
}

// The nut starts at 12, which has no fine pitch. Its entry drops out of the list, and the first
// one left, 16 with pitch 1.5, is taken over by both the form and the nut.
TEST_F(NutDialogTest, FinePitchRefillsTheDiameters) {
  TfrmGaykaDlg form(nullptr, nut_);
  const int coarse = form.cmbDm->Items().Count();
  form.chbStepType->SetChecked(true);
  EXPECT_LT(form.cmbDm->Items().Count(), coarse);
  EXPECT_EQ(form.cmbDm->Text(), "16");
  EXPECT_EQ(nut_.Part().d, 16.0);
  EXPECT_EQ(form.lsvObjPar->Cell(0, 1), "1.5");
}

TEST_F(NutDialogTest, OkKeepsTheChoiceCancelDropsIt) {
  // The script has to be loaded before Edit, which returns only the outcome of the dialog.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"choose": "cmbDm", "item": "24"}, {"click": "btnOk"}])"));
  ASSERT_TRUE(nut_.Edit());
  EXPECT_EQ(nut_.Part().d, 24.0);
  EXPECT_EQ(nut_.Part().s, 36.0);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"choose": "cmbDm", "item": "30"}, {"key": "Esc"}])"));
  EXPECT_FALSE(nut_.Edit());
  // The choice of 30 is dropped, and 24 from the accepted run before it remains.
  EXPECT_EQ(nut_.Part().d, 24.0);
  EXPECT_TRUE(dt::TaskAccessEnabled());
}

TEST_F(NutDialogTest, HatchTextThatIsNoNumberIsRefused) {
  TfrmGaykaDlg form(nullptr, nut_);
  form.edtAngHatch->SetText("30");
  EXPECT_EQ(nut_.Part().hatchAngle, 30.0);
  // An empty text is reported and the nut keeps its step of 3.
  form.edtStepHatch->SetText("");
  EXPECT_TRUE(Traced("Недопустимое значение шага или угла штриховки!"));
  EXPECT_EQ(nut_.Part().hatchStep, 3.0);
}

}  // namespace
}  // namespace boltset

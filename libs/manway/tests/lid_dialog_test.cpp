/*
 * Drives the cover dialog without a user: a form is opened over a cover from CreateLid, its
 * controls are set, and the outcome is read from both the form and the cover. The form edits the
 * cover it was given, so a choice reaches the cover at once, with no button pressed. The last test
 * needs no form and asks the static functions for columns and slides.
 */
#include "manway/forms/lid_dialog.h"

#include <bit>

#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using LidDialogTest = ManwayTest;

// Calls the change handler itself after selecting. For an unlisted text the assertion returns
// before the handler runs, but it leaves this helper only: the calling test goes on.
void Choose(ui::TComboBox& combo, const std::string& text) {
  combo.SetItemIndex(combo.Items().IndexOf(text));
  ASSERT_GE(combo.ItemIndex(), 0) << text;
  combo.OnChange(&combo);
}

TEST_F(LidDialogTest, ANewFlatCoverOpensOnItsFirstExecution) {
  const auto cover = CreateLid(kLidKind2008);
  TfrmLid form(nullptr, *cover);
  EXPECT_EQ(form.Caption(), "Крышки ОСТ 26-2008-83");
  ASSERT_EQ(form.cmbIsp->Items().Count(), 4);
  EXPECT_EQ(form.cmbIsp->Items()[3], "Исполнение 4");
  EXPECT_EQ(form.cmbIsp->ItemIndex(), 0);
  EXPECT_EQ(form.rdgDrawType->ItemIndex(), 3);
  EXPECT_TRUE(form.edtAngl->Enabled());
  EXPECT_EQ(form.edtAngl->Text(), "45");
  EXPECT_EQ(form.edtStep->Text(), "15");
  EXPECT_EQ(form.lsvObjPar->Columns().size(), 8u);
  EXPECT_EQ(form.cmbDu->Text(), "450");
  EXPECT_EQ(form.cmbDm->Text(), "0.6");

  Choose(*form.cmbIsp, "Исполнение 4");
  EXPECT_EQ(cover->Execution(), 4);
  EXPECT_EQ(form.lsvObjPar->Columns().size(), 12u);
  form.PaintBox1->OnPaint(form.PaintBox1);
  EXPECT_EQ(form.PaintedSlide, 2003);

  // A view without section: the hatch edits go grey; back in section they show the cover's values.
  form.rdgDrawType->SetItemIndex(0);
  form.rdgDrawType->OnClick(form.rdgDrawType);
  EXPECT_EQ(cover->View(), boltset::kViewSide);
  EXPECT_FALSE(form.edtAngl->Enabled());
  EXPECT_FALSE(form.edtStep->Enabled());
}

TEST_F(LidDialogTest, ADiameterKeepsTheShownPressureWhenItIsListed) {
  const auto cover = CreateLid(kLidKind2008);
  TfrmLid form(nullptr, *cover);
  Choose(*form.cmbDm, "1.6");
  EXPECT_EQ(cover->Part().Py, 1.6);
  Choose(*form.cmbDu, "600");
  EXPECT_EQ(cover->Part().Py, 1.6);
  EXPECT_EQ(form.cmbDm->Text(), "1.6");
  // Diameter 800 does not list 1.6, so the pressure falls to the first one listed, 0.6.
  Choose(*form.cmbDu, "800");
  EXPECT_EQ(cover->Part().Py, 0.6);
  EXPECT_EQ(form.cmbDm->Text(), "0.6");
  EXPECT_EQ(form.lsvObjPar->Items().at(0).caption, "975");
}

// Setting an edit's text also feeds the cover, as 2.5 does below. While CheckControl fills the
// angle, the old step still on show must therefore not replace the cover's 7.
TEST_F(LidDialogTest, ShowingTheHatchNeverTakesAStaleStep) {
  const auto cover = CreateLid(kLidKind2008);
  TfrmLid form(nullptr, *cover);
  cover->Common().hatchFirst = 30;
  cover->Common().hatchSecond = 7;
  form.CheckControl();
  EXPECT_EQ(cover->HatchAngle(), 30);
  EXPECT_EQ(cover->HatchStep(), 7);
  EXPECT_EQ(form.edtAngl->Text(), "30");
  EXPECT_EQ(form.edtStep->Text(), "7");
  // A typed value is taken; a text that is no number is refused and the old value stays.
  form.edtStep->SetText("2.5");
  EXPECT_EQ(cover->HatchStep(), 2.5);
  form.edtAngl->SetText("1.2.3");
  EXPECT_EQ(cover->HatchAngle(), 30);
  EXPECT_TRUE(Traced("Недопустимое значение шага или угла штриховки!"));
}

TEST_F(LidDialogTest, ColumnsAndSlidesByKindAndExecution) {
  // The columns are a bit set, hence the count of ones; a combination without columns or slide
  // answers 0.
  EXPECT_EQ(std::popcount(TfrmLid::ColumnsOf(kLidKind2009, 2)), 9);
  EXPECT_EQ(std::popcount(TfrmLid::ColumnsOf(kLidKind2095, 1)), 5);
  EXPECT_EQ(TfrmLid::ColumnsOf(kLidKind2095, 4), 0);
  EXPECT_EQ(TfrmLid::SlideOf(kLidKind2009, 1), 4018);
  EXPECT_EQ(TfrmLid::SlideOf(kLidKind2095, 3), 2007);
  EXPECT_EQ(TfrmLid::SlideOf(kLidKind2009, 3), 0);
}

}  // namespace
}  // namespace manway

/*
 * Checks the washer and bolt dialogs against the objects they edit. Forms built directly show that
 * a changed control reaches the object at once; scripts loaded into the driver before Edit show
 * which changes remain after the dialog is accepted or closed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boltset/core/bolt.h"
#include "boltset/forms/bolt_dialog.h"
#include "boltset/core/washer.h"
#include "boltset/forms/washer_dialog.h"
#include "test_support.h"

namespace boltset {
namespace {

class ThingDialogTest : public testing::ThingTest {};

// Items and views are numbered differently, so the two mappings must undo each other; otherwise
// the form would open on one view and store another.
TEST_F(ThingDialogTest, WasherViewItemsMapBothWays) {
  for (std::int16_t view : {kViewMain, kViewTop, kViewAlong, kViewSection})
    EXPECT_EQ(TfrmShbDlg::ViewOfItem(TfrmShbDlg::ItemOfView(view)), view);
  EXPECT_EQ(TfrmShbDlg::ItemOfView(kViewTop), 1);  // "Вид справа": three circles
  TShayba w;
  w.Create();
  w.Recalc();
  w.SetView(kViewAlong);
  TfrmShbDlg form(nullptr, w);
  EXPECT_EQ(form.rdgDrawType->ItemIndex(), 2);
  form.rdgDrawType->SetItemIndex(1);
  EXPECT_EQ(w.View(), kViewTop);
  EXPECT_EQ(form.ListView1->Cell(0, 0), "12");
}

TEST_F(ThingDialogTest, WasherDialogChangesTheDiameterOnOk) {
  TShayba w;
  w.Create();
  w.Recalc();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"choose": "ComboBox1", "item": "30"}, {"click": "Button1"}])"));
  ASSERT_TRUE(w.Edit());
  EXPECT_EQ(w.Part().d, 30.0);
  EXPECT_EQ(w.Part().d2, 56.0);
}

TEST_F(ThingDialogTest, BoltVariantChangesTheLengths) {
  TBolt b;
  b.Create();
  // The form fills its lengths for the current diameter, so this comes before it is built.
  b.SetNearestDiameter(20);
  TfrmBoltDlg form(nullptr, b);
  const int plain = form.cmbLen->Items().Count();
  // Index 1 becomes variant 1, which offers fewer lengths at the same diameter and shows the
  // largest radius.
  form.cmbIsp->SelectByUser(1);
  EXPECT_EQ(b.Variant(), 1);
  EXPECT_LT(form.cmbLen->Items().Count(), plain);
  EXPECT_EQ(form.spnRMinMax->Value(), b.Part().radiusMax);
  EXPECT_EQ(form.lsvObjPar->Cell(0, 1), "2.5");
  form.rgDrawType->SetItemIndex(2);
  EXPECT_FALSE(form.chbDrawSter->Enabled());
}

TEST_F(ThingDialogTest, BoltDialogOkAndCancel) {
  // The bolt is only created, without Recalc, before Edit runs.
  TBolt b;
  b.Create();
  ui::TheDriver().Load(nlohmann::json::parse(
      R"([{"choose": "cmbDm", "item": "24"}, {"choose": "cmbChoiceBuild", "item": "Накатка"}, {"click": "btnOk"}])"));
  ASSERT_TRUE(b.Edit());
  EXPECT_EQ(b.Part().d, 24.0);
  EXPECT_EQ(b.Part().making, 1);
  // Closing the window counts as cancelling: 36 is dropped and 24 stays.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"choose": "cmbDm", "item": "36"}, {"close": true}])"));
  EXPECT_FALSE(b.Edit());
  EXPECT_EQ(b.Part().d, 24.0);
}

}  // namespace
}  // namespace boltset

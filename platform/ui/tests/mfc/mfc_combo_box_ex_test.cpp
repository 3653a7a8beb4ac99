/*
 * A combo box with pictures is filled, chosen from by script and then drawn once by hand, and the
 * drawing operations recorded on its list canvas show what was painted. Each item carries a normal
 * and a selected image index, which have to follow the item when others are inserted or deleted.
 */
#include "ui/mfc/combo_box_ex.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../test_support.h"
#include "ui/mfc/dialog.h"
#include "ui/toolbar.h"

namespace ui::mfc {
namespace {

using MfcComboExTest = testing::DriverTest;

TEST_F(MfcComboExTest, EachItemIsDrawnWithItsPictureBeforeItsText) {
  CDialog dialog({9200, "Слои", 220, 80, {{1200, Kind::ComboEx, Rect(10, 10, 210, 31), "", 0}}});
  auto* combo = dialog.Item<CComboBoxEx>(1200);
  ASSERT_NE(combo, nullptr);
  TImageList images(&dialog);
  TBitmap glyph;
  images.AddGlyph("lamp", glyph);
  images.AddGlyph("lamp-lit", glyph);
  combo->SetImageList(&images);
  // Index -1 appends; the two last arguments are the normal and the selected image.
  EXPECT_EQ(combo->InsertItem(-1, "Светильники", 0, 1), 0);
  // Inserting at 0 pushes the first item to index 1, and its images go with it.
  EXPECT_EQ(combo->InsertItem(0, "Основной", 0, 0), 0);
  EXPECT_EQ(combo->ItemImage(1, true), 1);
  EXPECT_EQ(combo->ItemImage(5), -1);

  TheDriver().Load(nlohmann::json::parse(R"([{"choose": "#1200", "item": "Светильники"}, {"close": true}])"));
  dialog.DoModal();
  EXPECT_EQ(combo->ItemIndex(), 1);
  std::vector<std::string> drawn;
  for (const CanvasOp& op : combo->ListCanvas().Ops())
    if (!op.text.empty()) drawn.push_back(op.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"lamp", "Основной", "lamp", "Светильники"}));
  // Clearing drops what the modal run drew, so the two operations counted next come from this
  // single call.
  combo->ListCanvas().Clear();
  combo->OnDrawItem(combo, 1, combo->ListItemRect(1), odSelected);
  ASSERT_EQ(combo->ListCanvas().Ops().size(), 2u);
  EXPECT_EQ(combo->ListCanvas().Ops()[0].text, "lamp-lit");
  EXPECT_EQ(combo->ListCanvas().Ops()[1].points[0].X, images.Width() + CComboBoxEx::kImageGap);
  EXPECT_TRUE(combo->DeleteItem(0));
  // The deleted item had 0 as its selected image, so a 1 here proves that the images moved down
  // with the text.
  EXPECT_EQ(combo->ItemImage(0, true), 1);
}

}  // namespace
}  // namespace ui::mfc

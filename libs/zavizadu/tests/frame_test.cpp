/*
 * Checks two helpers without a host or dialog: the merging of equal bars in the specification
 * list, and the arithmetic that places pages around the preview.
 */
#include <gtest/gtest.h>

#include "zavizadu/catalogue/spec_items.h"
#include "zavizadu/forms/page_layout.h"

namespace zavizadu {
namespace {

CArmItem Bar(const char* cls, int diameter, int count, double length) {
  CArmItem item;
  item.strClass = cls;
  item.nDiameter = diameter;
  item.nCount = count;
  item.dLength = length;
  return item;
}

TEST(SpecItems, BarsOfOneClassAndDiameterMergeBelowOneMillimetre) {
  CSpecItemList list;
  const CArmItem a = Bar("A400", 12, 3, 1000.0);
  list.Add(&a, true);
  list.SetDone();
  const CArmItem close = Bar("A400", 12, 2, 1000.5);
  // A difference of 0.5 merges, so 3 + 2 = 5 bars. The 1001.0 below is a full millimetre off and
  // gets its own row.
  list.Add(&close, false);
  EXPECT_FALSE(list.Done());
  ASSERT_EQ(list.Items().size(), 1u);
  EXPECT_EQ(list.Items()[0].nCount, 5);
  for (const CArmItem& other : {Bar("A400", 12, 1, 1001.0), Bar("A240", 12, 1, 1000.0), Bar("A400", 10, 1, 1000.0)}) {
    list.Add(&other, false);
  }
  EXPECT_EQ(list.Items().size(), 4u);
  // The true flag empties the list first, and a null item then adds nothing.
  list.Add(nullptr, true);
  EXPECT_TRUE(list.Items().empty());
}

TEST(PageLayout, PagesMoveBesideEachOtherKeepingTheirSize) {
  const PixelRect preview{5, 5, 305, 255};
  PixelRect page{0, 0, 200, 100};
  CPageLayout::PlaceRightOf(preview, page, 7, -2);
  EXPECT_EQ(page.left, 312);
  EXPECT_EQ(page.top, 3);
  EXPECT_EQ(page.Width(), 200);
  EXPECT_EQ(page.Height(), 100);
  PixelRect mode{40, 0, 140, 30};
  // Left is 5 - 14 = -9, top 255 + 5 = 260.
  CPageLayout::PlaceBelow(preview, mode, -14, 5);
  EXPECT_EQ(mode.left, -9);
  EXPECT_EQ(mode.top, 260);
  CPageLayout::PlaceBelowKeepX(preview, mode, 4);
  EXPECT_EQ(mode.left, -9);
  // 255 + 4 + the height of 30.
  EXPECT_EQ(mode.bottom, 289);
}

}  // namespace
}  // namespace zavizadu

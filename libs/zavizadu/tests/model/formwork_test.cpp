#include <gtest/gtest.h>

#include <set>

#include "zavizadu/formwork/formwork_entry.h"
#include "zavizadu/formwork/formwork_names.h"
#include "zavizadu/formwork/record_compare.h"
#include "zavizadu/formwork/view_geometry.h"

namespace zavizadu {
namespace {

CFormworkRecord Record(const std::string& name, double level) {
  CFormworkRecord r;
  r.nWxf = 1000;
  r.nHyf = 500;
  r.nHzf = 300;
  r.strName = name;
  r.dHz_set = level;
  return r;
}

TEST(FormworkRecords, LevelsCompareWithinATenthAndNamesExactly) {
  const CFormworkRecord base = Record("С-1~123", 1.00);
  EXPECT_TRUE(SameFormwork(base, base));
  EXPECT_TRUE(SameFormwork(base, Record("С-1~123", 1.05)));
  EXPECT_FALSE(SameFormwork(base, Record("С-1~123", 1.10)));
  EXPECT_FALSE(SameFormwork(Record("Опалубка-1", 0), Record("опалубка-1", 0)));
  CFormworkRecord second = base;
  second.dHz0_set = 0.1;
  EXPECT_FALSE(SameFormwork(base, second));
  CFormworkRecord outline = base;
  outline.nRect = 0;
  EXPECT_FALSE(SameFormwork(base, outline));
}

TEST(FormworkViews, SizesCornersAndTheFlatSlabOffset) {
  CFormworkRecord slab = Record("", 0);
  slab.nWxf = 3000, slab.nHyf = 2000, slab.nHzf = 200;
  double w, h;
  GetViewSize(slab, kViewSide, w, h);
  EXPECT_EQ(w, 2000);
  EXPECT_EQ(h, 200);
  EXPECT_EQ(GetViewDepth(slab, kViewFront), 2000);
  double dx = -1, dy = -1;
  GetSideViewOffset(slab, kViewFront, true, dx, dy);
  EXPECT_EQ(dx, -1);  // the length is above the width: left as given
  GetSideViewOffset(slab, kViewSide, true, dx, dy);
  EXPECT_EQ(dx, 500);
  EXPECT_EQ(dy, 0);
  dx = -1;
  GetSideViewOffset(slab, kViewSide, false, dx, dy);
  EXPECT_EQ(dx, -1);
  slab.nHzf = 2500;  // not flat
  GetSideViewOffset(slab, kViewSide, true, dx, dy);
  EXPECT_EQ(dx, -1);

  double x1, y1, x2, y2;
  struct Corner {
    int corner;
    double x, y;
  };
  for (const Corner c : {Corner{0, 0, 0}, Corner{1, 3000, 0}, Corner{2, 3000, 2500}, Corner{3, 0, 2500}, Corner{7, 0, 0}}) {
    EXPECT_EQ(GetViewCorner(slab, kViewFront, c.corner, x1, y1, x2, y2), c.corner);
    EXPECT_EQ(x2, c.x) << c.corner;
    EXPECT_EQ(y2, c.y) << c.corner;
  }
}

TEST(FormworkNames, IdentityIsHiddenAndTypedTildesBecomeDashes) {
  EXPECT_EQ(StripIdentity("С-1~8123456"), "С-1");
  EXPECT_EQ(StripIdentity("С-1"), "С-1");
  EXPECT_EQ(IdentityOf("С-1~8123456"), "8123456");
  EXPECT_EQ(NameWithIdentity("С-1~old", "42"), "С-1~42");
  EXPECT_EQ(DesignationFromTyped("A~B~C"), "A-B-C");
}

TEST(FormworkNames, NextDesignationFillsTheFirstGapAndRespectsTheAlternatePrefix) {
  EXPECT_EQ(NextDesignation({"Опалубка-1", "Опалубка-3"}, "Опалубка-", "Опалубка-"), "Опалубка-2");
  // A Cyrillic "К-1" blocks the Latin "K-1".
  EXPECT_EQ(NextDesignation({"К-1"}, "K-", "К-"), "K-2");
  EXPECT_EQ(NextDesignation({}, "С-", "C-"), "С-1");
}

// Three live objects: 11, 12, 13.
const ExistsFn kExists = [](dt::reference r) { return r >= 11 && r <= 13; };

TEST(FormworkList, NewFormworkReusesAnEntryWithoutViewsElseCopiesTheLastSizes) {
  CFormworkList list;
  list.At(0).sourceViews = {11, 12, 0};
  list.At(0).EnsureRecord() = Record("С-1~1", 0);
  CFormworkRecord settings = Record("", 0);
  settings.nWxf = 2400;

  // The first entry has views: a new one is appended, sized like it, with no name.
  EXPECT_EQ(list.TakeEntryForNew(kExists, settings, 0), 1u);
  ASSERT_NE(list.At(1).Record(), nullptr);
  EXPECT_EQ(list.At(1).Record()->nWxf, 1000);
  EXPECT_EQ(list.At(1).Record()->strName, "");
  EXPECT_EQ(list.At(1).Record()->nLineStyle, 0);
  // The new entry has no views yet: pressing again selects it instead of appending.
  EXPECT_EQ(list.TakeEntryForNew(kExists, settings, 0), 1u);
  EXPECT_EQ(list.Size(), 2u);

  // Views that no longer exist count as none.
  CFormworkList gone;
  gone.At(0).sourceViews = {21, 22, 23};
  EXPECT_EQ(gone.TakeEntryForNew(kExists, settings, 1), 0u);

  // A last entry of length 1 or less takes the settings' formwork.
  CFormworkList small;
  small.At(0).sourceViews = {11, 0, 0};
  small.At(0).EnsureRecord().nWxf = 1;
  EXPECT_EQ(small.TakeEntryForNew(kExists, settings, 1), 1u);
  EXPECT_EQ(small.At(1).Record()->nWxf, 2400);
}

TEST(FormworkList, CurrentIndexIsAlwaysAValidEntry) {
  CFormworkList list;
  list.Replace(std::vector<CFormworkEntry>(3));
  struct Case {
    int items, selection, remembered;
    std::size_t expected;
  };
  for (const Case c : {Case{0, -1, 2, 0}, Case{3, 2, 0, 2}, Case{3, -1, 1, 1}, Case{3, -1, -4, 0},
                       Case{5, 4, 0, 0} /* an item beyond the entries */, Case{5, -1, 9, 0}}) {
    EXPECT_EQ(list.CurrentIndex(c.items, c.selection, c.remembered), c.expected)
        << c.items << " " << c.selection << " " << c.remembered;
  }
  list.Replace({});
  EXPECT_EQ(list.Size(), 1u);
  EXPECT_EQ(&list.At(7), &list.At(0));
}

TEST(FormworkList, RebuildKeepsFormworksWithViewsAndFallsBackToPrefixOne) {
  // One entry without a top view: the drawing's formworks are listed, so a new one is named beside
  // them; a drawing without any gives one "С-1".
  CFormworkList single;
  std::vector<std::string> names{"A~1", "B~2"};
  single.RebuildFromNames(names, "С-", kExists, [](std::size_t, CFormworkEntry& e) {
    e.sourceViews[kViewTop] = 11;
    return true;
  });
  EXPECT_EQ(single.Size(), 2u);
  CFormworkList none;
  std::vector<std::string> unseen{"A~1"};
  none.RebuildFromNames(unseen, "С-", kExists, [](std::size_t, CFormworkEntry&) { return false; });
  ASSERT_EQ(none.Size(), 1u);
  EXPECT_EQ(none.At(0).Record()->strName, "С-1");

  // Several entries: names without views are dropped with their entries, in order.
  CFormworkList several;
  several.Replace(std::vector<CFormworkEntry>(2));
  std::vector<std::string> three{"A~1", "B~2", "C~3"};
  several.RebuildFromNames(three, "С-", kExists, [](std::size_t i, CFormworkEntry& e) {
    if (i == 1) return false;
    e.EnsureRecord().strName = i == 0 ? "A~1" : "C~3";
    e.sourceViews[kViewTop] = 11;
    return true;
  });
  EXPECT_EQ(three, (std::vector<std::string>{"A~1", "C~3"}));
  ASSERT_EQ(several.Size(), 2u);
  EXPECT_EQ(several.At(1).Record()->strName, "C~3");
}

TEST(FormworkEntry, CopiesOwnTheirRecordAndALentRecordIsNeverFreed) {
  CFormworkRecord dialogRecord = Record("С-1", 0);
  {
    CFormworkEntry lent;
    lent.LendRecord(&dialogRecord);
    EXPECT_FALSE(lent.OwnsRecord());
    CFormworkEntry copy = lent;
    ASSERT_TRUE(copy.OwnsRecord());
    copy.Record()->nWxf = 7;
    lent.GiveUpRecord();
    EXPECT_EQ(lent.Record(), nullptr);
  }
  EXPECT_EQ(dialogRecord.nWxf, 1000);  // the lent record outlived the entries untouched
}

}  // namespace
}  // namespace zavizadu

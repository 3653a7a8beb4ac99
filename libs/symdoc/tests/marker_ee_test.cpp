/*
 * Tests a marker symbol at three levels: the functions that make its texts, the macro stored in
 * the document, and the dialog that edits it. The fixture binds the library to a sheet at view
 * scale 1, which the storing and dialog tests need; the text test works on plain data without it.
 * The storing test reads a marker back into a fresh object through SetObject, so it checks the
 * stored block and not the memory of the writer. Dialog steps are loaded before DoModal, which
 * then plays them.
 */
#include "symdoc/symbols/marker_ee.h"

#include <nlohmann/json.hpp>

#include "symdoc/app/rebuild.h"
#include "symdoc/forms/marker_ee_dialog.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

class MarkerEeTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // Compares positions in the data variant. Parts inside macros are counted too, as the object
  // list is flat.
  static int Count(std::size_t index) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.data.index() == index ? 1 : 0;
    return n;
  }
};

TEST(MarkerEeTextTest, WhatEachHalfShows) {
  // A leading $ hides the designation, so $A with number 3 shows only 3. Numbers 0 and -1 add
  // nothing to the upper text. Sheets 0 and -5 leave the lower text empty, and kAnySheet shows as
  // #.
  struct Case {
    const char* designation;
    std::int32_t number, sheet;
    const char* upper;
    const char* lower;
  } cases[] = {{"$A", 3, 0, "3", ""},      {"A", 0, 5, "A", "5"},  {"A", 2, kAnySheet, "A 2", "#"},
               {"", 12, -5, "12", ""},     {"Б", -1, 1, "Б", "1"}};
  for (const Case& c : cases) {
    CMarkerEEData d;
    d.designation = c.designation, d.number = c.number, d.sheet = c.sheet;
    EXPECT_EQ(CMarkerEE::UpperText(d), c.upper) << c.designation << c.number;
    EXPECT_EQ(CMarkerEE::LowerText(d), c.lower) << c.sheet;
  }
}

TEST_F(MarkerEeTest, AStoredMarkerIs562BytesAndDrawsItsLineOnlyWithASheet) {
  const auto store = [](std::int32_t sheet, double x) {
    CMarkerEE m;
    m.Marker().designation = "$A", m.Marker().number = 3, m.Marker().sheet = sheet;
    m.Marker().x = x, m.Marker().y = 50;
    m.skipDraw = 0;
    m.BuildGroup(true, true, 0);
    m.Store(true, true, true);
    return m.Marker().obj;
  };
  constexpr std::size_t kSegment = 0;
  const std::int32_t first = store(0, 100);
  auto& doc = appbase::GetDocument2D();
  EXPECT_EQ(doc->UserParamsSize(first), kMarkerEeBlockSize);
  EXPECT_EQ(Count(kSegment), 0) << "no centre line";
  CMarkerEE back;
  ASSERT_TRUE(back.SetObject(first));
  EXPECT_EQ(back.Marker().designation, "$A");
  EXPECT_EQ(back.Marker().number, 3);
  EXPECT_TRUE(back.Marker().standalone);
  // The count covers the whole document, where the first marker still adds no segment.
  store(2, 200);
  EXPECT_EQ(Count(kSegment), 1) << "the line between the halves";
  // Both markers are redrawn; the segment count stays at 1 because old parts are replaced, not
  // added to.
  EXPECT_EQ(RebuildAll(kRebuildMarkersEe), 2);
  EXPECT_EQ(Count(kSegment), 1);
}

TEST_F(MarkerEeTest, ANewMarkerHidesItsDesignationAndRemembersIt) {
  CMarkerEE m;
  CDialogMarkerEE dialog(m, true);
  // Two clicks on #1054 end with the $ prefix, whereas the single click in the second dialog ends
  // without it.
  Steps(R"([{"form": "CDialogMarkerEE"}, {"click": "#1054"}, {"type": "#1079", "text": "К"}, {"click": "#1054"},
            {"type": "#1057", "text": "7"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(m.Marker().designation, "$К");
  EXPECT_EQ(m.Marker().number, 7);
  // No step enters a sheet, so this 1 is the dialog's own proposal.
  EXPECT_EQ(m.Marker().sheet, 1);
  EXPECT_EQ(GetSymdocApp().viewScale, 1.0);
  // The next new marker proposes it.
  CMarkerEE next;
  CDialogMarkerEE again(next, true);
  Steps(R"([{"form": "CDialogMarkerEE"}, {"click": "#1054"}, {"click": "#1"}])");
  ASSERT_EQ(again.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(next.Marker().designation, "К");
}

TEST_F(MarkerEeTest, AChangedMarkerOfAReferenceWarnsAfterOk) {
  CMarkerEE m;
  m.Marker().standalone = false;
  m.Marker().designation = "А", m.Marker().number = 2, m.Marker().sheet = 3;
  CDialogMarkerEE dialog(m, false);
  Steps(R"([{"form": "CDialogMarkerEE"}, {"type": "#1057", "text": "5"}, {"click": "#1"},
            {"message": "OK", "text": "Измените компоненты обозначения"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_TRUE(dialog.changed);
  EXPECT_EQ(m.Marker().number, 5);
  EXPECT_TRUE(Traced("Измените компоненты обозначения"));
}

}  // namespace
}  // namespace symdoc

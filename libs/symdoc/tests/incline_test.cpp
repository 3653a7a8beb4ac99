/*
 * Tests the slope symbol from its text through placing, dragging and storing to its two dialogs.
 * Clicks pass through OnStrain, which returns 1 while it waits for more and 0 once the symbol is
 * made, and the drawn result is a host leader whose shelf text is compared. One CIncline carries
 * the data between steps: the dialogs write to it on OK, and SetObject fills another one from the
 * stored block. UI steps must be loaded before DoModal.
 */
#include "symdoc/symbols/incline.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "symdoc/base/ids.h"
#include "symdoc/forms/incline_dialog.h"
#include "symdoc/symbols/slope_text.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

class InclineTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  static int Click(CIncline& m, double x, double y) { return m.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, 0); }
  static std::vector<const host::LeaderData*> Leaders() {
    std::vector<const host::LeaderData*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (const auto* l = std::get_if<host::LeaderData>(&o.data)) out.push_back(l);
    return out;
  }
  // Lines and items are joined with nothing between them, so a text split over several items
  // compares as one string.
  static std::string ShelfText(const host::LeaderData& l) {
    std::string t;
    for (const auto& line : l.onShelf)
      for (const auto& item : line.items) t += item.text;
    return t;
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
};

TEST(InclineTextTest, LetterValueAndSigns) {
  // "$i" prints no letter, while "i" goes before the value. The value is a plain ratio: 0.002 is 1
  // / 0.002 = 1:500, and 0.0125 is 1.25 percent, shown as "1%" without decimals. A negative value
  // with "$i" gives no text at all, and a zero ratio leaves only the letter.
  struct Case {
    const char* letter;
    double value;
    int format;
    bool perMille;
    const char* text;
  } cases[] = {{"$i", 0.002, kSlopeRatio, false, "1:500"},     {"i", 0.002, kSlopeDecimal, false, "i 0,002"},
               {"$i", 0.0125, kSlopePercent, false, "1%"},      {"$i", 0.015, kSlopePerMille, true, "15\xE2\x80\xB0"},
               {"$i", -0.002, kSlopeRatio, false, ""},          {"i", 0, kSlopeRatio, false, "i "}};
  for (const Case& c : cases) {
    CInclineData d;
    d.letter = c.letter, d.value = c.value, d.format = c.format, d.showPerMille = c.perMille;
    EXPECT_EQ(InclineText(d), c.text) << c.letter << " " << c.value << " " << c.format;
  }
}

TEST_F(InclineTest, APlanArrowOnAPickedSegmentStoresAndReadsBack) {
  auto& doc = appbase::GetDocument2D();
  doc->DrawLine(0, 0, 200, 0, 1);
  CIncline m;
  m.Ref().format = kSlopeRatio;
  m.Ref().inputType = kInputStrain;
  // The segment lies on y = 0 and the click is 50 away, so the step stays at 0 and the same
  // question is asked again.
  EXPECT_EQ(Click(m, 100, 50), 1) << "no segment under the click: the input waits";
  EXPECT_EQ(m.inputStep, 0);
  EXPECT_EQ(Click(m, 100, 1), 1);
  // A hit moves the step from 0 straight to 2; the next click then finishes the symbol.
  EXPECT_EQ(m.inputStep, 2);
  EXPECT_NEAR(m.Ref().y, 0, 1e-9) << "the foot on the element";
  EXPECT_EQ(Click(m, 100, 6), 0);
  const auto leaders = Leaders();
  ASSERT_EQ(leaders.size(), 1u);
  EXPECT_EQ(ShelfText(*leaders[0]), "1:500");
  CIncline back;
  ASSERT_TRUE(back.SetObject(m.Ref().obj));
  EXPECT_EQ(back.Ref().format, kSlopeRatio);
  // No value was set above, so this is the one a new CIncline starts with, and it matches the
  // 1:500 on the shelf.
  EXPECT_DOUBLE_EQ(back.Ref().value, 0.002);
  EXPECT_EQ(back.Ref().precision[1], 3);
}

TEST_F(InclineTest, ASectionMarkerMovesOntoALeaderAndBack) {
  auto& doc = appbase::GetDocument2D();
  doc->DrawLine(0, 0, 200, 0, 1);
  CIncline m;
  m.Ref().viewKind = kInclineSection;
  m.Ref().inputType = kInputStrain;
  Click(m, 100, 0.5);
  ASSERT_EQ(Click(m, 100, 3), 0);
  // The two drags lie on either side of the limit of 5 from the line: 6 turns the marker into a
  // leader, 4 turns it back.
  HotPointRecord p;
  p.x = 0, p.y = 6;
  ASSERT_EQ(m.SetHotPoint(&p, 0), 1);
  EXPECT_EQ(m.Ref().viewKind, kInclineLeader) << "6 mm off the line";
  p.x = 0, p.y = 4;
  ASSERT_EQ(m.SetHotPoint(&p, 0), 1);
  EXPECT_EQ(m.Ref().viewKind, kInclineSection) << "back within 5 mm";
  EXPECT_EQ(m.SetHotPoint(&p, 1), 0) << "a section marker has one hot point";

  CIncline hidden;
  // This is the pair of letter and value that gives an empty text in the table above, so the
  // marker is drawn with no line on its shelf.
  hidden.Ref().viewKind = kInclineSection, hidden.Ref().letter = "$i", hidden.Ref().value = -0.002;
  hidden.Ref().inputType = kInputStrain;
  Click(hidden, 50, 0.5);
  ASSERT_EQ(Click(hidden, 50, 3), 0);
  // The first marker's leader is still in the document, so the last one is looked at.
  EXPECT_TRUE(Leaders().back()->onShelf.empty()) << "no text line";
}

TEST_F(InclineTest, TheDialogConvertsTheValueBetweenFormatsAndKeepsTheSizesSigns) {
  CIncline m;
  m.Ref().format = kSlopeRatio;
  {
    CDialogIncline dialog(m, true);
    // The click on the percent button converts the shown value at once: 0.002 is 0.2 percent,
    // which without decimals reads "0". Cancel then leaves the ratio format in m for the next
    // dialog.
    Steps(R"([{"form": "CDialogIncline"}, {"click": "#1014"}, {"click": "#2"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
    EXPECT_EQ(dialog.GetDlgItemText(kEdtInValue), "0") << "the untouched 1:500 in percent without decimals";
  }
  {
    CDialogIncline dialog(m, true);
    // 1:250 is 0.004, so the switch to per mille shows 4. The number is kept as 0.004 whatever
    // format it was typed in.
    Steps(R"([{"form": "CDialogIncline"}, {"click": "#1012"}, {"type": "#1107", "text": "1:250"}, {"click": "#1015"},
              {"click": "#1"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
    EXPECT_EQ(dialog.GetDlgItemText(kEdtInValue), "4");
    EXPECT_EQ(m.Ref().format, kSlopePerMille);
    EXPECT_DOUBLE_EQ(m.Ref().value, 0.004);
  }
  // The sign of sizeC tells the side and the field takes only a length, so the 8 typed over -5
  // must be stored as -8.
  m.Ref().sizeC = -5;
  CDialogInclineSettings settings(m);
  Steps(R"([{"form": "CDialogInclineSettings"}, {"type": "#3003", "text": "8"}, {"click": "#1"}])");
  ASSERT_EQ(settings.DoModal(), ui::mfc::IDOK);
  EXPECT_DOUBLE_EQ(m.Ref().sizeC, -8) << "the side stays";
  // The key filters return the character to insert, or 0 to swallow the key. A point becomes the
  // decimal comma, and a colon, needed for values like 1:250, is refused in lengths.
  EXPECT_EQ(InclineValueKey('.'), ',');
  EXPECT_EQ(InclineValueKey('a'), 0);
  EXPECT_EQ(InclineLengthKey(':'), 0);
}

}  // namespace
}  // namespace symdoc

// Scroll bars, check list boxes, the colour dialog and the screen size, as forms and scripts use them.
#include <gtest/gtest.h>

#include "test_support.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/checklistbox.h"
#include "ui/color_dialog.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/scrollbar.h"
#include "ui/types.h"

namespace ui::testing {
namespace {

using nlohmann::json;

// Dialog for the script test. Bar, List and the button are owned by the form and found by script
// steps under their names, so these names must match the JSON. A click on pOk ends ShowModal with
// mrOk.
class TPickDlg : public TForm {
 public:
  TPickDlg() : TForm(nullptr) {
    Bar = NewControl<TScrollBar>(this, this, "pBar", {0, 0, 200, 16});
    List = NewControl<TCheckListBox>(this, this, "pList", {0, 20, 200, 100});
    // Sorting is on before the test adds items, so each Add may insert in the middle and shift the
    // indexes of items already there.
    List->SetSorted(true);
    NewButton(this, this, "pOk", "ОК", {0, 130, 75, 25}, mrOk);
  }
  TScrollBar* Bar;
  TCheckListBox* List;
};

class ScrollCheckColour : public DriverTest {};

TEST_F(ScrollCheckColour, AScrollBarClampsItsPositionAndTellsEveryMoveFromCodeOrAPerson) {
  TScrollBar bar(nullptr);
  EventLog log;
  bar.OnChange = [&](TObject* s) { log.Add("Change", s); };
  // pos comes by reference, and what the handler leaves in it is where the thumb goes: a scroll to
  // 95 ends at 90.
  bar.OnScroll = [&](TObject* s, TScrollCode, int& pos) {
    log.Add("Scroll", s);
    if (pos > 90) pos = 90;  // a handler may hold the thumb back
  };
  // Clamped to the maximum of 100. This is a real move, so OnChange fires once; OnScroll stays
  // silent because code moved the bar.
  bar.SetPosition(150);
  EXPECT_EQ(bar.Position(), 100);
  bar.SetPosition(100);  // unchanged: nothing told
  bar.Scroll(scTrack, 95);
  EXPECT_EQ(bar.Position(), 90);
  bar.SetLargeChange(30);
  // One page is the large change: 90 - 30 = 60, which the handler lets through.
  bar.Scroll(scPageUp);
  EXPECT_EQ(bar.Position(), 60);
  // The arguments are position, minimum, maximum. With 10 and 0 the range shrinks to 10..10, and
  // the position 5 is pulled up to 10.
  bar.SetParams(5, 10, 0);  // a maximum below the minimum becomes the minimum
  EXPECT_EQ(bar.Min(), 10);
  EXPECT_EQ(bar.Max(), 10);
  EXPECT_EQ(bar.Position(), 10);
  // Clamped SetPosition 1, the track scroll 2 (Scroll and Change), the page scroll 2, SetParams 1:
  // six in all. The repeated SetPosition(100) adds none.
  EXPECT_EQ(log.lines.size(), 6u);
}

TEST_F(ScrollCheckColour, ScriptsScrollAndCheckItemsWhoseMarksFollowThemThroughSorting) {
  TheDriver().Load(json::parse(R"([
    {"scroll": "pBar", "to": 60},
    {"scroll": "pBar", "line": -3},
    {"check": "pList", "item": "П1"},
    {"check": "pList", "item": "В2", "value": false},
    {"click": "pOk"}
  ])"));
  TPickDlg form;
  form.List->Items().Add("В2");
  form.List->SetChecked(0, true);
  form.List->Items().Add("П1");
  form.List->Items().Add("В1");  // sorted in before the marked item
  int checks = 0;
  // Hooked after the mark set by code above, so the count covers the two check steps of the script
  // alone.
  form.List->OnClickCheck = [&](TObject*) { ++checks; };
  EXPECT_EQ(form.ShowModal(), mrOk);
  // The first step goes to 60, the second moves three lines back: 60 - 3 = 57.
  EXPECT_EQ(form.Bar->Position(), 57);
  EXPECT_EQ(form.List->Items()[1], "В2");
  // The mark was set at index 0, where В2 stood then. Had it stayed with the index and not the
  // item, it would now show on В1.
  EXPECT_FALSE(form.List->Checked(0));
  EXPECT_FALSE(form.List->Checked(1));
  EXPECT_TRUE(form.List->Checked(2));
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(form.List->DisplayValue(), "[ ] В1, [ ] В2, [x] П1");
}

TEST_F(ScrollCheckColour, AnOwnerDrawnCheckListHandsEveryItemItsRowRightOfTheBox) {
  TForm form(nullptr);
  TCheckListBox& list = *NewControl<TCheckListBox>(&form, &form, "pList", {0, 0, 200, 100});
  form.Show();
  list.SetStyle(lbOwnerDrawFixed);
  list.SetItemHeight(18);
  list.Items().Add("a");
  list.Items().Add("b");
  list.SetItemIndex(1);
  std::vector<std::pair<int, TRect>> drawn;
  list.OnDrawItem = [&](TWinControl*, int index, TRect rect, unsigned) { drawn.emplace_back(index, rect); };
  list.Repaint();
  ASSERT_FALSE(drawn.empty());
  // The last item drawn has index 1, so with rows of 18 pixels its rectangle runs from 18 to 36.
  // Left is 16 because the check box keeps that strip for itself.
  EXPECT_EQ(drawn.back().first, 1);
  EXPECT_EQ(drawn.back().second.Top, 18);
  EXPECT_EQ(drawn.back().second.Bottom, 36);
  EXPECT_EQ(drawn.back().second.Left, 16);
  form.Hide();
}

TEST_F(ScrollCheckColour, AnOwnerDrawnComboDrawsItsChoiceAndTheShownItemsOfItsList) {
  TForm form(nullptr);
  TComboBox& combo = *NewControl<TComboBox>(&form, &form, "pAng", {0, 0, 80, 21});
  form.Show();
  combo.SetStyle(csOwnerDrawFixed);
  combo.SetItemHeight(17);
  combo.SetDropDownCount(2);
  for (const char* t : {"0", "45", "90"}) combo.Items().Add(t);
  combo.SetItemIndex(2);
  EXPECT_EQ(combo.Text(), "90") << "an owner-drawn combo is a list: its text is the item's";
  std::vector<std::tuple<int, TRect, unsigned>> drawn;
  combo.OnDrawItem = [&](TWinControl*, int index, TRect rect, unsigned state) { drawn.emplace_back(index, rect, state); };
  // The closed combo asks for one drawing, its chosen item, flagged odComboBoxEdit so a handler
  // can tell the field from a list row.
  combo.Repaint();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(std::get<0>(drawn[0]), 2);
  EXPECT_TRUE(std::get<2>(drawn[0]) & odComboBoxEdit);
  drawn.clear();
  // A choice by a person goes through the list, which draws its rows: DropDownCount limits them to
  // two of the three items, and the second one spans 17 to 34.
  combo.SelectByUser(1);
  ASSERT_EQ(drawn.size(), 2u) << "only the items the list shows";
  EXPECT_EQ(std::get<1>(drawn[1]).Top, 17);
  EXPECT_EQ(std::get<1>(drawn[1]).Bottom, 34);
  EXPECT_EQ(std::get<2>(drawn[0]), 0u);
  EXPECT_EQ(combo.ItemIndex(), 1);
  form.Hide();
}

TEST_F(ScrollCheckColour, AnImageListDrawsItsGlyphsByIndexWhereItIsTold) {
  TImageList images(nullptr);
  images.SetSize(16, 16);
  TBitmap glyph;
  glyph.SetSize(16, 16);
  glyph.Canvas().MoveTo(0, 8);
  glyph.Canvas().LineTo(16, 8);
  // Glyphs and files share one numbering in the order they are added: "across" is 0, "file.bmp" is
  // 1, and 2 is past the end, where Draw returns false.
  images.AddGlyph("across", glyph);
  images.Add("file.bmp");
  TCanvas canvas;
  ASSERT_TRUE(images.Draw(canvas, 10, 20, 0));
  ASSERT_EQ(canvas.Ops().size(), 2u);
  EXPECT_EQ(canvas.Ops()[0].kind, CanvasOp::Bitmap);
  EXPECT_EQ(canvas.Ops()[0].text, "across");
  // The glyph's own line is replayed after its bitmap entry, shifted by the target point: (0, 8)
  // becomes (10, 28) and (16, 8) becomes (26, 28).
  EXPECT_EQ(canvas.Ops()[1].points, (std::vector<TPoint>{{10, 28}, {26, 28}}));
  ASSERT_TRUE(images.Draw(canvas, 0, 0, 1));
  EXPECT_EQ(canvas.Ops().back().text, "file.bmp");
  EXPECT_FALSE(images.Draw(canvas, 0, 0, 2));
}

TEST_F(ScrollCheckColour, TheColourDialogTakesTheScriptsColourOrKeepsItsOwnWhenCancelled) {
  // Each Execute takes the next answer from the script; null stands for a cancelled dialog.
  TheDriver().Load(json::parse(R"([{"request": "color", "value": "#FF8000"}, {"request": "color", "value": null}])"));
  TColorDialog dialog(nullptr);
  dialog.SetColor(clRed);
  ASSERT_TRUE(dialog.Execute());
  // TColor keeps red in the low byte, while the script writes red first, so #FF8000 turns into
  // 0x0080FF.
  EXPECT_EQ(dialog.Color(), 0x0080FF);
  EXPECT_EQ(trace[0], R"(request color "#FF0000" -> "#FF8000")");
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Color(), 0x0080FF);
}

TEST_F(ScrollCheckColour, TheScreenKeepsItsSizeUnlessARunSetsOne) {
  EXPECT_EQ(Screen().Width(), 1280);
  EXPECT_EQ(Screen().Height(), 1024);
  // A height of 0 leaves the height as it was.
  Screen().SetSize(1024, 0);
  EXPECT_EQ(Screen().Width(), 1024);
  EXPECT_EQ(Screen().Height(), 1024);
  // Screen() is shared by the whole test program, so the size must be put back for the tests that
  // run after this one.
  Screen().SetSize(1280, 1024);
}

}  // namespace
}  // namespace ui::testing

/*
 * Checks the ground that forms stand on: who destroys whom, lookup by name, id and handle, sorted
 * string lists, text comparison, alignment, size limits and the number shown by an up-down's edit.
 * The tests build small trees of controls or plain lists and share no state. Ownership and
 * parenthood are separate links between objects, and the first test shows that destruction follows
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/strings.h"
#include "ui/types.h"
#include "ui/updown.h"

namespace ui {
namespace {

// Counts its destructions in the caller's variable, held by reference, so that variable must
// outlive the dialog.
struct TCountedDlg : TForm {
  explicit TCountedDlg(TComponent* owner, int& destroyed) : TForm(owner), destroyed_(destroyed) {}
  ~TCountedDlg() override { ++destroyed_; }
  int& destroyed_;
};

TEST(Components, OwnersDestroyWhatTheyOwnAndNamesAreUniquePerOwner) {
  int destroyed = 0;
  auto* form = new TCountedDlg(nullptr, destroyed);
  auto* panel = new TPanel(form);
  panel->SetName("Panel1");
  panel->SetParent(form);
  auto* edit = new TEdit(form);
  edit->SetName("pEdit_D");
  edit->SetParent(panel);
  EXPECT_EQ(form->FindComponent("PEDIT_d"), edit);
  // Names clash without regard to letter case. The button is a temporary that the form owns,
  // destroyed as the exception leaves the statement.
  EXPECT_THROW(TButton(form).SetName("pedit_d"), EComponentError);
  EXPECT_EQ(edit->ParentForm(), form);
  EXPECT_EQ(form->ClassName(), "TCountedDlg");
  EXPECT_EQ(edit->ClassName(), "TEdit");
  // A control goes with its parent even when another owns it.
  auto* foreign = new TLabel(nullptr);
  foreign->SetParent(panel);
  // Takes both children along: the edit, which the form owns, and the label, which has no owner.
  // The form must forget the edit, or deleting the form would destroy it twice.
  delete panel;
  EXPECT_EQ(form->FindComponent("pEdit_D"), nullptr);
  EXPECT_EQ(form->ControlCount(), 0);
  delete form;
  EXPECT_EQ(destroyed, 1);
}

TEST(Components, ControlsAreFoundByIdAndByHandle) {
  TForm form(nullptr);
  auto* group = new TGroupBox(&form);
  group->SetParent(&form);
  auto* edit = new TEdit(&form);
  edit->SetParent(group);
  edit->SetId(1005);
  EXPECT_EQ(form.FindControlById(1005), edit);
  EXPECT_EQ(form.FindControlById(1006), nullptr);
  EXPECT_EQ(FindControl(edit->Handle()), edit);
  // Never given a parent: its canvas is found by handle all the same.
  auto* paint = new TPaintBox(&form);
  EXPECT_EQ(FindCanvas(paint->Canvas().Handle()), &paint->Canvas());
}

TEST(Components, SortedListsKeepCyrillicTextsInOrderWithoutCase) {
  TStrings items;
  items.SetSorted(true);
  for (const char* t : {"сталь", "Алюминий", "медь", "Бронза"}) items.Add(t);
  // Each item ends in CR LF, the last one too.
  EXPECT_EQ(items.Text(), "Алюминий\r\nБронза\r\nмедь\r\nсталь\r\n");
  EXPECT_EQ(items.IndexOf("медь"), 2);
}

TEST(Components, ItemsAddedAtOnceStandAsAddedOneByOneAndTellOneChange) {
  // Equal texts (letter case ignored) keep the order they came in, after those already there.
  const std::vector<std::pair<std::string, std::intptr_t>> added = {
      {"медь", 1}, {"Алюминий", 2}, {"МЕДЬ", 3}, {"бронза", 4}, {"медь", 5}, {"Алюминий", 6}};
  for (const bool sorted : {true, false}) {
    TStrings one, many;
    for (TStrings* items : {&one, &many}) {
      items->SetSorted(sorted);
      items->AddObject("Медь", 10);
      items->AddObject("сталь", 11);
    }
    // The numbers tell equal texts apart: sorted, the "медь" group must read 10, 1, 3, 5 and the
    // whole list 2, 6, 4, 10, 1, 3, 5, 11.
    for (const auto& [text, data] : added) one.AddObject(text, data);
    int changes = 0;
    // Set after the first two items, so these are not counted. An index of -1 stands for the list
    // as a whole, and adding nothing tells nothing.
    many.OnChange = [&](int index) {
      ++changes;
      EXPECT_EQ(index, -1);
    };
    many.AddObjects(added);
    many.AddStrings({});
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(many.Count(), one.Count());
    for (int i = 0; i < one.Count(); ++i) {
      EXPECT_EQ(many[i], one[i]) << i << (sorted ? " sorted" : "");
      EXPECT_EQ(many.Objects(i), one.Objects(i)) << i << (sorted ? " sorted" : "");
    }
  }
}

TEST(Components, TextsCompareWithoutCaseInOneOrderWhateverTheirLetters) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // "_a" before "A" fixes the folding to small letters: '_' is 0x5F, below 'a' (0x61) but above
  // 'A' (0x41). A text that begins another comes first.
  for (const Case& c : std::initializer_list<Case>{{"pEdit_D", "PEDIT_d", 0}, {"abc", "ABD", -1}, {"Zeta", "alpha", 1},
                                                   {"a", "AB", -1}, {"_a", "A", -1}, {"Жесть", "жесть", 0},
                                                   {"z", "ж", -1}, {"Медь", "меди", 1}, {"", "a", -1}}) {
    const int got = CompareText(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " / " << c.b;
    // Swapping the texts must turn the sign exactly, which a sorted list needs for a stable order.
    EXPECT_EQ(CompareText(c.b, c.a), -got) << c.b << " / " << c.a;
  }
}

TEST(Components, AlignedControlsShareTheParentsClientArea) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  auto* top = new TPanel(&form);
  top->SetParent(&form);
  top->SetHeight(30);
  // The top panel keeps its height of 30 and gets the full width; the client-aligned one is left
  // with 30 to 100.
  top->SetAlign(alTop);
  auto* rest = new TPanel(&form);
  rest->SetParent(&form);
  rest->SetAlign(alClient);
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 30));
  EXPECT_EQ(rest->BoundsRect(), Rect(0, 30, 200, 100));
}

}  // namespace
}  // namespace ui

namespace {

TEST(UpDownText, ThousandsAreSeparatedOnRequest) {
  ui::TForm form(nullptr);
  auto* edit = new ui::TEdit(&form);
  auto* updown = new ui::TUpDown(&form);
  updown->SetAssociate(edit);
  // The limits are set first and are wide enough for the largest case, 1234567 either way.
  updown->SetMin(-2000000);
  updown->SetMax(2000000);
  const struct {
    int position;
    bool thousands;
    const char* text;
  } cases[] = {{0, true, "0"}, {123, true, "123"}, {1234, true, "1,234"}, {-1234567, true, "-1,234,567"},
               {1234567, false, "1234567"}};
  for (const auto& c : cases) {
    updown->SetThousands(c.thousands);
    updown->SetPosition(c.position);
    EXPECT_EQ(edit->Text(), c.text) << "the associate shows the position";
  }
}

}  // namespace

namespace ui {
namespace {

// A size out of range is moved to the nearest limit, width 100 to 326 and height 900 to 400.
// Limits left unset do not bind: 500 wide and 200 high pass.
TEST(Components, SizeConstraintsHoldEverySizeSet) {
  TForm form(nullptr);
  form.Constraints().MinWidth = 326;
  form.Constraints().MaxHeight = 400;
  form.SetBounds(10, 10, 100, 900);
  EXPECT_EQ(form.Width(), 326);
  EXPECT_EQ(form.Height(), 400);
  form.SetBounds(10, 10, 500, 200);  // within them: taken as given
  EXPECT_EQ(form.Width(), 500);
  EXPECT_EQ(form.Height(), 200);
}

}  // namespace
}  // namespace ui

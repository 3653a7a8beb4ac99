/*
 * Checks dragging items from one list box to its partner, first with direct mouse calls and then
 * through a scripted session. Lists builds a dialog with two lists that are each other's partner,
 * and the tests send press, move and release to the own list, always in that list's pixels. The
 * cursor state tells where the pointer is during a drag, and the release decides whether the items
 * move.
 */
#include "appbase/forms/list_drag.h"

#include <gtest/gtest.h>

#include "../model/appbase_test_support.h"
#include "test_dialogs.h"
#include <nlohmann/json.hpp>

#include "ui/application.h"
#include "ui/driver.h"

namespace appbase {
namespace {

using ListDragTest = testing::AppbaseTest;
using testing::Kind;

constexpr int kDropCursor = 9060;

// The partner starts with "C", which the own list also holds, so each test can meet the case of an
// item already there.
struct Lists {
  Lists() : dialog({9003, "Списки", 330, 160, {{testing::kIdList, Kind::ListBox, ui::Rect(10, 10, 150, 150), "", ui::mfc::kMultiSelect},
                                              {testing::kIdPartner, Kind::ListBox, ui::Rect(180, 10, 320, 150), "", 0}}}) {
    own = dialog.Subclass(testing::kIdList, new CListDrag(&dialog));
    own->SetMultiSelect(true);
    partner = dialog.Subclass(testing::kIdPartner, new CListDrag(&dialog));
    own->SetPartner(partner, kDropCursor);
    partner->SetPartner(own, kDropCursor);
    for (const char* item : {"A", "B", "C", "D"}) own->Items().Add(item);
    partner->Items().Add("C");
  }
  // A press on an item, moves to the points given (the own list's pixels), the release at the last.
  void Drag(int item, std::initializer_list<ui::TPoint> moves) {
    own->SetSelected(item, true);
    // Items are taken as 13 pixels high, so the press lands 5 pixels into the row: item 3 is
    // pressed at y = 5 + 39 = 44.
    own->MouseDown(ui::mbLeft, ui::TShiftState(ui::ssLeft), 5, 5 + 13 * item);
    ui::TPoint last{5, 5};
    for (ui::TPoint p : moves) {
      own->MouseMove(ui::TShiftState(ui::ssLeft), p.X, p.Y);
      last = p;
    }
    own->MouseUp(ui::mbLeft, ui::TShiftState(), last.X, last.Y);
  }
  ui::mfc::CDialog dialog;
  CListDrag* own;
  CListDrag* partner;
};

TEST_F(ListDragTest, DroppingMovesTheSelectedItemsThePartnerLacksLastSelectedFirst) {
  Lists lists;
  testing::ExpectNoLayoutFaults(lists.dialog);
  lists.own->SetSelected(0, true);
  lists.own->SetSelected(2, true);
  lists.Drag(3, {{100, 50}, {200, 50}});  // out of the own list, over the partner
  EXPECT_EQ(lists.own->Items().Text(), "B\r\nC\r\n");  // C stays: the partner holds it
  // "A", "C" and "D" were selected. Working from the bottom, "D" is added first, "C" is passed
  // over and "A" comes last.
  EXPECT_EQ(lists.partner->Items().Text(), "C\r\nD\r\nA\r\n");
  EXPECT_EQ(lists.partner->ItemIndex(), 2);  // the one moved last, the topmost selected
  EXPECT_EQ(lists.own->CursorState(), 0);
}

TEST_F(ListDragTest, CursorsFollowThePointerAndComingBackCancels) {
  Lists lists;
  lists.own->SetSelected(1, true);
  lists.own->MouseDown(ui::mbLeft, ui::TShiftState(ui::ssLeft), 5, 18);
  lists.own->MouseMove(ui::TShiftState(ui::ssLeft), 100, 50);
  EXPECT_EQ(lists.own->CursorState(), -1);
  EXPECT_EQ(lists.own->Cursor(), ui::crNo);
  lists.own->MouseMove(ui::TShiftState(ui::ssLeft), 200, 50);
  EXPECT_EQ(lists.own->CursorState(), 1);
  EXPECT_EQ(lists.own->Cursor(), kDropCursor);
  // The partner begins at 180 in the dialog and the own list at 10, so the partner's left edge is
  // at x = 170 here.
  lists.own->MouseMove(ui::TShiftState(ui::ssLeft), 170, 50);  // on the partner's edge: not over it
  EXPECT_EQ(lists.own->CursorState(), -1);
  lists.own->MouseMove(ui::TShiftState(ui::ssLeft), 160, 50);  // off the own list: still dragging
  lists.own->MouseMove(ui::TShiftState(ui::ssLeft), 50, 50);   // back inside: cancelled
  EXPECT_FALSE(lists.own->Dragging());
  // The release is over the partner, yet nothing moves, because coming back inside has already
  // ended the drag.
  lists.own->MouseUp(ui::mbLeft, ui::TShiftState(), 200, 50);
  EXPECT_EQ(lists.own->Items().Count(), 4);
}

TEST_F(ListDragTest, MoveCurrentToPartner) {
  Lists lists;
  std::string text;
  lists.own->SetItemIndex(2);  // "C", which the partner holds
  // The -1 says that the partner took nothing; the text is still handed back.
  EXPECT_EQ(lists.own->MoveCurrentToPartner(text, true), -1);
  EXPECT_EQ(text, "C");
  EXPECT_EQ(lists.own->Items().Count(), 3);  // deleted all the same
  lists.own->SetItemIndex(0);
  // The 0 returned is not the item's place in the partner, where "A" stands at 1.
  EXPECT_EQ(lists.own->MoveCurrentToPartner(text, true), 0);
  EXPECT_EQ(lists.partner->Items().IndexOf("A"), 1);
  lists.own->SetItemIndex(-1);
  // With no current item the answer is -1 as well, so -1 alone does not tell whether an item was
  // deleted.
  EXPECT_EQ(lists.own->MoveCurrentToPartner(text, true), -1);
}

}  // namespace
}  // namespace appbase

namespace appbase {
namespace {

TEST_F(ListDragTest, ASessionDragsAnItemAcrossWithTheDropCursor) {
  Lists lists;
  // The closing step is needed for DoModal to return once the drag is done.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"drag": "#1004", "item": "B", "to": "#1005"}, {"close": true}])"));
  lists.dialog.DoModal();
  EXPECT_EQ(lists.partner->Items().IndexOf("B"), 1);
  EXPECT_EQ(lists.own->Items().IndexOf("B"), -1);
  EXPECT_TRUE(Traced("drag #1004 \"B\" to #1005"));
  EXPECT_TRUE(Traced("over #1005: cursor 9060"));
}

}  // namespace
}  // namespace appbase

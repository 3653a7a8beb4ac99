/*
 * Two parts of list box behaviour are checked: searching by text, and the mouse events of a
 * scripted drag from one list to another. The searches start after a given index and wrap round,
 * and SelectString also moves the selection when it finds something.
 */
#include "ui/mfc/list_box.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../test_support.h"
#include "ui/form.h"

namespace ui::mfc {
namespace {

using MfcListTest = testing::DriverTest;

TEST_F(MfcListTest, SearchesIgnoreCaseAndWrapRound) {
  TForm form(nullptr);
  auto* list = new TListBox(&form);
  list->SetParent(&form);
  for (const char* item : {"Щит", "щиток", "Кабель", "КАБЕЛЬ 2"}) list->Items().Add(item);
  EXPECT_EQ(FindStringExact(*list, -1, "ЩИТ"), 0);
  // The search passes "щиток", which only begins with the text, then wraps to item 0.
  EXPECT_EQ(FindStringExact(*list, 0, "щит"), 0);  // after item 0, round to it again
  // SelectString is content with a beginning: "каб" finds "Кабель", and started after item 2 it
  // finds "КАБЕЛЬ 2".
  EXPECT_EQ(SelectString(*list, -1, "каб"), 2);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(SelectString(*list, 2, "каб"), 3);
  EXPECT_EQ(SelectString(*list, -1, "Лампа"), -1);
  // A search that fails leaves the earlier selection alone.
  EXPECT_EQ(list->ItemIndex(), 3);
}

TEST_F(MfcListTest, TheDragStepPressesMovesOverTheTargetAndReleasesWithTheMouseCaptured) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* source = new TListBox(&form);
  auto* target = new TListBox(&form);
  for (auto [list, left, id] : {std::tuple{source, 10, 1}, std::tuple{target, 200, 2}}) {
    list->SetParent(&form);
    list->SetBounds(left, 10, 150, 200);
    list->SetId(id);
  }
  for (const char* item : {"A", "B"}) source->Items().Add(item);
  std::vector<std::string> events;
  source->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  };
  source->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
    // The handlers here do not take the capture themselves, so the mark shows that it was already
    // held during the move.
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y) + (GetCapture() == source ? " captured" : ""));
  };
  source->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  };
  TheDriver().Load(nlohmann::json::parse(R"([{"drag": "#1", "item": "B", "to": "#2"}, {"close": true}])"));
  form.ShowModal();
  EXPECT_EQ(source->ItemIndex(), 1);
  // All points are relative to the source, even over the target. The target's centre is 275,110 on
  // the form, and less the source's origin of 10,10 that is 265,100. The -4 is just past the
  // source's left edge.
  EXPECT_EQ(events, (std::vector<std::string>{"down 4,19", "move -4,19 captured", "move 265,100 captured", "up 265,100"}));
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace ui::mfc

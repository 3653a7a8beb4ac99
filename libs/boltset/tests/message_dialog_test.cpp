/*
 * Builds message dialogs directly and checks where they land, how the nose pointing at the anchor
 * control changes their height and window region, and how long text wraps. Placement comes before
 * BuildRegion, because it settles the nose position the region depends on. Yes/no questions are
 * answered from a script that must be loaded into the ui driver before the call.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boltset/forms/flat_button.h"
#include "boltset/forms/message_dialog.h"
#include "test_support.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace boltset {
namespace {

class MessageDialogTest : public testing::ThingTest {};

// Null when the component found is missing or of another type, which lets a test show that a
// button was not created.
THSFlatButton* ButtonOf(TfRgnDialog& d, const char* name) {
  return dynamic_cast<THSFlatButton*>(d.FindComponent(name));
}

TEST_F(MessageDialogTest, ErrorWithoutAnchorIsCentredWithOneOk) {
  TfRgnDialog d(nullptr, "Документ не активен", hmtError, ButtonBit(hbOK));
  d.PlaceAtAnchor(nullptr, 20, 2);
  EXPECT_EQ(d.NosePosition(), 0);
  EXPECT_EQ(d.Left(), (ui::Screen().Width() - d.Width()) / 2);
  EXPECT_EQ(d.Top(), (ui::Screen().Height() - d.Height()) / 2);
  THSFlatButton* ok = ButtonOf(d, "OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_TRUE(ok->Default());
  EXPECT_TRUE(ok->Cancel());
  EXPECT_EQ(ok->Shape(), hbsRoundRect);
  EXPECT_EQ(ButtonOf(d, "Cancel"), nullptr);
  d.BuildRegion();
  ASSERT_TRUE(d.WindowRegion());
  EXPECT_TRUE(d.WindowRegion()->polygon.empty()) << "no nose";
  EXPECT_EQ(d.WindowRegion()->body, d.ClientRect());
}

TEST_F(MessageDialogTest, AnchorDecidesAboveOrBelow) {
  ui::TForm owner(nullptr);
  owner.SetBounds(100, 0, 400, 300);
  auto* high = ui::NewControl<ui::TLabel>(&owner, &owner, "High", "x", {10, 5, 50, 20});
  auto* low = ui::NewControl<ui::TLabel>(&owner, &owner, "Low", "x", {10, 250, 50, 20});
  owner.SetTop(600);
  TfRgnDialog below(nullptr, "text", hmtWarning, ButtonBit(hbOK));
  // The owner moves after the dialog is built, so the expected place follows from where the owner
  // stands when PlaceAtAnchor is called.
  owner.SetTop(0);
  below.PlaceAtAnchor(high, 20, 2);
  EXPECT_EQ(below.NosePosition(), 3);
  const int anchorX = 100 + ui::TForm::kFrameBorder + 10;
  EXPECT_EQ(below.Left() + kNoseOffset, anchorX + 20);  // the nose tip 20 px right of the control
  EXPECT_GT(below.Top(), 5);
  below.BuildRegion();
  EXPECT_EQ(below.WindowRegion()->body.Top, kNoseLength) << "the nose takes the top";
  EXPECT_EQ(below.WindowRegion()->polygon[1], (ui::TPoint{kNoseOffset, 0})) << "its tip";
  owner.SetTop(600);
  TfRgnDialog above(nullptr, "text", hmtWarning, ButtonBit(hbOK));
  // Taken before placing, since PlaceAtAnchor itself makes the client area taller by the nose.
  const int heightBefore = above.ClientHeight();
  above.PlaceAtAnchor(low, 20, 2);
  EXPECT_EQ(above.NosePosition(), 7);
  EXPECT_EQ(above.ClientHeight(), heightBefore + kNoseLength);
  // The + 1 turns the strict comparison into "at most": the dialog's bottom may touch the label's
  // top edge but not cover it.
  EXPECT_LT(above.Top() + above.Height(), 600 + 250 + ui::TForm::kCaptionBar + ui::TForm::kFrameBorder + 1);
}

TEST_F(MessageDialogTest, LongTextWrapsAtHalfTheScreen) {
  std::string text;
  for (int i = 0; i < 80; ++i) text += "слово ";
  TfRgnDialog d(nullptr, text, hmtInformation, ButtonBit(hbOK));
  EXPECT_LE(d.Message()->Width(), ui::Screen().Width() / 2);
  EXPECT_NE(d.Message()->Caption().find('\n'), std::string::npos);
}

TEST_F(MessageDialogTest, AskYesNoIsTrueOnlyForYes) {
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "Yes"}])"));
  EXPECT_TRUE(AskYesNo("Продолжить?", nullptr, 20, 2));
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"key": "Esc"}])"));
  EXPECT_FALSE(AskYesNo("Продолжить?", nullptr, 20, 2));
  // Enter with no button picked counts as Yes, while Esc above counts as No.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"key": "Enter"}])"));
  EXPECT_TRUE(AskYesNo("Продолжить?", nullptr, 20, 2));
}

TEST(NoseTriangle, CornersByPosition) {
  const ui::TRect body = ui::Rect(0, 0, 200, 100);
  using P = std::array<ui::TPoint, 3>;
  EXPECT_EQ(NoseTriangle(1, body), (P{{{0, 40}, {-20, 40}, {0, 50}}}));
  EXPECT_EQ(NoseTriangle(3, body), (P{{{40, 0}, {40, -20}, {50, 0}}}));
  // Right and bottom edges are the last pixels inside the body, 200 - 1 = 199 and 100 - 1 = 99.
  // Here the base runs from 100 - 40 = 60 to 50, and the tip, the middle point, lies 20 outside at
  // 219.
  EXPECT_EQ(NoseTriangle(6, body), (P{{{199, 60}, {219, 60}, {199, 50}}}));
  EXPECT_EQ(NoseTriangle(8, body), (P{{{160, 99}, {160, 119}, {150, 99}}}));
  EXPECT_EQ(DialogBackColor(false), 0xCCFFFF);
  EXPECT_EQ(DialogBackColor(true), 0xF0FBFF);
}

}  // namespace
}  // namespace boltset

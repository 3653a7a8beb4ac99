/*
 * Checks how DialogKeyDown turns keys into button actions on a form that is never shown modally.
 * The fixture counts clicks of Cancel and Help, and Press returns the key as the handler left it:
 * 0 when consumed, unchanged when passed on.
 */
#include "libkit/dialog_keys.h"

#include <gtest/gtest.h>

#include "ui/form_kit.h"
#include "ui/vcl.h"

namespace libkit {
namespace {

class DialogKeysTest : public ::testing::Test {
 protected:
  DialogKeysTest() : form_(nullptr) {
    ok_ = ui::NewButton(&form_, &form_, "ok", "ОК", {8, 8, 75, 25}, ui::mrOk);
    cancel_ = ui::NewButton(&form_, &form_, "cancel", "Отмена", {90, 8, 75, 25}, ui::mrCancel);
    help_ = ui::NewButton(&form_, &form_, "help", "Справка", {172, 8, 75, 25});
    cancel_->OnClick = [this](ui::TObject*) { ++cancels_; };
    help_->OnClick = [this](ui::TObject*) { ++helps_; };
  }
  ui::WORD Press(ui::WORD key) {
    // The handler changes the key through its argument, so the local copy carries the answer back.
    DialogKeyDown(key, ok_, cancel_, help_);
    return key;
  }

  ui::TForm form_;
  ui::TButton *ok_, *cancel_, *help_;
  int cancels_ = 0, helps_ = 0;
};

TEST_F(DialogKeysTest, EscPressesCancelF1HelpAndOtherKeysPassOn) {
  EXPECT_EQ(Press(ui::VK_ESCAPE), 0);
  EXPECT_EQ(cancels_, 1);
  EXPECT_EQ(Press(ui::VK_F1), 0);
  EXPECT_EQ(helps_, 1);
  EXPECT_EQ(Press(ui::VK_TAB), ui::VK_TAB);
  EXPECT_EQ(cancels_ + helps_, 2);
}

TEST_F(DialogKeysTest, EnterTakesTheFocusToOkWithoutClosingAndIsConsumedWhenOkCannotTakeIt) {
  cancel_->SetFocus();
  EXPECT_EQ(Press(ui::VK_RETURN), 0);
  EXPECT_EQ(form_.ActiveControl(), ok_);
  // Enter only moves the focus; a click on OK would have set its modal result.
  EXPECT_EQ(form_.ModalResult(), ui::mrNone);
  ok_->SetEnabled(false);
  cancel_->SetFocus();
  // With OK disabled the focus stays on Cancel, yet Enter must not travel on to it.
  EXPECT_EQ(Press(ui::VK_RETURN), 0);
  EXPECT_EQ(form_.ActiveControl(), cancel_);
}

}  // namespace
}  // namespace libkit

#include "libkit/dialogs/dialog_keys.h"

#include <gtest/gtest.h>

#include "ui/button.h"
#include "ui/component.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/types.h"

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
  EXPECT_EQ(form_.ModalResult(), ui::mrNone);
  ok_->SetEnabled(false);
  cancel_->SetFocus();
  EXPECT_EQ(Press(ui::VK_RETURN), 0);
  EXPECT_EQ(form_.ActiveControl(), cancel_);
}

// Pressing OK with Enter closes the dialog through OK's click; a dialog without Help leaves F1 alone.
TEST_F(DialogKeysTest, EnterCanPressOkAndF1WithoutHelpPassesOn) {
  int oks = 0;
  ok_->OnClick = [&oks](ui::TObject*) { ++oks; };
  ui::WORD key = ui::VK_RETURN;
  DialogKeyDown(key, ok_, cancel_, help_, {.enter = DialogEnter::kPressOk});
  EXPECT_EQ(key, 0);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(form_.ModalResult(), ui::mrOk);
  key = ui::VK_F1;
  DialogKeyDown(key, ok_, cancel_, nullptr);
  EXPECT_EQ(key, ui::VK_F1);
  EXPECT_EQ(helps_, 0);
}

// A button whose person's click differs from its click, as some controls' does.
class TouchButton : public ui::TButton {
 public:
  using ui::TButton::TButton;
  void UserClick() override { ++touches; }
  int touches = 0;
};

// With kUserClick, Esc and F1 press Cancel and Help as a person's click does, never by Click alone.
TEST_F(DialogKeysTest, AsAUserEscAndF1TakeTheButtonsUserClick) {
  auto* cancel = new TouchButton(&form_);
  auto* help = new TouchButton(&form_);
  for (ui::WORD key : {ui::VK_ESCAPE, ui::VK_F1}) {
    DialogKeyDown(key, ok_, cancel, help, {.press = DialogKeyPress::kUserClick});
    EXPECT_EQ(key, 0);
  }
  EXPECT_EQ(cancel->touches, 1);
  EXPECT_EQ(help->touches, 1);
  ui::WORD key = ui::VK_ESCAPE;
  DialogKeyDown(key, ok_, cancel, help);
  EXPECT_EQ(cancel->touches, 1);
}

}  // namespace
}  // namespace libkit

#include "libkit/dialogs/dialog_keys.h"

namespace libkit {
namespace {

void Press(ui::TButton* button, DialogKeyPress press) {
  if (press == DialogKeyPress::kUserClick) {
    button->UserClick();
  } else {
    button->Click();
  }
}

}  // namespace

void DialogKeyDown(ui::WORD& key, ui::TButton* ok, ui::TButton* cancel, ui::TButton* help,
                   DialogKeyOptions options) {
  switch (key) {
    case ui::VK_RETURN:
      key = 0;
      if (options.enter == DialogEnter::kPressOk) {
        Press(ok, options.press);
      } else if (ok->CanFocus()) {
        ok->SetFocus();
      }
      break;
    case ui::VK_ESCAPE:
      key = 0;
      Press(cancel, options.press);
      break;
    case ui::VK_F1:
      if (!help) break;
      key = 0;
      Press(help, options.press);
      break;
    default:
      break;
  }
}

}  // namespace libkit

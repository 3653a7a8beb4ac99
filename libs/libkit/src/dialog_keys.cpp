/*
 * Enter only moves the focus to ok, while Escape and F1 click their buttons; a handled key is set
 * to 0.
 */
#include "libkit/dialog_keys.h"

namespace libkit {

void DialogKeyDown(ui::WORD& key, ui::TButton* ok, ui::TButton* cancel, ui::TButton* help) {
  switch (key) {
    case ui::VK_RETURN:
      if (ok->CanFocus()) ok->SetFocus();
      key = 0;
      break;
    case ui::VK_ESCAPE:
      cancel->Click();
      key = 0;
      break;
    case ui::VK_F1:
      help->Click();
      key = 0;
      break;
    default:
      break;
  }
}

}  // namespace libkit

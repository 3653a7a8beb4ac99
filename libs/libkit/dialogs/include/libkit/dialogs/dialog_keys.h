#pragma once

#include "ui/button.h"
#include "ui/types.h"

namespace libkit {

// What Enter does: take the focus to OK (so that an edit's value is taken before the dialog
// closes), or press OK.
enum class DialogEnter { kFocusOk, kPressOk };
// How the keys press their buttons: by the button's click, or as a person's click on it does
// (`UserClick`, which a control may do in its own way).
enum class DialogKeyPress { kClick, kUserClick };

struct DialogKeyOptions {
  DialogEnter enter = DialogEnter::kFocusOk;
  DialogKeyPress press = DialogKeyPress::kClick;
};

// The keys of the libraries' dialogs: Enter as the options say, Esc presses Cancel, F1 presses Help
// (a dialog without `help` leaves F1 alone). A handled key is consumed (set to 0); any other key is
// left as it was.
void DialogKeyDown(ui::WORD& key, ui::TButton* ok, ui::TButton* cancel, ui::TButton* help,
                   DialogKeyOptions options = {});

}  // namespace libkit

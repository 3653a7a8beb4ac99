#pragma once

#include "ui/button.h"
#include "ui/types.h"

namespace libkit {

// The keys of the libraries' dialogs: Enter moves the focus to OK (so that an edit's value is taken
// before the dialog closes), Esc presses Cancel, F1 presses Help. A handled key is consumed (set to 0);
// any other key is left as it was.
void DialogKeyDown(ui::WORD& key, ui::TButton* ok, ui::TButton* cancel, ui::TButton* help);

}  // namespace libkit

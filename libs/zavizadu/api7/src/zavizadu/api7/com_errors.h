#pragma once

#include <string>

#include "hostapi/com.h"

namespace api7 {

// The text a caught COM error is shown with: its code as eight hexadecimal digits, the system's
// message of the code, the error's source and its description.
std::string ComErrorText(dt::com::HResult code, const std::string& source, const std::string& description);
// The system's message of a code; no system text is kept for COM codes here, so the fallbacks name
// them: a dispatch error by its number, any other as an unknown error.
std::string SystemMessageOf(dt::com::HResult code);
// Shows a caught COM error with the error icon.
void ShowComError(const dt::com::ComError& error);

// The layer's message box: owned by the host's main window, captioned with the library's title, the
// host's task access off while it is shown (and left as it was); 0 for an empty text.
int LibMessageBox(const std::string& text, unsigned type);
// The library's title, which the layer's boxes show as their caption.
void SetLibMessageTitle(const std::string& title);

}  // namespace api7

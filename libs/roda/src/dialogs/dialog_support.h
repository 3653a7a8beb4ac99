#pragma once

#include <cstdint>
#include <string>

#include "ui/mfc/dialog.h"

namespace ui::mfc {
class CComboBoxEx;
}

namespace roda {

// The library's help file at a context of a dialog (WinHelp, HELP_CONTEXT, no owner).
void ShowRodaHelp(int context);
// The dialog's picture control 1036 as a window of its own, which the host draws previews into; its
// handle (0 when the dialog has no such control).
std::int32_t PreviewWindow(ui::mfc::CDialog& dialog, int pictureId);
// The hatch names with their pictures into a hatch list, its items rewritten in place when it has
// them (after the names were edited), and the item of `index` selected.
void FillHatchList(ui::mfc::CComboBoxEx& hatches, int index);
// The library's warning box, system-modal, with the library's name as caption.
void SystemModalWarning(const std::string& text);

}  // namespace roda

/*
 * Gives the dialogs their shared pieces: help, a preview window, a hatch list and a warning box.
 * The help path and the hatch names are read from GetVoreApp at each call, so edited names show at
 * the next fill.
 */
#include "dialogs/dialog_support.h"

#include "app/image_lists.h"
#include "app/vore_app.h"
#include "base/ids.h"
#include "base/strings.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "ui/messagebox.h"
#include "ui/mfc/combo_box_ex.h"
#include "ui/panel.h"

namespace roda {
namespace {
constexpr unsigned kRodaHelpContext = 1;  // HELP_CONTEXT
}

void ShowRodaHelp(int context) {
  const CVoreApp& app = GetVoreApp();
  platform::ShowHelp(app.folder + platform::NormalizePath(app.helpFile), kRodaHelpContext,
                     static_cast<std::uint32_t>(context));
}

std::int32_t PreviewWindow(ui::mfc::CDialog& dialog, int pictureId) {
  // A control that is already a TPanel is used as it is instead of being subclassed again.
  if (auto* panel = dynamic_cast<ui::TPanel*>(dialog.GetDlgItem(pictureId))) return panel->Handle();
  auto* panel = dialog.Subclass(pictureId, new ui::TPanel(&dialog));
  return panel ? panel->Handle() : 0;
}

void FillHatchList(ui::mfc::CComboBoxEx& hatches, int index) {
  hatches.SetImageList(&HatchImageList());
  const auto& names = GetVoreApp().hatchNames;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    // With 3 items and 5 names, items 0 to 2 get new text, and names 3 and 4 are inserted with
    // pictures 3 and 4.
    if (i < hatches.Items().Count()) {
      hatches.Items().SetStrings(i, name);
    } else {
      hatches.InsertItem(-1, name, i, i);
    }
  }
  hatches.SetItemIndex(index);
}

void SystemModalWarning(const std::string& text) {
  ui::MessageBox(0, text, LibText(kStrLibraryName), ui::MB_OK | ui::MB_ICONWARNING | ui::MB_SYSTEMMODAL);
}

}  // namespace roda

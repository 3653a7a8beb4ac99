#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/mfc/dialog.h"

namespace ui {
class TComboBox;
}
namespace ui::mfc {
class CComboBoxEx;
}

namespace roda {

struct LibrarySettings;

// The library's help file (that of `settings`) at a context of a dialog (WinHelp, HELP_CONTEXT, no owner).
void ShowRodaHelp(const LibrarySettings& settings, int context);
// The dialog's picture control 1036 as a window of its own, which the host draws previews into; its
// handle (0 when the dialog has no such control).
std::int32_t PreviewWindow(ui::mfc::CDialog& dialog, int pictureId);
// The hatch names of `settings` with their pictures into a hatch list, its items rewritten in place
// when it has them (after the names were edited), and the item of `index` selected.
void FillHatchList(ui::mfc::CComboBoxEx& hatches, const LibrarySettings& settings, int index);
// The "OK", "Отмена" and "Справка" row the element dialogs end with, from their left edge at `top`.
void AddClosingButtons(std::vector<ui::mfc::LayoutItem>& items, int top);
// The library's warning box, system-modal, with the library's name as caption.
void SystemModalWarning(const std::string& text);

// The element dialogs' lists of how an element is placed: the texts of `modes`, then
// "Переопределить макрообъект" when redefining; `inputType` selected, none when it is not offered.
void FillInputTypes(ui::TComboBox& list, std::initializer_list<int> modes, bool redefine, int inputType);
// A record's input choice as the line of such a list whose line `redefineLine` is the redefining, and
// the line chosen as the record's choice.
int InputTypeLine(int inputType, int redefineLine);
int InputTypeOfLine(int line, int redefineLine);

// The marker diameters the axes and meshes dialogs offer, 6 to 12 mm, and the text heights: the
// application's first six.
inline constexpr int kFirstMarkerDiameter = 6, kLastMarkerDiameter = 12;
inline constexpr int kTextHeightsOffered = 6;
// The diameters into the list, `diameter` selected (none when it is not offered).
void FillMarkerDiameters(ui::TComboBox& list, double diameter);
// The diameter chosen in the list; none without a choice.
std::optional<int> ChosenMarkerDiameter(const ui::TComboBox& list);
// The heights of `settings` offered into the list ("%.1f"), none selected.
void FillTextHeights(ui::TComboBox& list, const LibrarySettings& settings);
// The height of `settings` chosen in the list; none without a choice.
std::optional<double> ChosenTextHeight(const ui::TComboBox& list, const LibrarySettings& settings);

}  // namespace roda

/*
 * Holds what the element dialogs share: help, the preview window, the closing buttons and the
 * filling and reading of their lists. The list helpers come in pairs that rely on the same order,
 * so a line index converts to a value and back without text being parsed. A choice that is missing
 * or not offered is index -1 in a list and an empty optional in a result.
 */
#include "roda/forms/dialog_support.h"

#include <cstdio>

#include "roda/app/image_lists.h"
#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/elements/draw_element.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "ui/combobox.h"
#include "ui/messagebox.h"
#include "ui/mfc/combo_box_ex.h"
#include "ui/panel.h"

namespace roda {
namespace {
constexpr unsigned kRodaHelpContext = 1;  // HELP_CONTEXT
}

void ShowRodaHelp(const LibrarySettings& settings, int context) {
  platform::ShowHelp(settings.HelpPath(), kRodaHelpContext, static_cast<std::uint32_t>(context));
}

std::int32_t PreviewWindow(ui::mfc::CDialog& dialog, int pictureId) {
  // A control that is a panel already is used as it stands, so asking again does not subclass it
  // twice.
  if (auto* panel = dynamic_cast<ui::TPanel*>(dialog.GetDlgItem(pictureId))) return panel->Handle();
  auto* panel = dialog.Subclass(pictureId, new ui::TPanel(&dialog));
  return panel ? panel->Handle() : 0;
}

int InputTypeLine(int inputType, int redefineLine) { return inputType == kInputRedefine ? redefineLine : inputType; }

int InputTypeOfLine(int line, int redefineLine) { return line == redefineLine ? kInputRedefine : line; }

void AddClosingButtons(std::vector<ui::mfc::LayoutItem>& items, int top) {
  using ui::mfc::Kind;
  items.push_back({ui::mfc::IDOK, Kind::Button, {10, top, 100, top + 25}, "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, {110, top, 200, top + 25}, "Отмена", 0});
  items.push_back({kBtnHelp, Kind::Button, {210, top, 300, top + 25}, "Справка", 0});
}

void FillHatchList(ui::mfc::CComboBoxEx& hatches, const LibrarySettings& settings, int index) {
  hatches.SetImageList(&HatchImageList());
  const auto& names = settings.hatchNames;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    // Lines already present only get their text replaced; the rest are added with `i` as both line
    // and picture number.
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

void FillInputTypes(ui::TComboBox& list, std::initializer_list<int> modes, bool redefine, int inputType) {
  for (int id : modes) list.Items().Add(LibText(id));
  if (redefine) list.Items().Add(LibText(kStrRedefine));
  // Checked after the filling, so the redefining line counts as offered only when it was added.
  list.SetItemIndex(inputType >= 0 && inputType < list.Items().Count() ? inputType : -1);
}

void FillMarkerDiameters(ui::TComboBox& list, double diameter) {
  for (int d = kFirstMarkerDiameter; d <= kLastMarkerDiameter; ++d) list.Items().Add(std::to_string(d));
  // Compared before the cast: a damaged record's diameter may be out of int's range or NaN.
  const bool offered = diameter >= kFirstMarkerDiameter && diameter < kLastMarkerDiameter + 1;
  // Fractions are cut off: 8.0 selects index 2, and 12.5 gives 6, the line "12". A NaN fails both
  // comparisons and selects nothing.
  list.SetItemIndex(offered ? static_cast<int>(diameter - kFirstMarkerDiameter) : -1);
}

std::optional<int> ChosenMarkerDiameter(const ui::TComboBox& list) {
  const int index = list.ItemIndex();
  if (index < 0) return std::nullopt;
  // The reverse of the filling: index 2 gives 8.
  return index + kFirstMarkerDiameter;
}

void FillTextHeights(ui::TComboBox& list, const LibrarySettings& settings) {
  const auto& table = settings.textHeights;
  // A table shorter than the offered number simply gives a shorter list.
  for (int i = 0; i < kTextHeightsOffered && i < static_cast<int>(table.size()); ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", table[static_cast<std::size_t>(i)]);
    list.Items().Add(text);
  }
}

std::optional<double> ChosenTextHeight(const ui::TComboBox& list, const LibrarySettings& settings) {
  const int index = list.ItemIndex();
  const auto& table = settings.textHeights;
  if (index < 0 || index >= static_cast<int>(table.size())) return std::nullopt;
  // Returns the table's own double, not the text rounded to one decimal.
  return table[static_cast<std::size_t>(index)];
}

}  // namespace roda

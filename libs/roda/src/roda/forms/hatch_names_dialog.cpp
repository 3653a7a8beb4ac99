/*
 * Lists the hatch names of the library settings in an editable list view and writes every accepted
 * change straight into those settings. Opening the dialog fills one row per name, so the row
 * number doubles as the index into hatchNames and as the image index. Finishing a label edit
 * stores the text at that index, while the defaults button replaces the whole list after a
 * question and then refreshes the captions.
 */
#include "roda/forms/hatch_names_dialog.h"

#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/base/style_ids.h"
#include "appbase/binding/lib_messages.h"
#include "roda/forms/dialog_support.h"
#include "ui/listview.h"

namespace roda {
namespace {

using ui::mfc::Kind;

ui::mfc::DialogTemplate HatchNamesLayout() {
  return {kDlgHatchNames,
          "Названия штриховок",
          300,
          400,
          {
              {kLvwHatchNames, Kind::ListView, {10, 10, 290, 350}, "", 0},
              {kBtnDefaultNames, Kind::Button, {10, 362, 110, 387}, "По умолчанию...", 0},
              {ui::mfc::IDOK, Kind::Button, {120, 362, 200, 387}, "OK", ui::mfc::kDefault},
              {kBtnHelp, Kind::Button, {210, 362, 290, 387}, "Справка", 0},
          }};
}

}  // namespace

CDialogHatch::CDialogHatch(LibrarySettings& settings) : CDialog(HatchNamesLayout()), settings_(settings) {}

bool CDialogHatch::OnInitDialog() {
  SetIcon(kIconDialog, false);
  auto* list = Item<ui::TListView>(kLvwHatchNames);
  list->SetViewStyle(ui::vsList);
  list->SetReadOnly(false);
  list->ClearItems();
  const auto& names = settings_.hatchNames;
  // Row i must stay name i, because both the label edit and the reset address names by row number.
  for (std::size_t i = 0; i < names.size(); ++i) list->AddItem(names[i]).imageIndex = static_cast<int>(i);
  list->OnEndLabelEdit = [this](ui::TObject*, int row, const std::optional<std::string>& text) {
    return OnEndLabelEdit(row, text);
  };
  return true;
}

// Only a missing text or a row outside the list is refused; an empty text is stored like other
// names.
bool CDialogHatch::OnEndLabelEdit(int row, const std::optional<std::string>& text) {
  auto& names = settings_.hatchNames;
  // Esc leaves the name as it was.
  if (!text || row < 0 || row >= static_cast<int>(names.size())) return false;
  names[static_cast<std::size_t>(row)] = *text;
  return true;
}

void CDialogHatch::OnDefaultNames() {
  if (!appbase::AskYesNoText(LibText(kStrDefaultHatchNames))) return;
  settings_.hatchNames = settings_.defaultHatchNames;
  auto* list = Item<ui::TListView>(kLvwHatchNames);
  // The captions are rewritten in place, up to the shorter of the two lists, so no row is added or
  // removed and the images stay with their rows.
  for (std::size_t i = 0; i < settings_.hatchNames.size() && i < list->Items().size(); ++i) {
    list->Item(static_cast<int>(i)).caption = settings_.hatchNames[i];
  }
  list->Invalidate();
}

bool CDialogHatch::OnCommand(int id) {
  if (id == kBtnDefaultNames) {
    OnDefaultNames();
    return true;
  }
  if (id == kBtnHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogHatch::OnHelpCommand() { ShowRodaHelp(settings_, kHelpHatchNames); }

}  // namespace roda

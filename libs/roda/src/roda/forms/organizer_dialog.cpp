/*
 * Shows two style lists side by side and moves, removes or renames the selected style through the
 * controller. The caller sets the controller and the two name lists before the dialog is shown;
 * OnInitDialog copies the names into the list boxes. Focusing a list clears the selection in the
 * other, so the commands can ask GetSelectedStyle for one style and its side. They call the
 * controller first and change the list boxes only according to its answer, which keeps the lists
 * in step with the stores.
 */
#include "roda/forms/organizer_dialog.h"

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/base/style_ids.h"
#include "appbase/binding/lib_messages.h"
#include "roda/browser/browser.h"
#include "roda/forms/dialog_support.h"
#include "roda/forms/in_string_dialog.h"
#include "roda/geometry/plan_lines.h"
#include "ui/listbox.h"
#include "ui/message_map.h"

namespace roda {
namespace {

using ui::mfc::Kind;

// Both lists carry kSort, so a name need not stand where it was added. Rename therefore selects by
// the index that Add returns.
ui::mfc::DialogTemplate OrganizerLayout() {
  return {kDlgOrganizer,
          "Организатор стилей",
          620,
          360,
          {
              {kStaLeftLabel, Kind::Static, {10, 10, 200, 30}, "Из документа", 0},
              {kLstDocumentStyles, Kind::ListBox, {10, 35, 200, 300}, "", ui::mfc::kSort},
              {kPicPreview, Kind::Picture, {230, 35, 390, 195}, "", 0},
              {kBtnCopyStyle, Kind::Button, {230, 205, 390, 230}, "Копировать >>", 0},
              {kBtnDeleteStyle, Kind::Button, {230, 240, 390, 265}, "Удалить", 0},
              {kBtnRenameStyle, Kind::Button, {230, 275, 390, 300}, "Переименовать...", 0},
              {kStaRightLabel, Kind::Static, {420, 10, 610, 30}, "В общий файл стилей", 0},
              {kLstCommonStyles, Kind::ListBox, {420, 35, 610, 300}, "", ui::mfc::kSort},
              {ui::mfc::IDOK, Kind::Button, {420, 320, 510, 345}, "OK", ui::mfc::kDefault},
              {kBtnHelp, Kind::Button, {520, 320, 610, 345}, "Справка", 0},
          }};
}

const ui::TMessageMap<CDialogOrganizer>& OrganizerMap() {
  static const ui::TMessageMap<CDialogOrganizer> map{
      {kLstDocumentStyles, ui::TNotify::SetFocus, &CDialogOrganizer::OnDocumentFocus},
      {kLstCommonStyles, ui::TNotify::SetFocus, &CDialogOrganizer::OnCommonFocus},
      {kLstDocumentStyles, ui::TNotify::SelChange, &CDialogOrganizer::OnDocumentChosen},
      {kLstCommonStyles, ui::TNotify::SelChange, &CDialogOrganizer::OnCommonChosen},
  };
  return map;
}

// Passing `!document` gives the opposite list, which is how Focused and Copy reach the other side.
ui::TListBox* OrganizerList(const ui::mfc::CDialog& d, bool document) {
  return d.Item<ui::TListBox>(document ? kLstDocumentStyles : kLstCommonStyles);
}

}  // namespace

// The first labels match what Focused(true) sets, since the dialog opens with the document list as
// the source.
CDialogOrganizer::CDialogOrganizer(const LibrarySettings& settings)
    : CDialog(OrganizerLayout()),
      settings_(settings),
      leftLabel_(LibText(kStrFromDocument)), rightLabel_(LibText(kStrToCommonFile)) {
  OrganizerMap().Connect(*this);
}

bool CDialogOrganizer::OnInitDialog() {
  UpdateData(false);
  SetIcon(kIconDialog, false);
  // Has to be set before Chosen runs, which draws nothing while `preview_` is 0.
  preview_ = PreviewWindow(*this, kPicPreview);
  auto* document = OrganizerList(*this, true);
  auto* common = OrganizerList(*this, false);
  if (documentNames) document->Items().AddStrings(*documentNames);
  if (commonNames) common->Items().AddStrings(*commonNames);
  if (document->Items().Count() > 0) {
    document->SetItemIndex(0);
    Chosen(true);
  }
  // The button is enabled only while the list holds more than one style, so a list's last style
  // cannot be deleted with it.
  GetDlgItem(kBtnDeleteStyle)->SetEnabled(document->Items().Count() > 1);
  return true;
}

// The document list is asked first and would win if both had a selection; Focused prevents that by
// clearing the other one. When the result is -1, `name` and `inDocument` are left as the caller
// set them.
int CDialogOrganizer::GetSelectedStyle(std::string& name, bool& inDocument) const {
  for (const bool document : {true, false}) {
    const ui::TListBox* list = OrganizerList(*this, document);
    const int index = list->ItemIndex();
    if (index < 0) continue;
    name = list->Items()[index];
    inDocument = document;
    return index;
  }
  return -1;
}

void CDialogOrganizer::OnDocumentFocus() { Focused(true); }
void CDialogOrganizer::OnCommonFocus() { Focused(false); }
void CDialogOrganizer::OnDocumentChosen() { Chosen(true); }
void CDialogOrganizer::OnCommonChosen() { Chosen(false); }

// Makes one list the source of the commands. The labels, the arrow on the copy button and the
// state of the delete button all depend on the side, so they are renewed together.
void CDialogOrganizer::Focused(bool document) {
  OrganizerList(*this, !document)->SetItemIndex(-1);
  // The labels read as the direction of the copy.
  leftLabel_ = LibText(document ? kStrFromDocument : kStrToDocument);
  rightLabel_ = LibText(document ? kStrToCommonFile : kStrFromCommonFile);
  SetDlgItemText(kBtnCopyStyle, document ? LibText(kStrCopy) + " >>" : "<< " + LibText(kStrCopy));
  // Puts the two label strings into their controls; the copy button is not part of the exchange
  // and was set directly.
  UpdateData(false);
  GetDlgItem(kBtnDeleteStyle)->SetEnabled(OrganizerList(*this, document)->Items().Count() > 1);
}

// Draws the selected style and puts its name in the caption. Without a selection, a controller or
// a preview window both stay as they were.
void CDialogOrganizer::Chosen(bool document) {
  const ui::TListBox* list = OrganizerList(*this, document);
  const int index = list->ItemIndex();
  if (index < 0 || !controller || preview_ == 0) return;
  const std::string name = list->Items()[index];
  controller->DrawStylePreview(preview_, name, document, kCurrentKind);
  SetCaption(LibText(kStrOrganizerCaption) + " - " + name);
}

// The delete button needs no update here: it follows the selected list, and copying lengthens only
// the other one.
void CDialogOrganizer::Copy() {
  std::string name;
  bool document = false;
  if (GetSelectedStyle(name, document) < 0 || !controller) return;
  // A style of that name in the other store is replaced; only a new name joins the other list.
  if (controller->CopyStyle(name, document, kCurrentKind)) OrganizerList(*this, !document)->Items().Add(name);
}

void CDialogOrganizer::Delete() {
  std::string name;
  bool document = false;
  const int index = GetSelectedStyle(name, document);
  if (index < 0 || !controller || !controller->DeleteStyle(name, document, kCurrentKind)) return;
  auto* list = OrganizerList(*this, document);
  list->Items().Delete(index);
  const int count = list->Items().Count();
  // The selection stays at the same place, or moves to the new last line. Deleting index 2 of 3
  // leaves a count of 2 and selects 1; deleting index 0 selects 0 again. An emptied list gives -1,
  // and Chosen is skipped.
  const int next = index < count ? index : count - 1;
  list->SetItemIndex(next);
  if (next >= 0) Chosen(document);
  if (count <= 1) GetDlgItem(kBtnDeleteStyle)->SetEnabled(false);
}

// `old` is kept beside the edited copy because both the controller and the list need it to find
// the style.
void CDialogOrganizer::Rename() {
  std::string old;
  bool document = false;
  if (GetSelectedStyle(old, document) < 0 || !controller) return;
  std::string renamed = old;
  // Cancelled: nothing changes and nothing is said.
  if (!AskNewStyleName(renamed, LibText(kStrNewStyleName))) return;
  if (!IsNotEmptyTrimmed(renamed)) {
    appbase::ShowWarning(LibText(kStrEmptyStyleName));
    return;
  }
  // The same name confirmed again is a taken name too (38).
  if (!controller->RenameStyle(old, renamed, document, kCurrentKind)) return;
  auto* list = OrganizerList(*this, document);
  // The entry is taken out and added again so that the sorted list can place the new name. This
  // loses the selection, which is then set to the new line; the picture is not redrawn.
  list->Items().Delete(list->Items().IndexOf(old));
  list->SetItemIndex(list->Items().Add(renamed));
  SetCaption(LibText(kStrOrganizerCaption) + " - " + renamed);
}

bool CDialogOrganizer::OnCommand(int id) {
  switch (id) {
    case kBtnCopyStyle: Copy(); return true;
    case kBtnDeleteStyle: Delete(); return true;
    case kBtnRenameStyle: Rename(); return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogOrganizer::OnHelpCommand() { ShowRodaHelp(settings_, kHelpOrganizer); }

void CDialogOrganizer::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kStaLeftLabel, leftLabel_);
  ui::mfc::DDX_Text(dx, kStaRightLabel, rightLabel_);
}

}  // namespace roda

/*
 * Shows the two panes that work on lists. CConsistDlg has its ListPane work out the rows for a
 * root or a section and mirrors them in the list view; its buttons go back through that ListPane,
 * which edits the model and the tree, and the view follows only when the edit succeeded.
 * CCurCaptDlg fills a combo box from the record and writes the chosen index straight into it, on a
 * change and again when hidden. Both are filled through SetObject, because the record arrives as
 * void* and its kind picks the cast.
 */
#include "utilnet/forms/settings/list_panes.h"

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet/forms/settings/prompt_dialogs.h"
#include "ui/button.h"

namespace utilnet {

namespace {

using ui::Rect;
using ui::mfc::Kind;

ui::mfc::DialogTemplate ListLayout() {
  return {CConsistDlg::kDialogId,
          "",
          330,
          260,
          {{CConsistDlg::kListId, Kind::ListView, Rect(0, 0, 220, 250), "", 0},
           {CConsistDlg::kAddId, Kind::Button, Rect(230, 0, 330, 25), "Добавить...", 0},
           {CConsistDlg::kCopyId, Kind::Button, Rect(230, 35, 330, 60), "Скопировать...", 0},
           {CConsistDlg::kDeleteId, Kind::Button, Rect(230, 70, 330, 95), "Удалить...", 0}}};
}

ui::mfc::DialogTemplate CurrentLayout() {
  return {CCurCaptDlg::kDialogId,
          "",
          330,
          70,
          {{CCurCaptDlg::kCaptionId, Kind::Static, Rect(0, 0, 220, 17), "", 0},
           {CCurCaptDlg::kChoiceId, Kind::ComboDropList, Rect(0, 25, 330, 46), "", 0}}};
}

}  // namespace

CConsistDlg::CConsistDlg(CLibParam& root, SectionTree& tree, std::function<void()> recordsMoved)
    : CPropDialog(ListLayout()), list_(root, tree, std::move(recordsMoved)) {}

bool CConsistDlg::OnInitDialog() {
  SetButtonIcon(kAddId, kAddBitmap);
  SetButtonIcon(kCopyId, kCopyBitmap);
  SetButtonIcon(kDeleteId, kDeleteBitmap);
  ui::TListView& rows = List();
  // Clearing first leaves exactly one column, as wide as the list, even if template columns were
  // there.
  rows.Columns().clear();
  rows.AddColumn("", rows.Width());
  rows.OnClick = [this](ui::TObject*) { OnItemClick(); };
  return true;
}

void CConsistDlg::EnableRowButtons(bool enabled) {
  GetDlgItem(kCopyId)->SetEnabled(enabled);
  GetDlgItem(kDeleteId)->SetEnabled(enabled);
}

void CConsistDlg::SetObject(RecordKind kind, void* record) {
  CPropDialog::ShowPane(record);
  // Freshly filled rows have no selection, so copying and deleting stay off until a row is
  // clicked.
  EnableRowButtons(false);
  ui::TListView& rows = List();
  rows.ClearItems();
  int image = -1;
  if (kind == RecordKind::kRoot) {
    list_.ShowSections();
    image = ListPane::kSectionImage;
  } else if (kind == RecordKind::kPart) {
    list_.ShowSystems(*static_cast<CPart*>(record));
    image = ListPane::kSystemImage;
  }
  for (const std::string& name : list_.Rows()) rows.AddItem(name).imageIndex = image;
}

void CConsistDlg::OnItemClick() { EnableRowButtons(List().ItemIndex() >= 0); }

bool CConsistDlg::OnCommand(int id) {
  ui::TListView& rows = List();
  const int row = rows.ItemIndex();
  if (id == kDeleteId) {
    // Deleting shifts the rows after the deleted one, so the view is rebuilt from the ListPane and
    // keeps the same indexes; a refused or declined deletion leaves view and selection alone.
    if (row >= 0 && list_.Delete(row)) {
      rows.ClearItems();
      for (const std::string& name : list_.Rows()) rows.AddItem(name);
      EnableRowButtons(false);
    }
    return true;
  }
  if (id != kAddId && id != kCopyId) return false;
  // Copying needs a source row, adding does not; the command still counts as handled.
  if (id == kCopyId && row < 0) return true;
  CAddCondDialog prompt;
  prompt.caption = list_.NamePrompt();
  if (prompt.DoModal() != ui::mfc::IDOK || prompt.text.empty()) return true;
  const bool done = id == kAddId ? list_.Add(prompt.text) : list_.Copy(row, prompt.text);
  if (done) rows.AddItem(prompt.text);  // its text only: showing the list again gives it its image
  return true;
}

CCurCaptDlg::CCurCaptDlg() : CPropDialog(CurrentLayout()) {
  // The handler reads kind_ and attached_ when it fires, so it follows the pane from record to
  // record.
  Choice().OnChange = [this](ui::TObject*) { Store(kind_, attached_); };
}

void CCurCaptDlg::SetObject(RecordKind kind, void* record) {
  kind_ = kind;
  attached_ = record;
  ui::TComboBox& choice = Choice();
  choice.Items().Clear();
  if (kind == RecordKind::kPart) {
    const auto& part = *static_cast<CPart*>(record);
    sections_ = false;
    SetDlgItemText(kCaptionId, LoadStr(ids::kCurrentSystem));
    for (const CSystemProp& system : part.systems) choice.Items().Add(system.common.name);
    // With curSystem at -1 and three systems the first one is shown, and hiding the pane then
    // stores 0. With no systems -1 stays and nothing is selected.
    choice.SetItemIndex(part.curSystem < 0 && !part.systems.empty() ? 0 : part.curSystem);
  } else if (kind == RecordKind::kRoot) {
    const auto& root = *static_cast<CLibParam*>(record);
    sections_ = true;
    SetDlgItemText(kCaptionId, LoadStr(ids::kCurrentSection));
    for (const CPart& part : root.parts) choice.Items().Add(part.common.name);
    choice.SetItemIndex(root.libProp.curPart);
  }
  CPropDialog::ShowPane(record);
}

void CCurCaptDlg::Store(RecordKind kind, void* record) {
  if (record == nullptr) return;
  const int index = Choice().ItemIndex();
  if (kind == RecordKind::kPart) static_cast<CPart*>(record)->curSystem = index;
  else if (kind == RecordKind::kRoot) static_cast<CLibParam*>(record)->libProp.curPart = index;
}

void CCurCaptDlg::HidePane(void* record) {
  // Only the record that filled the combo box may take its index; for another one the index would
  // refer to a different list.
  if (record == attached_) Store(kind_, record);
  CPropDialog::HidePane(record);
  attached_ = nullptr;
}

}  // namespace utilnet

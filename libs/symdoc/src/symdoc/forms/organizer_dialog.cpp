#include "symdoc/forms/organizer_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "symdoc/forms/messages.h"
#include "ui/combobox.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/messagebox.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;

ui::mfc::DialogTemplate OrganizerLayout() {
  return {kDlgOrganizer,
          "Организатор стилей",
          513,
          357,
          {
              {0, Kind::Static, {10, 12, 100, 30}, "Конструктив:", 0},
              {kBtnOrgDeleteAssembly, Kind::Button, {105, 8, 135, 34}, "", 0},
              {kCmbOrgAssembly, Kind::ComboDropList, {140, 10, 503, 34}, "", 0},
              {kTxtOrgDocument, Kind::Static, {10, 44, 200, 62}, "Из документа", 0},
              {kLstOrgDocument, Kind::ListBox, {10, 64, 200, 300}, "", ui::mfc::kSort | ui::mfc::kMultiSelect},
              {kTxtOrgFile, Kind::Static, {313, 44, 503, 62}, "В общий файл стилей", 0},
              {kLstOrgFile, Kind::ListBox, {313, 64, 503, 300}, "", ui::mfc::kSort | ui::mfc::kMultiSelect},
              {kBtnOrgCopy, Kind::Button, {208, 64, 305, 90}, "Копировать >>", 0},
              {kBtnOrgDelete, Kind::Button, {208, 96, 305, 122}, "Удалить", 0},
              {kBtnOrgRename, Kind::Button, {208, 128, 305, 154}, "Переименовать...", 0},
              {ui::mfc::IDOK, Kind::Button, {313, 316, 403, 342}, "OK", ui::mfc::kDefault},
              {kBtnOrgHelp, Kind::Button, {413, 316, 503, 342}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate StringLayout() {
  return {kDlgString,
          "Переименовать",
          228,
          99,
          {
              {0, Kind::Static, {10, 10, 218, 28}, "Имя стиля", 0},
              {kEdtStringName, Kind::Edit, {10, 30, 218, 52}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {10, 64, 110, 90}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {118, 64, 218, 90}, "Отмена", 0},
          }};
}

CMskStyleStore& OrgStore() { return GetSymdocApp().styleStore; }

MskAssemblyList& ListOf(int listId) {
  return listId == kLstOrgDocument ? OrgStore().documentList : OrgStore().fileList;
}

bool& FlagOf(int listId) {
  return listId == kLstOrgDocument ? OrgStore().documentChanged : OrgStore().fileChanged;
}

// Entries remember their assembly by its position in the store list, plus one (0: none).
std::vector<std::string> gEntryAssemblies;

}  // namespace

CDialogOrganizer::CDialogOrganizer() : CSymdocDialog(OrganizerLayout(), "", kHelpOrganizer) {}

bool CDialogOrganizer::OnInitDialog() {
  gEntryAssemblies.clear();
  InitCommon(0);
  AddPictureButton(kBtnOrgDeleteAssembly, kIconRowDelete, kStrDeleteAssemblyTip);
  if (auto* combo = Item<ui::TComboBox>(kCmbOrgAssembly)) {
    combo->OnChange = [this](ui::TObject*) {
      GetDlgItem(kBtnOrgDeleteAssembly)->SetEnabled(GetDlgItemText(kCmbOrgAssembly) != TableText(kStrAll));
      FillList(kLstOrgDocument);
      FillList(kLstOrgFile);
    };
  }
  for (int id : {kLstOrgDocument, kLstOrgFile}) {
    auto* list = Item<ui::TListBox>(id);
    if (!list) continue;
    list->OnEnter = [this, id](ui::TObject*) { FocusList(id); };
    list->OnClick = [this, list](ui::TObject*) { GetDlgItem(kBtnOrgRename)->SetEnabled(list->SelCount() == 1); };
  }
  FillCombo();
  FillList(kLstOrgDocument);
  FillList(kLstOrgFile);
  FocusList(kLstOrgDocument);
  if (auto* w = Item<ui::TWinControl>(kLstOrgDocument)) w->SetFocus();
  return true;
}

void CDialogOrganizer::FillCombo() {
  auto* combo = Item<ui::TComboBox>(kCmbOrgAssembly);
  if (!combo) return;
  combo->Items().Clear();
  combo->Items().Add(TableText(kStrAll));
  for (const CMskAssembly& a : OrgStore().documentList) combo->Items().Add(a.name);
  for (const CMskAssembly& a : OrgStore().fileList)
    if (!FindNamed(OrgStore().documentList, a.name)) combo->Items().Add(a.name);
  combo->SetItemIndex(0);
  GetDlgItem(kBtnOrgDeleteAssembly)->SetEnabled(false);
}

void CDialogOrganizer::FillList(int listId) {
  auto* list = Item<ui::TListBox>(listId);
  const auto* combo = Item<ui::TComboBox>(kCmbOrgAssembly);
  if (!list || !combo) return;
  list->Clear();
  if (combo->ItemIndex() < 0) return;
  const std::string chosen = GetDlgItemText(kCmbOrgAssembly);
  const bool all = chosen == TableText(kStrAll);
  std::vector<std::pair<std::string, std::intptr_t>> entries;
  for (const CMskAssembly& a : ListOf(listId)) {
    if (!all && a.name != chosen) continue;
    // Each entry keeps the name of its own assembly.
    gEntryAssemblies.push_back(a.name);
    const auto tag = static_cast<std::intptr_t>(gEntryAssemblies.size());
    for (const CMskStyle& s : a.styles) entries.emplace_back(s.name, tag);
  }
  list->Items().AddObjects(entries);
  GetDlgItem(kBtnOrgRename)->SetEnabled(list->SelCount() == 1);
}

void CDialogOrganizer::FocusList(int listId) {
  const int other = listId == kLstOrgDocument ? kLstOrgFile : kLstOrgDocument;
  if (auto* list = Item<ui::TListBox>(other))
    for (int i = 0; i < list->Items().Count(); ++i) list->SetSelected(i, false);
  if (listId == kLstOrgFile) {
    SetDlgItemText(kBtnOrgCopy, "<< " + TableText(kStrCopy));
    SetDlgItemText(kTxtOrgDocument, TableText(kStrToDocument));
    SetDlgItemText(kTxtOrgFile, TableText(kStrFromStyleFile));
  } else {
    SetDlgItemText(kBtnOrgCopy, TableText(kStrCopy) + " >>");
    SetDlgItemText(kTxtOrgDocument, TableText(kStrFromDocument));
    SetDlgItemText(kTxtOrgFile, TableText(kStrToStyleFile));
  }
}

int CDialogOrganizer::SourceList() const {
  if (Item<ui::TComboBox>(kCmbOrgAssembly)->ItemIndex() < 0) return 0;
  for (int id : {kLstOrgDocument, kLstOrgFile})
    if (Item<ui::TListBox>(id)->SelCount() > 0) return id;
  return 0;
}

namespace {

std::string AssemblyOfEntry(const ui::TListBox& list, int index) {
  const auto tag = static_cast<std::size_t>(list.Items().Objects(index));
  return tag >= 1 && tag <= gEntryAssemblies.size() ? gEntryAssemblies[tag - 1] : std::string();
}

std::vector<int> SelectedEntries(const ui::TListBox& list) {
  std::vector<int> chosen;
  for (int i = 0; i < list.Items().Count(); ++i)
    if (list.Selected(i)) chosen.push_back(i);
  return chosen;
}

}  // namespace

void CDialogOrganizer::Copy() {
  const int source = SourceList();
  if (source == 0) return;
  const int target = source == kLstOrgDocument ? kLstOrgFile : kLstOrgDocument;
  auto& from = ListOf(source);
  auto& to = ListOf(target);
  auto* sourceList = Item<ui::TListBox>(source);
  auto* targetList = Item<ui::TListBox>(target);
  int held = 0;
  for (int index : SelectedEntries(*sourceList)) {
    const std::string assembly = AssemblyOfEntry(*sourceList, index);
    const std::string name = sourceList->Items()[index];
    const CMskAssembly* a = FindNamed(from, assembly);
    const CMskStyle* style = a ? FindNamed(a->styles, name) : nullptr;
    if (!style) continue;
    CMskAssembly* into = FindNamed(to, assembly);
    if (!into) {
      to.push_back({assembly, {*style}});
    } else if (CMskStyle* same = FindNamed(into->styles, name)) {
      if (held != kAnswerYesToAll) held = CatMessageBox("Стиль " + name + TableText(kStrStyleExistsReplace)).DoModal();
      if (held == kAnswerCancel) break;
      if (held == kAnswerNo) continue;
      *same = *style;
      FlagOf(target) = true;
      continue;
    } else {
      into->styles.push_back(*style);
    }
    gEntryAssemblies.push_back(assembly);
    targetList->Items().AddObject(name, static_cast<std::intptr_t>(gEntryAssemblies.size()));
    FlagOf(target) = true;
  }
}

void CDialogOrganizer::Delete() {
  const int source = SourceList();
  if (source == 0) return;
  auto& from = ListOf(source);
  auto* list = Item<ui::TListBox>(source);
  // The selection is taken first: removing an entry changes the list's items.
  struct Entry {
    std::string name;
    std::intptr_t tag;
  };
  std::vector<Entry> chosen;
  for (int index : SelectedEntries(*list)) chosen.push_back({list->Items()[index], list->Items().Objects(index)});
  int held = 0;
  for (const Entry& e : chosen) {
    if (held != kAnswerYesToAll && held != kAnswerCancel)
      held = CatMessageBox(TableText(kStrDeleteStyle) + " " + e.name).DoModal();
    if (held != kAnswerYes && held != kAnswerYesToAll) continue;
    const auto tag = static_cast<std::size_t>(e.tag);
    CMskAssembly* a = tag >= 1 && tag <= gEntryAssemblies.size() ? FindNamed(from, gEntryAssemblies[tag - 1]) : nullptr;
    if (!a) return;
    const auto style = std::find_if(a->styles.begin(), a->styles.end(), [&](const CMskStyle& s) { return s.name == e.name; });
    if (style != a->styles.end()) a->styles.erase(style);
    for (int i = 0; i < list->Items().Count(); ++i) {
      if (list->Items()[i] == e.name && list->Items().Objects(i) == e.tag) {
        list->Items().Delete(i);
        break;
      }
    }
  }
  FlagOf(source) = true;
}

void CDialogOrganizer::Rename() {
  const int source = SourceList();
  if (source == 0) return;
  auto* list = Item<ui::TListBox>(source);
  const std::vector<int> chosen = SelectedEntries(*list);
  if (chosen.size() != 1) return;
  const int index = chosen.front();
  const std::string assembly = AssemblyOfEntry(*list, index);
  CMskAssembly* a = FindNamed(ListOf(source), assembly);
  CMskStyle* style = a ? FindNamed(a->styles, list->Items()[index]) : nullptr;
  if (!style) return;
  CDialogString ask;
  ask.text = style->name;
  if (ask.DoModal() != ui::mfc::IDOK) return;
  style->name = ask.text;
  const std::intptr_t tag = list->Items().Objects(index);
  list->Items().Delete(index);
  list->Items().Insert(index, ask.text);
  const int at = list->Items().IndexOf(ask.text);
  if (at >= 0) {
    list->Items().SetObjects(at, tag);
    list->SetSelected(at, true);
  }
  FlagOf(source) = true;
}

void CDialogOrganizer::DeleteAssembly() {
  const std::string name = GetDlgItemText(kCmbOrgAssembly);
  auto removeFrom = [&name](MskAssemblyList& list, bool& flag) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const CMskAssembly& a) { return a.name == name; });
    if (it == list.end()) return;
    list.erase(it);
    flag = true;
  };
  bool yes = false;
  if (Item<ui::TListBox>(kLstOrgDocument)->Items().Count() > 0) {
    yes = ui::MessageBox(TableText(kStrAssemblyHasStyles), TableText(kStrCaption),
                         ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
    if (yes) {
      removeFrom(OrgStore().fileList, OrgStore().fileChanged);
      removeFrom(OrgStore().documentList, OrgStore().documentChanged);
    }
  } else {
    yes = AskYesNoBox(name, kStrDeleteAssembly) == ui::IDYES;
    if (yes) removeFrom(OrgStore().fileList, OrgStore().fileChanged);
  }
  if (!yes) return;
  FillCombo();
  FillList(kLstOrgDocument);
  FillList(kLstOrgFile);
}

bool CDialogOrganizer::OnCommand(int id) {
  switch (id) {
    case kBtnOrgCopy: Copy(); return true;
    case kBtnOrgDelete: Delete(); return true;
    case kBtnOrgRename: Rename(); return true;
    case kBtnOrgDeleteAssembly: DeleteAssembly(); return true;
    case kBtnOrgHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogOrganizer::OnOK() {
  OrgStore().SaveToDocument();
  OrgStore().SaveToFile();
  EndDialog(ui::mfc::IDOK);
}

CDialogString::CDialogString() : CSymdocDialog(StringLayout(), "", 0) {}

bool CDialogString::OnInitDialog() {
  UpdateData(false);
  if (auto* w = Item<ui::TWinControl>(kEdtStringName)) w->SetFocus();
  return true;
}

void CDialogString::DoDataExchange(ui::mfc::CDataExchange& dx) { ui::mfc::DDX_Text(dx, kEdtStringName, text); }

void RunStyleOrganizer() { CDialogOrganizer().DoModal(); }

}  // namespace symdoc

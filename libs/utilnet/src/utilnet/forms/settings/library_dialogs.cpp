/*
 * Runs the settings dialogs that edit lists of element libraries and specification styles. The
 * pane works on its own copy of the section's lists: showing it loads the copy, hiding it writes
 * the copy back. Its "..." buttons hand one list to the list dialog and take the result over only
 * after OK. The list dialog leaves duplicate checks and deletion to its LibraryList and redraws
 * when that reports a change. In style mode its add button opens a second dialog that offers the
 * styles of a library.
 */
#include "utilnet/forms/settings/library_dialogs.h"

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet/settings/tree_editing.h"
#include "utilnet/forms/settings/pane_layout.h"
#include "ui/combobox.h"
#include "ui/file_dialogs.h"
#include "ui/listview.h"

namespace utilnet {

namespace {

using ui::Rect;
using ui::mfc::Kind;

// The list is multi-select because Delete takes a set of rows. The empty title is replaced when
// the dialog is initialised.
ui::mfc::DialogTemplate LibWorkLayout() {
  using D = CLibWorkDlg;
  return {D::kDialogId,
          "",
          420,
          250,
          {{D::kListId, Kind::ListView, Rect(10, 10, 320, 240), "", ui::mfc::kMultiSelect},
           {D::kAddId, Kind::Button, Rect(330, 30, 410, 55), "Добавить", 0},
           {D::kDeleteId, Kind::Button, Rect(330, 65, 410, 90), "Удалить", 0},
           {ui::mfc::IDOK, Kind::Button, Rect(330, 150, 410, 175), "OK", 0},
           {ui::mfc::IDCANCEL, Kind::Button, Rect(330, 182, 410, 207), "Отмена", 0},
           {D::kHelpId, Kind::Button, Rect(330, 214, 410, 239), "Справка", 0}}};
}

// No multi-select flag here: OnOK reads a single item index.
ui::mfc::DialogTemplate StyleChoiceLayout() {
  using D = CSpcLibDlg;
  return {D::kDialogId,
          "Стили спецификаций",
          420,
          250,
          {{D::kListId, Kind::ListView, Rect(10, 10, 320, 240), "", 0},
           {ui::mfc::IDOK, Kind::Button, Rect(330, 10, 410, 35), "OK", 0},
           {ui::mfc::IDCANCEL, Kind::Button, Rect(330, 45, 410, 70), "Отмена", 0}}};
}

// Five bands of 55 units, one per entry of kRows, each a 50-unit group box and a 5-unit gap. For i
// = 2 top is 110: the box spans 110 to 160, the combo and its button 130 to 151.
ui::mfc::DialogTemplate PartLibsLayout() {
  ui::mfc::DialogTemplate layout{CPartLibsDlg::kDialogId, "", 400, 5 * 55, {}};
  for (int i = 0; i < 5; ++i) {
    const CPartLibsDlg::Row& row = CPartLibsDlg::kRows[i];
    const int top = i * 55;
    // The group box gets id 0 since nothing looks it up; the combo and the button carry the ids by
    // which the pane finds them.
    layout.items.push_back({0, Kind::GroupBox, Rect(0, top, 400, top + 50), row.group, 0});
    layout.items.push_back({row.box, Kind::ComboDropList, Rect(10, top + 20, 340, top + 41), "", 0});
    layout.items.push_back({row.button, Kind::Button, Rect(350, top + 20, 390, top + 41), "...", 0});
  }
  return layout;
}

// The file name after the last separator.
std::string FileName(const std::string& entry) {
  // Either separator counts, so "\a\b.lfr" gives "b.lfr"; an entry without one is returned whole.
  const std::size_t slash = entry.find_last_of("\\/");
  return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

// Number and style name, the number's column as wide as its header, the name's as its texts.
void ShowStyles(ui::TListView& rows, const std::vector<CSpecStyle>& styles) {
  // Columns go as well as rows, because a refill would otherwise add the two columns again.
  rows.Columns().clear();
  rows.ClearItems();
  rows.AddColumn(LoadStr(ids::kColumnNumber));
  rows.AddColumn(LoadStr(ids::kColumnStyleName));
  for (const CSpecStyle& style : styles) rows.AddItem(std::to_string(style.number)).subItems = {style.name};
  rows.SizeColumnToHeader(0);
  // Fitting to contents has to come after the rows are in.
  rows.SizeColumnToContents(1);
}

}  // namespace

// The loops that build, fill and search the pane all run over this table, so a new kind needs its
// row here, and the count of 5 in the layout and the declaration changed with it.
const CPartLibsDlg::Row CPartLibsDlg::kRows[5] = {
    {15052, 15053, kEquipmentKind, ids::kTitleEquipment, "Оборудование"},
    {15054, 15055, kSegmentKind, ids::kTitlePipes, "Коммуникации"},
    {15058, 15059, kFittingKind, ids::kTitleFittings, "Арматура"},
    {15060, 15061, kPartKind, ids::kTitleParts, "Детали"},
    {15062, 15063, kOtherKind, ids::kTitleOther, "Прочее"}};

CLibWorkDlg::CLibWorkDlg(const std::string& title, std::string libFolder, ui::TComponent* parent,
                         std::string styleLibrary)
    : CDialog(LibWorkLayout(), parent),
      title_(title),
      libFolder_(std::move(libFolder)),
      styleLibrary_(std::move(styleLibrary)) {}

bool CLibWorkDlg::OnInitDialog() {
  SetCaption(title_);
  SetButtonIcon(kAddId, kAddBitmap);
  SetButtonIcon(kDeleteId, kDeleteBitmap);
  // The caller must have filled list by now: the rows first shown are taken from it here.
  Refill();
  return true;
}

// Rebuilds the view from list after each change, so row indices on screen match the indices in
// list.rows that Delete is given.
void CLibWorkDlg::Refill() {
  ui::TListView& rows = Rows();
  if (list.styleMode) return ShowStyles(rows, list.styles);
  rows.Columns().clear();
  rows.ClearItems();
  rows.AddColumn(LoadStr(ids::kColumnLibraries), rows.Width());
  for (const std::string& entry : list.rows) rows.AddItem(entry);
}

// True means the command was dealt with here, even if the user cancelled or the addition was
// refused; OK and Cancel fall through to false.
bool CLibWorkDlg::OnCommand(int id) {
  if (id == kHelpId) {
    ShowHelpTopic(list.styleMode ? kHelpStyles : kHelpLibraries);
    return true;
  }
  if (id == kAddId && list.styleMode) {
    CSpcLibDlg choice(styleLibrary_);
    // IDOK alone is not enough: the choice dialog also closes with it when no row was selected,
    // and chosen is then -1.
    if (choice.DoModal() != ui::mfc::IDOK || choice.chosen < 0 ||
        choice.chosen >= static_cast<int>(choice.styles.size()))
      return true;
    if (list.AddStyle(choice.styles[static_cast<std::size_t>(choice.chosen)])) Refill();
    return true;
  }
  if (id == kAddId) {
    ui::TOpenDialog dialog(nullptr);
    dialog.SetOptions(ui::ofFileMustExist | ui::ofOverwritePrompt);
    dialog.SetFilter("ДРАФТОН-Библиотеки фрагментов (*.lfr)|*.lfr|Все файлы (*.*)|*.*");
    // The file is added only after the dialog was confirmed, and a refused duplicate leaves the
    // view untouched.
    if (dialog.Execute() && list.AddLibrary(dialog.FileName(), libFolder_)) Refill();
    return true;
  }
  if (id == kDeleteId) {
    if (list.Delete(Rows().SelectedRows())) Refill();
    return true;
  }
  return false;
}

// The library is read before the dialog is shown. If that fails, the user gets the message first
// and then an empty list.
CSpcLibDlg::CSpcLibDlg(const std::string& library, ui::TComponent* parent)
    : CDialog(StyleChoiceLayout(), parent), styles(ReadSpecStyleLibrary(library)) {}

bool CSpcLibDlg::OnInitDialog() {
  ShowStyles(*Item<ui::TListView>(kListId), styles);
  return true;
}

// Closes with IDOK in either case; the outcome is in chosen, an index into styles or -1.
void CSpcLibDlg::OnOK() {
  CSpecStyle style;
  chosen = ChosenStyle(styles, Item<ui::TListView>(kListId)->ItemIndex(), style)
               ? Item<ui::TListView>(kListId)->ItemIndex()
               : -1;
  EndDialog(ui::mfc::IDOK);
}

CPartLibsDlg::CPartLibsDlg(const CLibParam& root) : CPropDialog(PartLibsLayout()), root_(root) {
  PutIntoGroups(*this);
  // The handlers keep a reference to their row, which holds because kRows is static and outlives
  // the pane. A choice goes into the copy at once, so hiding the pane has nothing to collect from
  // the boxes.
  for (const Row& row : kRows)
    Item<ui::TComboBox>(row.box)->OnChange = [this, &row](ui::TObject*) {
      copy_.current[static_cast<std::size_t>(KindSlot(row.kind))] = Item<ui::TComboBox>(row.box)->ItemIndex();
    };
}

// Items are added in the order of the copy's list, so the box index serves as the index into that
// list, although only file names are shown.
void CPartLibsDlg::Fill(const Row& row) {
  auto* box = Item<ui::TComboBox>(row.box);
  box->Items().Clear();
  const auto slot = static_cast<std::size_t>(KindSlot(row.kind));
  for (const std::string& entry : copy_.lists[slot]) box->Items().Add(FileName(entry));
  const int current = copy_.current[slot];
  // A stored index that no longer fits shows no selection: 3 in a list of two entries gives -1.
  // The copy keeps its value.
  box->SetItemIndex(current >= 0 && current < box->Items().Count() ? current : -1);
}

// The record must be a CPartLibs, as the cast is unchecked. The boxes are filled after the copy is
// taken because Fill reads only the copy.
void CPartLibsDlg::ShowPane(void* record) {
  CPropDialog::ShowPane(record);
  copy_ = *static_cast<CPartLibs*>(record);
  for (const Row& row : kRows) Fill(row);
}

// Edits reach the record only here.
void CPartLibsDlg::HidePane(void* record) {
  CPropDialog::HidePane(record);
  *static_cast<CPartLibs*>(record) = copy_;
}

bool CPartLibsDlg::OnCommand(int id) {
  for (const Row& row : kRows) {
    if (row.button != id) continue;
    CLibWorkDlg dialog(LoadStr(row.title), root_.libProp.libFolder);
    // The dialog edits a list of its own, so Cancel leaves the pane's copy as it was.
    dialog.list = LibraryList::OfLibraries(copy_.GetLibs(row.kind));
    if (dialog.DoModal() == ui::mfc::IDOK) ReplaceLibraryList(copy_, row.kind, dialog.list.rows);
    // Refilled after Cancel too, which merely shows the same entries again.
    Fill(row);
    return true;
  }
  return false;
}

}  // namespace utilnet

/*
 * Runs the dialog shared by the catalogue choices. Initialisation binds the controls, hands them
 * to the view, then fills libraries, section tree, project list and criteria. Afterwards a new
 * library reloads the tree, a new section loads its records, and an edited criterion waits in the
 * view until the refresh button applies it. The view reads and filters, while the dialog keeps the
 * library slot of the settings current. A derived dialog with its own view must set it before the
 * base initialisation.
 */
#include "dadezuvo/forms/catalog/choice_dlg.h"

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "platform/paths.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "appbase/forms/picture_wnd.h"
#include "ui/treeview.h"

namespace dadezuvo {

namespace {

using ui::mfc::Kind;

constexpr int kDialogIcon = 9062;
constexpr int kDragCursor = 9052;
constexpr int kDocumentIcon = 9040;
constexpr int kDocumentTip = 9083;
constexpr int kTextNoProject = 9087;
constexpr int kVisibleCriteria = 5;

// The title of a library path: its file name without the extension.
std::string FileTitle(const std::string& path) {
  // Both kinds of slash end the folder part, and just the last extension is cut: "db\a.b.c" gives
  // "a.b".
  const auto slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

ui::mfc::DialogTemplate ChoiceLayout(int id, const std::string& caption, int helpTopic) {
  using D = CDlgChoiceBase;
  // The help topic travels as the text of the hidden first control. Both lists are created sorted,
  // which is why records are looked up by name and not by item index. OnInitDialog finds the
  // controls by the class constants, so these ids must stay equal to them.
  return {id,
          caption,
          760,
          520,
          {
              {appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10), std::to_string(helpTopic),
               ui::mfc::kHidden | ui::mfc::kDisabled},
              {D::kCombo, Kind::ComboDropList, ui::Rect(10, 10, 300, 32), "", 0},
              {D::kTree, Kind::Tree, ui::Rect(10, 40, 300, 250), "", 0},
              {D::kGrid, Kind::Grid, ui::Rect(10, 260, 470, 400), "", 0},
              {D::kRefresh, Kind::Button, ui::Rect(380, 405, 470, 430), "Обновить", 0},
              {0, Kind::Static, ui::Rect(310, 10, 470, 28), "База данных", 0},
              {D::kDbList, Kind::ListBox, ui::Rect(310, 30, 470, 250), "", ui::mfc::kSort},
              {0, Kind::Static, ui::Rect(480, 10, 640, 28), "Проект", 0},
              {D::kProjectList, Kind::ListBox, ui::Rect(480, 30, 640, 250), "", ui::mfc::kSort},
              {D::kPicture, Kind::Picture, ui::Rect(480, 260, 750, 430), "", 0},
              {9026, Kind::Picture, ui::Rect(480, 260, 750, 430), "", ui::mfc::kHidden},
              {D::kDocument, Kind::Button, ui::Rect(650, 30, 690, 60), "", 0},
              {9083, Kind::Radio, ui::Rect(650, 70, 690, 100), "", 0},
              {9018, Kind::Radio, ui::Rect(650, 105, 690, 135), "", 0},
              {ui::mfc::IDOK, Kind::Button, ui::Rect(480, 480, 560, 505), "OK", 0},
              {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(570, 480, 650, 505), "Отмена", 0},
              {ui::mfc::IDHELP, Kind::Button, ui::Rect(660, 480, 740, 505), "Справка", 0},
          }};
}

bool CCriteriaGrid::Setup(ui::mfc::CDialog* dialog, CQvbChoiceView* view, int rows, int firstHeaderId,
                          int firstTitleId) {
  view_ = view;
  if (!Attach(CDlgChoiceBase::kGrid, dialog, rows, 3, kVisibleCriteria)) return false;
  SetHeader(0, firstHeaderId, {0.055, 0.47, 0.465});
  for (int row = 1; row <= rows; ++row) {
    // Titles are consecutive strings: with a first id of 9241, row 3 shows string 9243.
    SetCellText(row, 1, appbase::LoadLibString(firstTitleId + row - 1));
    SetCellReadOnly(row, 1, false);
  }
  // Only the value column reports edits. SetCriterion just stores the text and enables the refresh
  // button, so the database list does not change yet.
  OnModifyCell = [this](int row, int col) {
    if (col != 2 || !view_) return;
    view_->SetCriterion(row, GetValue(row, col));
  };
  return true;
}

void CCriteriaGrid::ShowCriteria(bool loaded) {
  if (!view_) return;
  // Grid rows count from 1 and criteria from 0; the loop stops at the shorter of the two.
  for (int row = 1; row <= static_cast<int>(view_->Criteria().size()) && row <= GetRowCount(); ++row) {
    ui::mfc::GridCellStyle style = GetStyle(row, 2);
    style.kind = ui::mfc::CellKind::DropList;
    style.choices = loaded ? view_->ValueListText(row) : std::string();
    // Without a loaded section the cell is also locked, so no criterion can be typed in while
    // there are no records to filter.
    style.readOnly = !loaded;
    SetStyle(row, 2, style);
    SetValue(row, 2, loaded ? view_->Criteria()[static_cast<std::size_t>(row - 1)] : std::string());
  }
}

CDlgChoiceBase::CDlgChoiceBase(const ui::mfc::DialogTemplate& layout, int librarySlot)
    : CDlgBase2(layout), slot_(librarySlot) {}

CDlgChoiceBase::~CDlgChoiceBase() = default;

void CDlgChoiceBase::InitKind() {
  if (!combo_) return;
  const LibrarySlot& slot = App().settings.slots[static_cast<std::size_t>(slot_)];
  combo_->Items().Clear();
  for (const std::string& library : slot.libraries) combo_->Items().Add(FileTitle(library));
  // The combo shows titles instead of paths, so the current library is found by its title. If the
  // list does not hold it, nothing is selected.
  combo_->SetItemIndex(combo_->Items().IndexOf(FileTitle(slot.current)));
  combo_->SetEnabled(combo_->Items().Count() > 0);
}

bool CDlgChoiceBase::OnInitDialog() {
  CDlgBase2::OnInitDialog();
  SetDlgIcon(kDialogIcon, false);
  // A view supplied by a derived dialog is kept, since it already carries its criteria and column
  // numbers.
  if (!view_) view_ = std::make_unique<CQvbChoiceView>();
  if (x != 0 || y != 0) SetBounds(x, y, Width(), Height());
  tree_ = Item<ui::TTreeView>(kTree);
  combo_ = Item<ui::TComboBox>(kCombo);
  dbList_ = Subclass(kDbList, new CChoiceDbList(this));
  projectList_ = Subclass(kProjectList, new CChoiceProjectList(this));
  auto* picture = Subclass(kPicture, new appbase::CPictureWnd(this));
  CQvbChoiceView& view = *view_;
  view.dbList = dbList_;
  view.projectList = projectList_;
  view.picture = picture;
  view.documentButton = GetDlgItem(kDocument);
  view.refreshButton = GetDlgItem(kRefresh);
  if (dbList_ && projectList_) {
    // Both lists report drops to the view. The partner link also matters for filling: the database
    // list looks at its partner to learn which names the project holds.
    dbList_->view = projectList_->view = &view;
    dbList_->SetPartner(projectList_, kDragCursor);
    projectList_->SetPartner(dbList_, kDragCursor);
    // An empty name with index -1 means the selected item, and the last -1 has its record searched
    // by name. The item index cannot serve for that, as the list is sorted and the records are
    // not.
    dbList_->OnClick = [this](ui::TObject*) { view_->ShowRecord(dbList_, std::string(), -1, dbList_->shown, -1); };
    projectList_->OnClick = [this](ui::TObject*) {
      view_->ShowRecord(projectList_, std::string(), -1, projectList_->records, -1);
    };
  }
  SetButtonTip(kDocumentTip, kDocumentIcon, kDocument);
  if (view.refreshButton) view.refreshButton->SetEnabled(false);
  grid_ = new CCriteriaGrid(this);
  // The row count comes from the view's criteria, so they must have been added by now. If the grid
  // cannot be set up, the dialog goes on without it.
  if (!grid_->Setup(this, &view, static_cast<int>(view.Criteria().size()), 9058, firstTitleId_)) grid_ = nullptr;
  InitKind();
  if (combo_) combo_->OnChange = [this](ui::TObject*) { OnLibraryChanged(); };
  treeNotify_ = false;
  view.LoadTree(tree_, view.source.texts[0], view.source.texts[13]);
  treeNotify_ = true;
  if (tree_) tree_->OnChange = [this](ui::TObject*, ui::TTreeNode*) {
    if (treeNotify_) OnSectionSelected();
  };
  // Must come before the section is loaded: ApplyCriteria holds back records whose names the
  // project list contains, and would offer them again if that list were still empty.
  FillProjectList();
  if (projectList_ && projectList_->Items().Count() > 0) {
    // Shows the chosen record, or the first when the name is not listed. This leaves an item
    // selected in the project list, which keeps ApplyCriteria from switching the picture to a
    // database record.
    const int at = projectList_->Items().IndexOf(chosenName);
    view.ShowRecord(projectList_, std::string(), at >= 0 ? at : 0, projectList_->records, -1);
  }
  OnSectionSelected();
  return true;
}

void CDlgChoiceBase::OnSectionSelected() {
  // A node's data is its row in the view. With no tree or no selection the row is -1, which
  // SelectSection answers by emptying the database list and showing the cover.
  const ui::TTreeNode* node = tree_ ? tree_->Selected() : nullptr;
  const int row = node ? static_cast<int>(node->Data()) : -1;
  const bool loaded = view_->SelectSection(row);
  if (grid_) grid_->ShowCriteria(loaded);
}

void CDlgChoiceBase::OnLibraryChanged() {
  if (!combo_ || combo_->ItemIndex() < 0) return;
  // Rebuilding the tree can change its selection. The flag keeps such changes from loading
  // sections; the final selection is loaded once at the end.
  treeNotify_ = false;
  LibrarySlot& slot = App().settings.slots[static_cast<std::size_t>(slot_)];
  const std::string title = combo_->Items()[combo_->ItemIndex()];
  // The combo holds titles only, so the path is found again by comparing titles. The slot changes
  // at once, whereas the section is saved on OK.
  for (const std::string& library : slot.libraries) {
    if (FileTitle(library) == title) slot.current = library;
  }
  // LoadSection takes the library and section from the view's source, so both must be replaced
  // before anything is loaded from the new library.
  view_->source.texts[0] = slot.current;
  view_->source.texts[13] = slot.dataSection;
  const bool ok = view_->LoadTree(tree_, slot.current, slot.dataSection);
  treeNotify_ = true;
  if (ok) OnSectionSelected();
}

bool CDlgChoiceBase::OnCommand(int id) {
  if (id == kRefresh) {
    view_->ApplyCriteria();
    // The list now agrees with the criteria; SetCriterion enables the button again on the next
    // edit.
    if (auto* button = GetDlgItem(kRefresh)) button->SetEnabled(false);
    return true;
  }
  if (id == kDocument) {
    const std::string path = view_->DocumentPath();
    if (!path.empty()) ShellOpen(path);
    return true;
  }
  return false;
}

void CDlgChoiceBase::SyncChosenName() {
  // An empty project list brings up a message but does not stop the dialog from closing; the
  // caller then gets an empty name.
  if (!projectList_ || projectList_->Items().Count() == 0) {
    appbase::ShowHostMessage(kTextNoProject);
    chosenName.clear();
    return;
  }
  // With items A, B, C and the name B, no selection keeps B, while a selected C replaces it. An
  // unlisted name Z with no selection becomes A, the first item.
  const bool keep = !chosenName.empty() && projectList_->Items().IndexOf(chosenName) >= 0 &&
                    projectList_->ItemIndex() < 0;
  if (keep) return;
  const int at = projectList_->ItemIndex() >= 0 ? projectList_->ItemIndex() : 0;
  chosenName = projectList_->Items()[at];
}

bool CDlgChoiceBase::CanClose(bool ok) {
  if (ok) {
    SyncChosenName();
    // Remembered on OK only, so that the next dialog opens at this section; Cancel leaves the
    // stored section as it was.
    App().settings.slots[static_cast<std::size_t>(slot_)].dataSection = view_->source.texts[13];
  }
  return CDlgBase2::CanClose(ok);
}

}  // namespace dadezuvo

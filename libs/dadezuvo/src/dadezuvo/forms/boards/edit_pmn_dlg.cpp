/*
 * Edits up to three menus of one menu file, with a grid for each menu and a single grid visible at
 * a time. The constructor prepares a menu per page, OnInitDialog reads the file and fills the
 * grids, and edits then stay in the grids until OK. CanClose gathers the rows, writes the file and
 * copies names and values back into the caller's pages. pages_, menus_ and grids_ share one index,
 * and the dialog and its grids refer to the caller's vector, so it must not be resized while the
 * dialog lives.
 */
#include "dadezuvo/forms/boards/edit_pmn_dlg.h"

#include <algorithm>
#include <cstdlib>

#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "appbase/files/host_paths.h"
#include "appbase/forms/grid_wnd_base.h"

namespace dadezuvo {

namespace {
constexpr const char* kCatalogueMenuFile = "Dtobject.pmn";

constexpr int kPmnIcon = 9062;
constexpr int kTextName = 9201, kTextValue = 9202;

using ui::mfc::Kind;

ui::mfc::DialogTemplate EditPmnLayout() {
  using D = CDlgEditPmn;
  ui::mfc::DialogTemplate layout{D::kDialogId, "", 420, 330, {}};
  layout.items.push_back({appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10), "ID_HLP",
                          ui::mfc::kHidden | ui::mfc::kDisabled});
  // Page button i spans 10 + 135 * i to 140 + 135 * i, giving 10-140, 145-275 and 280-410. The
  // three grids share one rectangle, so they depend on ShowPage to keep just one visible.
  for (int i = 0; i < 3; ++i) {
    layout.items.push_back({D::kButtons[static_cast<std::size_t>(i)], Kind::Button,
                            ui::Rect(10 + 135 * i, 8, 140 + 135 * i, 30), "", 0});
    layout.items.push_back(
        {D::kGrids[static_cast<std::size_t>(i)], Kind::Grid, ui::Rect(10, 40, 410, 280), "", 0});
  }
  layout.items.push_back({ui::mfc::IDOK, Kind::Button, ui::Rect(240, 292, 320, 318), "OK", 0});
  layout.items.push_back({ui::mfc::IDCANCEL, Kind::Button, ui::Rect(330, 292, 410, 318), "Отмена", 0});
  layout.items.push_back({ui::mfc::IDHELP, Kind::Button, ui::Rect(330, 292, 410, 318), "Справка",
                          ui::mfc::kHidden | ui::mfc::kDisabled});
  return layout;
}

// Strips spaces for the emptiness tests below; a name made of spaces alone counts as no name. The
// stored name keeps its spaces.
std::string PmnNoBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

}  // namespace

std::string CatalogueMenuPath() {
  std::string path = kCatalogueMenuFile;
  if (appbase::GetHostPath(path, 0, true)) return path;
  // This fallback path is returned without a test that the file exists, so a caller that needs the
  // file checks for itself, as EditNameMenus does.
  return appbase::GetLibDir() + "Sys/" + kCatalogueMenuFile;
}

// One page: names (and values) a row, one empty row at the foot to type a new item into.
class CPmnPageGrid final : public appbase::CGridWndBase {
 public:
  CPmnPageGrid(ui::TComponent* owner, const CPmnPage& page) : CGridWndBase(owner), page_(page) {}

  bool Init(ui::mfc::CDialog* dialog, const PmnMenuPage& menu) {
    const int columns = page_.twoColumns ? 3 : 2;
    if (!Attach(page_.gridId, dialog, 1, columns, 0)) return false;
    SetHeaderColumn(0, 0, 0.08, false);
    SetHeaderColumn(1, kTextName, page_.twoColumns ? 0.64 : 0.92, !page_.twoColumns);
    if (page_.twoColumns) SetHeaderColumn(2, kTextValue, 0.28, true);
    for (const auto& [name, value] : menu.rows) {
      if (name.empty()) continue;
      // The name goes into the last row and AddRow puts a new empty one under it. If row 1 is last
      // at the start, three names fill rows 1 to 3 and leave row 4 free for typing.
      const int row = static_cast<int>(RowCountWithHeader()) - 1;
      SetCellText(row, 1, name);
      // An empty value is shown as "0", and OK therefore writes it as "0".
      if (page_.twoColumns) SetCellText(row, 2, value.empty() ? "0" : value);
      AddRow(false);
    }
    // CheckCell comes first, so OnRowEdited judges the text that the number filter left in the
    // cell.
    OnModifyCell = [this](int row, int col) {
      CheckCell(row, col);
      OnRowEdited(row);
    };
    return true;
  }

  // Numbers are enforced in the value column, and in the name column when the page is numeric.
  // Other cells return early and keep their text; going on would overwrite them with the empty
  // `text`.
  void CheckCell(int row, int col) {
    std::string text;
    if (col == 2) FilterCellNumber(text, row, col, false, false, "-9999999", "9999999", true);
    else if (col == 1 && page_.numeric) FilterCellNumber(text, row, col, true, true, "-9999999", "9999999", true);
    else return;
    SetCellText(row, col, text);
  }

  void DropEmptyRows() {
    // Runs from the foot up because a deletion moves the rows below it; going down would skip the
    // row after each deleted one. It stops at 1 to spare the header. A row with a value but no
    // name goes too.
    for (int row = static_cast<int>(RowCountWithHeader()) - 1; row >= 1; --row)
      if (PmnNoBlanks(GetValue(row, 1)).empty()) DeleteRow(row);
  }

  // The rows as the menu takes them; rows without a name are no items.
  PmnMenuPage Menu(const PmnMenuPage& base) const {
    // The copy carries over the key, separator and column kind; just the rows are rebuilt from the
    // grid.
    PmnMenuPage menu = base;
    menu.rows.clear();
    for (int row = 1; row < static_cast<int>(RowCountWithHeader()); ++row) {
      std::string name = GetValue(row, 1);
      if (PmnNoBlanks(name).empty()) continue;
      menu.rows.emplace_back(name, page_.twoColumns ? GetValue(row, 2) : "");
    }
    return menu;
  }

  // The foot row typed into: a new empty one below it.
  void OnRowEdited(int row) {
    // With a header and three rows the count is 4, so an edit in row 3 adds a row while one in row
    // 2 does not. A value typed without a name adds none.
    if (row == static_cast<int>(RowCountWithHeader()) - 1 && !GetValue(row, 1).empty()) AddRow(false);
  }

 private:
  const CPmnPage& page_;
};

CDlgEditPmn::CDlgEditPmn(std::vector<CPmnPage>& pages) : CDlgBase(EditPmnLayout()), pages_(pages) {
  // Pages past the third are ignored. A page with gridId -1 gets a menu but a null grid, and its
  // menu goes back to the file as it was read.
  const std::size_t count = std::min<std::size_t>(pages_.size(), 3);
  for (std::size_t i = 0; i < count; ++i) {
    PmnMenuPage menu;
    menu.key = pages_[i].key;
    menu.separator = pages_[i].separator;
    menu.twoColumns = pages_[i].twoColumns;
    menus_.push_back(std::move(menu));
    if (pages_[i].gridId != -1) grids_[i] = new CPmnPageGrid(this, pages_[i]);
  }
}

CDlgEditPmn::~CDlgEditPmn() = default;

CPmnPageGrid* CDlgEditPmn::Grid(int index) const {
  return index >= 0 && index < 3 ? grids_[static_cast<std::size_t>(index)] : nullptr;
}

bool CDlgEditPmn::OnInitDialog() {
  CDlgBase::OnInitDialog();
  SetDlgIcon(kPmnIcon, false);
  // Has to precede the Init calls below, which copy the rows of menus_ into the cells.
  if (!pages_.empty()) document_.Read(pages_.front().path, menus_);
  for (std::size_t i = 0; i < 3; ++i) {
    if (i >= menus_.size()) {
      EnableItem(kButtons[i], false);
      if (auto* grid = GetDlgItem(kGrids[i])) grid->SetVisible(false);
      continue;
    }
    SetDlgItemText(kButtons[i], pages_[i].caption);
    if (grids_[i]) {
      grids_[i]->Init(this, menus_[i]);
      grids_[i]->SetVisible(i == 0);
    } else if (auto* placeholder = GetDlgItem(kGrids[i])) {
      placeholder->SetVisible(false);
    }
  }
  if (!pages_.empty()) SetCaption(pages_.front().caption);
  return true;
}

void CDlgEditPmn::ShowPage(int index) {
  if (index == shown_ || index < 0 || index >= static_cast<int>(menus_.size())) return;
  if (CPmnPageGrid* old = Grid(shown_)) old->SetVisible(false);
  shown_ = index;
  if (CPmnPageGrid* grid = Grid(index)) {
    // Dropping the empty rows and then adding one leaves exactly one at the foot: A, blank, B,
    // blank becomes A, B, blank.
    grid->DropEmptyRows();
    grid->AddRow(false);
    grid->SetVisible(true);
  }
  SetCaption(pages_[static_cast<std::size_t>(index)].caption);
}

bool CDlgEditPmn::OnCommand(int id) {
  for (int i = 0; i < 3; ++i)
    if (id == kButtons[static_cast<std::size_t>(i)]) {
      ShowPage(i);
      return true;
    }
  return false;
}

// Cancel skips the whole block, so neither the file nor the caller's pages change.
bool CDlgEditPmn::CanClose(bool ok) {
  if (ok && !pages_.empty()) {
    std::vector<PmnMenuPage> edited;
    for (std::size_t i = 0; i < menus_.size(); ++i)
      edited.push_back(grids_[i] ? grids_[i]->Menu(menus_[i]) : menus_[i]);
    document_.Write(pages_.front().path, edited);
    for (std::size_t i = 0; i < edited.size(); ++i) {
      CPmnPage& page = pages_[i];
      page.items.clear();
      if (page.values) page.values->clear();
      for (const auto& [name, value] : edited[i].rows) {
        // Names "A" and "B" become "A\nB". On a two-column page the values follow the same order,
        // so value n belongs to line n of items; atoi turns text that is no number into 0.
        page.items += (page.items.empty() ? "" : "\n") + name;
        if (page.twoColumns && page.values) page.values->push_back(std::atoi(value.c_str()));
      }
    }
  }
  return CDlgBase::CanClose(ok);
}

bool EditPmnMenus(std::vector<CPmnPage>& pages) {
  CDlgEditPmn dialog(pages);
  return dialog.DoModalOk();
}

}  // namespace dadezuvo

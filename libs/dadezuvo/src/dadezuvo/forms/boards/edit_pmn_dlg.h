#pragma once

#include <array>
#include <string>
#include <vector>

#include "dadezuvo/boards/pmn_menu_edit.h"
#include "appbase/forms/dlg_base.h"

namespace dadezuvo {

// One menu the editor shows as a page: the caller's record, its items handed back on OK.
struct CPmnPage {
  int tag = 0;
  int gridId = -1;  // -1: no grid
  int buttonId = 0;
  std::string path;  // the first page's file is read and written
  std::string caption;
  std::string key;
  char separator = '|';
  std::string items;                 // on OK: the rows' names, one a line
  std::vector<int>* values = nullptr;  // on OK: a two-column page's values
  bool twoColumns = false;
  bool numeric = false;
};

class CPmnPageGrid;

// The catalogue's menu file the board and group-line dialogs edit: the host's copy, else the one in
// the library's Sys folder.
std::string CatalogueMenuPath();

// The editor of up to three menus of a menu file (dialog 9098): a page a menu, switched by the page
// buttons; OK writes the file and fills the pages.
class CDlgEditPmn final : public appbase::CDlgBase {
 public:
  static constexpr int kDialogId = 9098;
  static constexpr std::array<int, 3> kGrids = {9064, 9065, 9066};
  static constexpr std::array<int, 3> kButtons = {9012, 9013, 9014};

  explicit CDlgEditPmn(std::vector<CPmnPage>& pages);
  ~CDlgEditPmn() override;

  void ShowPage(int index);
  int ShownPage() const { return shown_; }
  CPmnPageGrid* Grid(int index) const;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool CanClose(bool ok) override;

 private:
  std::vector<CPmnPage>& pages_;
  std::vector<PmnMenuPage> menus_;
  CPmnMenuDocument document_;
  std::array<CPmnPageGrid*, 3> grids_{};
  int shown_ = 0;
};

// Runs the editor on the first three pages; true on OK (the file rewritten, the pages filled).
bool EditPmnMenus(std::vector<CPmnPage>& pages);

}  // namespace dadezuvo

#pragma once

#include <memory>
#include <string>

#include "dadezuvo/forms/catalog/choice_view.h"
#include "appbase/forms/dlg_base.h"
#include "appbase/forms/grid_wnd_base.h"

namespace ui {
class TTreeView;
class TComboBox;
}  // namespace ui

namespace dadezuvo {

// The criteria of a choice dialog: one row per criterion, its title and its drop-down of values.
class CCriteriaGrid : public appbase::CGridWndBase {
 public:
  explicit CCriteriaGrid(ui::TComponent* owner) : CGridWndBase(owner) {}
  bool Setup(ui::mfc::CDialog* dialog, CQvbChoiceView* view, int rows, int firstHeaderId, int firstTitleId);
  // Each criterion cell: the row's value list and criterion, or empty and disabled after a failed load.
  void ShowCriteria(bool loaded);

 private:
  CQvbChoiceView* view_ = nullptr;
};

// The dialog base of the catalogue choices (luminaires, cables): the catalogue libraries of a kind, the
// section tree, the criteria, the database and project lists, the picture and the leaflet button.
class CDlgChoiceBase : public appbase::CDlgBase2 {
 public:
  static constexpr int kCombo = 9005, kTree = 9082, kGrid = 9022, kRefresh = 9023, kDbList = 9021,
                       kProjectList = 9020, kDocument = 9012, kPicture = 9025;

  CDlgChoiceBase(const ui::mfc::DialogTemplate& layout, int librarySlot);
  ~CDlgChoiceBase() override;

  CQvbChoiceView* View() const { return view_.get(); }
  CChoiceDbList* DbList() const { return dbList_; }
  CChoiceProjectList* ProjectList() const { return projectList_; }

  int x = 0, y = 0;
  std::string chosenName;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool CanClose(bool ok) override;
  virtual void InitKind();
  virtual void FillProjectList() {}
  void OnLibraryChanged();
  void OnSectionSelected();
  void SyncChosenName();

  std::unique_ptr<CQvbChoiceView> view_;
  int slot_ = 0;
  ui::TTreeView* tree_ = nullptr;
  ui::TComboBox* combo_ = nullptr;
  CChoiceDbList* dbList_ = nullptr;
  CChoiceProjectList* projectList_ = nullptr;
  CCriteriaGrid* grid_ = nullptr;
  bool treeNotify_ = false;
  int firstTitleId_ = 0;  // the criteria titles, from this string on
};

// The layout of the choice dialogs (both use one).
ui::mfc::DialogTemplate ChoiceLayout(int id, const std::string& caption, int helpTopic);

}  // namespace dadezuvo

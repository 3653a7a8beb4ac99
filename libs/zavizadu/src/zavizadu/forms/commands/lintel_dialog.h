#pragma once

#include <string>
#include <vector>

#include "zavizadu/lintels/lintel_catalog.h"
#include "zavizadu/lintels/lintel_data.h"
#include "appbase/forms/dlg_base.h"
#include "appbase/forms/grid_wnd_base.h"
#include "appbase/forms/number_combo.h"

namespace zavizadu {

class CDlgPerem;
class CPreviewWnd;

// The list of the current group's lintels: position, mark, width.
class CLintelGrid : public appbase::CGridWndBase {
 public:
  explicit CLintelGrid(ui::TComponent* owner) : appbase::CGridWndBase(owner) {}
};

// The current group's mark: each edit names the group at once; a click puts a typed mark into the list.
class CLintelMarkBox : public ui::TComboBox {
 public:
  CLintelMarkBox(ui::TComponent* owner, CDlgPerem& dialog) : ui::TComboBox(owner), dialog_(dialog) {}
  void Click() override;

 protected:
  void Change() override;

 private:
  CDlgPerem& dialog_;
};

// The wall thickness of the current group; its minimum follows what the group's lintels occupy.
class CLintelThicknessBox : public appbase::CNumberComboBox {
 public:
  CLintelThicknessBox(ui::TComponent* owner, CDlgPerem& dialog);
  void OnValue(const std::string& value) override;
  // Leaving for the lintel's delete button by a click deletes first, so the check sees the new minimum.
  void CMExit(ui::TWinControl* next) override;
  // Sets the minimum to the current group's and marks a value below it; whether the value is good.
  bool CheckMinimum();
  bool InError() const { return error_; }

 private:
  void OnListChoice();
  CDlgPerem& dialog_;
  bool error_ = false;
};

// The lintel schedule dialog (command 111): groups of catalogue lintels, one group shown at a time
// with its list and the picture of its cross-section.
class CDlgPerem : public appbase::CDlgBase2 {
 public:
  static constexpr int kTemplateId = 8060;
  static constexpr int kList = 8085, kAddLintel = 8081, kDeleteLintel = 8082, kUp = 9049, kDown = 9050;
  static constexpr int kAddGroup = 8083, kDeleteGroup = 8084, kMarkBox = 9034, kThicknessBox = 9036;
  static constexpr int kPicture = 9035, kOffset = 8086, kSpecification = 8027;
  static constexpr int kIcon = 8028;

  CDlgPerem();
  ~CDlgPerem() override;

  CLintelSchedule schedule;
  CLintelCatalog catalog;

  // The editing operations of the dialog's controls.
  void SelectGroup(int index);
  void OnAddLintel();
  void OnDeleteLintel();
  void OnAddGroup();
  void OnDeleteGroup();
  void SwapLintels(int index, int step);
  void SetGroupThickness(int value);
  void UpdateAddGroupButton();
  void RedrawScheme(int row);

  int CurrentGroupIndex() const { return current_; }
  CLintelGroup* CurrentGroup();
  // The leader height, measured on first need.
  double LeaderHeight();
  CLintelGrid* List() const { return list_; }
  // The delete of a click that the thickness box ran already when it was left; the click then does nothing.
  void DeleteRanOnLeaving(bool ran) { deleteRan_ = ran; }
  dt::reference PreviewObject() const;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;

 private:
  void FillRow(int row, const CLintel& lintel);
  void UpdateDeleteGroupButton();
  // Adds the chosen catalogue object to the current group; the message when it cannot.
  void TakeChosenLintel(const std::vector<std::string>& items, const std::string& text, double level);
  int current_ = 0;
  double leaderHeight_ = -1;
  bool deleteRan_ = false;
  CLintelGrid* list_ = nullptr;
  CLintelMarkBox* marks_ = nullptr;
  CLintelThicknessBox* thickness_ = nullptr;
  CPreviewWnd* picture_ = nullptr;
};

// The module's lintel dialog while it lives.
CDlgPerem*& CurrentLintelDialog();

// What the catalogue chooser answered: the chosen object's item texts, its text and level; false when
// nothing was chosen (or the chooser is missing).
bool ChooseCatalogueObject(std::vector<std::string>& items, std::string& text, double& level);

}  // namespace zavizadu

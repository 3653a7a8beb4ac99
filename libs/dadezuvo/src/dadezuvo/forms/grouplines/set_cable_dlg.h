#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_composition.h"
#include "dadezuvo/forms/cables/cable_choice.h"
#include "dadezuvo/grouplines/cable_rows.h"
#include "dadezuvo/grouplines/group_line_records.h"
#include "appbase/forms/dlg_base.h"
#include "appbase/forms/grid_wnd_base.h"

namespace dadezuvo {

class CRouteBuilder;

// "Групповая линия" (command 107, modeless): the groups of a board with their laying data, the cables
// of the current group, and the route building, cable calculation and specification started from it.
class CDlgSetCable final : public appbase::CDlgBase2 {
 public:
  static constexpr int kDialogId = 9108;
  static constexpr int kKinds = 9056, kBoards = 9009, kMarking = 9040, kGroupsGrid = 9058, kCablesGrid = 9084;
  static constexpr int kLevel = 9118, kAdditional = 9074, kBundle = 9001, kLaying = 9011, kHelpPage = 9076;
  static constexpr int kRoute = 9071, kCalculate = 9082, kSpecification = 9083, kAddCable = 9081;
  static constexpr int kDeleteCable = 9080, kSaveSelection = 9940, kOpenSelection = 9941, kParameters = 8019;
  static constexpr int kLayers = 9026, kOrthogonal = 9077, kFree = 9078, kRefresh = 9079;

  explicit CDlgSetCable(const std::string& menuFile);
  ~CDlgSetCable() override;

  CBoardGroups& Groups() { return groups_; }
  CGroupCables& Cables() { return cables_; }
  std::vector<CGroupLineRecord>& Records() { return records_; }
  int CurrentLine() const { return line_; }
  void SelectLine(int line);
  void UpdateGroupControls();
  // The typed level (metres) and additional length go into the current group.
  void TakeLevel(const std::string& text);
  void TakeAdditional(const std::string& text);
  // Button handlers, callable by scripts' clicks.
  void BuildRoute();
  void CalculateCables();
  void DeleteCableRow();
  void SaveSelection();
  void OpenSelection();
  bool Alive() const { return alive_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool CanClose(bool ok) override;

 private:
  void OnKindChanged();
  void OnBoardChanged();
  void ShowBoard(int index);
  void StoreBoard();
  void StoreCables();
  void LoadCables();
  void FillGroupsGrid();
  void FillCablesGrid();
  void AddCables();
  CGroupLineRecord* Record();
  std::string Cell(int col) const;

  std::string menuFile_;
  CBoardGroups groups_;
  std::vector<CGroupLineRecord> records_;
  CGroupCables cables_;
  CCableSet set_;
  appbase::CGridWndBase* groupsGrid_ = nullptr;
  appbase::CGridWndBase* cablesGrid_ = nullptr;
  int line_ = -1;
  bool opened_ = false;
  bool alive_ = true;
  bool busy_ = false;
  bool filling_ = false;
  CRouteBuilder* route_ = nullptr;
};

// Command 107: the dialog runs until it closes; false without cable tables.
bool RunGroupLine();

}  // namespace dadezuvo

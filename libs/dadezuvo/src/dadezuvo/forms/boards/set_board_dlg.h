#pragma once

#include <string>

#include "dadezuvo/boards/board_composition.h"
#include "appbase/forms/dlg_base.h"

namespace dadezuvo {

class CBoardGroupsGrid;
class CConnectionGrid;

// "Компоновка щита" (command 106, modeless): the groups of one board of the chosen kind with their
// protective devices and connected consumers; switching boards and OK store the board's lines.
class CDlgSetBoard final : public appbase::CDlgBase2 {
 public:
  static constexpr int kDialogId = 9096;
  static constexpr int kKinds = 9056, kBoards = 9009, kModules = 9057, kFree = 9001;
  static constexpr int kCooling = 9040, kCoolingFactor = 9070;
  static constexpr int kAddGroup = 8006, kDeleteGroup = 8003, kDown = 8004, kUp = 8005;
  static constexpr int kPick = 9059, kNameMenu = 9012, kDeleteElement = 8010;
  static constexpr int kLoadL1 = 9006, kLoadL2 = 9005, kLoadL3 = 9004, kCount = 9007, kLimit = 9010;

  explicit CDlgSetBoard(const std::string& menuFile);
  ~CDlgSetBoard() override;

  CBoardGroups& Groups() { return groups_; }
  CBoardGroupsGrid& GroupsGrid() { return *groupsGrid_; }
  CConnectionGrid& Connections() { return *connections_; }
  // The cooling factor as typed: taken into the board (at least 1, else the warning).
  void ApplyCoolingText(const std::string& text);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool CanClose(bool ok) override;

 private:
  void OnKindChanged();
  void OnBoardChanged();
  void ShowLine(int line);
  void RefreshEdits();
  void Pick();
  void EditNameMenus();
  // The board shown is lit on the drawing while the window is open.
  void HighlightBoard();

  std::string menuFile_;
  CBoardGroups groups_;
  CBoardGroupsGrid* groupsGrid_ = nullptr;
  CConnectionGrid* connections_ = nullptr;
  bool opened_ = false;
  bool alive_ = true;
  bool busy_ = false;
  dt::reference litBoard_ = 0;
};

// Command 106: the library objects gathered, the dialog run until it closes, the group dissolved.
bool RunBoardComposition();

}  // namespace dadezuvo

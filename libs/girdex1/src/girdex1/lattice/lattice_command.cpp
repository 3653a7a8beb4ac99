/*
 * Runs the interactive building of a lattice in the active drawing. CREATEGRID checks the document
 * type and lets a local Grid build itself, while the request functions supply the prompts and the
 * menu. CallBackCommand takes each menu choice, applies it to the grid that activeGrid points to,
 * and redraws. The closing choice, create or cancel, is left in commandResult.
 */
#include "girdex1/lattice_command.h"

#include "girdex1/services.h"
#include "hostapi/boundary.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "girdex1/lattice/grid.h"
#include "girdex1/module/resource_ids.h"

namespace girdex1 {

dt::RequestInfo AnchorRequest() {
  dt::RequestInfo r;
  r.code = ids::kStrBuildSupport;
  r.title = _LoadStr_(ids::kStrBuildSupport);
  r.prompt = _LoadStr_(ids::kStrPickAnchor);
  return r;
}

// menuId and menu describe the same menu and must be set together, because CallBackCommand
// compares only menuId when it decides whether to rebuild the list.
dt::RequestInfo CommandWindowRequest() {
  dt::RequestInfo r;
  r.code = ids::kStrBuildSupport;
  r.title = _LoadStr_(ids::kStrBuildSupport);
  r.prompt = _LoadStr_(ids::kStrCommandWindow);
  r.menuId = ids::kMenuNoSegment;
  r.menu = CommandMenu(ids::kMenuNoSegment);
  r.commandCallback = &CallBackCommand;
  return r;
}

std::vector<dt::RequestMenuItem> CommandMenu(int menuId) {
  std::vector<dt::RequestMenuItem> menu = {
      {ids::kCmdGridParameters, "Параметры решетки", 0},
      {0, "Сегменты", 0},
      {ids::kCmdSegmentA, "Сегмент A", 1},
      {ids::kCmdSegmentB, "Сегмент B", 1},
      {ids::kCmdSegmentC, "Сегмент C", 1},
      {ids::kCmdSegmentD, "Сегмент D", 1},
      {ids::kCmdSegmentE, "Сегмент E", 1},
  };
  // Creation is offered only in the menu for a grid that already has segments.
  if (menuId == ids::kMenuSegments) menu.push_back({ids::kCmdCreate, "Создать геометрию", 0});
  menu.push_back({ids::kCmdCancel, "Отмена", 0});
  return menu;
}

void CREATEGRID() {
  dt::Guarded("CREATEGRID", [] {
    const int type = dt::DocumentType(dt::ActiveDocument());
    if (type != dt::kDocSheetStandard && type != dt::kDocSheetUser && type != dt::kDocFragment) {
      dt::Error(_LoadStr_(ids::kStrNoDocument));
      return;
    }
    Grid grid;
    grid.Build();
    // The grid is a local object that dies at the end of this block, so the shared pointer must
    // not outlive it; CallBackCommand answers 0 when it is null.
    activeGrid = nullptr;
  });
}

int CallBackCommand(int command, dt::RequestInfo* info) {
  return dt::Guarded("CallBackCommand", 0, [&] {
    Grid* grid = activeGrid;
    if (grid == nullptr) return 0;
    switch (command) {
      case ids::kCmdCreate: commandResult = ids::kCmdCreate; return 0;
      case ids::kCmdCancel: commandResult = 0; return 0;
      case ids::kCmdGridParameters: grid->EditParameters(); break;
      case ids::kCmdSegmentA:
      case ids::kCmdSegmentE:
      case ids::kCmdSegmentB:
      case ids::kCmdSegmentC:
      case ids::kCmdSegmentD:
      case ids::kCmdSegmentC2: grid->AddSegment(command); break;
      default: break;
    }
    if (info != nullptr) {
      // Adding the first segment moves the count from 0 to 1 and the menu from 500 to 501. Later
      // additions leave the id equal, so the host is not told of a change.
      const int menu = grid->segments.Count() > 0 ? ids::kMenuSegments : ids::kMenuNoSegment;
      if (menu != info->menuId) {
        info->menuId = menu;
        info->menu = CommandMenu(menu);
        dt::RequestChanged(*info, nullptr);
      }
    }
    grid->Redraw();
    return 1;
  });
}

}  // namespace girdex1

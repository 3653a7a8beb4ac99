#pragma once

#include <memory>
#include <vector>
#include <string>

#include "dadezuvo/group/group_count.h"
#include "dadezuvo/forms/group/group_placement.h"
#include "dadezuvo/forms/group/lamp_list_grid.h"
#include "dadezuvo/forms/group/room_grid.h"
#include "dadezuvo/settings/settings_records.h"
#include "dadezuvo/forms/tables/grp_calc_dlg.h"

namespace dadezuvo {

// "Группа светильников" (command 102): the luminaires of one room by the utilization-factor method,
// arranged in rows and drawn while the dialog is open; OK places them as catalogue objects.
class CDlgGroup final : public CDlgGrpCalc, public ILampListOwner {
 public:
  static constexpr int kDialogId = 9002;
  static constexpr int kAddLamps = 8010, kDeleteLamp = 8009, kCalculate = 8011, kSaveList = 9940, kOpenList = 9941;
  static constexpr int kAlongOne = 9014, kAlongRows = 9015, kAcrossOne = 9016, kAcrossRows = 9017;
  static constexpr int kScaled = 9116, kStandard = 9117, kDistances = 8019, kSpecCheck = 9040, kLayer = 9026;

  explicit CDlgGroup(const CGroupParams& params);
  ~CDlgGroup() override;

  // Button 8011 or a typed count: the required count of the current type, placed and rated.
  void UpdateGroupCount(bool calculate, int typed);
  int GetGroupInputs(CLampCalc& calc, bool showErrors);
  // Places the group of the current type for a count; the number placed.
  int LayoutGroup(int n, bool createObjects, bool highlight);

  CGroupRoomGrid& Rooms() { return *rooms_; }
  CLampListGrid& Lamps() { return *lamps_; }
  const CGroupParams& Params() const { return params_; }
  bool Fits() const { return fits_; }
  // The group of the current type while the dialog shows it; 0 when none.
  dt::reference TempGroup() const { return tempGroup_; }
  // The specification styles of the luminaires (the library's own when empty).
  std::string stylesFile;

  // ILampListOwner
  int ArrangedCount(int required) override;
  void ApplyTypedCount(int count) override;
  void RefreshControls() override { UpdateArrangement(); }
  void StartCountTimer() override { SetTimer(CLampListGrid::kCountTimer, CLampListGrid::kCountTimerMs); }
  void StopCountTimer() override { KillTimer(CLampListGrid::kCountTimer); }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnTimer(int id) override;
  bool CanClose(bool ok) override;
  CRoomRecord* CurrentRoomRecord() override { return rooms_ ? rooms_->Room(rooms_->CurrentRoom()) : nullptr; }

 private:
  void RateGroup(CLampCalc& calc, bool showCount);
  void UpdateArrangement();
  void EnableRoomControls(bool on);
  void ReplaceGroup();
  // The group shown goes from the drawing with its symbols, and from the row that placed it.
  void DeleteTempGroup();
  void SaveLampList();
  LayoutRules Rules() const;

  CGroupParams params_;
  CGroupRoomGrid* rooms_ = nullptr;
  CLampListGrid* lamps_ = nullptr;
  bool fits_ = true;
  dt::reference tempGroup_ = 0;
};

// Command 102: true when the dialog ended with OK.
bool RunGroupCommand();
// Whether the active document holds a room of the building-plan library.
bool HasVoreRooms();
// The building-plan rooms of the drawing, in drawing order.
std::vector<dt::reference> VoreRooms();

}  // namespace dadezuvo

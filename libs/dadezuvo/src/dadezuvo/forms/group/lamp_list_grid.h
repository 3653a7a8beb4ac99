#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dadezuvo/catalog/lamp_type_data.h"
#include "hostapi/automation_params.h"
#include "hostapi/types.h"
#include "appbase/forms/grid_wnd_base.h"

namespace dadezuvo {

// Columns of the luminaire list.
namespace lampcolumn {
inline constexpr int kType = 1, kFlux = 2, kCount = 3, kIlluminance = 4, kPower = 5;
}

// Where a row's group lies: its symbol kind, the group, the measured symbol size and the host array of
// the symbol's points (none until placed), which the catalogue objects of the row were handed.
struct CLampPlacement {
  std::uint8_t standardSymbol = 0;
  dt::reference group = 0;
  double symbolWidth = 0, symbolHeight = 0;
  std::shared_ptr<dt::automation::IValueArray> array;
  std::vector<dt::reference> symbols;  // the group's symbols, which go with it
};

// What the list asks of its dialog.
class ILampListOwner {
 public:
  virtual ~ILampListOwner() = default;
  // The number a layout places for a required count.
  virtual int ArrangedCount(int required) = 0;
  // The count typed for the current row becomes its required count and is placed.
  virtual void ApplyTypedCount(int count) = 0;
  virtual void RefreshControls() = 0;
  virtual void StartCountTimer() = 0;
  virtual void StopCountTimer() = 0;
};

// The luminaire types of the group dialog (control 8008): one row a type with its count, illuminance
// and installed power. A count typed in column 3 is applied on the first quiet tick of the count timer or
// when the cell is left.
class CLampListGrid final : public appbase::CGridWndBase {
 public:
  static constexpr int kControl = 8008;
  static constexpr int kCountTimer = 115;
  static constexpr unsigned kCountTimerMs = 800;

  explicit CLampListGrid(ui::TComponent* owner) : CGridWndBase(owner) {}
  ~CLampListGrid() override;

  bool Init(ui::mfc::CDialog* dialog, ILampListOwner* owner);
  void ShowLampRow(int count, double illuminance, double powerPerM2, bool showCount, int row);
  // Button 8010: the catalogue choice over the listed types; rows of types chosen again keep their
  // counts and calculation. False when the choice is cancelled.
  bool MergeChosenLamps(int x, int y);
  // Button 9941: the types of the selection the settings remember.
  void OpenLampSelection();
  void ApplyLampCount(int row, bool stopTimer);
  // The count typed and not yet applied, now.
  void ApplyPendingCount() { ApplyLampCount(pendingRow_, true); }
  void OnCountTimer();
  void OnCellTyped(int row, int col);
  void OnCurrentMoved(int row);
  void DeleteCurrentRow() override;
  void UpdateButtons() override;
  void ReleaseRowArrays();
  // Fills the list with types as the merge does (for a selection loaded or handed in).
  void SetLamps(const std::vector<CLampTypeData>& types);

  // The record of the current row; none when no row is current.
  CLampTypeData* CurrentLamp();
  // Where the current row's luminaires lie; none when no row is current.
  CLampPlacement* CurrentPlacement();
  int CurrentIndex() const { return current_ >= 1 && current_ <= static_cast<int>(lamps.size()) ? current_ - 1 : -1; }

  std::vector<CLampTypeData> lamps;
  std::vector<CLampPlacement> rowExtras;
  std::string currentName;
  ui::TControl* saveButton = nullptr;
  ui::TControl* openButton = nullptr;
  bool TimerRunning() const { return timerRunning_; }
  // The dialog going first: the list no longer reaches it.
  void DetachOwner() { owner_ = nullptr; }

 private:
  void AppendLampRow(const CLampTypeData& lamp);
  ILampListOwner* owner_ = nullptr;
  bool timerRunning_ = false;
  bool countTyped_ = false;
  int pendingRow_ = 0;
  int current_ = -1;
};

}  // namespace dadezuvo

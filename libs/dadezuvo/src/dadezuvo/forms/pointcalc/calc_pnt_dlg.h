#pragma once

#include <string>
#include <vector>

#include "dadezuvo/forms/group/room_grid.h"
#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/settings/settings_records.h"
#include "dadezuvo/forms/tables/grp_calc_dlg.h"
#include "appbase/forms/grid_wnd_base.h"

namespace dadezuvo {

// Columns of the point dialog's luminaire grid.
namespace pointlampcol {
inline constexpr int kInclude = 1, kType = 2, kFlux = 3, kEfficiency = 4, kVariant = 5, kHeight = 6, kMethod = 7;
}

// "Расчет величины освещенности в точке" (command 104): a room of the plan, its luminaires, the
// surfaces to compute and the documents to make; OK runs the calculation and makes them.
class CDlgCalcPnt final : public CDlgGrpCalc {
 public:
  static constexpr int kDialogId = 9069;
  static constexpr int kCharacteristics = 8009, kLampGrid = 8008, kParams = 8019;
  static constexpr int kWalls = 9015, kCeilingButton = 9016, kWorkSurface = 9045;
  static constexpr int kIsoluxOnPlan = 9046, kNormOnPlan = 9047, kShow3D = 9048, kCreateDoc = 9040;
  static constexpr int kScaleCombo = 9001, kLayerCombo = 9026, kTest = 9012, kTestValue = 9050;

  CDlgCalcPnt();
  ~CDlgCalcPnt() override;

  // The calculation of the current room: −1..−5 as the point method, 1 when documents were made.
  int LoadPointMatrices(int test);
  // LoadPointMatrices with its result shown.
  int RunPointCalculation(int test);

  CPointRoomGrid& Rooms() { return *rooms_; }
  appbase::CGridWndBase& LampGrid() { return *lamps_; }
  const CParamCalc& Params() const { return params_; }
  CParamCalc& Params() { return params_; }
  const CCalcOptions& Options() const { return options_; }
  // What the last calculation made.
  std::vector<std::string> drawings, parts, specifications;
  const PointMethodResult& LastResult() const { return result_; }
  // The specification styles of the results (the library's own when empty).
  std::string stylesFile;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool CanClose(bool ok) override;
  CRoomRecord* CurrentRoomRecord() override { return rooms_ ? rooms_->Room(rooms_->CurrentRoom()) : nullptr; }

 private:
  void OnRoomChanged(int room);
  void FillLampRow(int row, CLampGroupRecord& entry);
  void OnLampClicked(int row, int col);
  bool OnLampEdited(int row, int col, const std::string& text);
  void ReadOptions();
  void SelectLampObject(int row);
  void ShowCharacteristics();

  CCalcOptions options_;
  CParamCalc params_;
  double viewScale_ = 1;
  CPointRoomGrid* rooms_ = nullptr;
  appbase::CGridWndBase* lamps_ = nullptr;
  appbase::CGridWndBase* characteristics_ = nullptr;
  PointMethodResult result_;
  int shownRoom_ = -1;
};

// Command 104: true when the dialog ended with OK.
bool RunPointCalcCommand();

}  // namespace dadezuvo

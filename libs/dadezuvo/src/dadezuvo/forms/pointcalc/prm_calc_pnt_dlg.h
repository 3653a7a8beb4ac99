#pragma once

#include <array>

#include "dadezuvo/settings/settings_records.h"
#include "appbase/forms/dlg_base.h"
#include "appbase/forms/grid_wnd_base.h"

namespace appbase {
class CNumberEdit;
}

namespace dadezuvo {

// The isolux levels of the parameters dialog: one row a level, labelled by its share of Emax; add
// while there are fewer than ten levels, delete while there are more than two.
class CIsoluxGrid final : public appbase::CGridWndBase {
 public:
  static constexpr int kControl = 9047;
  explicit CIsoluxGrid(ui::TComponent* owner) : CGridWndBase(owner) {}

  // Attaches the grid with the record's number of levels, held within 2..10.
  bool Setup(ui::mfc::CDialog* dialog, int levels);
  void Relabel();
  int Levels() const { return static_cast<int>(RowCountWithHeader()) - 1; }
  void EnableAddButton() override;
  void EnableDeleteButton(bool enable) override;

  ui::TControl* addButton = nullptr;
  ui::TControl* deleteButton = nullptr;
};

// "Параметры расчета величины освещенности в точке": the point counts, what is shown with the
// results, the scales of the three models and the isolux levels.
class CDlgPrmCalcPnt final : public appbase::CDlgBase {
 public:
  explicit CDlgPrmCalcPnt(const CParamCalc& record);
  const CParamCalc& Record() const { return record_; }
  CIsoluxGrid* Grid() const { return grid_; }

  static constexpr int kDialogId = 9087;
  static constexpr std::array<int, 3> kCountEdits = {9048, 9002, 9003};
  static constexpr std::array<int, 3> kCountSpins = {9049, 9037, 9038};
  static constexpr std::array<int, 4> kChecks = {9040, 9041, 9042, 9043};
  static constexpr std::array<int, 3> kScaleCombos = {9051, 9004, 9005};
  static constexpr int kAddLevel = 8007, kDeleteLevel = 8020;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool CanClose(bool ok) override;

 private:
  CParamCalc record_;
  CIsoluxGrid* grid_ = nullptr;
};

// Runs the dialog on the record; on OK the edited record is stored there and in the settings (not
// written to the file yet). True on OK.
bool EditPointCalcParams(CParamCalc& record);

}  // namespace dadezuvo

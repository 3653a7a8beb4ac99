#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "appbase/forms/dlg_base.h"
#include "appbase/forms/number_combo.h"
#include "ui/updating.h"

namespace zavizadu {

class CPlateParamBase;
class CSlabCatalogue;
class CSlabVariantGrid;

// A numeric box of the slab dialog: tells its change code and whether the value was chosen from the
// list (true) or typed.
class CPlateNumberCombo : public appbase::CNumberComboBox {
 public:
  CPlateNumberCombo(ui::TComponent* owner, int code, std::function<void(int code, bool chosen)> told);
  void OnValue(const std::string& value) override;
  int Code() const { return code_; }

 private:
  int code_;
  bool choosing_ = false;
  std::function<void(int, bool)> told_;
};

// Dialog 9046 "Раскладка плит": the section, direction, series, load, slab length, bearing and joint of
// the current slab layout record, and the slab groups. It edits the record in place; the caller
// restores a backup on cancel.
class CDlgPlate : public appbase::CDlgBase2 {
 public:
  static constexpr int kTemplateId = 9046;
  static constexpr int kApply = 3;
  static constexpr int kFit = 4;
  static constexpr int kLevel = 8004;
  static constexpr int kSeries = 8006;
  static constexpr int kLoad = 8008;
  static constexpr int kBearing = 8009;
  static constexpr int kJoint = 8010;
  static constexpr int kLevelShown = 8049;
  static constexpr int kFromStart = 8069;
  static constexpr int kFromEnd = 8070;
  static constexpr int kCentred = 8071;
  static constexpr int kSectionLength = 8073;
  static constexpr int kSectionWidth = 8075;
  static constexpr int kAlign = 8078;
  static constexpr int kAlignLabel1 = 8079;
  static constexpr int kAlignLabel2 = 8080;
  static constexpr int kSlabLength = 9046;
  static constexpr int kVariantGroup = 8081;
  // The pictures that label the section, level and load boxes.
  static constexpr int kLengthPicture = 9058;
  static constexpr int kWidthPicture = 9059;
  static constexpr int kLevelPicture = 9006;
  static constexpr int kLevelShownPicture = 9007;
  static constexpr int kLoadPicture = 9066;

  // The change codes of the numeric boxes and the dialog's own.
  static constexpr int kChangeSectionLengthOnly = 0;
  static constexpr int kChangeSectionWidth = 1;
  static constexpr int kChangeSeries = 2;
  static constexpr int kChangeLoad = 3;
  static constexpr int kChangeBearing = 4;
  static constexpr int kChangeSlabLength = 5;
  static constexpr int kChangeJointRefresh = 6;
  static constexpr int kChangeRefresh = 7;
  static constexpr int kChangeLevel = 8;
  static constexpr int kChangeJoint = 66;
  static constexpr int kChangeSectionLength = 100;

  explicit CDlgPlate(CPlateParamBase& record);
  ~CDlgPlate() override;

  bool CanClose(bool ok) override;
  void ApplyChange(int code, bool initialLists = false);
  void ApplyPending();
  CSlabVariantGrid* Grid() const { return grid_; }
  const std::vector<int>& Pending() const { return pending_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;

 private:
  CSlabCatalogue* Catalogue() const;
  void OnNumber(int code, bool chosen);
  void OnSeriesChosen();
  void OnLoadChosen();
  void OnSlabLengthChosen();
  void OnDirection();
  void RefreshBearing(bool initial);
  void ReadJoint();
  void RefreshVariants(bool reset);
  void UpdateFitButton();
  void FitButtonByResult();
  void CloseCellEditing();
  void FillLengthCombo(bool initial);
  double NumberOf(int id) const;

  CPlateParamBase& record_;
  CSlabVariantGrid* grid_ = nullptr;
  CPlateNumberCombo* length_ = nullptr;
  CPlateNumberCombo* width_ = nullptr;
  CPlateNumberCombo* level_ = nullptr;
  CPlateNumberCombo* bearing_ = nullptr;
  CPlateNumberCombo* joint_ = nullptr;
  std::vector<int> pending_;
  ui::TUpdating updating_;
};

}  // namespace zavizadu

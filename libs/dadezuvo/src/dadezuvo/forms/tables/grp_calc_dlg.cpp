#include "dadezuvo/forms/tables/grp_calc_dlg.h"

#include <cmath>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/tables/reflectance_choice.h"
#include "appbase/text/number_text.h"
#include "ui/combobox.h"
#include "appbase/forms/layer_combo.h"
#include "appbase/forms/number_combo.h"

namespace dadezuvo {

namespace {

constexpr int kCalcTextRange = 9146;
constexpr int kCalcCaption = 9095;
constexpr int kTextPrefix1 = 9166, kTextPrefix2 = 9167, kTextPrefix3 = 9168, kTextPrefix4 = 9169;
// The room's lighting values: reflectances from 2, then illuminance, Ecp/Emin and reserve factor.
constexpr std::size_t kCalcCeiling = 2, kCalcIllum = 5, kCalcRatioZ = 6, kCalcReserve = 7;

double ComboValue(const ui::TComboBox* combo) { return combo ? appbase::StrToReal(combo->Text()) : 0; }

}  // namespace

double CDlgGrpCalc::IllumValue() const { return ComboValue(illum_); }
double CDlgGrpCalc::ReserveValue() const { return ComboValue(reserve_); }
double CDlgGrpCalc::RatioZValue() const { return ComboValue(ratioZ_); }

Reflectances CDlgGrpCalc::EditedReflectances() const {
  return {appbase::StrToReal(GetDlgItemText(kCeiling)), appbase::StrToReal(GetDlgItemText(kWall)),
          appbase::StrToReal(GetDlgItemText(kFloor))};
}

void CDlgGrpCalc::LoadDovozozeTables(const CGroupParams& params) {
  tables_.Load(tablesFile.empty() ? appbase::GetLibDir() + kParameterFile : tablesFile);
  const auto number = [this](int id, const char* low, const char* high) {
    auto* combo = Subclass(id, new appbase::CNumberComboBox(this));
    if (combo) combo->SetRange(low, high, kCalcTextRange, true);
    return combo;
  };
  illum_ = number(kIllum, "0.001", "1000000");
  ratioZ_ = number(kRatioZ, "0", "100");
  reserve_ = number(kReserve, "0.5", "5");
  const auto fill = [](appbase::CNumberComboBox* combo, const std::vector<std::string>& values, std::string stored) {
    if (!combo) return;
    for (const std::string& v : values) combo->Items().Add(v);
    combo->SelectValue(stored, true, true);
  };
  fill(reserve_, tables_.reserveFactors, params.dKz);
  fill(ratioZ_, tables_.irregularityFactors, params.dZ);
  fill(illum_, tables_.lightLevels, params.dE);
  const ReflectanceChoice choice = ChooseReflectances(tables_.reflectances, params);
  reflectances_ = choice.sets;
  if (auto* combo = Item<ui::TComboBox>(kReflectCombo)) {
    for (const ReflectanceSet& set : reflectances_) combo->Items().Add(set.label);
    combo->SetItemIndex(choice.selected);
    combo->OnChange = [this, combo](ui::TObject*) { ApplyReflectanceSet(combo->ItemIndex()); };
  }
  ApplyReflectanceSet(choice.selected);
  layers_ = Subclass(kLayers, new appbase::CLayerComboBox(this));
  if (layers_) appbase::FillLayerComboBox(layers_, true);
  for (auto* combo : {illum_, ratioZ_, reserve_}) {
    if (!combo) continue;
    combo->OnChange = [this](ui::TObject*) {
      CRoomRecord* room = CurrentRoomRecord();
      if (!room) return;
      room->values[kCalcIllum] = IllumValue();
      room->values[kCalcRatioZ] = RatioZValue();
      room->values[kCalcReserve] = ReserveValue();
      room->dirty = 1;
    };
  }
}

void CDlgGrpCalc::ApplyReflectanceSet(int index) {
  if (index < 0 || index >= static_cast<int>(reflectances_.size())) return;
  const ReflectanceSet& set = reflectances_[static_cast<std::size_t>(index)];
  SetDlgItemText(kCeiling, appbase::FormatReal(set.ceiling));
  SetDlgItemText(kWall, appbase::FormatReal(set.wall));
  SetDlgItemText(kFloor, appbase::FormatReal(set.floor));
  if (CRoomRecord* room = CurrentRoomRecord()) {
    room->values[kCalcCeiling] = set.ceiling;
    room->values[kCalcCeiling + 1] = set.wall;
    room->values[kCalcCeiling + 2] = set.floor;
    room->dirty = 1;
  }
}

void CDlgGrpCalc::ShowRoomValues() {
  const CRoomRecord* room = CurrentRoomRecord();
  if (!room) return;
  SetDlgItemText(kCeiling, appbase::FormatReal(room->values[kCalcCeiling]));
  SetDlgItemText(kWall, appbase::FormatReal(room->values[kCalcCeiling + 1]));
  SetDlgItemText(kFloor, appbase::FormatReal(room->values[kCalcCeiling + 2]));
  for (std::size_t i = 0; i < reflectances_.size(); ++i) {
    const ReflectanceSet& set = reflectances_[i];
    if (std::fabs(set.ceiling - room->values[kCalcCeiling]) < 0.001 &&
        std::fabs(set.wall - room->values[kCalcCeiling + 1]) < 0.001 &&
        std::fabs(set.floor - room->values[kCalcCeiling + 2]) < 0.001) {
      if (auto* combo = Item<ui::TComboBox>(kReflectCombo)) combo->SetItemIndex(static_cast<int>(i));
      break;
    }
  }
  const struct {
    appbase::CNumberComboBox* combo;
    std::size_t value;
  } factors[] = {{illum_, kCalcIllum}, {ratioZ_, kCalcRatioZ}, {reserve_, kCalcReserve}};
  for (const auto& f : factors) {
    if (!f.combo) continue;
    double value = room->values[f.value];
    f.combo->SelectReal(value, true, true);
  }
}

UseFactorResult CDlgGrpCalc::UseFactor(const std::string& curve, double a, double b, double h, double hw,
                                       bool showMessage) {
  const UseFactorResult result = CalcUseFactor(tables_.useFactors, a, b, h, hw, curve, EditedReflectances(), false);
  if (result.code == kGroupOk && result.byPrefix && showMessage) {
    appbase::WarnBox(HostWindow(),
                     appbase::LoadLibString(kTextPrefix1) + " " + curve + " " + appbase::LoadLibString(kTextPrefix2) +
                         "\n" + appbase::LoadLibString(kTextPrefix3) + "\n" + appbase::LoadLibString(kTextPrefix4) +
                         " " + result.usedName,
                     kCalcCaption);
  }
  return result;
}

}  // namespace dadezuvo

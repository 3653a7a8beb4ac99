#include "dadezuvo/forms/settings/cfg_lib_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "dadezuvo/forms/settings/lib_slots.h"
#include "appbase/text/number_text.h"
#include "ui/combobox.h"
#include "appbase/forms/number_edit.h"

namespace dadezuvo {

namespace {

constexpr int kCfgLibHelp = 2006;
constexpr int kCfgLibIcon = 9062;
constexpr int kAddIcon = 9039, kDelIcon = 9038;
constexpr int kTextAdd = 9088, kTextDelete = 9089;
constexpr int kCfgLibRangeText = 9146;

// The record type and type id each slot's database must hold.
struct SlotKind {
  const char* types;
  std::string CCfgDovozoze::*typeId;  // nullptr: the fixed text
  const char* fixedId;
};
const std::array<SlotKind, 4> kSlotKinds = {{
    {"SSSSSIIISSSSISSSIIISFFFFFSSSFFISFFFFSSSSSSSSSSFFFFFFFFFFFFFFFSSSSSSFSS", &CCfgDovozoze::typeIdLamp, ""},
    {"**", nullptr, "**"},
    {kCableRecordTypes, &CCfgDovozoze::typeIdCable, ""},
    {"SSSSSFFFSSSSISSSI", nullptr, ""},
}};

// A number edit that hands every accepted value on.
class CValueEdit final : public appbase::CNumberEdit {
 public:
  CValueEdit(ui::TComponent* owner, std::function<void(const std::string&)> onValue)
      : CNumberEdit(owner), onValue_(std::move(onValue)) {}
  void OnValue(const std::string& value) override { onValue_(value); }

 private:
  std::function<void(const std::string&)> onValue_;
};

using ui::mfc::Kind;

ui::mfc::DialogTemplate CfgLibLayout() {
  using D = CDlgCfgLib;
  ui::mfc::DialogTemplate layout{D::kDialogId, "Настройка библиотеки", 520, 420, {}};
  layout.items.push_back({appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10),
                          std::to_string(kCfgLibHelp), ui::mfc::kHidden | ui::mfc::kDisabled});
  const char* titles[] = {"Светильники", "", "Кабели и провода", "Условные обозначения"};
  for (int k = 0; k < 4; ++k) {
    const int top = 10 + 40 * k;
    const unsigned hidden = k == 1 ? ui::mfc::kHidden | ui::mfc::kDisabled : 0;
    layout.items.push_back({0, Kind::Static, ui::Rect(10, top, 200, top + 16), titles[k], hidden});
    layout.items.push_back({D::kCombos[k], Kind::ComboDropList, ui::Rect(10, top + 16, 420, top + 38), "", hidden});
    layout.items.push_back({D::kAdds[k], Kind::Button, ui::Rect(425, top + 16, 465, top + 38), "", hidden});
    layout.items.push_back({D::kDels[k], Kind::Button, ui::Rect(470, top + 16, 510, top + 38), "", hidden});
  }
  layout.items.push_back({0, Kind::GroupBox, ui::Rect(10, 175, 170, 230), "Питающая цепь", 0});
  layout.items.push_back({D::kSinglePhase, Kind::Radio, ui::Rect(20, 195, 90, 215), "1 ф.", 0});
  layout.items.push_back({D::kThreePhase, Kind::Radio, ui::Rect(95, 195, 165, 215), "3 ф.", 0});
  layout.items.push_back({0, Kind::Static, ui::Rect(180, 180, 360, 196), "Рабочее напряжение, В", 0});
  layout.items.push_back({D::kVoltage, Kind::ComboDropList, ui::Rect(370, 178, 510, 200), "", 0});
  layout.items.push_back({0, Kind::Static, ui::Rect(180, 208, 360, 224), "Температура окр.среды, °С", 0});
  layout.items.push_back({D::kTemperature, Kind::Edit, ui::Rect(370, 206, 510, 228), "", 0});
  layout.items.push_back({0, Kind::GroupBox, ui::Rect(10, 240, 510, 340), "Защитная оболочка", 0});
  layout.items.push_back({D::kSheath, Kind::ComboDropList, ui::Rect(20, 260, 500, 282), "", 0});
  layout.items.push_back({D::kSingleLayer, Kind::Radio, ui::Rect(20, 300, 200, 320), "Однослойно", 0});
  layout.items.push_back({D::kMultiLayer, Kind::Radio, ui::Rect(210, 300, 450, 320), "Многослойно и пучками", 0});
  layout.items.push_back({0, Kind::Static, ui::Rect(10, 352, 360, 368), "Припуск длины кабеля, %", 0});
  layout.items.push_back({D::kAllowance, Kind::Edit, ui::Rect(370, 350, 510, 372), "", 0});
  layout.items.push_back({ui::mfc::IDOK, Kind::Button, ui::Rect(250, 385, 330, 410), "OK", 0});
  layout.items.push_back({ui::mfc::IDCANCEL, Kind::Button, ui::Rect(340, 385, 420, 410), "Отмена", 0});
  layout.items.push_back({ui::mfc::IDHELP, Kind::Button, ui::Rect(430, 385, 510, 410), "Справка", 0});
  return layout;
}

std::string Dotted(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

}  // namespace

std::string TemperatureText(double t) {
  char text[64];
  std::snprintf(text, sizeof text, std::fabs(t - std::trunc(t)) > 0.1 ? "%.1f" : "%.0f", t);
  return text;
}

CDlgCfgLib::CDlgCfgLib(CCfgDovozoze& settings, CCableTables& tables)
    : CDlgBase2(CfgLibLayout()), settings_(settings), tables_(tables) {}

bool CDlgCfgLib::OnInitDialog() {
  CDlgBase2::OnInitDialog();
  SetDlgIcon(kCfgLibIcon, false);
  for (int k = 0; k < 4; ++k) {
    SetButtonIcon(kAdds[k], kAddIcon);
    SetButtonIcon(kDels[k], kDelIcon);
    SetButtonTip(kTextAdd, kAddIcon, kAdds[k]);
    SetButtonTip(kTextDelete, kDelIcon, kDels[k]);
    auto* combo = Item<ui::TComboBox>(kCombos[k]);
    FillLibCombo(settings_, combo, k, GetDlgItem(kDels[k]));
    if (!combo) continue;
    combo->OnChange = [this, k, combo](ui::TObject*) {
      SelectLibByTitle(settings_, combo, k);
      if (k == kCableLibrarySlot) RefreshSheaths(true);
    };
  }
  if (auto* voltage = Item<ui::TComboBox>(kVoltage)) {
    for (const std::string& v : tables_.voltages) voltage->Items().Add(v);
    voltage->SetItemIndex(voltage->Items().IndexOf(std::to_string(settings_.voltage)));
    voltage->OnChange = [this, voltage](ui::TObject*) {
      if (voltage->ItemIndex() >= 0) settings_.voltage = std::atoi(voltage->Items()[voltage->ItemIndex()].c_str());
    };
  }
  if (auto* sheath = Item<ui::TComboBox>(kSheath)) {
    sheath->OnChange = [this, sheath](ui::TObject*) {
      if (sheath->ItemIndex() >= 0) settings_.protectCasing = sheath->Items()[sheath->ItemIndex()];
      UpdateLayering();
    };
  }
  RefreshSheaths(false);
  UpdateLayering();
  CheckDlgButton(kSinglePhase, settings_.singlePhase ? 1 : 0);
  CheckDlgButton(kThreePhase, settings_.singlePhase ? 0 : 1);
  auto* temperature = Subclass(kTemperature, new CValueEdit(this, [this](const std::string& value) {
                                 settings_.temperature = appbase::StrToReal(Dotted(value));
                               }));
  if (temperature) {
    temperature->SetRange("-200", "500", kCfgLibRangeText, false);
    temperature->SetMode(true, true);
    temperature->SetText(TemperatureText(settings_.temperature), false);
  }
  auto* allowance = Subclass(kAllowance, new CValueEdit(this, [this](const std::string& value) {
                               settings_.cableAllowance = appbase::StrToReal(value) * 0.01;
                             }));
  if (allowance) {
    allowance->SetRange("0", "100", kCfgLibRangeText, false);
    allowance->SetMode(false, false);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", settings_.cableAllowance * 100);
    allowance->SetText(text, false);
  }
  RefreshControls();
  return true;
}

void CDlgCfgLib::RefreshSheaths(bool reload) {
  auto* combo = Item<ui::TComboBox>(kSheath);
  if (!combo) return;
  if (reload) {
    if (!LoadCableCatalogue(tables_, settings_, false)) {
      combo->Items().Clear();
      combo->SetEnabled(false);
      return;
    }
    tables_.SelectSheath(true);
  }
  combo->Items().Clear();
  for (const std::string& sheath : tables_.availableSheaths) combo->Items().Add(sheath);
  if (combo->Items().IndexOf(settings_.protectCasing) < 0 && !tables_.availableSheaths.empty() &&
      !tables_.SheathKeys().empty())
    settings_.protectCasing = tables_.SheathKeys().front();
  combo->SetItemIndex(combo->Items().IndexOf(settings_.protectCasing));
  combo->SetEnabled(combo->Items().Count() > 0);
}

void CDlgCfgLib::UpdateLayering() {
  bool single = false, multi = false;
  for (const int key : tables_.LayeringKeys(settings_.protectCasing)) {
    if (key == 0) {
      single = multi = true;
      break;
    }
    if (key == 1) single = true;
    if (key == 2) multi = true;
  }
  int& layering = settings_.layering;
  if (multi && !single && layering == 1) layering = 2;
  if (single && !multi && layering == 2) layering = 1;
  if (single || multi) {
    tables_.SelectSheath(true);
    CheckDlgButton(kSingleLayer, layering != 2 ? 1 : 0);
    CheckDlgButton(kMultiLayer, layering == 2 ? 1 : 0);
    layering = layering == 2 ? 2 : 1;
  }
  if (auto* control = GetDlgItem(kSingleLayer)) control->SetEnabled(single);
  if (auto* control = GetDlgItem(kMultiLayer)) control->SetEnabled(multi);
}

void CDlgCfgLib::OnCableLibsChanged() {
  auto* combo = Item<ui::TComboBox>(kCombos[kCableLibrarySlot]);
  if (combo && combo->Items().Count() > 0) {
    RefreshSheaths(true);
    UpdateLayering();
    return;
  }
  if (auto* sheath = Item<ui::TComboBox>(kSheath)) {
    sheath->Items().Clear();
    sheath->SetEnabled(false);
  }
  if (auto* control = GetDlgItem(kSingleLayer)) control->SetEnabled(false);
  if (auto* control = GetDlgItem(kMultiLayer)) control->SetEnabled(false);
  tables_.ClearCatalogue();
}

bool CDlgCfgLib::OnCommand(int id) {
  for (int k = 0; k < 4; ++k) {
    auto* combo = Item<ui::TComboBox>(kCombos[k]);
    const SlotKind& kind = kSlotKinds[static_cast<std::size_t>(k)];
    if (id == kAdds[k]) {
      const std::string typeId = kind.typeId ? settings_.*kind.typeId : kind.fixedId;
      if (k == kCableLibrarySlot) ShowMinimized(true, true);
      AddLibFromFile(settings_, combo, k, kind.types, typeId, GetDlgItem(kDels[k]));
      if (k == kCableLibrarySlot) {
        OnCableLibsChanged();
        ShowMinimized(false, true);
      }
      return true;
    }
    if (id == kDels[k]) {
      RemoveSelectedLib(settings_, combo, k, GetDlgItem(kDels[k]));
      if (k == kCableLibrarySlot) OnCableLibsChanged();
      return true;
    }
  }
  switch (id) {
    case kSinglePhase:
    case kThreePhase: settings_.singlePhase = IsDlgButtonChecked(kSinglePhase) ? 1 : 0; return true;
    case kSingleLayer: settings_.layering = 1; return true;
    case kMultiLayer: settings_.layering = 2; return true;
    default: return false;
  }
}

bool CDlgCfgLib::CanClose(bool ok) {
  if (ok) {
    if (auto* allowance = Item<appbase::CNumberEdit>(kAllowance); allowance && !allowance->ValidateOnClose(true))
      return false;
    settings_.singlePhase = IsDlgButtonChecked(kSinglePhase) ? 1 : 0;
    settings_.layering = IsDlgButtonChecked(kSingleLayer) ? 1 : 2;
    settings_.WriteCableSettings(settings_.cable);
    settings_.SaveConfig(true);
  } else {
    settings_.ReloadConfig();
    settings_.ReadCableSettings(settings_.cable);
  }
  return CDlgBase2::CanClose(ok);
}

bool RunLibrarySettings() {
  CCableTables* tables = GetCableTables();
  if (!tables) return false;
  CCfgDovozoze& settings = App().settings;
  settings.ReloadConfig();
  settings.ReadCableSettings(settings.cable);
  if (tables->availableSheaths.empty() || tables->catalogueKinds.empty()) LoadCableCatalogue(*tables, settings, false);
  tables->SelectSheath(true);
  CDlgCfgLib dialog(settings, *tables);
  return dialog.DoModalOk();
}

}  // namespace dadezuvo

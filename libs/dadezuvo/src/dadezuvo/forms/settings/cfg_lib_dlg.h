#pragma once

#include <array>

#include "appbase/forms/dlg_base.h"

namespace dadezuvo {

class CCableTables;
class CCfgDovozoze;

// "Настройка библиотеки": the fragment libraries of the slots and the electrical defaults of the cable
// selection. Every change goes into the settings at once; OK writes them, Cancel reads them back.
class CDlgCfgLib final : public appbase::CDlgBase2 {
 public:
  CDlgCfgLib(CCfgDovozoze& settings, CCableTables& tables);

  static constexpr int kDialogId = 9059;
  static constexpr std::array<int, 4> kCombos = {9060, 9006, 9007, 9010};
  static constexpr std::array<int, 4> kAdds = {9063, 9061, 8008, 8009};
  static constexpr std::array<int, 4> kDels = {9062, 8011, 8012, 8013};
  static constexpr int kSinglePhase = 9018, kThreePhase = 9020;
  static constexpr int kVoltage = 9008, kTemperature = 9000, kSheath = 9009, kAllowance = 9001;
  static constexpr int kSingleLayer = 9019, kMultiLayer = 9021;

  void RefreshSheaths(bool reload);
  void UpdateLayering();
  void OnCableLibsChanged();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool CanClose(bool ok) override;

 private:
  CCfgDovozoze& settings_;
  CCableTables& tables_;
};

// The temperature as the dialog shows it: one decimal only when it is more than 0.1 from its whole part.
std::string TemperatureText(double t);

// Command 100: the dialog over the library's settings and cable tables; true on OK.
bool RunLibrarySettings();

}  // namespace dadezuvo

#pragma once

#include <string>

#include "dlg.h"

namespace vent {

// The new system dialog as it stands until the layer list comes: the type (exhaust or supply), the
// number and the ventilation level. It writes no layer or system view records yet.
class TSNewVDlg : public dialogs::TDlg {
 public:
  TSNewVDlg(ui::TComponent* owner, double level);

  ui::TRadioButton* pCheckBoxOutVent;
  ui::TRadioButton* pCheckBoxIntoVent;
  ui::TEdit* pEditNomer;
  ui::TEdit* pEditMarka;
  ui::TEdit* pEditLevel;
  double dLevel;

 private:
  void SetTypeMark(ui::TObject* sender);
  void Accept(ui::TObject* sender);
};

// 1 on OK (the level handed back), anything else when cancelled.
int ShowNewSystemDlg(std::string& database, double& level);
// The systems are read from the view records: without any, message 568 and -111, so that the
// caller falls back to the new system dialog.
int ShowContinueSystemDlg(const std::string& database, double level, int& system);

}  // namespace vent

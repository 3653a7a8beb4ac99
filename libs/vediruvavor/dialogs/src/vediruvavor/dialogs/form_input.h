#pragma once

#include <cstdint>
#include <string>

#include "vediruvavor/dialogs/dlg.h"

namespace vent::dialogs {

// One small form for three needs: a number asked of the user, a pressure or air flow converted into
// the library's unit (pascals, cubic metres per hour), and the host of the file-open dialog.
class TFormInput : public TDlg {
 public:
  enum Mode { kNumber = 0, kPressure = 1, kAirFlow = 2 };
  TFormInput(ui::TComponent* owner, Mode mode);

  // The mode's display of dValue in the selected unit; "" below the threshold.
  std::string ShowPressure(bool withUnit);
  std::string ShowFlow(bool withUnit);
  static std::string FormatWhole(double value);

  ui::TOpenDialog* pOpenDialog;
  ui::TPanel* pPanelButton;
  ui::TPanel* pPanelEdit;
  ui::TLabel* pLabel;
  ui::TEdit* pEdit;
  ui::TPanel* pPanelPres;
  ui::TEdit* pEditPres;
  ui::TComboBox* pComboBoxPres;
  ui::TPanel* pPanelWork;
  ui::TEdit* pEditWork;
  ui::TComboBox* pComboBoxWork;
  int nMode;
  double dValue = 0;

 private:
  std::string Show(ui::TEdit* edit, ui::TComboBox* combo, const double* factors, double threshold, bool withUnit);
  void UnitChange(ui::TObject* sender);
  void EditChange(ui::TObject* sender);
  void EditKeyPress(ui::TObject* sender, ui::TChar& key);
  void FormActivate(ui::TObject* sender);
  bool filling_ = false;
};

// A number asked of the user; on OK `out` is the edit's text.
bool InputValueDlg(const std::string& caption, const std::string& label, const std::string& text, std::string& out);
bool InputValueDlgById(int captionId, int labelId, const std::string& text, std::string& out);
// A conversion of the caller's text in the mode's units, with its caption and help topic; on OK the
// text becomes the value in the first unit.
bool ConvertValueDlg(std::string& text, TFormInput::Mode mode, int captionId, std::uint32_t topic);
// Conversions of the caller's text; on OK it becomes the value in the first unit.
bool ConvertCapacityDlg(std::string& text);
bool ConvertAirFlowDlg(std::string& text);
bool ConvertPressureDlg(std::string& text);
void ConvertAirFlowOfControl(ui::TControl& control);
void ConvertPressureOfControl(ui::TControl& control);
// A file chosen in a host folder named by keyword; on OK `file` is its full path (255 at most).
bool OpenFileDlg(const std::string& keyword, const std::string& subFolder, const std::string& filter,
                 std::string& file);
// The host folder kind a keyword names.
int FolderKindOf(const std::string& keyword);

}  // namespace vent::dialogs

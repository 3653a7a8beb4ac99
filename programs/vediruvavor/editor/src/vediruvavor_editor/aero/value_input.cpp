/*
 * Opens the library's unit conversion dialog for an air flow or a pressure and passes its result
 * on to the caller.
 */
#include "vediruvavor_editor/aero/value_input.h"

#include "vediruvavor_editor/aero/characteristic_forms.h"
#include "vediruvavor/dialogs/form_input.h"

namespace vedit {
namespace {

constexpr int kFlowCaption = 8985;      // "Перевод значения расхода воздуха"
constexpr int kPressureCaption = 8984;  // "Перевод значения давления"
constexpr std::uint32_t kFlowHelp = 2044;
constexpr std::uint32_t kPressureHelp = 2045;

}  // namespace

// The host is installed first so that the dialog finds its texts even when no characteristic
// editor has run yet.
bool EditFlowValue(std::string& text) {
  InstallProgramDialogHost();
  return vent::dialogs::ConvertValueDlg(text, vent::dialogs::TFormInput::kAirFlow, kFlowCaption, kFlowHelp);
}

bool EditPressureValue(std::string& text) {
  InstallProgramDialogHost();
  return vent::dialogs::ConvertValueDlg(text, vent::dialogs::TFormInput::kPressure, kPressureCaption, kPressureHelp);
}

}  // namespace vedit

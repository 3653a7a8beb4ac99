/*
 * Asks for a number or a converted quantity in one small form whose mode picks the visible panel.
 * In the conversion modes dValue holds the number as entered, and the selected combo item says
 * which unit it was meant in; the result comes out in the first unit. The free functions build the
 * form on the stack, run it modally and hand back a text when it closes with OK. The file
 * selection reuses the form merely as owner of the open dialog.
 */
#include "vediruvavor/dialogs/form_input.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/codepage.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "ui/form_kit.h"

namespace vent::dialogs {
namespace {

// The order must match kPressureFactors, and that of kFlowUnits must match kAirFlowFactors: the
// combo index picks the factor. Item 0 is the unit of the result, with factor 1.
constexpr int kPressureUnits[] = {687, 682, 683, 684, 685, 686};
constexpr int kFlowUnits[] = {688, 681, 680};
constexpr int kCapacityCaption = 678, kPressureCaption = 679, kAirFlowCaption = 6009;
constexpr std::uint32_t kHelpNumber = 2007, kHelpFlow = 2044, kHelpPressure = 2045;
constexpr double kPressureThreshold = 0.1, kFlowThreshold = 0;
constexpr int kNumberKeys = 7;
constexpr std::size_t kPathChars = 255;

std::string UnitText(int id) { return TheDialogHost().Text(id); }

}  // namespace

TFormInput::TFormInput(ui::TComponent* owner, Mode mode) : TDlg(owner), nMode(mode) {
  SetName("TFormInput");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(320);
  SetClientHeight(150);
  pOpenDialog = ui::NewComponent<ui::TOpenDialog>(this, "pOpenDialog");
  pPanelEdit = ui::NewControl<ui::TPanel>(this, this, "pPanelEdit", {0, 0, 320, 80});
  pLabel = ui::NewControl<ui::TLabel>(this, pPanelEdit, "pLabel", "", {12, 12, 296, 13});
  pEdit = ui::NewControl<ui::TEdit>(this, pPanelEdit, "pEdit", {12, 32, 296, 21});
  pPanelPres = ui::NewControl<ui::TPanel>(this, this, "pPanelPres", {0, 0, 320, 80});
  pEditPres = ui::NewControl<ui::TEdit>(this, pPanelPres, "pEditPres", {12, 28, 150, 21});
  pComboBoxPres = ui::NewControl<ui::TComboBox>(this, pPanelPres, "pComboBoxPres", {170, 28, 138, 21});
  pComboBoxPres->SetStyle(ui::csDropDownList);
  pPanelWork = ui::NewControl<ui::TPanel>(this, this, "pPanelWork", {0, 0, 320, 80});
  pEditWork = ui::NewControl<ui::TEdit>(this, pPanelWork, "pEditWork", {12, 28, 150, 21});
  pComboBoxWork = ui::NewControl<ui::TComboBox>(this, pPanelWork, "pComboBoxWork", {170, 28, 138, 21});
  pComboBoxWork->SetStyle(ui::csDropDownList);
  pPanelButton = ui::NewControl<ui::TPanel>(this, this, "pPanelButton", {0, 90, 320, 40});
  pButtonOk = ui::NewButton(this, pPanelButton, "pButtonOk", "OK", {60, 8, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, pPanelButton, "pButtonCancel", "Отмена", {140, 8, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, pPanelButton, "pButtonHelp", "Справка", {220, 8, 75, 25});
  // The three panels share one rectangle, so exactly the one belonging to the mode may be visible.
  pPanelEdit->SetVisible(mode == kNumber);
  pPanelPres->SetVisible(mode == kPressure);
  pPanelWork->SetVisible(mode == kAirFlow);
  for (int id : kPressureUnits) pComboBoxPres->Items().Add(UnitText(id));
  for (int id : kFlowUnits) pComboBoxWork->Items().Add(UnitText(id));
  pComboBoxPres->SetItemIndex(0);
  pComboBoxWork->SetItemIndex(0);
  // The handlers are attached after the items and the first selection are set, so filling the form
  // does not start a conversion.
  pComboBoxPres->OnChange = ui::Bind(this, &TFormInput::UnitChange);
  pComboBoxWork->OnChange = ui::Bind(this, &TFormInput::UnitChange);
  pEditPres->OnChange = ui::Bind(this, &TFormInput::EditChange);
  pEditWork->OnChange = ui::Bind(this, &TFormInput::EditChange);
  pEdit->OnKeyPress = ui::Bind(this, &TFormInput::EditKeyPress);
  pEditPres->OnKeyPress = ui::Bind(this, &TFormInput::EditKeyPress);
  pEditWork->OnKeyPress = ui::Bind(this, &TFormInput::EditKeyPress);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  OnActivate = ui::Bind(this, &TFormInput::FormActivate);
}

std::string TFormInput::FormatWhole(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// Takes dValue as given in the selected unit and shows it in the first one: 5 with pressure item 1
// gives 5 * 9.8 = 49, shown with the first unit's text. The returned string leaves the unit out,
// so it can go back to the caller as a plain number.
std::string TFormInput::Show(ui::TEdit* edit, ui::TComboBox* combo, const double* factors, double threshold,
                             bool withUnit) {
  // A combo without a selection reports -1, which would index before the factor table.
  const int item = std::max(combo->ItemIndex(), 0);
  // With another unit selected the edit shows a result, not the input, so typing is closed.
  edit->SetReadOnly(item != 0);
  const double converted = dValue * factors[item];
  combo->SetEnabled(true);
  // SetText can trigger EditChange, which would take the rounded or converted text for new input
  // and overwrite dValue.
  filling_ = true;
  std::string result;
  if (converted > threshold) {
    result = FormatWhole(converted);
    edit->SetText(withUnit && item != 0 ? result + " " + combo->Items()[0] : result);
  } else {
    edit->SetText("");
    // Without a value there is nothing to convert, so the combo closes. On another item it stays
    // open, because the edit is read-only there and item 0 is the way back to typing.
    if (item == 0) combo->SetEnabled(false);
  }
  filling_ = false;
  return result;
}

std::string TFormInput::ShowPressure(bool withUnit) {
  return Show(pEditPres, pComboBoxPres, kPressureFactors, kPressureThreshold, withUnit);
}

std::string TFormInput::ShowFlow(bool withUnit) { return Show(pEditWork, pComboBoxWork, kAirFlowFactors, kFlowThreshold, withUnit); }

void TFormInput::UnitChange(ui::TObject*) {
  if (nMode == kPressure) ShowPressure(true);
  if (nMode == kAirFlow) ShowFlow(true);
}

// Typing changes dValue with item 0 selected alone; on another item the text is already converted,
// and reading it would apply the factor twice.
void TFormInput::EditChange(ui::TObject* sender) {
  if (filling_) return;
  ui::TComboBox* combo = sender == pEditPres ? pComboBoxPres : pComboBoxWork;
  auto* edit = static_cast<ui::TEdit*>(sender);
  if (combo->ItemIndex() != 0) return;
  dValue = TextToNumber(edit->Text());
  // The first non-zero number opens the unit choice again.
  combo->SetEnabled(dValue != 0);
}

void TFormInput::EditKeyPress(ui::TObject* sender, ui::TChar& key) {
  auto* edit = static_cast<ui::TEdit*>(sender);
  const bool signs = edit == pEdit;
  // Minus and point are accepted in the plain number edit; the pressure and flow edits take digits
  // without either.
  FilterNumKey(kNumberKeys, key, signs, signs, edit->Text());
}

void TFormInput::FormActivate(ui::TObject*) {
  SetClientHeight(ClientWidth() < 313 ? 125 : 150);
  // Follows the mode, since the edits on the other two panels are hidden.
  ui::TEdit* edit = nMode == kPressure ? pEditPres : nMode == kAirFlow ? pEditWork : pEdit;
  if (edit->CanFocus()) edit->SetFocus();
}

// `out` is written on OK alone, and receives the text as typed, without a range or number check.
bool InputValueDlg(const std::string& caption, const std::string& label, const std::string& text, std::string& out) {
  TFormInput form(&ui::Application(), TFormInput::kNumber);
  form.SetCaption(caption);
  form.pLabel->SetCaption(label);
  form.pEdit->SetText(text);
  form.SetHelpTopic(kHelpNumber);
  if (form.ShowModal() != ui::mrOk) return false;
  out = form.pEdit->Text();
  return true;
}

bool InputValueDlgById(int captionId, int labelId, const std::string& text, std::string& out) {
  return InputValueDlg(TheDialogHost().Text(captionId), TheDialogHost().Text(labelId), text, out);
}

bool ConvertValueDlg(std::string& text, TFormInput::Mode mode, int captionId, std::uint32_t topic) {
  TFormInput form(&ui::Application(), mode);
  form.SetCaption(TheDialogHost().Text(captionId));
  form.SetHelpTopic(topic);
  // Has to precede the first Show call, which computes from it. The edit shows a rounded number
  // while dValue keeps the fraction: "12.6" appears as 13, yet pressure item 1 gives 12.6 * 9.8 =
  // 123.48, shown as 123.
  form.dValue = TextToNumber(text);
  if (mode == TFormInput::kPressure) {
    form.ShowPressure(true);
  } else {
    form.ShowFlow(true);
  }
  if (form.ShowModal() != ui::mrOk) return false;
  // Computes the result once more without the unit text. A value not above the threshold comes
  // back as an empty string, while Cancel leaves `text` unchanged.
  text = mode == TFormInput::kPressure ? form.ShowPressure(false) : form.ShowFlow(false);
  return true;
}

// Differs from ConvertAirFlowDlg in the caption alone; both use the air flow units and the same
// help topic.
bool ConvertCapacityDlg(std::string& text) {
  return ConvertValueDlg(text, TFormInput::kAirFlow, kCapacityCaption, kHelpFlow);
}
bool ConvertAirFlowDlg(std::string& text) {
  return ConvertValueDlg(text, TFormInput::kAirFlow, kAirFlowCaption, kHelpFlow);
}
bool ConvertPressureDlg(std::string& text) {
  return ConvertValueDlg(text, TFormInput::kPressure, kPressureCaption, kHelpPressure);
}

// The control is written on OK alone, so Cancel does not trigger its change handler.
void ConvertAirFlowOfControl(ui::TControl& control) {
  std::string text = control.Text();
  if (ConvertAirFlowDlg(text)) control.SetText(text);
}

void ConvertPressureOfControl(ui::TControl& control) {
  std::string text = control.Text();
  if (ConvertPressureDlg(text)) control.SetText(text);
}

// Upper and lower case are equal: "BIN" gives 3 and "Temp" gives 1. An unknown or empty keyword
// gives 0.
int FolderKindOf(const std::string& keyword) {
  std::string k = keyword;
  // The unsigned char parameter matters, because std::tolower is undefined for negative values
  // other than EOF, which a plain char may hold.
  std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (k == "bin" || k == "sptini_file" || k == "sptconfig_files") return 3;
  if (k == "libs" || k == "sptlibs_files" || k == "temp" || k == "spttemp_files") return 1;
  return 0;
}

// `file` is both the suggested name and the result; it stays unchanged on Cancel.
bool OpenFileDlg(const std::string& keyword, const std::string& subFolder, const std::string& filter,
                 std::string& file) {
  // This form is never shown, but its TDlg base still holds the host's task access off until the
  // function returns.
  TFormInput form(&ui::Application(), TFormInput::kNumber);
  form.pOpenDialog->SetInitialDir(TheDialogHost().FullPath(FolderKindOf(keyword), subFolder) + "\\");
  form.pOpenDialog->SetFileName(file);
  form.pOpenDialog->SetFilter(filter);
  if (!form.pOpenDialog->Execute()) return false;
  file = platform::TruncateUtf8(form.pOpenDialog->FileName(), kPathChars);
  return true;
}

}  // namespace vent::dialogs

/*
 * Drives a modal form that counts as accepted when it closes with OK and its data are marked
 * valid. The range checks record their verdict in bValid; Execute reads it to decide whether to
 * show the form again, and HandleKey reads it to choose the button that Enter clicks. A typed
 * number goes through ReadNumber into dEnterValue, from which the Exchange methods fill a variable
 * and its control, so ReadNumber has to run before them.
 */
#include "vediruvavor/dialogs/dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/codepage.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"

namespace vent::dialogs {
namespace {

constexpr ui::WORD kKeyEnter = 13;
constexpr ui::WORD kKeyEsc = 27;
constexpr std::size_t kHelpPathBytes = 255;
constexpr ui::WORD kKeyF1 = 112;

std::string NoDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

}  // namespace

// Reads the leading number and ignores the rest: "12.5 m" gives 12.5.
double TextToNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// "12.7" gives 12. The clamp matters where long is wider than int: 3000000000 becomes 2147483647
// instead of wrapping in the cast.
int TextToInt(const std::string& text) {
  const long value = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, -2147483647L - 1, 2147483647L));
}

TDlg::TDlg(ui::TComponent* owner) : ui::TForm(owner) {
  DialogHost& host = TheDialogHost();
  host.TaskAccess(false);
  std::string help = kHelpFile;
  // A failed search falls back to the bare name, whatever the call left in the string.
  if (!host.FindFile(help)) help = kHelpFile;
  szHelpFile = platform::TruncateUtf8(help, kHelpPathBytes);
  SetHelpFile(szHelpFile);
}

TDlg::~TDlg() { TheDialogHost().TaskAccess(true); }

// A non-zero nHelpTopic wins; 0 means none was set, and the form's own help context is used.
void TDlg::ShowHelp() { TheDialogHost().Help(szHelpFile, nHelpCommand, nHelpTopic ? nHelpTopic : HelpContext()); }

void TDlg::SetHelpTopic(std::uint32_t topic) {
  nHelpTopic = topic;
  SetHelpContext(static_cast<int>(topic));
}

// OK with bValid other than 1 brings the form up again, so bValid has to return to 1 before OK can
// end the loop. Any other modal result ends it at once.
bool TDlg::Execute() {
  for (;;) {
    if (ShowModal() != ui::mrOk) return false;
    if (bValid == 1) return true;
  }
}

void TDlg::Press(ui::TButton* button) {
  if (button != nullptr) button->Click();
}

void TDlg::HandleKey(ui::WORD key) {
  switch (key) {
    case kKeyEnter:
      // Enter must not accept refused data: with OK missing or disabled, or bValid not 1, it
      // clicks Cancel instead.
      Press(pButtonOk != nullptr && pButtonOk->Enabled() && bValid == 1 ? pButtonOk : pButtonCancel);
      break;
    case kKeyEsc:
      Press(pButtonCancel);
      break;
    case kKeyF1:
      if (bValid == 1) Press(pButtonHelp);
      break;
    default:
      break;
  }
}

void TDlg::FilterNumKey(int maxLength, ui::TChar& key, bool minusAllowed, bool pointAllowed, const std::string& text) {
  // The length is taken before the key is added: with maxLength 6 a seventh character is still
  // accepted and an eighth is dropped.
  const bool tooLong = static_cast<int>(text.size()) > maxLength;
  const auto has = [&](char c) { return text.find(c) != std::string::npos; };
  switch (key) {
    // These codes pass even when the text is full; without the early return the final key = 0
    // would swallow them.
    case 3:
    case 8:
    case 22:
    case 24:
    case 26:
      return;
    case kKeyEnter:
      HandleKey(kKeyEnter);
      return;
    case kKeyEsc:
      Press(pButtonCancel);
      return;
    default:
      break;
  }
  if (key >= '0' && key <= '9') {
    if (tooLong) key = 0;
    return;
  }
  if (key == '-') {
    if (tooLong || !minusAllowed || has('-')) key = 0;
    return;
  }
  if (key == '.' || key == ',') {
    // A comma is stored as a point, so the text holds one kind of separator, and a second
    // separator of either kind is dropped.
    key = tooLong || !pointAllowed || has('.') || has(',') ? 0 : '.';
    return;
  }
  key = 0;
}

// Rewrites the items as ascending whole numbers: "10", "9", "100" become 9, 10, 100. Duplicates
// stay, and an item that is not a number becomes 0.
void TDlg::SortComboByNumber(ui::TComboBox& combo) {
  ui::TStrings& items = combo.Items();
  if (items.Count() == 0) return;
  // Automatic sorting goes off first, since it could move items while they are being overwritten
  // by index.
  combo.SetSorted(false);
  std::vector<int> numbers;
  for (int i = 0; i < items.Count(); ++i) numbers.push_back(TextToInt(items[i]));
  std::sort(numbers.begin(), numbers.end());
  for (int i = 0; i < items.Count(); ++i) items.SetStrings(i, std::to_string(numbers[static_cast<std::size_t>(i)]));
}

// An empty list gives -1 and clears `text`, so the caller is not left with a text the combo does
// not offer.
int TDlg::SelectCombo(ui::TComboBox& combo, std::string& text) {
  const ui::TStrings& items = combo.Items();
  int index = items.IndexOf(text);
  if (index < 0 && items.Count() > 0) index = 0;
  if (items.Count() == 0) {
    text.clear();
    return -1;
  }
  combo.SetItemIndex(index);
  text = items[index];
  return index;
}

int TDlg::SelectComboText(ui::TComboBox& combo, const char* text) {
  std::string copy = text ? text : "";
  return SelectCombo(combo, copy);
}

int TDlg::AddComboItem(ui::TComboBox& combo, const std::string& text) {
  const int index = combo.Items().IndexOf(text);
  return index >= 0 ? index : combo.Items().Add(text);
}

bool TDlg::CheckRange(ui::TWinControl* control, double min, double max, double value) {
  // Any nSavedValid but -1 fails the check without a message and leaves bValid alone.
  if (nSavedValid != -1) return false;
  // Both ends belong to the range; a NaN fails the comparison and is reported as outside.
  if (min <= value && value <= max) {
    bValid = 1;
    return true;
  }
  TheDialogHost().Error(RangeMessage(TheDialogHost().Text(kOutOfRangeText), min, max));
  if (control != nullptr && control->CanFocus()) control->SetFocus();
  bValid = 0;
  return false;
}

bool TDlg::CheckIntRange(ui::TWinControl* control, int min, int max) {
  if (nSavedValid != -1) return false;
  const int value = control != nullptr ? TextToInt(control->Text()) : 0;
  if (min <= value && value <= max) return true;
  char text[320];
  std::snprintf(text, sizeof text, "%s %i ... %i ", TheDialogHost().Text(kOutOfRangeText).c_str(), min, max);
  TheDialogHost().Error(text);
  if (control != nullptr && control->Visible() && control->Enabled() && control->CanFocus()) control->SetFocus();
  bValid = 0;
  return false;
}

void TDlg::ReadNumber(const ui::TControl& control) { dEnterValue = TextToNumber(control.Text()); }

// With `accept` the control's text goes to the variable; without it dEnterValue goes to both. The
// control shows a whole number while the variable keeps the fraction: 12.6 is stored as 12.6 and
// shown as 13.
void TDlg::ExchangeNumber(ui::TControl& control, double& variable, bool accept) {
  if (accept) {
    variable = TextToNumber(control.Text());
    return;
  }
  variable = dEnterValue;
  control.SetText(NoDecimals(dEnterValue));
}

void TDlg::ExchangeInt(ui::TControl& control, std::int32_t& variable, bool accept) {
  if (accept) {
    variable = TextToInt(control.Text());
    return;
  }
  // Adding 0.5 before the cut rounds a non-negative value to the nearest whole number: 2.6 becomes
  // 3.
  variable = static_cast<std::int32_t>(dEnterValue + 0.5);
  control.SetText(std::to_string(variable));
}

void TDlg::ExchangeFloat(ui::TControl& control, float& variable, bool accept) {
  if (accept) {
    variable = static_cast<float>(TextToNumber(control.Text()));
    return;
  }
  variable = static_cast<float>(dEnterValue);
  control.SetText(NoDecimals(dEnterValue));
}

void TDlg::LockDialog(ui::TComponent* form, bool editable) {
  if (editable) return;
  EnableControls(form, false);
  if (pButtonOk) pButtonOk->SetEnabled(false);
  // Cancel and Help are enabled after the sweep, because EnableControls knows its exceptions by
  // component name and not by these pointers.
  if (pButtonCancel) pButtonCancel->SetEnabled(true);
  if (pButtonHelp) pButtonHelp->SetEnabled(true);
}

// Class names are compared exactly, so a control reporting another class name is left alone,
// though its components are still visited.
void TDlg::EnableControls(ui::TComponent* component, bool enable) {
  if (component == nullptr) return;
  if (auto* control = dynamic_cast<ui::TControl*>(component)) {
    const std::string kind = control->ClassName();
    const std::string& name = control->Name();
    const bool input = kind == "TButton" || kind == "TCheckBox" || kind == "TEdit" || kind == "TRadioButton" ||
                       kind == "TComboBox";
    const bool kept = name == "pButtonCancel" || name == "pButtonHelp" || name == "pButtonHar";
    if (input && !kept) control->SetEnabled(enable);
    if (kind == "TSpeedButton") {
      // A speed button that is pressed keeps its enabled state in both directions.
      if (auto* speed = dynamic_cast<ui::TSpeedButton*>(control); speed && !speed->Down()) speed->SetEnabled(enable);
    }
  }
  for (int i = 0; i < component->ComponentCount(); ++i) EnableControls(component->Components(i), enable);
}

}  // namespace vent::dialogs

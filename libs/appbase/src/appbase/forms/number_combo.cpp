/*
 * Filters typed text down to a number and holds the user on a ranged combo box until its value is
 * acceptable. While typing, the ranged box records the outcome in outOfRange_, changed_ and
 * lastWarned_; RunCheck reads the text again when the user moves on, and ValidateOnClose relies on
 * the recorded flag. One pointer shared by the ranged boxes names the one last used, so a key or
 * click in another box makes that one check itself first. The box without a range check only
 * filters and reports.
 */
#include "appbase/forms/number_combo.h"

#include <cmath>
#include <cstdlib>

#include "appbase/binding/lib_messages.h"
#include "appbase/text/number_text.h"
#include "appbase/forms/dlg_base.h"
#include "ui/form.h"
#include "appbase/forms/number_edit.h"

namespace appbase {

namespace {

// Items closer to the sought number than this count as equal to it, so "2.5" is found when the
// list spells it "2.50".
constexpr double kItemTolerance = 0.0001;

}  // namespace

CNumberComboBox*& CurrentNumberCombo() {
  static CNumberComboBox* current = nullptr;
  return current;
}

CNumberComboBox::CNumberComboBox(ui::TComponent* owner) : ui::TComboBox(owner) {
  OnSelect = [this](ui::TObject*) { OnSelChange(); };
}

// A pointer left behind would be dereferenced by the next key press or click in another ranged
// combo box.
CNumberComboBox::~CNumberComboBox() { CurrentNumberCombo() = nullptr; }

void CNumberComboBox::SetRange(const char* minText, const char* maxText, int nameId, bool clamp) {
  minText_ = minText != nullptr ? minText : "";
  maxText_ = maxText != nullptr ? maxText : "";
  nameId_ = nameId;
  clamp_ = clamp;
}

void CNumberComboBox::SetMode(bool minusAllowed, bool fractionAllowed) {
  minusAllowed_ = minusAllowed;
  fractionAllowed_ = fractionAllowed;
}

// Bounds are read as whole numbers, so a maximum of "2.5" acts as 2. The minimum is applied last
// and wins if the bounds are crossed.
void CNumberComboBox::ClampInt(int& value) const {
  if (value > std::atoi(maxText_.c_str())) value = std::atoi(maxText_.c_str());
  if (value < std::atoi(minText_.c_str())) value = std::atoi(minText_.c_str());
}

bool CNumberComboBox::IsIntInRange(int value) const {
  return std::atoi(minText_.c_str()) <= value && value <= std::atoi(maxText_.c_str());
}

// The first item within the tolerance wins and text takes over its spelling; on -1 text is left as
// it was.
int CNumberComboBox::FindItemByNumber(std::string& text, double value) const {
  for (int i = 0; i < Items().Count(); ++i)
    if (std::fabs(StrToReal(Items()[i]) - value) < kItemTolerance) {
      text = Items()[i];
      return i;
    }
  return -1;
}

// Looks for the exact text first, then for an equal number, and only then adds the text if
// allowed. Without a match the text goes into the edit field and -1 is returned. The caller's text
// may come back clamped or in the item's spelling.
int CNumberComboBox::SelectValue(std::string& text, bool clampToRange, bool addIfMissing) {
  if (clampToRange) {
    const double v = StrToReal(text);
    if (StrToReal(minText_) > v) text = FormatReal(StrToReal(minText_));
    else if (StrToReal(maxText_) < v) text = FormatReal(StrToReal(maxText_));
  }
  int index = Items().IndexOf(text);
  if (index < 0) index = FindItemByNumber(text, StrToReal(text));
  if (index < 0 && addIfMissing) {
    Items().Add(text);
    // Looked up again because the list decides where the new item goes.
    index = Items().IndexOf(text);
  }
  if (index >= 0) {
    SetItemIndex(index);
  } else if (Text() != text) {
    // Cleared before the text is set, so that code run by the change does not take it for typing.
    typed_ = false;
    SetText(text);
  }
  return index;
}

// The value changes only when an item was selected, and then becomes that item's number; on -1 the
// caller keeps its own, even if the text was clamped.
int CNumberComboBox::SelectReal(double& value, bool clampToRange, bool addIfMissing) {
  std::string text = FormatReal(value);
  const int index = SelectValue(text, clampToRange, addIfMissing);
  if (index >= 0) value = StrToReal(Text());
  return index;
}

void CNumberComboBox::Change() {
  if (!filtering_) OnEditChange();
  ui::TComboBox::Change();
}

void CNumberComboBox::OnEditChange() {
  text_ = Text();
  const int result = FilterNumberText(text_, minusAllowed_, fractionAllowed_, minText_, maxText_, clamp_);
  if (result != kFilterUnchanged) {
    // Writing the text back can raise Change again; the flag keeps that nested call from filtering
    // and reporting a second time.
    filtering_ = true;
    SetText(text_);
    filtering_ = false;
  }
  CurrentNumberCombo() = this;
  // New typing makes a warning due again, even if the user ends up with the text already warned
  // about.
  lastWarned_ = kNotWarned;
  changed_ = true;
  if (clamp_) {
    OnValue(text_);
    return;
  }
  const double v = StrToReal(text_);
  // An out-of-range value is only remembered here, since it may be half typed: with a range of 5
  // to 20, "1" must be allowed on the way to "12".
  if (StrToReal(minText_) < v + kTypingTolerance && v < StrToReal(maxText_) + kTypingTolerance) {
    outOfRange_ = false;
    OnValue(text_);
  } else {
    outOfRange_ = true;
  }
}

void CNumberComboBox::OnSelChange() {
  if (ItemIndex() >= 0) OnValue(Items()[ItemIndex()]);
}

// Uses the finer tolerance, so a value can pass while typing and fail here: with a maximum of 10,
// 10.000005 is below 10.00001 but above 10.000001. A repeated check of the same text shows no
// second message, but still takes the focus back and answers false.
bool CNumberComboBox::RunCheck() {
  if (!changed_) {
    lastWarned_ = kNotWarned;
    outOfRange_ = false;
    return true;
  }
  text_ = Text();
  const double v = StrToReal(text_);
  if (v + kLeavingTolerance < StrToReal(minText_) || v > StrToReal(maxText_) + kLeavingTolerance) {
    // Marked before the message: a check that runs again while the box is open (it takes the focus)
    // finds the text warned already.
    if (text_ != lastWarned_) {
      lastWarned_ = text_;
      ShowRangeError(text_);
    }
    outOfRange_ = true;
    if (ui::TForm* form = ParentForm()) form->SetFocusedControl(this);
  } else {
    lastWarned_ = kNotWarned;
    outOfRange_ = false;
  }
  if (!outOfRange_) OnValue(text_);
  return !outOfRange_;
}

bool CNumberComboBox::CheckValue(ui::TWinControl* target) {
  if (noCheck_ || target == this) return true;
  ui::TWinControl* focus = target;
  if (focus == nullptr)
    if (ui::TForm* form = ParentForm()) focus = form->FocusedControl();
  bool helped = false;
  const bool due = focus != nullptr && CheckDueOnLeaving(focus->Parent(), focus, helped);
  if (helped) {
    if (ui::TForm* form = ParentForm()) form->SetFocusedControl(this);
    lastWarned_ = kNotWarned;
  }
  // No new check is made towards Cancel or Help or with no focus known; the answer is then the
  // last recorded state.
  if (!due) return !outOfRange_;
  return RunCheck();
}

void CNumberComboBox::KeyDown(ui::WORD& key, ui::TShiftState shift) {
  CNumberComboBox* current = CurrentNumberCombo();
  // When this box is itself the current one, CheckValue answers true at once. On refusal the key
  // is zeroed and never reaches the base class, and the other box stays current.
  if (current != nullptr && !current->CheckValue(this)) {
    key = 0;
    return;
  }
  CurrentNumberCombo() = this;
  typed_ = true;
  ui::TComboBox::KeyDown(key, shift);
}

void CNumberComboBox::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  CNumberComboBox* current = CurrentNumberCombo();
  if (current != nullptr && current != this && !current->CheckValue(this)) {
    if (ui::TForm* form = current->ParentForm()) form->SetFocusedControl(current);
  } else {
    CurrentNumberCombo() = this;
  }
  ui::TComboBox::MouseUp(button, shift, x, y);
}

void CNumberComboBox::CMExit(ui::TWinControl* next) {
  ui::TComboBox::CMExit(next);
  // Without a next control nothing is checked, so CheckValue's fallback to the focused control is
  // not used from here.
  if (next != nullptr && next != this) CheckValue(next);
}

bool CNumberComboBox::ValidateOnClose(bool ok) {
  if (!ok || !outOfRange_) return true;
  text_ = Text();
  // Set before the message, so that a check caused by the focus change does not warn about the
  // same text again.
  lastWarned_ = text_;
  ShowRangeError(text_);
  return false;
}

void CNumberComboBox::ShowRangeError(const std::string&) {
  ShowWarning(RangeErrorText(nameId_, minText_, maxText_));
}

CValueComboBox::CValueComboBox(ui::TComponent* owner) : ui::TComboBox(owner) {
  OnSelect = [this](ui::TObject*) { OnValueChanged(false); };
}

void CValueComboBox::SetMode(bool minusAllowed, bool fractionAllowed) {
  minusAllowed_ = minusAllowed;
  fractionAllowed_ = fractionAllowed;
}

void CValueComboBox::SetLimits(const std::string& minText, const std::string& maxText, bool clamp) {
  minText_ = minText;
  maxText_ = maxText;
  clamp_ = clamp;
}

void CValueComboBox::Change() {
  // The nested change from writing the filtered text back is skipped, so one keystroke gives one
  // report.
  if (!filtering_) {
    std::string text = Text();
    if (FilterNumberText(text, minusAllowed_, fractionAllowed_, minText_, maxText_, clamp_) != kFilterUnchanged) {
      filtering_ = true;
      SetText(text);
      filtering_ = false;
    }
    OnValueChanged(true);
  }
  ui::TComboBox::Change();
}

void CValueComboBox::CMEnter() {
  ui::TComboBox::CMEnter();
  SetText(Text());
  Invalidate();
}

void CValueComboBox::CMExit(ui::TWinControl* next) {
  ui::TComboBox::CMExit(next);
  OnValueChanged(true);
}

}  // namespace appbase

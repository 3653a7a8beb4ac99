/*
 * Keeps an edit field numeric while the user types and settles its range when the focus leaves.
 * Change filters the text, restores the caret and reports acceptable values through OnValue;
 * CMExit asks CheckDueOnLeaving whether the destination calls for a check, and CheckValue then
 * warns and takes the focus back if needed. The outcome stays in outOfRange_, which
 * ValidateOnClose reads when the dialog closes. The warning text and the leaving rule are free
 * functions because the ranged combo box uses them too.
 */
#include "appbase/forms/number_edit.h"

#include <cstdlib>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "appbase/text/number_text.h"
#include "appbase/forms/dlg_base.h"
#include "ui/form.h"
#include "ui/updown.h"

namespace appbase {

std::string RangeErrorText(int nameId, const std::string& minText, const std::string& maxText) {
  if (nameId == 0) return "Значение выходит за границы диапазона " + minText + " ... " + maxText;
  return LoadLibString(nameId) + " " + minText + " ... " + maxText;
}

bool CheckDueOnLeaving(ui::TWinControl* dialog, ui::TWinControl* focus, bool& helped) {
  helped = false;
  if (focus == nullptr) return false;
  // A dialog with an id of its own decides by that id, otherwise the focused control's id does. In
  // a dialog with id 101, a Cancel button (2) directly on it is therefore caught by the onDialog
  // tests, not by this value.
  const int deciding = dialog != nullptr && dialog->Id() != 0 ? dialog->Id() : focus->Id();
  const bool onDialog = dialog != nullptr && focus->Parent() == dialog;
  if (deciding == ui::mfc::IDHELP || (onDialog && focus->Id() == ui::mfc::IDHELP)) {
    // Help opens only if the parent is a CDlgBase, but helped is set either way, so the caller
    // takes the focus back in both cases.
    if (auto* owner = dynamic_cast<CDlgBase*>(focus->Parent())) owner->OnHelp();
    helped = true;
    return false;
  }
  if (deciding == ui::mfc::IDCANCEL || (onDialog && focus->Id() == ui::mfc::IDCANCEL)) return false;
  return true;
}

CNumberEdit::CNumberEdit(ui::TComponent* owner) : ui::TEdit(owner) {}

void CNumberEdit::SetRange(const char* minText, const char* maxText, int nameId, bool clamp) {
  minText_ = minText != nullptr ? minText : "";
  maxText_ = maxText != nullptr ? maxText : "";
  nameId_ = nameId;
  clamp_ = clamp;
}

void CNumberEdit::SetMode(bool minusAllowed, bool fractionAllowed) {
  minusAllowed_ = minusAllowed;
  fractionAllowed_ = fractionAllowed;
}

void CNumberEdit::SetText(const std::string& text, bool typed) {
  // Set before the text, so that handlers run by the change already see the right flag.
  typed_ = typed;
  ui::TEdit::SetText(text);
}

void CNumberEdit::SetTextIfChanged(const std::string& text) {
  // Writing the same text again would disturb the caret and mark the user's typing as set by code.
  if (Text() == text) return;
  typed_ = false;
  ui::TEdit::SetText(text);
}

void CNumberEdit::SetPartner(ui::TControl* partner, bool linked) {
  partner_ = partner;
  linked_ = linked;
}

void CNumberEdit::Change() {
  if (filtering_) return;  // the filtered text written back
  // A linked edit skips the filter, the range and OnValue; text that does not start with a number
  // puts the partner at 0.
  if (linked_) {
    if (auto* spin = dynamic_cast<ui::TUpDown*>(partner_))
      spin->SetPosition(static_cast<std::int16_t>(std::atoi(Text().c_str())));
    ui::TEdit::Change();
    return;
  }
  text_ = Text();
  // Read before the text is replaced, because that moves the caret. Typing a letter at the end of
  // "12" gives a selection end of 3 and, once it is removed, a caret at 2; a comma turned into a
  // point leaves the caret in place.
  const int selectionEnd = SelStart() + SelLength();
  const int result = FilterNumberText(text_, minusAllowed_, fractionAllowed_, minText_, maxText_, clamp_);
  if (result != kFilterUnchanged) {
    filtering_ = true;
    ui::TEdit::SetText(text_);
    filtering_ = false;
    SetSelStart(CaretAfterFilter(selectionEnd, result));
    SetSelLength(0);
  }
  lastWarned_ = kNotWarned;
  changed_ = true;
  if (clamp_) {
    OnValue(text_);
  } else {
    const double v = StrToReal(text_);
    if (StrToReal(minText_) < v + kTypingTolerance && v < StrToReal(maxText_) + kTypingTolerance) {
      outOfRange_ = false;
      OnValue(text_);
    } else {
      outOfRange_ = true;
    }
  }
  ui::TEdit::Change();
}

void CNumberEdit::KeyDown(ui::WORD& key, ui::TShiftState shift) {
  ui::TEdit::KeyDown(key, shift);
  typed_ = true;
}

void CNumberEdit::CheckValue() {
  // Text that has not changed since creation or ClearChanged is accepted without looking at the
  // range, so a value the user never touched cannot trap the focus.
  if (!changed_) {
    lastWarned_ = kNotWarned;
    outOfRange_ = false;
    return;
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
    // Done even when the warning is not repeated, so a wrong value keeps holding the focus.
    if (ui::TForm* form = ParentForm()) form->SetFocusedControl(this);
  } else {
    lastWarned_ = kNotWarned;
    outOfRange_ = false;
  }
  if (!outOfRange_) OnValue(text_);
}

void CNumberEdit::CMExit(ui::TWinControl* next) {
  ui::TEdit::CMExit(next);
  if (next == nullptr || next == this) return;
  ui::TWinControl* dialog = Parent();
  bool helped = false;
  const bool due = CheckDueOnLeaving(dialog, next, helped);
  if (helped) {
    if (ui::TForm* form = ParentForm()) form->SetFocusedControl(this);
    // After help, leaving with the same wrong text warns again.
    lastWarned_ = kNotWarned;
    return;
  }
  // Focus moving to the dialog window itself is no reason for a check.
  if (due && next != dialog) CheckValue();
}

bool CNumberEdit::ValidateOnClose(bool ok) {
  // Closing without ok passes even with a wrong value. The flag from the last change or check
  // decides; the range is not compared again.
  if (!ok || !outOfRange_) return true;
  text_ = Text();
  lastWarned_ = text_;
  ShowRangeError(text_);
  return false;
}

void CNumberEdit::ShowRangeError(const std::string&) { ShowWarning(RangeErrorText(nameId_, minText_, maxText_)); }

}  // namespace appbase

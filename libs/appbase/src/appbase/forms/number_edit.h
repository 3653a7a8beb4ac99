#pragma once

#include <string>

#include "ui/edit.h"
#include "appbase/forms/number_filter.h"

namespace appbase {

// A number edit with a range given as two texts. Typing strips what cannot belong to a number and keeps
// the caret where it was; a value in range (1e-5 tolerance) is reported through OnValue at once, one out
// of range is only remembered. Leaving the edit towards anything but Cancel (2) or Help (9) checks it
// (1e-6 tolerance): a wrong value is warned once per text and the focus comes back.
class CNumberEdit : public ui::TEdit {
 public:
  explicit CNumberEdit(ui::TComponent* owner);

  // Bounds (a null text counts as empty), the string id naming the value in the warning (0: the general
  // warning) and whether typing clamps into the range.
  void SetRange(const char* minText, const char* maxText, int nameId, bool clamp);
  void SetMode(bool minusAllowed, bool fractionAllowed);
  // The text set by code, told typed or not.
  void SetText(const std::string& text, bool typed);
  void SetTextIfChanged(const std::string& text);
  // Linked mode: the text only goes to the up-down partner (its position).
  void SetPartner(ui::TControl* partner, bool linked);

  bool OutOfRange() const { return outOfRange_; }
  bool Changed() const { return changed_; }
  bool Typed() const { return typed_; }
  void ClearChanged() { changed_ = false; }
  const std::string& LastWarned() const { return lastWarned_; }
  const std::string& MinText() const { return minText_; }
  const std::string& MaxText() const { return maxText_; }

  // For a dialog's CanClose: with ok and a pending wrong value, warns and answers false.
  virtual bool ValidateOnClose(bool ok);
  virtual void ShowRangeError(const std::string& text);
  virtual void CheckValue();
  // An accepted value; a dialog derives to react.
  virtual void OnValue(const std::string& /*value*/) {}

  using ui::TEdit::SetText;
  void KeyDown(ui::WORD& key, ui::TShiftState shift) override;
  void CMExit(ui::TWinControl* next) override;

 protected:
  void Change() override;

 private:
  int nameId_ = 0;
  bool outOfRange_ = false;
  bool changed_ = false;
  bool typed_ = false;
  bool clamp_ = false;
  bool filtering_ = false;
  std::string text_;
  std::string maxText_ = "999999999";
  std::string minText_ = "0";
  std::string lastWarned_ = kNotWarned;
  ui::TControl* partner_ = nullptr;
  bool linked_ = false;
  bool fractionAllowed_ = true;
  bool minusAllowed_ = false;
};

// The range warning both number controls show.
std::string RangeErrorText(int nameId, const std::string& minText, const std::string& maxText);
// Whether leaving a control of `dialog` towards `focus` asks for its check (the focus rule of the number
// controls): not towards Cancel (2); towards Help (9) the dialog's help shows instead and `helped` is set.
bool CheckDueOnLeaving(ui::TWinControl* dialog, ui::TWinControl* focus, bool& helped);

}  // namespace appbase

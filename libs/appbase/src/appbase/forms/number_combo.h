#pragma once

#include <string>

#include "ui/combobox.h"
#include "appbase/forms/number_filter.h"

namespace appbase {

// A combo box of numbers with a range: typing is filtered and checked as in CNumberEdit; leaving it, a
// key press or a click in another numeric combo box checks the value of the one last typed into
// (CurrentNumberCombo), which may refuse the move.
class CNumberComboBox : public ui::TComboBox {
 public:
  explicit CNumberComboBox(ui::TComponent* owner);
  ~CNumberComboBox() override;

  void SetRange(const char* minText, const char* maxText, int nameId, bool clamp);
  void SetMode(bool minusAllowed, bool fractionAllowed);
  void SetNoCheck(bool noCheck) { noCheck_ = noCheck; }
  void ClampInt(int& value) const;
  bool IsIntInRange(int value) const;
  int SelectValue(std::string& text, bool clampToRange, bool addIfMissing);
  int SelectReal(double& value, bool clampToRange, bool addIfMissing);
  int FindItemByNumber(std::string& text, double value) const;

  bool OutOfRange() const { return outOfRange_; }
  bool Changed() const { return changed_; }
  bool Typed() const { return typed_; }
  const std::string& LastWarned() const { return lastWarned_; }
  const std::string& MinText() const { return minText_; }
  const std::string& MaxText() const { return maxText_; }

  virtual void ShowRangeError(const std::string& text);
  virtual bool ValidateOnClose(bool ok);
  // The check of a pending value when the focus goes to `target` (nullptr: the focused control); false
  // while the value is out of range.
  virtual bool CheckValue(ui::TWinControl* target);
  virtual void OnEditChange();
  virtual void OnValue(const std::string& /*value*/) {}

  void KeyDown(ui::WORD& key, ui::TShiftState shift) override;
  void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
  void CMExit(ui::TWinControl* next) override;

 protected:
  void Change() override;

 private:
  void OnSelChange();
  bool RunCheck();
  int nameId_ = 0;
  bool outOfRange_ = false;
  bool changed_ = false;
  bool typed_ = false;
  bool clamp_ = false;
  bool noCheck_ = false;
  bool filtering_ = false;
  std::string text_;
  std::string maxText_ = "999999999";
  std::string minText_ = "0";
  std::string lastWarned_ = kNotWarned;
  bool fractionAllowed_ = true;
  bool minusAllowed_ = false;
};

// The numeric combo box last typed into or clicked; nullptr when none (or it was destroyed).
CNumberComboBox*& CurrentNumberCombo();

// A combo box of numbers without a range check: typing is filtered, and every value is told with
// whether it was typed (true, also when the box is left) or chosen from the list (false).
class CValueComboBox : public ui::TComboBox {
 public:
  explicit CValueComboBox(ui::TComponent* owner);
  void SetMode(bool minusAllowed, bool fractionAllowed);
  void SetLimits(const std::string& minText, const std::string& maxText, bool clamp);
  virtual void OnValueChanged(bool /*typed*/) {}
  void CMEnter() override;
  void CMExit(ui::TWinControl* next) override;

 protected:
  void Change() override;

 private:
  bool fractionAllowed_ = true;
  bool minusAllowed_ = false;
  std::string minText_ = "0";
  std::string maxText_ = "999999999";
  bool clamp_ = false;
  bool filtering_ = false;
};

}  // namespace appbase

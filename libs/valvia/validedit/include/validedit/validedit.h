#pragma once

#include <functional>
#include <string>

#include "ui/edit.h"
#include "validedit/text_ids.h"

namespace valvia {

enum TTDataType { dtInteger, dtFloat };

// Single-line numeric edit: accepts only number characters, holds an integer or a float, keeps the
// value within MinValue .. MaxValue, steps it with the arrow keys and refuses to lose the focus while
// its text is out of range or not a number.
//
//   Keys: a read-only edit beeps on every key. Otherwise, with KeyIncrement, Up adds and Down
//   subtracts Increment (no clamping: the range is tested on leaving). Typed characters other than
//   the number characters (IsValidChar), Backspace, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z are dropped
//   with a beep. A paste goes in only when every character of the clipboard text passes.
//   Leaving: to a button whose modal result is Cancel the focus goes without any check. Otherwise
//   IsValid(true) must hold, and the whole text must read as one number (else the syntax message);
//   the focus stays when either fails, and OnExit runs only when both pass.
//   The height never falls below GetMinHeight().
class TValidEdit : public ui::TEdit {
 public:
  // Ids of the texts in the library's string table.
  static constexpr int kCaptionText = validedit_texts::kCaptionText;
  static constexpr int kRangeText = validedit_texts::kRangeText;
  static constexpr int kSyntaxText = validedit_texts::kSyntaxText;

  // Where a control loads its texts from when it is created: the library's string table. Without a
  // source the library's own Russian texts are used.
  static void SetStringSource(std::function<std::string(int id)> source);

  explicit TValidEdit(ui::TComponent* AOwner);

  double Increment() const { return increment_; }
  void SetIncrement(double increment) { increment_ = increment; }
  double MinValue() const { return minValue_; }
  void SetMinValue(double value) { minValue_ = value; }
  double MaxValue() const { return maxValue_; }
  void SetMaxValue(double value) { maxValue_ = value; }
  TTDataType DataType() const { return dataType_; }
  // A new type sets Increment (1 for integers, 0.1 for floats) and rewrites the value.
  void SetDataType(TTDataType type);
  bool KeyIncrement() const { return keyIncrement_; }
  void SetKeyIncrement(bool value) { keyIncrement_ = value; }

  double Value() const { return GetValue(); }
  // The text read as a C-locale number (its number prefix); CheckValue(0) when it holds none.
  double GetValue() const;
  // Writes the value as the text ("%g"; integers cut toward zero and written whole); fires OnChange
  // when the text changes.
  void SetValue(double value);
  // The value cut to an integer (integers) and clamped to MinValue .. MaxValue.
  double CheckValue(double value) const;
  virtual bool IsValidChar(ui::TChar key) const;
  // Every character passes IsValidChar; an empty text does not pass.
  virtual bool IsValidString(const std::string& text) const;
  // True when the value is within the range (1e-6). With report, a false result shows the range
  // message (unless its text is empty) and takes the focus.
  virtual bool IsValid(bool report);
  // True when the character does not occur in the text yet.
  bool CheckKeyForMore(ui::TChar key) const;
  int GetMinHeight() const;

  const std::string& ErrCaption() const { return errCaption_; }
  const std::string& RangeErr() const { return rangeErr_; }
  const std::string& ConvertErr() const { return convertErr_; }

  void KeyDown(ui::WORD& key, ui::TShiftState shift) override;
  void KeyPress(ui::TChar& key) override;
  void CMExit(ui::TWinControl* next) override;
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void WMPaste() override;

 private:
  double increment_ = 0.1;
  double minValue_ = 0;
  double maxValue_ = 1;
  TTDataType dataType_ = dtFloat;
  bool keyIncrement_ = false;
  std::string errCaption_;
  std::string rangeErr_;
  std::string convertErr_;
};

}  // namespace valvia

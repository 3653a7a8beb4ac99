#pragma once

#include <memory>
#include <string>

#include "ui/export.h"

// The OWL flavour's validators: an edit owns one and asks it whether its text is acceptable, silently
// while a person types (a change handler ignores an invalid text) or with the validator's message
// when the dialog closes with OK.
namespace ui::owl {

class UI_API TValidator {
 public:
  virtual ~TValidator();
  // Whether the whole text is acceptable.
  virtual bool IsValid(const std::string& text) const = 0;
  // The message a person is shown for an invalid text.
  virtual std::string ErrorText() const = 0;
  // Shows the message (an error box) and returns false: the caller keeps the focus on the edit.
  bool Error() const;
};

// A number between two limits: whole numbers only (kind whole) or any real number.
class UI_API TRangeValidator : public TValidator {
 public:
  TRangeValidator(double low, double high, bool whole);
  bool IsValid(const std::string& text) const override;
  std::string ErrorText() const override;
  double Low() const { return low_; }
  double High() const { return high_; }
  bool Whole() const { return whole_; }

 private:
  double low_;
  double high_;
  bool whole_;
};

// Only the characters of a set (an empty text passes).
class UI_API TFilterValidator : public TValidator {
 public:
  explicit TFilterValidator(std::string allowed);
  bool IsValid(const std::string& text) const override;
  std::string ErrorText() const override;

 private:
  std::u32string allowed_;
};

}  // namespace ui::owl

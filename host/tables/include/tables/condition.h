#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

enum class CompareOp : std::uint8_t { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// One term: a declared field's name, an operator and a value (a number or a text).
struct ConditionTerm {
  std::string name;  // UTF-8, case-sensitive
  CompareOp op = CompareOp::Equal;
  bool isNumber = false;  // built from a double; otherwise `text` holds the value as written
  double number = 0;
  std::string text;  // UTF-8

  bool operator==(const ConditionTerm&) const = default;
};

// A conjunction of terms. Its text form is `name op value` joined by "&&" (or "&"), with the
// operators = != < <= > >=. A value is quoted ("..." with "" for a quote inside) or bare; a bare
// value runs to the next '&' or the end, blanks at its ends dropped, and may not hold any of
// " = < > !. Whether a value is a number or a text is decided by the field it is compared with.
// An empty text is the empty condition, which every record matches.
class Condition {
 public:
  Condition() = default;

  // Whole text or nothing: any syntax fault gives no condition and a message in `error`.
  static std::optional<Condition> Parse(std::string_view text, std::string* error = nullptr);

  // Builders for callers holding values: no value is ever pasted into syntax.
  static Condition Compare(std::string_view name, CompareOp op, double value);
  static Condition Compare(std::string_view name, CompareOp op, std::string_view text);
  static Condition Equals(std::string_view name, double value) {
    return Compare(name, CompareOp::Equal, value);
  }
  static Condition Equals(std::string_view name, std::string_view text) {
    return Compare(name, CompareOp::Equal, text);
  }

  // Appends the terms of `other` ("&&").
  Condition& And(const Condition& other);

  const std::vector<ConditionTerm>& Terms() const { return terms_; }
  bool Empty() const { return terms_.empty(); }

  // Text that Parse reads back into an equivalent condition; a number is written as the
  // shortest text of the same double, a text value quoted.
  std::string ToText() const;

  bool operator==(const Condition&) const = default;

 private:
  std::vector<ConditionTerm> terms_;
};

// A text value as a quoted condition value: "ab""c" for ab"c.
std::string FormatConditionValue(std::string_view text);

// The shortest decimal text that reads back as the same double.
std::string FormatConditionNumber(double value);

}  // namespace tables

#include "tables/condition.h"

#include <charconv>
#include <cmath>

namespace tables {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsSyntax(char c) { return c == '=' || c == '!' || c == '<' || c == '>' || c == '&' || c == '"'; }

class ConditionParser {
 public:
  explicit ConditionParser(std::string_view text) : s_(text) {}

  std::optional<Condition> Run(std::string* error) {
    Condition result;
    SkipBlanks();
    if (AtEnd()) return result;
    for (;;) {
      ConditionTerm term;
      if (!Name(term.name) || !Operator(term.op) || !Value(term.text)) {
        if (error) *error = error_ + " at position " + std::to_string(i_ + 1);
        return std::nullopt;
      }
      result.And(Condition::Compare(term.name, term.op, std::string_view(term.text)));
      SkipBlanks();
      if (AtEnd()) return result;
      if (s_[i_] != '&') {
        if (error) *error = "expected && at position " + std::to_string(i_ + 1);
        return std::nullopt;
      }
      ++i_;
      if (!AtEnd() && s_[i_] == '&') ++i_;
      SkipBlanks();
      if (AtEnd()) {
        if (error) *error = "condition ends after &&";
        return std::nullopt;
      }
    }
  }

 private:
  bool AtEnd() const { return i_ >= s_.size(); }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(s_[i_])) ++i_;
  }
  bool Fail(const char* message) {
    error_ = message;
    return false;
  }

  bool Name(std::string& out) {
    SkipBlanks();
    const std::size_t start = i_;
    while (!AtEnd() && !IsBlank(s_[i_]) && !IsSyntax(s_[i_])) ++i_;
    if (i_ == start) return Fail("expected a field name");
    out.assign(s_.substr(start, i_ - start));
    return true;
  }

  bool Operator(CompareOp& op) {
    SkipBlanks();
    if (AtEnd()) return Fail("expected an operator");
    const char c = s_[i_];
    const bool eq = i_ + 1 < s_.size() && s_[i_ + 1] == '=';
    if (c == '=') {
      op = CompareOp::Equal;
      ++i_;
    } else if (c == '!' && eq) {
      op = CompareOp::NotEqual;
      i_ += 2;
    } else if (c == '<') {
      op = eq ? CompareOp::LessEqual : CompareOp::Less;
      i_ += eq ? 2 : 1;
    } else if (c == '>') {
      op = eq ? CompareOp::GreaterEqual : CompareOp::Greater;
      i_ += eq ? 2 : 1;
    } else {
      return Fail("expected an operator");
    }
    return true;
  }

  bool Value(std::string& out) {
    SkipBlanks();
    if (AtEnd()) return Fail("expected a value");
    if (s_[i_] == '"') {
      ++i_;
      for (;;) {
        if (AtEnd()) return Fail("unterminated quote");
        if (s_[i_] == '"') {
          if (i_ + 1 < s_.size() && s_[i_ + 1] == '"') {
            out.push_back('"');
            i_ += 2;
            continue;
          }
          ++i_;
          return true;
        }
        out.push_back(s_[i_++]);
      }
    }
    const std::size_t start = i_;
    while (!AtEnd() && s_[i_] != '&') {
      if (IsSyntax(s_[i_])) return Fail("unexpected character in a value");
      ++i_;
    }
    std::size_t end = i_;
    while (end > start && IsBlank(s_[end - 1])) --end;
    // An empty text is written "", so a missing value is never taken for one.
    if (end == start) return Fail("expected a value");
    out.assign(s_.substr(start, end - start));
    return true;
  }

  std::string_view s_;
  std::size_t i_ = 0;
  std::string error_;
};

const char* OpText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal: return "=";
    case CompareOp::NotEqual: return "!=";
    case CompareOp::Less: return "<";
    case CompareOp::LessEqual: return "<=";
    case CompareOp::Greater: return ">";
    case CompareOp::GreaterEqual: return ">=";
  }
  return "=";
}

}  // namespace

std::optional<Condition> Condition::Parse(std::string_view text, std::string* error) {
  return ConditionParser(text).Run(error);
}

Condition Condition::Compare(std::string_view name, CompareOp op, double value) {
  Condition c;
  ConditionTerm t;
  t.name.assign(name);
  t.op = op;
  t.isNumber = true;
  t.number = value;
  c.terms_.push_back(std::move(t));
  return c;
}

Condition Condition::Compare(std::string_view name, CompareOp op, std::string_view text) {
  Condition c;
  ConditionTerm t;
  t.name.assign(name);
  t.op = op;
  t.text.assign(text);
  c.terms_.push_back(std::move(t));
  return c;
}

Condition& Condition::And(const Condition& other) {
  terms_.insert(terms_.end(), other.terms_.begin(), other.terms_.end());
  return *this;
}

std::string Condition::ToText() const {
  std::string out;
  for (const ConditionTerm& t : terms_) {
    if (!out.empty()) out += " && ";
    out += t.name;
    out += ' ';
    out += OpText(t.op);
    out += ' ';
    out += t.isNumber ? FormatConditionNumber(t.number) : FormatConditionValue(t.text);
  }
  return out;
}

std::string FormatConditionValue(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string FormatConditionNumber(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace tables

/*
 * Walks one bracket-free expression character by character, collecting operands and operators in
 * numbered slots, then reduces the slots by priority to one result text. Run clears the shared
 * working lists of CalcState, Step sends a character to a handler by its class and the walk's
 * state, and Evaluate folds the slots with Combine. Variables are read, created, stepped, removed
 * and list-assigned during the walk, while the target of a plain assignment is written at the very
 * end. An expression that ends in an error text therefore skips the target write but may already
 * have changed other variables.
 */
#include "qvbcalc/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "qvbcalc/cp1251.h"
#include "qvbcalc/pattern.h"
#include "platform/clock.h"
#include "qvb/text_routines.h"
#include "qvbcalc/failure.h"
#include "qvbcalc/numbers.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

constexpr int kMaxSlot = 1000;     // operands 0..1000, so at most 1000 operators
constexpr int kStepPriority = 100;  // unary minus and the apostrophe step
// Larger than the highest table priority (4), so one repetition puts an operator before every
// unrepeated one of the table. 2*3++4 raises + from 0 to 5, adds 3 and 4 first and gives 14, where
// 2*3+4 gives 10.
constexpr int kRepeatRaise = 5;     // each repetition of an operator character

enum OperatorCode : int {
  kNone = 0,
  kAdd = 1,
  kSubtract = 2,
  kMultiply = 3,
  kDivide = 4,
  kPower = 5,
  kGreater = 6,
  kLess = 7,
  kEqual = 8,
  kNearlyEqual = 9,
  kNotEqual = 10,
  kAnd = 11,
  kOr = 12,
  kLike = 13,
};

struct OperatorInfo {
  char32_t c;
  int code;
  int priority;
};

// Higher priorities are reduced first, so comparisons bind tighter than arithmetic: 2+3>4 is
// 2+(3>4) and gives 2.
constexpr OperatorInfo kOperators[] = {
    {U'+', kAdd, 0},     {U'-', kSubtract, 0}, {U'*', kMultiply, 1},   {U'/', kDivide, 1},
    {U'^', kPower, 2},   {U'&', kAnd, 3},      {U'|', kOr, 3},         {U'>', kGreater, 4},
    {U'<', kLess, 4},    {U'#', kEqual, 4},    {U'~', kNearlyEqual, 4}, {U'`', kNotEqual, 4},
    {U'?', kLike, 4},
};

// Null for a character that is no operator, the blank included, so a caller must rule the blank
// out before using the answer.
const OperatorInfo* OperatorOf(char32_t c) {
  for (const OperatorInfo& o : kOperators) {
    if (o.c == c) return &o;
  }
  return nullptr;
}

enum class Class { Digit, Point, Quote, Apostrophe, Equals, Semicolon, Exclamation, Backslash,
                   TypeMark, Bracket, Punctuation, Operator, Letter };

// The blank counts as an operator because, like one, it closes the token before it. Characters not
// named here are letters, so a name may hold "_" or Cyrillic.
Class ClassOf(char32_t c) {
  if (c >= U'0' && c <= U'9') return Class::Digit;
  switch (c) {
    case U'.': return Class::Point;
    case U'"': return Class::Quote;
    case U'\'': return Class::Apostrophe;
    case U'=': return Class::Equals;
    case U';': return Class::Semicolon;
    case U'!': return Class::Exclamation;
    case U'\\': return Class::Backslash;
    case U'@': case U'$': case U'%': return Class::TypeMark;
    case U'[': case U']': return Class::Bracket;
    case U',': case U'(': case U')': case U'{': case U'}': case U':': case U'№':
      return Class::Punctuation;
    case U' ': return Class::Operator;
    default: break;
  }
  return OperatorOf(c) ? Class::Operator : Class::Letter;
}

struct Operand {
  std::string value;
  std::string type;
};

// The operator in slot i stands between operands i-1 and i; slot 0 has none.
struct Operator {
  int code = kNone;
  int priority = 0;
};

// Thrown by Combine and caught in Evaluate, where it becomes a result text; CalcFailure, in
// contrast, leaves the evaluator.
struct DivisionByZero {};

bool IsNumberType(const std::string& t) { return t == kTypeInteger || t == kTypeReal; }

std::u32string TrimBlanks(std::u32string_view s) {
  const std::size_t a = s.find_first_not_of(U' ');
  if (a == std::u32string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(U' ');
  return std::u32string(s.substr(a, b - a + 1));
}

std::string Truth(bool b) { return b ? "1" : "0"; }

std::string RandomChoice(const std::string& a, const std::string& b) {
  platform::Randomize();
  return platform::RandomReal() < 0.5 ? b : a;
}

// A UTF-8 text has at least as many bytes as characters, so decoding is needed only once the byte
// count is past the limit.
void CheckResultLength(const std::string& text) {
  if (text.size() > static_cast<std::size_t>(kMaxTextLength) &&
      U32(text).size() > static_cast<std::size_t>(kMaxTextLength)) {
    throw CalcFailure("text too long");
  }
}

// Applies one operator. The wider type wins for both sides: text over real over integer, and an
// untyped left side counts as integer. An integer division keeps its fraction here and loses it in
// Evaluate, so 7/2 gives 3, while 7/2*2 is 3.5*2 and gives 7.
Operand Combine(const Operand& left, const Operand& right, int code) {
  std::string ta = left.type.empty() ? kTypeInteger : left.type;
  std::string tb = right.type;
  if (ta == kTypeText || tb == kTypeText) {
    ta = tb = kTypeText;
  } else if (ta == kTypeReal || tb == kTypeReal) {
    ta = tb = kTypeReal;
  }
  const bool text = ta == kTypeText;
  const std::string& a = left.value;
  const std::string& b = right.value;
  auto na = [&] { return ReadNumber(a); };
  auto nb = [&] { return ReadNumber(b); };
  Operand out{"", ta};
  switch (code) {
    case kAdd: out.value = text ? a + b : WriteNumber(na() + nb()); break;
    case kSubtract: out.value = text ? b + a : WriteNumber(na() - nb()); break;
    case kMultiply: out.value = text ? a + " " + b : WriteNumber(na() * nb()); break;
    case kDivide:
      if (text) {
        out.value = b + " " + a;
      } else {
        if (nb() == 0) throw DivisionByZero{};
        out.value = WriteNumber(na() / nb());
      }
      break;
    case kPower: out.value = text ? b + a + b : WriteNumber(std::pow(na(), nb())); break;
    // Texts that both look like numbers are added, so "12"&"30" gives 42; other texts are joined.
    // Integers give a truth value, reals a sum. The type is taken from the result because it can
    // differ from that of the operands.
    case kAnd:
      if (text) {
        const bool numbers = IsNumberType(TypeOfText(a)) && IsNumberType(TypeOfText(b));
        out.value = numbers ? WriteNumber(na() + nb()) : a + b;
      } else if (ta == kTypeInteger) {
        out.value = Truth(na() != 0 && nb() != 0);
      } else {
        out.value = WriteNumber(na() + nb());
      }
      out.type = TypeOfText(out.value);
      break;
    case kOr:
      // Integers within 0..1 give a logical or; everything else falls through to a random pick, so
      // 5|7 gives 5 or 7. StrictNumber throws for an integer-typed operand that is no number, such
      // as an empty one.
      if (ta == kTypeInteger) {
        const double x = StrictNumber(a);
        const double y = StrictNumber(b);
        if (x >= 0 && x <= 1 && y >= 0 && y <= 1) {
          out = {Truth(x != 0 || y != 0), kTypeInteger};
          break;
        }
      }
      out.value = RandomChoice(a, b);
      break;
    case kGreater:
      // Texts compare by their length in characters, not by alphabet.
      out = {Truth(text ? U32(a).size() > U32(b).size() : na() > nb()), kTypeInteger};
      break;
    case kLess: out = {Truth(na() < nb()), kTypeInteger}; break;
    case kEqual: out = {Truth(text ? a == b : na() == nb()), kTypeInteger}; break;
    // Loose equality: texts ignore letter case and outer blanks, numbers are rounded first, so
    // 2.4~2 is true.
    case kNearlyEqual:
      if (text) {
        out.value = Truth(UpperCp1251(TrimBlanks(U32(a))) == UpperCp1251(TrimBlanks(U32(b))));
      } else {
        out.value = Truth(RoundHalfEven(na()) == RoundHalfEven(nb()));
      }
      out.type = kTypeInteger;
      break;
    case kNotEqual: out = {Truth(a != b), kTypeInteger}; break;
    case kLike: out = {Truth(MatchesPattern(U32(a), U32(b))), kTypeInteger}; break;
    default: break;
  }
  CheckResultLength(out.value);
  return out;
}

// State machine for one expression. Its flags, slot number and walk state are set by construction
// and not by Run, so an instance serves for a single Run.
class Evaluator {
 public:
  Evaluator(CalcState& state, std::string_view expression) : s_(state) {
    const std::u32string e = U32(expression);
    // The added blank closes the last token: an operand is stored when the character after it
    // arrives. It also accounts for the + 1 in the length check.
    t_ = TrimBlanks(e) + U' ';
    if (t_.size() > static_cast<std::size_t>(kMaxTextLength) + 1) throw CalcFailure("text too long");
  }

  std::string Run() {
    // Fill and Flush go by which list positions are empty, so leftovers of an earlier evaluation
    // would be taken for names and values of this one.
    s_.names.fill({});
    s_.values.fill({});
    s_.listCount = 0;
    s_.result.clear();
    s_.target = 0;
    operands_.assign(1, Operand{});
    operators_.assign(1, Operator{});

    bool onlyFirst = false;
    // A second = is an error wherever it stands, as this search does not look at quotes: x=1=2
    // reports position 4. One character is still walked, and Error then keeps the position
    // recorded here.
    const std::size_t first = t_.find(U'=');
    if (first != std::u32string::npos) {
      const std::size_t second = t_.find(U'=', first + 1);
      if (second != std::u32string::npos) {
        error_ = true;
        errorPos_ = static_cast<int>(second + 1);
        onlyFirst = true;
      }
    }
    for (std::size_t i = 0; i < t_.size(); ++i) {
      Step(t_[i], static_cast<int>(i + 1));
      if (onlyFirst || error_ || ended_) break;
    }
    return Evaluate();
  }

 private:
  // What the walk has just met. Start and AfterOp wait for an operand; Integer, Real, Name and
  // Text are open tokens; TextEnd is past a closing quote; Step follows an operand with an
  // apostrophe, StepPrefix an apostrophe before an operand; ListItem follows ";" or "!".
  enum class State { Start, AfterOp, Integer, Real, Name, Text, TextEnd, Step, StepPrefix, ListItem };

  Operand& Current() { return operands_[static_cast<std::size_t>(slot_)]; }
  // tokStart_ counts from 1, as error positions do, hence the minus one.
  std::string Token() const {
    return U8(std::u32string_view(t_).substr(static_cast<std::size_t>(tokStart_ - 1),
                                             static_cast<std::size_t>(tokLen_)));
  }
  void Begin(State st, int pos) {
    tokStart_ = pos;
    tokLen_ = 1;
    state_ = st;
  }
  void Error(int pos) {
    if (!error_) errorPos_ = pos;
    error_ = true;
  }
  // A leading point shields a variable's value from stepping, list assignment, type marks and
  // plain "="; ":=" still writes it.
  static bool Protected(const std::string& name) { return name.starts_with('.'); }

  void LiteralOperand(bool withMark) {
    Operand o{Token(), state_ == State::Integer ? kTypeInteger
                       : state_ == State::Real  ? kTypeReal
                                                : kTypeText};
    // mark_ is not cleared after use, so one mark covers the operands that follow until another
    // replaces it: %7.9+2.6 is 7+2 and gives 9.
    if (withMark && !mark_.empty()) o = {FormatByType(o.value, mark_), mark_};
    Current() = std::move(o);
  }

  // VarIndex creates a missing variable and may rewrite lastName_ ("x[]" becomes "x[0]"), so a
  // later VariableStore writes to the very element that was read.
  void VariableOperand() {
    lastName_ = Token();
    const int row = VarIndex(s_, lastName_);
    const Variable& v = s_.variables.Row(row);
    Current() = {v.value, v.type};
  }

  // The variable of the last token, when it was a name that is not protected, gets a value.
  void VariableStore(const std::string& value) {
    // After a literal nameFlag_ is false while lastName_ may still hold an older name; without
    // this test, stepping a number would change that variable.
    if (!nameFlag_ || Protected(lastName_)) return;
    const int row = s_.variables.Lookup(lastName_);
    s_.variables.Set(row, value, s_.variables.Row(row).type);
  }

  // Opens an operand and its operator together, which keeps both vectors the same length. Growing
  // them invalidates references into the slots, so fetch Current() again afterwards.
  void AppendSlot() {
    if (slot_ >= kMaxSlot) throw CalcFailure("too many operators");
    ++slot_;
    operands_.emplace_back();
    operators_.emplace_back();
  }

  void CheckListPosition(int position) const {
    if (position < 0 || position >= kListPositions) throw CalcFailure("list too long");
  }

  // Gives the listed names the values at the same positions; a name without a value is emptied.
  // a;b=1;2 stores 1 in a here, while b is the target and gets 2 in Evaluate.
  void Flush() {
    // Copied because VarIndex writes the elements of a range into s_.names from position 0 while
    // this loop runs.
    const auto names = s_.names;
    for (int p = 0; p < kListPositions; ++p) {
      std::string name = names[static_cast<std::size_t>(p)];
      if (name.empty() || Protected(name)) continue;
      const int row = VarIndex(s_, name);
      const std::string& value = s_.values[static_cast<std::size_t>(p)];
      s_.variables.Set(row, value, TypeOfText(value));
    }
    s_.listCount = 0;
  }

  // Handles an expression that ends in an operator. On a number x+ adds 1, x- takes 1, x* doubles,
  // x/ gives 1 and x^ squares, and the variable keeps the outcome: with x = 5, x+ stores and
  // answers 6. On a text the same signs append a blank, cut the last character, put blanks around
  // it, cut the first character and double it.
  void StepOperation() {
    if (slot_ == 0) return;
    const int code = operators_[static_cast<std::size_t>(slot_)].code;
    Operand& left = operands_[static_cast<std::size_t>(slot_ - 1)];
    Operand& right = Current();
    if (left.type == kTypeText) {
      std::u32string v = U32(left.value);
      switch (code) {
        case kAdd: v += U' '; break;
        case kSubtract: if (!v.empty()) v.pop_back(); break;
        case kMultiply: v = U' ' + v + U' '; break;
        case kDivide: if (!v.empty()) v.erase(0, 1); break;
        case kPower: v += v; break;
        default: break;
      }
      left.value = U8(v);
      CheckResultLength(left.value);
      right = {"", ""};
    } else {
      const double n = ReadNumber(left.value);
      switch (code) {
        case kAdd: left.value = WriteNumber(n + 1); break;
        case kSubtract: left.value = WriteNumber(n - 1); break;
        case kMultiply: left.value = WriteNumber(n * 2); break;
        case kDivide: left.value = "1"; break;
        case kPower: left.value = WriteNumber(n * n); break;
        default: break;
      }
      // Evaluate still applies the operator to this slot, so a number gets a right side that
      // changes nothing: 1 for *, / and ^, and an empty one, read as 0, for + and -.
      const bool one = code == kMultiply || code == kDivide || code == kPower;
      right = one ? Operand{"1", kTypeInteger} : Operand{"", ""};
    }
    VariableStore(left.value);
  }

  void Step(char32_t c, int pos) {
    const Class cls = ClassOf(c);
    switch (cls) {
      case Class::Digit:
        switch (state_) {
          case State::Text: case State::Integer: case State::Real: case State::Name: ++tokLen_; break;
          case State::Start: case State::AfterOp: case State::StepPrefix: case State::ListItem:
            Begin(State::Integer, pos);
            nameFlag_ = false;
            break;
          // Digits, points and further quotes after a closing quote are skipped; a letter there is
          // an error.
          case State::TextEnd: break;
          default: Error(pos);
        }
        return;
      case Class::Point:
        switch (state_) {
          case State::Text: case State::Name: ++tokLen_; break;
          case State::Integer: ++tokLen_; state_ = State::Real; break;
          case State::Start: case State::AfterOp: case State::Step: case State::StepPrefix:
          case State::ListItem:
            Begin(State::Real, pos);
            nameFlag_ = false;
            break;
          case State::TextEnd: break;
          default: Error(pos);
        }
        return;
      case Class::Quote:
        switch (state_) {
          case State::Text: state_ = State::TextEnd; break;
          case State::Start: case State::AfterOp: case State::Step: case State::StepPrefix:
          case State::ListItem:
            state_ = State::Text;
            // The token begins after the quote with length 0, which keeps the quotes out of the
            // operand and makes "" an empty text.
            tokStart_ = pos + 1;
            tokLen_ = 0;
            nameFlag_ = false;
            break;
          case State::TextEnd: break;
          default: Error(pos);
        }
        return;
      case Class::Letter:
        switch (state_) {
          case State::Name: case State::Text: ++tokLen_; break;
          // A letter after digits turns the token into a name: 2x is a variable, and so is 1E5.
          // Names with a leading point arise here too, since the point first opens a Real.
          case State::Integer: case State::Real:
            ++tokLen_;
            state_ = State::Name;
            nameFlag_ = true;
            break;
          case State::Start: case State::AfterOp: case State::StepPrefix: case State::ListItem:
            Begin(State::Name, pos);
            nameFlag_ = true;
            break;
          default: Error(pos);
        }
        return;
      case Class::Punctuation:
        if (state_ == State::Text) {
          ++tokLen_;
        } else if (c == U':' && state_ == State::Name) {
          // The colon is not counted in the token, so .x:=5 still names the variable .x.
          colonFlag_ = true;
        } else {
          Error(pos);
        }
        return;
      case Class::Bracket:
        if (state_ == State::Text) {
          ++tokLen_;
        } else if (state_ == State::Name) {
          // bracketFlag_ is true between "[" and "]", so this refuses a nested "[" as well as a
          // "]" that closes nothing.
          if ((c == U'[') == bracketFlag_) {
            Error(pos);
            return;
          }
          bracketFlag_ = c == U'[';
          ++tokLen_;
        } else {
          Error(pos);
        }
        return;
      case Class::TypeMark:
        if (state_ == State::Start || state_ == State::AfterOp) {
          mark_ = c == U'%' ? kTypeInteger : c == U'@' ? kTypeReal : kTypeText;
        } else if (state_ == State::Text) {
          ++tokLen_;
        } else {
          Error(pos);
        }
        return;
      case Class::Exclamation: Fill(pos); return;
      case Class::Semicolon: ListItem(pos); return;
      case Class::Equals: Assign(pos); return;
      case Class::Apostrophe: Apostrophe(pos); return;
      case Class::Backslash: Backslash(pos); return;
      case Class::Operator: OperatorOrBlank(c, pos); return;
    }
  }

  // Puts a value into every list position that is still empty: a;b;c;=1;5! sets a to 1, b and c to
  // 5. After a name it lists the variables that begin with it, so x!=0! sets those to 0; more than
  // 101 of them throw.
  void Fill(int pos) {
    switch (state_) {
      case State::Text: ++tokLen_; return;
      case State::Integer: case State::Real: case State::TextEnd:
        LiteralOperand(false);
        for (std::string& v : s_.values) {
          if (v.empty()) v = Current().value;
        }
        break;
      case State::Name: {
        const std::string prefix = Token();
        for (int row = 1; row <= s_.variables.Count(); ++row) {
          const std::string& name = s_.variables.Row(row).name;
          if (!name.starts_with(prefix)) continue;
          CheckListPosition(s_.listCount);
          s_.names[static_cast<std::size_t>(s_.listCount++)] = name;
        }
        for (std::string& v : s_.values) {
          if (v.empty()) v = Current().value;
        }
        break;
      }
      default: Error(pos); return;
    }
    state_ = State::ListItem;
    ++s_.listCount;
  }

  // A literal before ";" joins the values list and a name joins the names list. Both count with
  // listCount, which Assign puts back to 0 so that the first value lines up with the first name.
  void ListItem(int pos) {
    switch (state_) {
      case State::Text: ++tokLen_; return;
      case State::Integer: case State::Real: case State::TextEnd:
        LiteralOperand(false);
        CheckListPosition(s_.listCount);
        s_.values[static_cast<std::size_t>(s_.listCount++)] = Current().value;
        state_ = State::ListItem;
        return;
      case State::Name:
        CheckListPosition(s_.listCount);
        // Stored before VariableOperand on purpose: for a range, VarIndex then writes the elements
        // over the list from position 0, and the reverse order would overwrite one of them.
        s_.names[static_cast<std::size_t>(s_.listCount)] = Token();
        VariableOperand();
        ++s_.listCount;
        state_ = State::ListItem;
        listNameFlag_ = true;
        return;
      case State::ListItem: return;
      default: Error(pos);
    }
  }

  void Assign(int pos) {
    switch (state_) {
      case State::Text: ++tokLen_; return;
      case State::Name: {
        std::string name = Token();
        // Only the row is remembered; the write waits for Evaluate, so x=x+1 reads the old x. Code
        // that removes rows in between must adjust this number, as Backslash does.
        s_.target = VarIndex(s_, name);
        state_ = State::Start;
        if (slot_ != 0) Error(pos);
        if (listNameFlag_) s_.listCount = 0;
        return;
      }
      case State::ListItem:
        state_ = State::Start;
        s_.listCount = 0;
        return;
      case State::Start: return;
      default: Error(pos);
    }
  }

  // After an operand the apostrophe steps up, before one it steps down. With x = 5, x' answers 6
  // and leaves x alone, a second apostrophe (x'') also stores 6 in x, and 'x answers 4. For a text
  // the step is a blank, added behind it or, before a quoted one, in front.
  void Apostrophe(int pos) {
    switch (state_) {
      case State::Text: ++tokLen_; return;
      case State::Integer: case State::Real: case State::TextEnd:
        LiteralOperand(false);
        state_ = State::Step;
        return;
      case State::Name:
        VariableOperand();
        state_ = State::Step;
        return;
      case State::Step: {
        const Operand& o = Current();
        VariableStore(o.type == kTypeText ? o.value + " " : WriteNumber(ReadNumber(o.value) + 1));
        return;
      }
      case State::Start: case State::AfterOp: {
        // pos counts from 1, so t_[pos] is the character after this one. The operand is not read
        // yet, so the quote alone selects the text form.
        const bool quote = static_cast<std::size_t>(pos) < t_.size() && t_[static_cast<std::size_t>(pos)] == U'"';
        Current() = quote ? Operand{" ", kTypeText} : Operand{"-1", kTypeInteger};
        AppendSlot();
        operators_[static_cast<std::size_t>(slot_)] = {kAdd, kStepPriority};
        state_ = State::StepPrefix;
        return;
      }
      case State::ListItem: return;
      default: Error(pos);
    }
  }

  void Backslash(int pos) {
    if (state_ == State::Text) {
      ++tokLen_;
      return;
    }
    if (state_ != State::Name) {
      Error(pos);
      return;
    }
    VariableOperand();
    if (!mark_.empty()) {
      Current() = {FormatByType(Current().value, mark_), mark_};
      if (bracketFlag_) {
        Error(pos);
        return;
      }
    }
    const int row = s_.variables.Find(lastName_);
    if (row != 0) {
      s_.variables.Remove(row);
      // The target row moves with the rows below the removed one.
      if (s_.target == row) {
        s_.target = 0;
      } else if (s_.target > row) {
        --s_.target;
      }
    }
    state_ = State::AfterOp;
  }

  // Closes the token before c, then ends the walk (blank) or opens the next slot. A blank outside
  // quotes stops the expression wherever it stands: 2 +3 answers 2.
  void OperatorOrBlank(char32_t c, int pos) {
    const bool blank = c == U' ';
    if (state_ == State::Text) {
      ++tokLen_;
      return;
    }
    if (state_ == State::Integer || state_ == State::Real || state_ == State::TextEnd) {
      LiteralOperand(true);
    } else if (state_ == State::Name) {
      VariableOperand();
      if (!mark_.empty()) {
        Current() = {FormatByType(Current().value, mark_), mark_};
        if (!Protected(lastName_)) {
          s_.variables.Set(s_.variables.Lookup(lastName_), Current().value, mark_);
        }
        if (bracketFlag_) {
          Error(pos);
          return;
        }
      }
    } else if (state_ == State::Step) {
      const bool text = Current().type == kTypeText;
      // The step becomes an operand of its own, bound before the operators of the table: with x =
      // 5, x'*2 is (5+1)*2 and gives 12.
      AppendSlot();
      operators_[static_cast<std::size_t>(slot_)] = {kAdd, kStepPriority};
      Current() = text ? Operand{" ", kTypeText} : Operand{"1", kTypeInteger};
    } else if (state_ == State::StepPrefix) {
      Error(pos);
      return;
    }
    // Runs before the walk can end, because Evaluate writes the target but not the lists.
    if ((blank && listNameFlag_) || state_ == State::ListItem) Flush();
    if (state_ == State::ListItem && !blank) {
      Error(pos);
      return;
    }
    bool asStart = state_ == State::Start;
    if (state_ == State::AfterOp) {
      Operator& last = operators_[static_cast<std::size_t>(slot_)];
      const OperatorInfo* info = OperatorOf(c);
      if (blank) {
        StepOperation();
        ended_ = true;
        return;
      }
      // The same character again strengthens the operator already in the slot, so 5--2 is one
      // subtraction and gives 3. A minus after a different operator is taken as a sign below, as
      // in 5*-2.
      if (last.code != kNone && info && info->code == last.code) {
        last.priority += kRepeatRaise;
        return;
      }
      if (c == U'-' && last.code != kSubtract) {
        asStart = true;
      } else {
        Error(pos);
        return;
      }
    }
    // A sign becomes a factor of -1 bound at the step priority, so -2^2 is (-1*2)^2 and gives 4.
    // Another operator at the start takes the target's present value as its left side: with x = 3,
    // x=*2 stores 6. x= with nothing after it answers x.
    if (asStart) {
      if (c == U'-') {
        Current() = {"-1", kTypeInteger};
        unaryMinus_ = true;
      } else {
        state_ = State::AfterOp;
        const Variable& t = s_.variables.Row(s_.target);
        Current() = s_.target ? Operand{t.value, t.type} : Operand{};
        if (blank) {
          ended_ = true;
          return;
        }
      }
    }
    state_ = State::AfterOp;
    if (blank) {
      // The slot after the last operand stays without an operator: nothing to hold.
      ended_ = true;
      return;
    }
    AppendSlot();
    const OperatorInfo* info = OperatorOf(c);
    // info is not null here: c is no blank, and the other characters of this class come from
    // kOperators.
    operators_[static_cast<std::size_t>(slot_)] =
        unaryMinus_ ? Operator{kMultiply, kStepPriority} : Operator{info->code, info->priority};
    unaryMinus_ = false;
  }

  std::string Evaluate() {
    if (error_) {
      s_.result = std::string(kSyntaxError) + " " + std::to_string(errorPos_);
      return s_.result;
    }
    std::vector<Operand> values(operands_.begin(), operands_.begin() + slot_ + 1);
    std::vector<Operator> ops(operators_.begin(), operators_.begin() + slot_ + 1);
    while (ops.size() > 1 && ops.back().code == kNone) {
      ops.pop_back();
      values.pop_back();
    }
    // Distinct priorities, highest first. Repeated operators can produce values that are not in
    // the table, so they are gathered from the slots.
    std::set<int, std::greater<>> priorities;
    for (std::size_t i = 1; i < ops.size(); ++i) priorities.insert(ops[i].priority);
    try {
      for (int p : priorities) {
        // i stays put after a reduction, so the merged value meets the next operator and equal
        // priorities go left to right: 2^3^2 is 8^2 and gives 64.
        for (std::size_t i = 1; i < ops.size();) {
          if (ops[i].priority != p || ops[i].code == kNone) {
            ++i;
            continue;
          }
          values[i - 1] = Combine(values[i - 1], values[i], ops[i].code);
          values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
          ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(i));
        }
      }
    } catch (const DivisionByZero&) {
      s_.result = kDivisionByZero;
      return s_.result;
    }
    Operand r = values[0];
    // An empty result, from an empty expression or from "", becomes the integer 0, for the target
    // as well.
    if (r.value.empty()) r = {"0", kTypeInteger};
    r.value = FormatByType(r.value, r.type);
    s_.result = r.value;
    // .x=5 answers 5 and leaves .x as it was, while .x:=5 stores it. Both error returns above come
    // before this write.
    if (s_.target != 0 && (colonFlag_ || !Protected(s_.variables.Row(s_.target).name))) {
      s_.variables.Set(s_.target, r.value, r.type);
    }
    return s_.result;
  }

  CalcState& s_;
  std::u32string t_;
  std::vector<Operand> operands_;
  std::vector<Operator> operators_;
  // Index of the operand being filled, one less than the size of both vectors.
  int slot_ = 0;
  State state_ = State::Start;
  int tokStart_ = 0;
  int tokLen_ = 0;
  bool nameFlag_ = false;
  bool colonFlag_ = false;
  bool bracketFlag_ = false;
  bool unaryMinus_ = false;
  // A name was followed by ";", so the closing blank has to flush the lists even when the last
  // value has no ";" after it.
  bool listNameFlag_ = false;
  bool error_ = false;
  bool ended_ = false;
  int errorPos_ = 0;
  std::string mark_;
  std::string lastName_;
};

}  // namespace

int VarIndex(CalcState& state, std::string& name) {
  if (name.find('[') == std::string::npos) return state.variables.Lookup(name);
  name = qvb::Replace(name, "[]", "[0]");
  std::size_t open = name.find('[');
  while (open != std::string::npos) {
    const std::size_t close = name.find(']', open + 1);
    // Without a closing bracket the rest of the name is taken as the index.
    const std::string index =
        name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    const std::size_t dots = index.find("..");
    if (dots == std::string::npos) {
      open = name.find('[', open + 1);
      continue;
    }
    // 16-bit bounds keep b - a inside an int. The length limit below matches the names list, which
    // receives one element per position.
    const int a = RoundToWidth(ReadNumber(index.substr(0, dots)), 16);
    const int b = RoundToWidth(ReadNumber(index.substr(dots + 2)), 16);
    if (std::abs(b - a) + 1 > kListPositions) throw CalcFailure("range too long");
    const int step = b >= a ? 1 : -1;
    const std::string pattern = name;
    int row = 0;
    // Stops on equality, so 3..1 counts down as well. m[1..3] creates m[1], m[2] and m[3], puts
    // them at positions 0 to 2 and leaves name as m[3].
    for (int k = a, position = 0;; k += step, ++position) {
      std::string element = qvb::Replace(pattern, index, std::to_string(k));
      row = state.variables.Lookup(element);
      state.names[static_cast<std::size_t>(position)] = element;
      name = std::move(element);
      if (k == b) break;
    }
    return row;
  }
  return state.variables.Lookup(name);
}

std::string Arithmetic(CalcState& state, std::string_view expression) {
  return Evaluator(state, expression).Run();
}

}  // namespace qvbcalc

#include "qvbcalc/pattern.h"

#include <vector>

namespace qvbcalc {
namespace {

struct Token {
  enum Kind { Star, Any, Digit, Set, Literal } kind = Literal;
  char32_t c = 0;
  bool negate = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;

  bool Matches(char32_t x) const {
    switch (kind) {
      case Any: return true;
      case Digit: return x >= U'0' && x <= U'9';
      case Literal: return x == c;
      case Set: {
        bool in = false;
        for (const auto& [lo, hi] : ranges) in = in || (x >= lo && x <= hi);
        return in != negate;
      }
      case Star: break;
    }
    return false;
  }
};

std::vector<Token> Parse(std::u32string_view p) {
  std::vector<Token> out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    Token t;
    const char32_t c = p[i];
    if (c == U'*') {
      t.kind = Token::Star;
    } else if (c == U'?') {
      t.kind = Token::Any;
    } else if (c == U'#') {
      t.kind = Token::Digit;
    } else if (c == U'[' && p.find(U']', i + 1) != std::u32string_view::npos) {
      const std::size_t end = p.find(U']', i + 1);
      std::u32string_view list = p.substr(i + 1, end - i - 1);
      i = end;
      if (list.empty()) continue;  // "[]" matches the empty text
      t.kind = Token::Set;
      if (list[0] == U'!') {
        t.negate = true;
        list.remove_prefix(1);
      }
      for (std::size_t k = 0; k < list.size(); ++k) {
        if (k + 2 < list.size() && list[k + 1] == U'-') {
          t.ranges.emplace_back(list[k], list[k + 2]);
          k += 2;
        } else {
          t.ranges.emplace_back(list[k], list[k]);
        }
      }
    } else {
      t.c = c;
    }
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace

bool MatchesPattern(std::u32string_view text, std::u32string_view pattern) {
  const std::vector<Token> tokens = Parse(pattern);
  // Every token but "*" takes one character, so one backtrack point per "*" suffices.
  std::size_t n = 0;
  std::size_t m = 0;
  std::size_t starToken = std::u32string_view::npos;
  std::size_t starText = 0;
  while (n < text.size()) {
    if (m < tokens.size() && tokens[m].kind != Token::Star && tokens[m].Matches(text[n])) {
      ++n;
      ++m;
    } else if (m < tokens.size() && tokens[m].kind == Token::Star) {
      starToken = m++;
      starText = n;
    } else if (starToken != std::u32string_view::npos) {
      m = starToken + 1;
      n = ++starText;
    } else {
      return false;
    }
  }
  while (m < tokens.size() && tokens[m].kind == Token::Star) ++m;
  return m == tokens.size();
}

}  // namespace qvbcalc

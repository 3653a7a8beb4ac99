#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/persist/json_text.h"

// The one reader of JSON text, for every model a text is read into: one pass, nesting bounded as it
// goes, and every refusal said in our words with the line and column where it is. It hands what it
// reads to a builder:
//   std::string& Texts();                 where the next text is appended (unescaped)
//   void Text(std::size_t from, bool key); the text appended from `from` on is a value or a member name
//   void Null(); void Bool(bool); void Int(std::int64_t); void Unsigned(std::uint64_t); void Double(double);
//   void BeginObject(); void EndObject(); void BeginArray(); void EndArray();

namespace host::persist {

template <typename Builder>
class JsonParser {
 public:
  JsonParser(std::string_view text, int maxDepth, Builder& builder)
      : text_(text), maxDepth_(maxDepth), builder_(builder) {}

  void Parse() {
    // A byte order mark some editors put first is not part of the JSON.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    SkipBlanks();
    if (pos_ == text_.size()) Fail(pos_, "the text is empty");
    Value(0);
    SkipBlanks();
    if (pos_ != text_.size()) Fail(pos_, "more follows the value: " + Shown(pos_));
  }

 private:
  // "<headline> at line L, column C[: detail]"; columns count characters, not bytes.
  [[noreturn]] void Fail(std::size_t at, const std::string& detail, const char* headline = "not valid JSON") const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
      const auto c = static_cast<unsigned char>(text_[i]);
      if (c == '\n') {
        ++line;
        column = 1;
      } else if ((c & 0xC0) != 0x80) {
        ++column;
      }
    }
    throw JsonTextError(std::string(headline) + " at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + (detail.empty() ? "" : ": " + detail));
  }

  // What stands at `at`, for a message.
  std::string Shown(std::size_t at) const {
    if (at >= text_.size()) return "the end of the text";
    const auto c = static_cast<unsigned char>(text_[at]);
    if (c < 0x20 || c == 0x7F) return "character " + std::to_string(c);
    if (c >= 0x80) return "a byte " + std::to_string(c);
    return std::string("'") + static_cast<char>(c) + "'";
  }

  [[noreturn]] void Expected(const char* what) const { Fail(pos_, std::string(what) + " expected, found " + Shown(pos_)); }

  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++pos_;
    }
  }

  bool Next(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void Value(int depth) {
    if (pos_ >= text_.size()) Expected("a value");
    switch (text_[pos_]) {
      case '{':
        return Object(depth);
      case '[':
        return Array(depth);
      case '"':
        return String(false);
      case 't':
        Word("true");
        return builder_.Bool(true);
      case 'f':
        Word("false");
        return builder_.Bool(false);
      case 'n':
        Word("null");
        return builder_.Null();
      default:
        if (text_[pos_] == '-' || (text_[pos_] >= '0' && text_[pos_] <= '9')) return Number();
        Expected("a value");
    }
  }

  void Open(int depth) {
    if (depth >= maxDepth_) {
      const std::string headline = "nested deeper than " + std::to_string(maxDepth_) + " levels";
      Fail(pos_, "", headline.c_str());
    }
    ++pos_;
    SkipBlanks();
  }

  void Object(int depth) {
    Open(depth);
    builder_.BeginObject();
    if (Next('}')) return builder_.EndObject();
    for (;;) {
      if (pos_ >= text_.size() || text_[pos_] != '"') Expected("a member name in double quotes");
      String(true);
      SkipBlanks();
      if (!Next(':')) Expected("':'");
      SkipBlanks();
      Value(depth + 1);
      SkipBlanks();
      if (Next('}')) return builder_.EndObject();
      if (!Next(',')) Expected("',' or '}'");
      SkipBlanks();
    }
  }

  void Array(int depth) {
    Open(depth);
    builder_.BeginArray();
    if (Next(']')) return builder_.EndArray();
    for (;;) {
      Value(depth + 1);
      SkipBlanks();
      if (Next(']')) return builder_.EndArray();
      if (!Next(',')) Expected("',' or ']'");
      SkipBlanks();
    }
  }

  void Word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) {
      std::size_t end = pos_;
      while (end < text_.size() && end - pos_ < 16 && text_[end] >= 'a' && text_[end] <= 'z') ++end;
      Fail(pos_, "unknown word \"" + std::string(text_.substr(pos_, end - pos_)) + "\"");
    }
    pos_ += word.size();
  }

  std::size_t Digits() {
    const std::size_t from = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    return pos_ - from;
  }

  void Number() {
    const std::size_t start = pos_;
    Next('-');
    const std::size_t intStart = pos_;
    if (Digits() == 0) Fail(pos_, "a digit expected in a number, found " + Shown(pos_));
    if (text_[intStart] == '0' && pos_ - intStart > 1) Fail(intStart, "a number with a leading zero");
    bool whole = true;
    if (Next('.')) {
      whole = false;
      if (Digits() == 0) Fail(pos_, "a digit expected after the decimal point, found " + Shown(pos_));
    }
    if (Next('e') || Next('E')) {
      whole = false;
      if (!Next('+')) Next('-');
      if (Digits() == 0) Fail(pos_, "a digit expected in the exponent, found " + Shown(pos_));
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (whole) {
      // Whole numbers keep their exact value while 64 bits hold it, and become a double past that.
      if (*first == '-') {
        std::int64_t n = 0;
        if (std::from_chars(first, last, n).ec == std::errc()) return builder_.Int(n);
      } else {
        std::uint64_t n = 0;
        if (std::from_chars(first, last, n).ec == std::errc()) return builder_.Unsigned(n);
      }
    }
    double d = 0;
    const auto [end, ec] = std::from_chars(first, last, d);
    if (ec == std::errc::result_out_of_range) {
      // Too small for a double reads as zero; too large cannot be held.
      if (!Underflows(start)) Fail(start, std::string(first, last), "a number out of range");
      d = *first == '-' ? -0.0 : 0.0;
    } else if (ec != std::errc() || end != last) {
      Fail(start, "a malformed number");
    }
    builder_.Double(d);
  }

  // Whether the number at `start` (well formed, out of a double's range) is a tiny one: the decimal
  // exponent of its first significant digit is below zero.
  bool Underflows(std::size_t start) const {
    std::size_t i = start + (text_[start] == '-' ? 1 : 0);
    long long exponent = -1;  // of the first significant digit, counted as the digits go by
    bool significant = false;
    bool fraction = false;
    for (; i < pos_ && text_[i] != 'e' && text_[i] != 'E'; ++i) {
      if (text_[i] == '.') {
        fraction = true;
      } else if (!significant && text_[i] == '0') {
        if (fraction) --exponent;
      } else {
        significant = true;
        if (!fraction) ++exponent;
      }
    }
    if (!significant) return true;
    if (i < pos_) {
      ++i;
      const bool minus = text_[i] == '-';
      if (text_[i] == '-' || text_[i] == '+') ++i;
      long long written = 0;
      for (; i < pos_ && written < 1'000'000'000; ++i) written = written * 10 + (text_[i] - '0');
      exponent += minus ? -written : written;
    }
    return exponent < 0;
  }

  unsigned Hex4() {
    if (text_.size() - pos_ < 4) Fail(pos_, "\\u must be followed by four hexadecimal digits");
    unsigned v = 0;
    for (int k = 0; k < 4; ++k, ++pos_) {
      const char c = text_[pos_];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
      else Fail(pos_, "\\u must be followed by four hexadecimal digits");
    }
    return v;
  }

  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  void Escape(std::string& out) {
    const std::size_t at = pos_;
    ++pos_;  // the backslash
    if (pos_ >= text_.size()) Fail(at, "a text is not closed");
    const char c = text_[pos_++];
    switch (c) {
      case '"': out += '"'; return;
      case '\\': out += '\\'; return;
      case '/': out += '/'; return;
      case 'b': out += '\b'; return;
      case 'f': out += '\f'; return;
      case 'n': out += '\n'; return;
      case 'r': out += '\r'; return;
      case 't': out += '\t'; return;
      case 'u': break;
      default: Fail(at, "an unknown escape in a text: \\" + std::string(1, c));
    }
    unsigned cp = Hex4();
    if (cp >= 0xDC00 && cp <= 0xDFFF) Fail(at, "a second half of a surrogate pair without its first");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (text_.substr(pos_, 2) != "\\u") Fail(at, "the first half of a surrogate pair without its second");
      pos_ += 2;
      const unsigned low = Hex4();
      if (low < 0xDC00 || low > 0xDFFF) Fail(at, "the first half of a surrogate pair without its second");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, cp);
  }

  // The length of the well-formed UTF-8 character at pos_ (a lead byte from 0x80 up), or 0.
  std::size_t Utf8Length() const {
    const auto byte = [&](std::size_t k) {
      return pos_ + k < text_.size() ? static_cast<unsigned char>(text_[pos_ + k]) : 0u;
    };
    const auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    const unsigned b0 = byte(0), b1 = byte(1);
    if (in(b0, 0xC2, 0xDF)) return in(b1, 0x80, 0xBF) ? 1 + 1 : 0;
    if (in(b0, 0xE0, 0xEF)) {
      const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
      return in(b1, lo, hi) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(b0, 0xF0, 0xF4)) {
      const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
      return in(b1, lo, hi) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
  }

  void String(bool name) {
    const std::size_t open = pos_++;
    std::string& out = builder_.Texts();
    const std::size_t start = out.size();
    for (;;) {
      // The plain run up to the next quote, escape, control character or non-ASCII byte goes in whole.
      const std::size_t from = pos_;
      while (pos_ < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++pos_;
      }
      out.append(text_.data() + from, pos_ - from);
      if (pos_ >= text_.size()) Fail(open, "a text is not closed");
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return builder_.Text(start, name);
      }
      if (c == '\\') {
        Escape(out);
      } else if (c < 0x20) {
        Fail(pos_, "a control character (" + std::to_string(c) + ") in a text, where it must be an escape");
      } else {
        const std::size_t n = Utf8Length();
        if (n == 0) Fail(pos_, "a text that is not UTF-8");
        out.append(text_.data() + pos_, n);
        pos_ += n;
      }
    }
  }

  std::string_view text_;
  int maxDepth_;
  Builder& builder_;
  std::size_t pos_ = 0;
};


}  // namespace host::persist

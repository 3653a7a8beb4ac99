/*
 * Appends JSON text to the caller's string as the calls come, with commas, line breaks and tabs
 * worked out from a stack of open containers. A value passes through BeforeValue, which either
 * completes a key or starts a new array item; Key does the separating for object members. Quoted
 * escapes keys and texts alike and refuses bytes that are not UTF-8. Calls must nest properly,
 * with a key before each member's value, which is checked by assertions alone.
 */
#include "host/persist/json_writer.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace host::persist {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

// The length of the well-formed UTF-8 sequence at text[i], 0 when there is none (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  // Reads past the end give 0, which is no continuation byte, so a sequence cut off by the end of
  // the text fails without a separate length check.
  const auto at = [&](std::size_t k) { return i + k < text.size() ? static_cast<std::uint8_t>(text[i + k]) : 0; };
  const auto tail = [&](std::size_t k) { return (at(k) & 0xC0) == 0x80; };
  const std::uint8_t b = at(0);
  if (b >= 0xC2 && b <= 0xDF) return tail(1) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    // The second byte's range narrows at the edges: after E0 it starts at A0, as less would be
    // overlong, and after ED it stops at 9F, as more would be a surrogate.
    const std::uint8_t lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
    return at(1) >= lo && at(1) <= hi && tail(2) ? 3 : 0;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    const std::uint8_t lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
    return at(1) >= lo && at(1) <= hi && tail(2) && tail(3) ? 4 : 0;
  }
  return 0;
}

// The escape of an ASCII character, nullptr when it stands as it is.
const char* EscapeOf(char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      return nullptr;
  }
}

}  // namespace

void JsonWriter::NewLine(std::size_t depth) {
  out_ += '\n';
  out_.append(depth, '\t');
}

void JsonWriter::BeforeValue() {
  // The value completes a member whose comma and line break Key has already written.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  assert(level.array && "an object's member needs its key first");
  if (!level.empty) out_ += ',';
  level.empty = false;
  NewLine(levels_.size());
}

void JsonWriter::Open(char bracket, bool array) {
  // Runs before the new level is pushed, so the bracket is indented and counted as an item of the
  // enclosing container.
  BeforeValue();
  out_ += bracket;
  Level level;
  level.array = array;
  levels_.push_back(std::move(level));
}

void JsonWriter::Close(char bracket) {
  assert(!levels_.empty() && !afterKey_);
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  // An empty container closes on the same line, as [] or {}; otherwise the bracket goes on its own
  // line at the parent's depth.
  if (!empty) NewLine(levels_.size());
  out_ += bracket;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  assert(!levels_.empty() && !levels_.back().array && !afterKey_);
  Level& level = levels_.back();
#ifndef NDEBUG
  // The comparison is strict, so a repeated name trips it too.
  assert((level.empty || level.lastKey < key) && "members in the order of their names");
  level.lastKey = key;
#endif
  if (!level.empty) out_ += ',';
  level.empty = false;
  NewLine(levels_.size());
  Quoted(key);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  Quoted(text);
}

// Characters that need no escape are copied in runs: `run` marks the first one not yet in out_,
// and an escape flushes up to itself. When a byte is refused, what was written before it stays in
// out_.
void JsonWriter::Quoted(std::string_view text) {
  out_ += '"';
  std::size_t run = 0;  // start of the characters not yet copied
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (b >= 0x80) {
      const std::size_t n = Utf8Length(text, i);
      if (n == 0) {
        throw JsonWriteError("a text is not UTF-8 (byte " + std::to_string(i) + ": 0x" + kDigits[b >> 4] +
                             kDigits[b & 15] + ")");
      }
      i += n;
      continue;
    }
    const char* escape = EscapeOf(static_cast<char>(b));
    if (!escape && b >= 0x20) {
      ++i;
      continue;
    }
    out_.append(text, run, i - run);
    if (escape) {
      out_ += escape;
    } else {
      out_ += "\\u00";
      out_ += kDigits[b >> 4];
      out_ += kDigits[b & 15];
    }
    run = ++i;
  }
  out_.append(text, run);
  out_ += '"';
}

void JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  std::array<char, 24> buffer;
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  out_.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Number(double value) {
  if (std::isnan(value)) return String(kNaNText);
  if (std::isinf(value)) return String(value > 0 ? kInfinityText : kMinusInfinityText);
  Double(value);
}

void JsonWriter::Double(double value) {
  // Null does its own BeforeValue, so it is called before this one; running both would add a
  // second separator in an array.
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  std::array<char, 64> buffer;
  const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out_.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void JsonWriter::Point(double x, double y) {
  BeginArray();
  Number(x);
  Number(y);
  EndArray();
}

void JsonWriter::Hex(const std::uint8_t* bytes, std::size_t size) {
  BeforeValue();
  out_ += '"';
  // In pieces through a buffer of our own: growing the text first would clear what is then overwritten.
  std::array<char, 512> piece;
  // A byte gives two digits and the buffer's size is even, so a pair is never split. 600 bytes go
  // out as pieces of 512, 512 and 176 characters.
  for (std::size_t i = 0; i < size;) {
    std::size_t n = 0;
    for (; n < piece.size() && i < size; ++i) {
      piece[n++] = kDigits[bytes[i] >> 4];
      piece[n++] = kDigits[bytes[i] & 15];
    }
    out_.append(piece.data(), n);
  }
  out_ += '"';
}

}  // namespace host::persist

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/export.h"

// Writes JSON text straight into a string, laid out exactly as the JSON model dumps it with one tab
// of indent (members in key order, numbers in their shortest exact form), without building the model
// first: saving a large document is then one pass over it.

namespace host::persist {

// Numbers JSON cannot hold are kept in documents as these texts.
inline constexpr const char* kNaNText = "NaN";
inline constexpr const char* kInfinityText = "Infinity";
inline constexpr const char* kMinusInfinityText = "-Infinity";

// A text to be written is not UTF-8.
struct DT_API JsonWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DT_API JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject() { Open('{', false); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('[', true); }
  void EndArray() { Close(']'); }
  // A member's name. An object's members come in the order of their names (byte order), as the
  // JSON model keeps them.
  JsonWriter& Key(std::string_view key);

  void String(std::string_view text);  // throws JsonWriteError when it is not UTF-8
  void Int(std::int64_t value);
  void Bool(bool value);
  void Null();
  // A number as documents keep one: NaN and the infinities as the texts "NaN", "Infinity", "-Infinity".
  void Number(double value);
  // A number as the JSON model writes a bare double: NaN and the infinities as null.
  void Double(double value);
  void Point(double x, double y);  // [x, y], each a Number
  // An array of the items, each written by write(writer, item).
  template <typename Items, typename Write>
  void List(const Items& items, Write write) {
    BeginArray();
    for (const auto& item : items) write(*this, item);
    EndArray();
  }
  void Hex(const std::uint8_t* bytes, std::size_t size);  // lowercase hex text

 private:
  struct Level {
    bool array = false;
    bool empty = true;
#ifndef NDEBUG
    std::string lastKey;
#endif
  };
  void Open(char bracket, bool array);
  void Close(char bracket);
  void BeforeValue();
  void Quoted(std::string_view text);
  void NewLine(std::size_t depth);

  std::string& out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

}  // namespace host::persist

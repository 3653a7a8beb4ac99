#pragma once

#include <cstdint>
#include <string>

namespace tables {

// Kinds of declared fields. A record holds them packed in declaration order, little-endian.
enum class FieldType : std::uint8_t {
  Real32,  // f32, 4 bytes
  Real64,  // f64, 8 bytes
  Int16,   // i16, 2 bytes
  Int32,   // i32, 4 bytes
  Text,    // Windows-1251, `size` bytes, zero-terminated: size - 1 characters at most
};

struct Field {
  std::string name;  // UTF-8; empty for fields read by position only
  FieldType type = FieldType::Real64;
  std::uint32_t size = 8;    // bytes in the record
  std::uint32_t offset = 0;  // from the start of the record
};

constexpr bool IsNumeric(FieldType type) { return type != FieldType::Text; }

}  // namespace tables

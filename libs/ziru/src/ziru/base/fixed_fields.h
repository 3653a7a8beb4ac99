#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace ziru {

// Fixed text fields of the packed records hold Windows-1251 bytes, zero-terminated within their size;
// in memory a text is UTF-8. Every char field of a record is read and written through these two.

// The field's text, read within its size.
inline std::string FieldText(const char* field, std::size_t size) { return platform::GetFixedCp1251(field, size); }

// The text written in the record's code page, cut by characters to size - 1 and zero-filled.
inline void SetField(char* field, std::size_t size, std::string_view text) {
  platform::PutFixedCp1251(field, size, text);
}

}  // namespace ziru

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace ziru {

// A fixed text field of a packed record, read within its size.
inline std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// A fixed text field written cut to its size and terminated (the text in Windows-1251).
inline void SetField(char* field, std::size_t size, const std::string& cp1251) {
  std::memset(field, 0, size);
  std::memcpy(field, cp1251.data(), std::min(cp1251.size(), size - 1));
}

}  // namespace ziru

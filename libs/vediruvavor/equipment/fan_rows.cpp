#include "fan_rows.h"

#include <algorithm>
#include <cstring>

namespace vent::equip {

// Stops at the first zero or at the field's width, so a completely filled field needs no
// terminator.
std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

void SetFieldText(char* field, std::size_t size, const std::string& text) {
  if (size == 0) return;
  std::memset(field, 0, size);
  // Leaves the last byte zero.
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace vent::equip

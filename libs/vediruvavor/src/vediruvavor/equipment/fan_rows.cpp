/*
 * Reads and fills the fixed-size text fields of packed catalogue rows, and swaps two roof columns.
 */
#include "vediruvavor/equipment/fan_rows.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/codepage.h"

namespace vent::equip {

std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

std::string ShownField(const char* field, std::size_t size) { return platform::FromCp1251(FieldText(field, size)); }

void SetFieldText(char* field, std::size_t size, const std::string& text) {
  if (size == 0) return;
  std::memset(field, 0, size);
  // At most size - 1 bytes are copied, so a 40-byte field takes 39 and keeps its closing zero.
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

void SwapRoofCodes(CRecordVentRoof& row) {
  const float discharge = row.kNazn;
  row.kNazn = row.Vbros;
  row.Vbros = discharge;
}

}  // namespace vent::equip

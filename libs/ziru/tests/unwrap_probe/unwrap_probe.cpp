// A stand-in for the development library in tests: its entries keep the record and the first
// material they were handed, and PROBELAST gives them back.

#include <cstdint>
#include <cstring>

#include "hostapi/arrays.h"
#include "hostapi/export.h"
#include "rizizi/external_records.h"

namespace {

std::uint8_t g_record[64];
int g_size = 0;
int g_materials = 0;
rizizi::MatParam g_material{};

void Keep(const void* record, int size, int arrayOffset) {
  std::memcpy(g_record, record, static_cast<std::size_t>(size));
  g_size = size;
  std::int32_t array = 0;
  std::memcpy(&array, static_cast<const std::uint8_t*>(record) + arrayOffset, sizeof array);
  g_materials = dt::ArrayCount(array);
  dt::GetArrayItem(array, 0, &g_material, sizeof g_material);
}

}  // namespace

DT_LIBRARY_EXPORT void NEWCUTCYLINDEREX(const void* record) { Keep(record, 28, 24); }
DT_LIBRARY_EXPORT void NEWCUTCONICSKEWAXISEX(const void* record) { Keep(record, 32, 28); }

DT_LIBRARY_EXPORT const void* PROBELAST(int* size, int* materials, const void** material) {
  *size = g_size;
  *materials = g_materials;
  *material = &g_material;
  return g_record;
}

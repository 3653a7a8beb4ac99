/*
 * Collects chamber designations from the catalogue into a set, so duplicates merge and a list
 * without usable rows still counts as listed.
 */
#include "chamber_table.h"

#include <cstdint>
#include <vector>

#include "catalog_table.h"
#include "fan_rows.h"
#include "grille_rows.h"

namespace vent::equip {
namespace {

constexpr std::size_t kCtDesignationWidth = 30;  // "Marka", the first column

}  // namespace

ChamberTable::ChamberTable() {
  std::vector<std::vector<std::uint8_t>> records;
  listed_ = fit::ReadCatalogRecords(kChamberType, records);
  for (const auto& r : records) {
    // FieldText may look at all 30 bytes, so a shorter record is skipped.
    if (r.size() < kCtDesignationWidth) continue;
    designations_.insert(FieldText(reinterpret_cast<const char*>(r.data()), kCtDesignationWidth));
  }
}

}  // namespace vent::equip

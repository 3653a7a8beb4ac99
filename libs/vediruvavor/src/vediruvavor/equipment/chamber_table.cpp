/*
 * Splits the chamber records into execution rows for one flow kind and keeps the usable rows'
 * designations in a set, so duplicates collapse into one.
 */
#include "vediruvavor/equipment/chamber_table.h"

#include <vector>

#include "vediruvavor/equipment/chamber.h"

namespace vent::equip {

ChamberTable::ChamberTable(int flowKind) {
  std::vector<CamRecord> records;
  listed_ = CCamera::ReadTable(records);
  for (const CamRecord& record : records) {
    CSHCam rows[3];
    if (!CCamera::SplitRecord(record, rows[0], rows[1], rows[2], flowKind)) continue;
    for (const CSHCam& row : rows)
      if (row.Usable()) designations_.insert(row.Designation());
  }
}

}  // namespace vent::equip

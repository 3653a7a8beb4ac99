/*
 * Opens a plug's table, looks sizes up in it and passes the open table from one plug object to
 * another. OpenTables sets up two relations on one database: a short one with the key columns for
 * the lists, and a full one for LookupSizes, which copies the chosen row over the start of the
 * block. The lookups filter by the execution in the block, so that has to be set first.
 * ownsTables_ tells which object deletes the database.
 */
#include "ziru/plugs/plug_base.h"

#include <cmath>

#include "ziru/base/library_files.h"
#include "hostapi/tables.h"
#include "ziru/plugs/plug_ids.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

constexpr double kPressureTolerance = 0.0001;

#pragma pack(push, 1)
// Must match the columns declared for listRel_ and the first three of the full record, since both
// are read into it as raw bytes.
struct PlugKeys {
  std::int32_t isp;
  float Pu;
  std::int32_t Du;
};
#pragma pack(pop)
static_assert(sizeof(PlugKeys) == 12);

}  // namespace

CPlug::~CPlug() { CloseTables(); }

int CPlug::GetMenuId() const {
  const int view = GetView();
  return view == 0 || view == 1 || view == 14 ? ids::kPlugContextMain : ids::kPlugContextOther;
}

bool CPlug::OpenTables() {
  CloseTables();
  db_ = dt::CreateDB("TXT_DB");
  if (db_ == 0) return false;
  // Set before the steps that can fail, so that CloseTables also deletes a half-opened database.
  ownsTables_ = true;
  const std::string path = FindLoadFile(TableFile());
  if (path.empty() || !dt::ConnectDB(db_, path)) return false;
  listRel_ = dt::Relation(db_);
  dt::RInt("isp", 4);
  dt::RFloat("Pu");
  dt::RInt("Du", 4);
  if (!dt::EndRelation() || !dt::DoStatement(db_, listRel_, "1 2 3")) return false;
  fullRel_ = dt::Relation(db_);
  DeclareFull();
  if (!dt::EndRelation()) return false;
  return dt::DoStatement(db_, fullRel_, "");
}

void CPlug::CloseTables() {
  if (ownsTables_ && db_ != 0) dt::DeleteDB(db_);
  db_ = fullRel_ = listRel_ = 0;
  ownsTables_ = false;
}

bool CPlug::LookupSizes() {
  if (db_ == 0 || !dt::Condition(db_, fullRel_, platform::Sprintf("isp=%i", Isp()))) return false;
  const double wanted = Pu();
  std::vector<std::vector<std::uint8_t>> rows;
  std::vector<std::uint8_t> buffer(kPlugRecordSize);
  while (dt::ReadRecord(db_, fullRel_, buffer.data(), kPlugRecordSize) > 0) rows.push_back(buffer);
  if (rows.empty()) return false;
  auto keys = [](const std::vector<std::uint8_t>& row) {
    PlugKeys k;
    std::memcpy(&k, row.data(), sizeof k);
    return k;
  };
  // The first row is a candidate too: a wanted pressure below the second class lands on the first.
  double cls = keys(rows.front()).Pu;
  // With classes 0.6, 1 and 1.6, a wanted 1.2 gives 1. If all lie above the wanted pressure, cls
  // stays at the first row, so the lowest class has to come first.
  for (const auto& row : rows)
    if (keys(row).Pu <= wanted + kPressureTolerance && keys(row).Pu > cls) cls = keys(row).Pu;
  const std::vector<std::uint8_t>* chosen = nullptr;
  for (const auto& row : rows) {
    const PlugKeys k = keys(row);
    if (std::fabs(k.Pu - cls) > kPressureTolerance) continue;
    if (chosen == nullptr) chosen = &row;
    if (k.Du == Du()) {
      chosen = &row;
      break;
    }
  }
  // chosen is set by now, since the row that gave cls matches itself. The block's Pu and Du become
  // the row's own; the hatch behind the record stays.
  std::memcpy(ExtraData(), chosen->data(), kPlugRecordSize);
  return true;
}

std::vector<std::string> CPlug::PressureList() const {
  std::vector<std::string> out;
  if (db_ == 0 || !dt::Condition(db_, listRel_, platform::Sprintf("isp=%i", Isp()))) return out;
  PlugKeys k{};
  double last = -1;
  while (dt::ReadRecord(db_, listRel_, &k, sizeof k) > 0) {
    // Looks at the previous pressure alone, so equal ones must be adjacent to be listed once.
    if (std::fabs(k.Pu - last) > kPressureTolerance) {
      out.push_back(platform::Format("%g", k.Pu));
      last = k.Pu;
    }
  }
  return out;
}

std::vector<std::string> CPlug::BoreList() const {
  std::vector<std::string> out;
  // %g writes a float 0.6 as 0.6, without the digits of its rounding error.
  const std::string condition = platform::Sprintf("isp=%i && Pu=%g", Isp(), Pu());
  if (db_ == 0 || !dt::Condition(db_, listRel_, condition)) return out;
  PlugKeys k{};
  long last = -1;
  while (dt::ReadRecord(db_, listRel_, &k, sizeof k) > 0) {
    if (k.Du != last) {
      out.push_back(platform::FormatInt(k.Du));
      last = k.Du;
    }
  }
  return out;
}

void CPlug::AssignPlug(const CPlug& other) {
  if (&other == this) return;
  CopyFrom(other);
  std::memcpy(ExtraData(), other.ExtraData(), static_cast<std::size_t>(GetExtraSize()));
  // Has to be worked out before db_ is overwritten. A working copy that owned nothing borrows the
  // handles, so the source must outlive it; assigning the copy back finds the same handle and
  // keeps the owner's duty to delete.
  const bool same = db_ == other.db_;
  db_ = other.db_, fullRel_ = other.fullRel_, listRel_ = other.listRel_;
  ownsTables_ = ownsTables_ && same;
}

}  // namespace ziru

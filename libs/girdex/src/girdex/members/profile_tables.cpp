/*
 * Finds a member's row in the host's text tables and copies its values into the parameter block.
 * Open connects one database per family and runs its relation; ReadRow then sets the condition and
 * reads a record, and the destructor deletes the databases. The family number from TableFamily is
 * the index that ties together the file, relation, row struct and condition, so a change to one
 * must be carried through the others. MendFirstRunTableValues goes through the same lookup and
 * keeps its result for later calls.
 */
#include "girdex/members/profile_tables.h"

#include <cstdio>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex1/services.h"
#include "hostapi/file_dialogs.h"
#include "hostapi/messages.h"
#include "hostapi/tables.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

constexpr const char* kDbKind = "TXT_DB";
constexpr const char* kTableMask = "*.loa";
// In the order of the family numbers: the index is what TableFamily returns.
constexpr const char* kFiles[3] = {kTableAngles, kTableBent, kTableBeams};

#pragma pack(push, 1)
// The row structs receive a record as raw bytes, so they must stay packed and keep the field order
// and types that DeclareRelation declares. This one takes 2 + 9 * 4 = 38 bytes.
struct AngleRow {
  std::int16_t gost;
  float B, b, d, r[6];
};
struct BentRow {
  std::int16_t gost;
  float t, B, b, s, r[5];
};
struct BeamRow {
  std::int16_t gost, type;
  float h, b, r[9];
};
#pragma pack(pop)

// Joins a term to those before it, with the operator only when there are some: 40 and 25 give "B =
// 40.00 && b = 25.00". Values are written to two decimals, so finer differences are lost in the
// lookup.
void AddTerm(std::string& text, const char* column, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, text.empty() ? "%s = %3.2f" : " && %s = %3.2f", column, value);
  text += buf;
}

// A table's database: its file beside Girdex1 (or in the host's folder), else a file the person
// chooses. 0 when it is not there.
dt::reference OpenProfileTable(const char* file) {
  std::string path;
  if (!girdex1::GETFULLNAME(path, file)) return 0;
  const dt::reference db = dt::CreateDB(kDbKind);
  if (db == 0) return 0;
  if (dt::ConnectDB(db, path)) return db;
  std::string chosen;
  if (dt::ChoiceFile(kTableMask, "", chosen) && dt::ConnectDB(db, chosen)) return db;
  dt::Error(Text(ids::kStrNoTableFile));
  dt::DeleteDB(db);
  return 0;
}

// Columns are declared in the order of the family's row struct. After a failed column the rest are
// skipped.
bool DeclareRelation(int family, dt::reference db, dt::reference& relation) {
  relation = dt::Relation(db);
  if (relation == 0) return false;
  bool ok = dt::RInt("gost");
  switch (family) {
    case 0:
      ok = ok && dt::RFloat("B") && dt::RFloat("b") && dt::RFloat("d");
      for (int i = 0; i < 6; ++i) ok = ok && dt::RFloat("r" + std::to_string(i + 1));
      break;
    case 1:
      ok = ok && dt::RFloat("t") && dt::RFloat("B") && dt::RFloat("b") && dt::RFloat("s");
      for (int i = 0; i < 5; ++i) ok = ok && dt::RFloat("r" + std::to_string(i + 1));
      break;
    default:
      ok = ok && dt::RInt("type") && dt::RFloat("h") && dt::RFloat("b");
      for (int i = 0; i < 9; ++i) ok = ok && dt::RFloat("r" + std::to_string(i + 1));
      break;
  }
  // EndRelation stands first so that it runs even when a column failed; the other way round, the
  // relation would be left open.
  return dt::EndRelation() && ok;
}

}  // namespace

int TableFamily(int gost) {
  switch (gost) {
    case kGost8509:
    case kGost8510:
      return 0;
    case kGost19771:
    case kGost19772:
    // ProfileKind calls this one a channel, but its row is looked for in the table of bent
    // profiles.
    case kGost8278:
      return 1;
    case kGost8239:
    case kGost8240:
      return 2;
    default:
      return -1;
  }
}

// A size of 0 adds no term, so it matches any value. An angle 8509 of 40, 40 and 3 gives "gost =
// 8509 && B = 40.00 && b = 40.00 && d = 3.00"; with no sizes only the gost term is left.
std::string LookupCondition(const ProfileStruct& b) {
  char buf[64];
  std::string terms;
  const int gost = b.gost;
  switch (TableFamily(gost)) {
    case 2: {
      // The second execution is told apart for 8240 only; an I-beam is looked up with type 0
      // whatever its flag.
      const int type = gost == kGost8240 && (b.flags & profile_flag::kExecution2) ? 1 : 0;
      std::snprintf(buf, sizeof buf, "gost = %i && type = %i", gost, type);
      std::string text = buf;
      if (b.height != 0) text += " && h = " + (std::snprintf(buf, sizeof buf, "%3.2f", b.height), std::string(buf));
      if (b.width != 0) text += " && b = " + (std::snprintf(buf, sizeof buf, "%3.2f", b.width), std::string(buf));
      return text;
    }
    case 0: {
      std::snprintf(buf, sizeof buf, "gost = %i", gost);
      std::string text = buf;
      if (b.height != 0) AddTerm(terms, "B", b.height);
      if (b.width != 0) AddTerm(terms, "b", b.width);
      if (b.thickness != 0) AddTerm(terms, "d", b.thickness);
      return terms.empty() ? text : text + " && " + terms;
    }
    default: {
      // Bent profiles also match on the quality code, which is a term even when it is 0. Their
      // thickness is compared with column s, since t holds the code.
      const int t = QualityCode(b);
      if (b.height != 0) AddTerm(terms, "B", b.height);
      if (b.width != 0) AddTerm(terms, "b", b.width);
      if (b.thickness != 0) AddTerm(terms, "s", b.thickness);
      if (terms.empty()) {
        std::snprintf(buf, sizeof buf, "gost = %i && t = %3.2f", gost, static_cast<double>(t));
        return buf;
      }
      std::snprintf(buf, sizeof buf, "gost = %i && t = %i && ", gost, t);
      return buf + terms;
    }
  }
}

// Entries start at 0, so this also serves an Open that stopped halfway.
ProfileTables::~ProfileTables() {
  for (dt::reference db : db_)
    if (db != 0) dt::DeleteDB(db);
}

bool ProfileTables::Open() {
  for (int f = 0; f < 3; ++f) {
    // Stored before the relation is tried, so that the destructor deletes the database if that
    // fails.
    db_[f] = OpenProfileTable(kFiles[f]);
    if (db_[f] == 0) return false;
    if (!DeclareRelation(f, db_[f], relation_[f]) || !dt::DoStatement(db_[f], relation_[f], "")) {
      dt::Error(Text(ids::kStrTableError));
      return false;
    }
  }
  return true;
}

// The first call needs build set. Later calls without it keep the condition already set, which
// lets a caller step through the matches, provided the block stays in the same family.
bool ProfileTables::ReadRow(ProfileStruct& b, bool build) {
  // Refused here, before a NaN or an infinity could be printed into the condition.
  if (!BlockIsSound(b)) return false;
  const int family = TableFamily(b.gost);
  if (family < 0 || db_[family] == 0) return false;
  if (build && !dt::Condition(db_[family], relation_[family], LookupCondition(b))) return false;
  switch (family) {
    case 0: {
      AngleRow r{};
      // Leaves before the first assignment, so the block keeps its values when no row is read.
      if (dt::ReadRecord(db_[0], relation_[0], &r, sizeof r) <= 0) return false;
      b.height = r.B, b.width = r.b, b.thickness = r.d, b.radius = r.r[0], b.radius2 = r.r[1];
      b.area = r.r[2], b.gyrationRadius = r.r[3], b.tableSpare = r.r[4], b.massPerMetre = r.r[5];
      return true;
    }
    case 1: {
      BentRow r{};
      if (dt::ReadRecord(db_[1], relation_[1], &r, sizeof r) <= 0) return false;
      b.height = r.B, b.width = r.b, b.thickness = r.s, b.radius = r.r[0], b.radius2 = 0;
      // Must follow the zeroing of radius2: the code lies in its first byte and would be wiped by
      // it.
      SetQualityCode(b, static_cast<int>(r.t));
      b.webThickness = r.s, b.area = r.r[1], b.gyrationRadius = r.r[2], b.tableSpare = r.r[3];
      b.massPerMetre = r.r[4];
      return true;
    }
    default: {
      BeamRow r{};
      if (dt::ReadRecord(db_[2], relation_[2], &r, sizeof r) <= 0) return false;
      // The table gives the web first: r1 goes to webThickness and r2 to thickness.
      b.height = r.h, b.width = r.b, b.thickness = r.r[1], b.radius = r.r[2], b.radius2 = r.r[3];
      b.webThickness = r.r[0], b.area = r.r[4], b.gyrationRadius = r.r[5], b.tableSpare = r.r[6];
      b.massPerMetre = r.r[7];
      return true;
    }
  }
}

bool LookupTable(ProfileStruct& block) {
  ProfileTables tables;
  return tables.Open() && tables.ReadRow(block, true);
}

namespace {

// The table values of the configuration's first-run member, as the configuration writes them.
constexpr std::uint16_t kFirstRunGost = 8509;
constexpr float kFirstRunHeight = 40, kFirstRunWidth = 40, kFirstRunThickness = 3;
constexpr float kFirstRunGyration = 1.26f, kFirstRunSpare = 1.26f, kFirstRunArea = 1.52f, kFirstRunMass = 1.2f;

// The floats are compared exactly, so a block with even one of these values changed slightly no
// longer counts.
bool HoldsFirstRunValues(const ProfileStruct& b) {
  const std::uint16_t gost = b.gost;
  return gost == kFirstRunGost && b.height == kFirstRunHeight && b.width == kFirstRunWidth &&
         b.thickness == kFirstRunThickness && b.gyrationRadius == kFirstRunGyration && b.tableSpare == kFirstRunSpare &&
         b.area == kFirstRunArea && b.massPerMetre == kFirstRunMass;
}

}  // namespace

bool MendFirstRunTableValues(ProfileStruct& block) {
  if (!HoldsFirstRunValues(block)) return false;
  // The row of the shipped table does not change while the library is loaded.
  static bool looked = false;
  static ProfileStruct row{};
  static bool found = false;
  if (!looked) {
    // Set before the lookup so that a failure is remembered too: otherwise every such block would
    // open the tables again, with the file dialog or message that can bring.
    looked = true;
    row = block;
    // A table row that holds the same values counts as not found, so the function does not report
    // a change that changes nothing.
    found = LookupTable(row) && !HoldsFirstRunValues(row);
  }
  if (!found) return false;
  // Only table values are copied; the block's id, end points, flags and end cuts stay its own.
  block.height = row.height, block.width = row.width, block.thickness = row.thickness;
  block.radius = row.radius, block.radius2 = row.radius2;
  block.area = row.area, block.gyrationRadius = row.gyrationRadius, block.tableSpare = row.tableSpare;
  block.massPerMetre = row.massPerMetre;
  return true;
}

}  // namespace girdex

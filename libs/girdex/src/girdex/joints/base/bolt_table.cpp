/*
 * Looks up bolts in a text table through the host's database calls. A caller opens one of two
 * relations, queries it by diameter and package thickness, then closes it or leaves that to the
 * destructor. Designation reads the short record set up by OpenDesignation, and Read the full one
 * set up by OpenAll, so opening and reading must be paired.
 */
#include "girdex/joints/base/bolt_table.h"

#include <cstdio>
#include <cstring>

#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/tables.h"
#include "girdex/joints/base/bolt_choice.h"
#include "girdex/members/profile_block.h"

namespace girdex {
namespace {

constexpr const char* kDbKind = "TXT_DB";
constexpr const char* kOtherStandard = "по ОСТ 34 - 13 - 021 - 77";
constexpr int kDesignationSize = 10;

#pragma pack(push, 1)
// Field order follows the projection "4 8 6 10": d, s, then the two designations.
struct DesignationRow {
  float d;
  float s;
  char column6[kDesignationSize];
  char column10[kDesignationSize];
};
// All eleven columns in table order. Packing matters here: column6 ends at byte 30, where an
// aligned float would otherwise move to 32.
struct FullRow {
  float nut, washer, spring, d, length6;
  char column6[kDesignationSize];
  float mass7, s, length9;
  char column10[kDesignationSize];
  float mass11;
};
#pragma pack(pop)

// The designation field cut at a character boundary: Windows-1251 has one byte a character.
void CopyDesignation(char (&to)[kDesignationSize], const char (&from)[kDesignationSize]) {
  std::memcpy(to, from, kDesignationSize);
  to[kDesignationSize - 1] = 0;
}

}  // namespace

std::string ProjectBoltStandard() { return girdex1::_CFG()->GetBoltType() ? kBoltStandardGost : kOtherStandard; }

bool BoltTable::Connect() {
  Close();
  std::string path;
  if (!girdex1::GETFULLNAME(path, kBoltTableFile)) path = kBoltTableFile;
  db_ = dt::CreateDB(kDbKind);
  if (db_ == 0) return false;
  if (!dt::ConnectDB(db_, path)) {
    Close();
    return false;
  }
  return true;
}

bool BoltTable::OpenDesignation() {
  if (!Connect()) return false;
  relation_ = dt::Relation(db_);
  bool ok = relation_ != 0 && dt::RFloat("d") && dt::RFloat("s") && dt::RChar("", kDesignationSize) &&
            dt::RChar("", kDesignationSize);
  // EndRelation stands first so that it runs even when a field failed and the relation description
  // is not left open.
  ok = dt::EndRelation() && ok && dt::DoStatement(db_, relation_, "4 8 6 10");
  if (!ok) Close();
  return ok;
}

bool BoltTable::OpenAll() {
  if (!Connect()) return false;
  relation_ = dt::Relation(db_);
  bool ok = relation_ != 0 && dt::RFloat("") && dt::RFloat("") && dt::RFloat("") && dt::RFloat("d") &&
            dt::RFloat("") && dt::RChar("", kDesignationSize) && dt::RFloat("") && dt::RFloat("s") &&
            dt::RFloat("") && dt::RChar("", kDesignationSize) && dt::RFloat("");
  ok = dt::EndRelation() && ok && dt::DoStatement(db_, relation_, "");
  if (!ok) Close();
  return ok;
}

void BoltTable::Close() {
  if (db_ != 0) dt::DeleteDB(db_);
  db_ = 0;
  relation_ = 0;
}

bool BoltTable::Select(double d, double t) {
  char condition[96];
  // Both numbers are rounded to whole millimetres, while BoltRowServes compares the unrounded
  // thickness. For t = 12.6 the query asks s>=13, and a first row with s = 13 serves (0.4 off),
  // but one with s = 14 does not (1.4 off).
  std::snprintf(condition, sizeof condition, "d=%.0f && s>=%.0f", d, t);
  return db_ != 0 && dt::Condition(db_, relation_, condition);
}

std::string BoltTable::Designation(double d, double t, const std::string& standard) {
  DesignationRow row{};
  if (!Select(d, t) || dt::ReadRecord(db_, relation_, &row, sizeof row) <= 0 || !BoltRowServes(t, row.s)) return {};
  return ChooseBoltDesignation(standard, FieldText(row.column6), FieldText(row.column10));
}

bool BoltTable::Read(DataBolt& bolt, double t, const std::string& standard) {
  FullRow row{};
  // On failure the caller's bolt is left untouched; on success its count still is.
  if (!Select(bolt.d, t) || dt::ReadRecord(db_, relation_, &row, sizeof row) <= 0 || !BoltRowServes(t, row.s))
    return false;
  bolt.nutMass = row.nut;
  bolt.washerMass = row.washer;
  bolt.springWasherMass = row.spring;
  bolt.d = row.d;
  bolt.gostColumns = UsesGostColumns(standard, FieldText(row.column10)) ? 1 : 0;
  if (bolt.gostColumns) {
    bolt.length = row.length6;
    CopyDesignation(bolt.designation, row.column6);
    bolt.boltMass = row.mass7;
  } else {
    bolt.length = row.length9;
    CopyDesignation(bolt.designation, row.column10);
    bolt.boltMass = row.mass11;
  }
  return true;
}

}  // namespace girdex

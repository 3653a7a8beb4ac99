/*
 * Keeps one vessel flange as a packed block p, whose row bytes hold a FlngRow28759 or a
 * FlngRow13620 according to p.kind, and fills that row from text tables. OpenTables connects the
 * files, the Fill methods offer choices for the row's keys, and LookupFlange turns those keys into
 * a full row. LookupFlange and FillValueList return false while no main table is open. Assign lets
 * a second object query the same open tables without owning them. SizesDrawable tells whether the
 * numbers can be drawn, and DrawPreview borrows the row for fixed sizes and puts it back.
 */
#include "ziru/flanges/flng_vess.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/fixed_fields.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "ziru/flanges/flange_ids.h"
#include "ziru/base/working_copy.h"
#include "hostapi/tables.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

// A float near 28759 moves in steps of 1/512, about 0.00195, so a stored 28759.3 is off by about
// 0.0008. A tolerance of 0.0005 would already reject it.
constexpr double kGostTolerance = 0.001;
// This can be tighter than kGostTolerance because SetPreviewRow compares a float with a float
// constant, where equal numbers differ by exactly 0.
constexpr double kPreviewGostTolerance = 0.0001;
constexpr int kMaterialSize = 20;
constexpr int kGostTextSize = 10;

// Spec items of the name column (value kinds 4 integer, 6 real, 8 text).
constexpr int kSpcItemPerform = 2;
constexpr int kSpcItemDuct = 4;
constexpr int kSpcItemPressure = 6;
constexpr int kSpcItemOff1 = 8;
constexpr int kSpcItemOff2 = 9;
constexpr int kSpcItemMaterial = 10;
constexpr int kSpcItemPart = 14;

// Mat28759.loa's record: pressure and the steel grade.
#pragma pack(push, 1)
struct MaterialRow {
  float pressure;
  char grade[kMaterialSize];
};
// Mas28759.loa's record.
struct MassRow {
  float gost, dDuct, pressure;
  std::int16_t perform;
  float mass;
};
#pragma pack(pop)
// ReadRecord fills these structs as raw bytes, so they must stay packed. With normal alignment
// MassRow would get two bytes of padding after perform and take 20 bytes.
static_assert(sizeof(MaterialRow) == 24);
static_assert(sizeof(MassRow) == 18);

struct TextCode {
  const char* text;
  int code;
};
// The letters in these texts are Cyrillic, so a Latin H typed in their place would not match in
// GostCode.
constexpr TextCode kGostCodes[] = {
    {"13.620-73", kGost13620}, {"13.621-73", kGost13621}, {"13.622-73", kGost13622}, {"13.556-73", kGost13556},
    {"Н11-1", kGostH11},       {"ГН11-1", kGostGH11},     {"Н12-1", kGostH12},       {"Н13-1", kGostH13},
};

// Declares the columns in the order and types of the row struct, since ReadRecord writes straight
// into its layout. Columns that the conditions use carry a name, the others an empty one. The 13
// floats here run from D1 to db, and the 10 of the other layout likewise.
bool DeclareMain(std::uint32_t kind) {
  if (kind == kFlangeKind28759) {
    dt::RFloat("gost");
    dt::RInt("perform");
    dt::RFloat("pressure");
    dt::RFloat("dDuct");
    for (int i = 0; i < 13; ++i) dt::RFloat("");
    dt::RInt("");
    dt::RFloat("");
  } else {
    dt::RChar("gost", kGostTextSize);
    dt::RFloat("pressure");
    dt::RFloat("dDuct");
    for (int i = 0; i < 10; ++i) dt::RFloat("");
    dt::RInt("");
    dt::RFloat("");
  }
  return dt::EndRelation();
}

std::string Fixed(const char* format, double value) { return platform::Format(format, value); }

}  // namespace

CFlngVess::CFlngVess(std::uint32_t kind) {
  // The kind must be set before SetDefaultRow, which picks the row layout by it.
  p.kind = kind;
  p.hatchAngle = 45.0f;
  p.hatchStep = 1.0f;
  p.dimensions = 0;
  // Version 0 marks the row as unset: AfterLoad then writes the default row and stamps version 2.
  p.version = 0;
  SetMaterial("20");
  SetDefaultRow();
}

CFlngVess::~CFlngVess() { CloseTables(); }

// Returns a copy, because p.row is a plain byte array that both layouts share. Changes to the
// result take effect only through SetRow28759.
FlngRow28759 CFlngVess::Row28759() const {
  FlngRow28759 r;
  std::memcpy(&r, p.row, sizeof r);
  return r;
}
void CFlngVess::SetRow28759(const FlngRow28759& row) { std::memcpy(p.row, &row, sizeof row); }
FlngRow13620 CFlngVess::Row13620() const {
  FlngRow13620 r;
  std::memcpy(&r, p.row, sizeof r);
  return r;
}
void CFlngVess::SetRow13620(const FlngRow13620& row) { std::memcpy(p.row, &row, sizeof row); }

std::string CFlngVess::GostText() const {
  const FlngRow13620 r = Row13620();
  return FieldText(r.gost, sizeof r.gost);
}

// Compares the whole text, so a longer or differently written designation gives 0, which
// ConditionFor, FillValueList and SizesDrawable treat as an unusable row.
int CFlngVess::GostCode(const FlngRow13620& row) {
  const std::string text = FieldText(row.gost, sizeof row.gost);
  for (const TextCode& c : kGostCodes)
    if (text == c.text) return c.code;
  return 0;
}

int CFlngVess::Part28759(float gost) {
  for (int part : {2, 3, 4})
    if (std::fabs(gost - (28759.0 + part / 10.0)) < kGostTolerance) return part;
  return 0;
}

std::string CFlngVess::Material() const { return FieldText(p.material, sizeof p.material); }
void CFlngVess::SetMaterial(const std::string& text) {
  SetField(p.material, sizeof p.material, text);
}

void CFlngVess::SetDefaultRow() {
  // Clears all 72 bytes first, as a FlngRow13620 covers only 64 and would leave old bytes behind
  // it.
  std::memset(p.row, 0, sizeof p.row);
  if (Is28759()) {
    FlngRow28759 r{};
    r.gost = 28759.3f;
    r.perform = 1;
    r.pressure = 1.0f;
    r.dDuct = 400;
    r.D1 = 535, r.D2 = 495, r.D3 = 458, r.D4 = 466, r.D6 = 412, r.D7 = 432;
    r.a = 13.5f, r.h = 8, r.R = 0, r.b = 35, r.H = 65, r.d = 23, r.db = 20;
    r.n = 20;
    r.mass = 25.4f;
    SetRow28759(r);
    return;
  }
  FlngRow13620 r{};
  if (p.kind == kFlangeKind11) {
    SetField(r.gost, sizeof r.gost, "Н11-1");
    r.pressure = 1.0f, r.dDuct = 400;
    // S is already the outer diameter here, not the wall: 400 + 2 * 8 = 416, the form LookupFlange
    // leaves it in.
    r.D1 = 510, r.D2 = 475, r.D3 = 450, r.D4 = 448, r.a = 0, r.b = 22, r.S = 416, r.h = 10, r.d = 18, r.db = 9;
    r.n = 20, r.mass = 9;
  } else {
    SetField(r.gost, sizeof r.gost, "13.620-73");
    r.pressure = 0.3f, r.dDuct = 600;
    r.D1 = 720, r.D2 = 680, r.D3 = 644, r.D4 = 652, r.a = 14, r.b = 25, r.S = 8, r.h = 15, r.d = 23, r.db = 20;
    r.n = 20, r.mass = 19;
  }
  SetRow13620(r);
}

// Starts from the current row and replaces sizes only, so the preview keeps the chosen standard
// and execution. It overwrites p.row, which is why DrawPreview saves the row first.
void CFlngVess::SetPreviewRow() {
  if (Is28759()) {
    FlngRow28759 r = Row28759();
    r.dDuct = 100, r.D1 = 235, r.D2 = 195, r.D3 = 140, r.D4 = 166, r.D6 = 112, r.D7 = 132;
    r.R = r.gost - 28759.2f < kPreviewGostTolerance ? 6 : 166;
    r.a = 13.5f, r.h = 10, r.b = 35, r.H = 65, r.d = 23, r.db = 20, r.n = 8;
    SetRow28759(r);
    return;
  }
  FlngRow13620 r = Row13620();
  if (p.kind == kFlangeKind11) {
    r.dDuct = 190, r.D1 = 255, r.D2 = 225, r.D3 = 200, r.D4 = 190, r.a = 0, r.b = 44, r.S = 205, r.h = 25, r.d = 12;
    r.db = 9, r.n = 20;
  } else {
    r.dDuct = 180, r.D1 = 260, r.D2 = 240, r.D3 = 212, r.D4 = 216, r.a = 14, r.b = 45, r.S = 14, r.h = 25, r.d = 12;
    r.db = 20, r.n = 20;
  }
  SetRow13620(r);
}

FlngRow13620 CFlngVess::AsRow13620(const FlngRow28759& row) {
  FlngRow13620 r;
  std::memcpy(&r, &row, sizeof r);  // the first 10 bytes stay for an unknown execution
  static constexpr const char* kTexts[] = {"13.620-73", "13.621-73", "13.622-73"};
  if (row.perform >= 1 && row.perform <= 3) SetField(r.gost, sizeof r.gost, kTexts[row.perform - 1]);
  r.pressure = row.pressure, r.dDuct = row.dDuct;
  r.D1 = row.D1, r.D2 = row.D2, r.D3 = row.D3, r.D4 = row.D4;
  // The wall S comes from R, and h is at least 15: R = 6 gives h = 15, R = 20 gives h = 20.
  r.a = row.a, r.b = row.b, r.S = row.R, r.h = std::max(float(row.R), 15.0f);
  r.d = row.d, r.db = row.db, r.n = row.n, r.mass = row.mass;
  return r;
}

// Only the row that matches kind is read. Execution 1 of 28759.3, for example, has f1 = 5 and f2 =
// 3, while part 2 and unknown standards give 0 for both.
double CFlngVess::FaceOffset(std::uint32_t kind, const FlngRow28759& r28, const FlngRow13620& r13, int which) {
  double f1 = 0, f2 = 0;
  if (kind == kFlangeKind28759) {
    const int part = Part28759(r28.gost);
    if (part == 3) {
      switch (r28.perform) {
        case 1: f1 = 5, f2 = 3; break;
        case 2: f2 = 6; break;
        case 3: f2 = 3; break;
        case 4: f1 = 6, f2 = 6; break;
        default: break;
      }
    } else if (part == 4) {
      f2 = 3;
    }
  } else {
    switch (GostCode(r13)) {
      case kGost13620: case kGost13621: case kGostH11: case kGostH13: f2 = 3; break;
      case kGostH12: f1 = 5, f2 = 5; break;
      case kGost13622: f1 = 6, f2 = 6; break;
      default: break;
    }
  }
  return which == 1 ? f1 : f2;
}

// ---- Tables ----

bool CFlngVess::OpenTables() {
  CloseTables();
  // Set before anything is opened, so that after a failure halfway CloseTables still deletes the
  // databases created so far.
  ownsTables_ = true;
  // The material and mass tables name GOST 28759 parts only: flanges of the other kinds keep the
  // mass of their row.
  if (!partMode_ && Is28759()) {
    // The main table comes last: if one of these two fails, mainDb_ stays 0 and LookupFlange finds
    // nothing.
    matDb_ = dt::CreateDB("TXT_DB");
    if (matDb_ == 0 || !dt::ConnectDB(matDb_, FindLoadFile("Mat28759.loa"))) return false;
    matRel_ = dt::Relation(matDb_);
    dt::RFloat("pressure");
    dt::RChar("", kMaterialSize);
    if (!dt::EndRelation() || !dt::DoStatement(matDb_, matRel_, "")) return false;
    masDb_ = dt::CreateDB("TXT_DB");
    if (masDb_ == 0 || !dt::ConnectDB(masDb_, FindLoadFile("Mas28759.loa"))) return false;
    masRel_ = dt::Relation(masDb_);
    dt::RFloat("gost");
    dt::RFloat("dDuct");
    dt::RFloat("pressure");
    dt::RInt("perform");
    dt::RFloat("");
    if (!dt::EndRelation() || !dt::DoStatement(masDb_, masRel_, "")) return false;
  }
  // Part mode changes the file for kind 28759 only. The designations from 13.620-73 to 13.556-73
  // are told apart by the gost column, not by the file.
  const char* file = p.kind == kFlangeKind11      ? "H11.loa"
                     : p.kind == kFlangeKind13620 ? "13620.loa"
                     : partMode_                  ? "28759_3.loa"
                                                  : "GST28759.loa";
  mainDb_ = dt::CreateDB("TXT_DB");
  const std::string path = FindLoadFile(file);
  if (mainDb_ == 0 || path.empty() || !dt::ConnectDB(mainDb_, path)) return false;
  mainRel_ = dt::Relation(mainDb_);
  if (!DeclareMain(p.kind)) return false;
  return dt::DoStatement(mainDb_, mainRel_, "");
}

// Deletes the databases only if this object opened them, but forgets the handles either way. A
// second call does nothing more, so OpenTables and the destructor can call it at any time.
void CFlngVess::CloseTables() {
  if (ownsTables_) {
    for (dt::reference db : {mainDb_, matDb_, masDb_})
      if (db != 0) dt::DeleteDB(db);
  }
  mainDb_ = matDb_ = masDb_ = mainRel_ = matRel_ = masRel_ = 0;
  ownsTables_ = false;
}

bool CFlngVess::ConditionFor(std::string& condition, bool exact) const {
  const char* op = exact ? " = " : " >= ";
  if (Is28759()) {
    const FlngRow28759 r = Row28759();
    condition = "gost = " + Fixed("%0.1f", r.gost);
    // Outside part mode the execution is left out of the query, and LookupFlange adapts the row to
    // it afterwards.
    if (partMode_) condition += " && perform = " + platform::FormatInt(r.perform);
    condition += " && dDuct=" + Fixed("%0.1f", r.dDuct) + " && pressure" + op + Fixed("%0.2f", r.pressure);
    return std::isfinite(r.gost) && std::isfinite(r.dDuct) && std::isfinite(r.pressure);
  }
  // The flanges of the other kinds are looked up by their text, standing alone as well as parts.
  const FlngRow13620 r = Row13620();
  if (GostCode(r) == 0 || !std::isfinite(r.dDuct) || !std::isfinite(r.pressure)) return false;
  condition = "gost = " + dt::ConditionText(GostText()) + " && dDuct=" + Fixed("%0.1f", r.dDuct) + " && pressure" +
              op + Fixed("%0.2f", r.pressure);
  return true;
}

bool CFlngVess::LookupFlange(bool exact) {
  mainFound_ = false;
  std::string condition;
  if (mainDb_ == 0 || !ConditionFor(condition, exact) || !dt::Condition(mainDb_, mainRel_, condition)) return false;
  // Taken before the row is overwritten. For the other kinds these bytes are part of the text, but
  // the method returns before using the value.
  const std::int16_t perform = Row28759().perform;
  // The record is read into a copy, so a failed read leaves p.row untouched. With ">=" the first
  // matching record read is taken, so the order of the table decides which pressure that is.
  std::uint8_t buffer[sizeof p.row];
  std::memcpy(buffer, p.row, sizeof buffer);
  const int recordSize = Is28759() ? int(sizeof(FlngRow28759)) : int(sizeof(FlngRow13620));
  if (dt::ReadRecord(mainDb_, mainRel_, buffer, recordSize) <= 0) return false;
  mainFound_ = true;
  std::memcpy(p.row, buffer, static_cast<std::size_t>(recordSize));
  if (p.kind == kFlangeKind11) {
    FlngRow13620 r = Row13620();
    // The table gives the wall, the row keeps the outer diameter: wall 8 on bore 400 becomes 416.
    // Each lookup reads the wall afresh, so the sum is not applied twice.
    r.S = 2 * r.S + r.dDuct;
    SetRow13620(r);
  }
  if (!Is28759()) return true;
  FlngRow28759 r = Row28759();
  // The record found may carry another execution, since the query need not name it. The requested
  // one is put back before the corrections below depend on it.
  r.perform = perform;
  const int part = Part28759(r.gost);
  // Some executions take a size from another column of the same record: here h stands in for a and
  // D6 for D3. The next two lines do the same for part 3, where execution 4 gets both changes.
  if (part == 2 && r.perform == 3) r.a = r.h, r.D3 = r.D6;
  if (part == 3 && (r.perform == 2 || r.perform == 4)) r.D4 = r.R;
  if (part == 3 && r.perform == 4) r.a = r.h;
  SetRow28759(r);
  if (partMode_ || masDb_ == 0) return true;
  const std::string massCondition = "gost = " + Fixed("%0.1f", r.gost) + " && perform = " + platform::FormatInt(r.perform) +
                                    " && dDuct=" + Fixed("%0.1f", r.dDuct) + " && pressure = " + Fixed("%0.2f", r.pressure);
  // If the condition is refused, the flange keeps the mass of its main row and the lookup still
  // succeeds.
  if (!dt::Condition(masDb_, masRel_, massCondition)) return true;
  MassRow mass{};
  // This false differs from the earlier ones: the main row is already in place, and MainRowFound
  // returns true.
  if (dt::ReadRecord(masDb_, masRel_, &mass, sizeof mass) <= 0) return false;
  r.mass = mass.mass;
  SetRow28759(r);
  return true;
}

void CFlngVess::FillPerformList(ui::TComboBox& combo) const {
  combo.Items().Clear();
  const FlngRow28759 r = Row28759();
  const int part = Part28759(r.gost);
  const int count = part == 2 ? 3 : part == 3 ? 4 : part == 4 ? 1 : 0;
  for (int i = 1; i <= count; ++i) combo.Items().Add(platform::FormatInt(i));
  const int index = combo.Items().IndexOf(platform::FormatInt(r.perform));
  // An execution outside the list shows the first entry, but the row itself is not changed.
  combo.SetItemIndex(index >= 0 ? index : (combo.Items().Count() > 0 ? 0 : -1));
}

// Lists every pressure of the standard, or the bores at the row's current pressure. Since it may
// also change the row, pressures should be filled before bores, or the bores would belong to the
// old pressure. On failure the list is left empty.
bool CFlngVess::FillValueList(ui::TComboBox& combo, bool pressures) {
  combo.Items().Clear();
  if (mainDb_ == 0) return false;
  std::string condition;
  float current = 0;
  if (Is28759()) {
    const FlngRow28759 r = Row28759();
    condition = "gost = " + Fixed("%0.1f", r.gost);
    if (!pressures) condition += " && pressure = " + Fixed("%0.2f", r.pressure);
    current = pressures ? r.pressure : r.dDuct;
  } else {
    const FlngRow13620 r = Row13620();
    if (GostCode(r) == 0) return false;
    condition = "gost = " + dt::ConditionText(GostText());
    if (!pressures) condition += " && pressure = " + Fixed("%0.2f", r.pressure);
    current = pressures ? r.pressure : r.dDuct;
  }
  if (!dt::Condition(mainDb_, mainRel_, condition)) return false;
  std::vector<float> values;
  std::uint8_t buffer[sizeof p.row] = {};
  const int recordSize = Is28759() ? int(sizeof(FlngRow28759)) : int(sizeof(FlngRow13620));
  while (dt::ReadRecord(mainDb_, mainRel_, buffer, recordSize) > 0) {
    float v = 0;
    if (Is28759()) {
      FlngRow28759 r;
      std::memcpy(&r, buffer, sizeof r);
      v = pressures ? r.pressure : r.dDuct;
    } else {
      FlngRow13620 r;
      std::memcpy(&r, buffer, sizeof r);
      v = pressures ? r.pressure : r.dDuct;
    }
    values.push_back(v);
  }
  if (values.empty()) return false;
  std::sort(values.begin(), values.end());
  for (float v : values) {
    const std::string text = platform::Format("%g", v);
    // The same value comes back in several records, so entries are compared by their text. Sorting
    // first keeps the list in numeric order, with 80 before 100.
    if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
  }
  int index = combo.Items().IndexOf(platform::Format("%g", current));
  if (index < 0) {
    // A value the list does not have is replaced by its first.
    index = 0;
    double first = 0;
    platform::ParseDouble(combo.Items()[0], first);
    if (Is28759()) {
      FlngRow28759 r = Row28759();
      (pressures ? r.pressure : r.dDuct) = static_cast<float>(first);
      SetRow28759(r);
    } else {
      FlngRow13620 r = Row13620();
      (pressures ? r.pressure : r.dDuct) = static_cast<float>(first);
      SetRow13620(r);
    }
  }
  combo.SetItemIndex(index);
  return true;
}

// Offers the steel grades for the row's pressure. A material that is not among them shows the
// first grade, yet Material() keeps the old text.
bool CFlngVess::FillMaterialList(ui::TComboBox& combo) const {
  combo.Items().Clear();
  if (matDb_ == 0 || !Is28759()) return false;
  if (!dt::Condition(matDb_, matRel_, "pressure = " + Fixed("%0.2f", Row28759().pressure))) return false;
  MaterialRow row{};
  while (dt::ReadRecord(matDb_, matRel_, &row, sizeof row) > 0)
    combo.Items().Add(FieldText(row.grade, sizeof row.grade));
  if (combo.Items().Count() == 0) return false;
  const int index = combo.Items().IndexOf(Material());
  combo.SetItemIndex(index >= 0 ? index : 0);
  return true;
}

// ---- CElement ----

bool CFlngVess::CanView(int view) const { return view == 0 || view == 1 || view == 4 || view == 6 || view == 14; }

bool CFlngVess::CanBase(int base) const { return base == 0 || (base == 1 && (GetView() == 0 || GetView() == 1)); }

bool CFlngVess::GetBasePos(int base, BasePos& pos) const {
  const int view = GetView();
  pos = {};
  if (view == 4 || view == 6 || view == 14) return true;
  if (view != 0 && view != 1) return false;
  // Base point 1 lies at the far end of the flange along x: b for part 2 and the other kinds, H
  // for parts 3 and 4. In the remaining cases the position is the origin.
  if (GetBasePoint() == 1 && base == 1) {
    if (Is28759()) {
      const FlngRow28759 r = Row28759();
      pos.x = Part28759(r.gost) == 2 ? r.b : r.H;
    } else {
      pos.x = Row13620().b;
    }
  }
  return true;
}

int CFlngVess::GetMenuId() const {
  return GetView() == 0 || GetView() == 1 ? ids::kFlangeContextMain : ids::kFlangeContextOther;
}

void CFlngVess::AfterLoad() {
  if (p.version == 0) {
    p.version = 2;
    SetDefaultRow();
  }
  // Version 1 rows of kind 11 still hold the wall in S. The version is raised along with the
  // conversion, so a second call does not convert again. A row reset just above has version 2 and
  // is skipped.
  if (p.version < 2 && p.kind == kFlangeKind11) {
    p.version = 2;
    FlngRow13620 r = Row13620();
    r.S = 2 * r.S + r.dDuct;
    SetRow13620(r);
  }
}

// The block can be filled as raw bytes through ExtraData, so the kind, the standard and the
// numbers are checked here. Sizes in positive must be above zero, those in finite may be zero or
// negative, and the hatch counts only in view 1.
bool CFlngVess::SizesDrawable() const {
  if (p.kind != kFlangeKind28759 && p.kind != kFlangeKind13620 && p.kind != kFlangeKind11) return false;
  std::vector<float> positive, finite;
  int n = 0;
  if (Is28759()) {
    const FlngRow28759 r = Row28759();
    if (Part28759(r.gost) == 0) return false;
    positive = {r.dDuct, r.D1, r.D2, r.b, r.d};
    finite = {r.D3, r.D4, r.D6, r.D7, r.a, r.h, r.R, r.H, r.db};
    n = r.n;
    // H must be positive for parts 3 and 4 only. The cast makes a temporary, because push_back
    // takes a reference and compilers may refuse to bind one to a packed member.
    if (Part28759(r.gost) != 2) positive.push_back(float(r.H));
  } else {
    const FlngRow13620 r = Row13620();
    if (GostCode(r) == 0) return false;
    positive = {r.dDuct, r.D1, r.D2, r.b, r.d};
    finite = {r.D3, r.D4, r.a, r.S, r.h, r.db};
    n = r.n;
  }
  if (n <= 0) return false;
  for (float v : positive)
    if (!std::isfinite(v) || !(v > 0)) return false;
  for (float v : finite)
    if (!std::isfinite(v)) return false;
  if (GetView() == 1) return std::isfinite(p.hatchAngle) && std::isfinite(p.hatchStep) && p.hatchStep > 0;
  return true;
}

void CFlngVess::DrawPreview(Canvas& canvas, int view) {
  const float angle = p.hatchAngle, step = p.hatchStep;
  std::uint8_t row[sizeof p.row];
  std::memcpy(row, p.row, sizeof row);
  p.hatchAngle = 45.0f;
  p.hatchStep = 0.5f;
  SetPreviewRow();
  Draw(canvas, view);
  // The saved bytes cover the whole row, so both layouts are restored alike.
  std::memcpy(p.row, row, sizeof row);
  p.hatchAngle = angle;
  p.hatchStep = step;
}

bool CFlngVess::FillSpc(SpcTexts& out) const {
  if (!Is28759()) return false;
  const FlngRow28759 r = Row28759();
  const int part = Part28759(r.gost);
  out.items = {
      {kSpcItemPart, platform::FormatInt(part == 2 || part == 3 ? part : 4), SpcTexts::kInteger, true},
      {kSpcItemDuct, platform::Format("%g", r.dDuct), SpcTexts::kReal, true},
      {kSpcItemPressure, platform::Format("%g", r.pressure), SpcTexts::kReal, true},
      {kSpcItemPerform, platform::FormatInt(r.perform), SpcTexts::kInteger, true},
      {kSpcItemOff1, "", SpcTexts::kText, false},
      {kSpcItemOff2, "", SpcTexts::kText, false},
      {kSpcItemMaterial, Material(), SpcTexts::kText, true},
  };
  // The default row with material 20 gives "Фланец 1-400-1-20 ГОСТ 28759.3-90".
  out.name = platform::Sprintf("Фланец %i-%g-%g-%s ГОСТ 28759.%i-90", int(r.perform), double(r.dDuct),
                               double(r.pressure), Material(), part);
  out.mass = platform::Format("%g", r.mass);
  return true;
}

std::string CFlngVess::KindName() const {
  const int id = p.kind == kFlangeKind11      ? ids::kFlangeName11
                 : p.kind == kFlangeKind13620 ? ids::kFlangeName13620
                                              : ids::kFlangeName28759;
  return LoadLibStr(id);
}

void CFlngVess::Assign(const CFlngVess& other) {
  if (&other == this) return;
  CopyFrom(other);
  const std::uint8_t version = p.version;
  p = other.p;
  p.version = version;
  annotate_ = other.annotate_;
  partMode_ = other.partMode_;
  // Compared before the handles are overwritten, as afterwards they would be equal in every case.
  const bool same = mainDb_ == other.mainDb_;
  // The working copy queries the tables the edited element opened; it never closes them.
  mainDb_ = other.mainDb_, matDb_ = other.matDb_, masDb_ = other.masDb_;
  mainRel_ = other.mainRel_, matRel_ = other.matRel_, masRel_ = other.masRel_;
  // Assigning a working copy back finds equal main handles, so the element goes on owning its
  // tables. With different handles ownership ends, because the ones just taken over are the other
  // object's to close.
  ownsTables_ = ownsTables_ && same;
}

bool CFlngVess::Edit() { return EditOnWorkingCopy(*this, p.kind); }

std::unique_ptr<CElement> CFlngVess::Clone() const { return CloneByAssign(*this, p.kind); }

}  // namespace ziru

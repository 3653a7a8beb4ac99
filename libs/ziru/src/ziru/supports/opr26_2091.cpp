/*
 * Holds the data side of a pipe support: default sizes, table access, designations and
 * specification texts, all around the record r. OpenTables must succeed first, since it prepares
 * two views of one table, a short key view for the choice lists and a full-row view for loading
 * sizes. The list methods narrow their conditions step by step from type down to thickness, and
 * the LookupRow methods then copy the best matching row into r. Previews use the default sizes in
 * place of the current ones.
 */
#include "ziru/supports/opr26_2091.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "ziru/base/number_text.h"
#include "ziru/base/working_copy.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "ziru/supports/support_ids.h"

namespace ziru {
namespace {

constexpr const char* kOstTable = "26_2091.loa";
// Two neighbouring table values closer than this count as one when the lists are built.
constexpr double kOstSame = 0.0001;
constexpr float kOstWideAngle = 180;

// The key relation's row: type, isp, Dn, keyD, R, s.
#pragma pack(push, 1)
struct OstKeyRow {
  std::int16_t type, isp;
  float Dn;
  std::int16_t keyD;
  float R, s;
};
#pragma pack(pop)
// Records are read straight into this struct, so it must match the selected columns byte for byte:
// 2 + 2 + 4 + 2 + 4 + 4 = 18. Without the packing, R would be moved to a 4-byte boundary.
static_assert(sizeof(OstKeyRow) == 18);

std::string Int(const char* column, int value) { return std::string(column) + "=" + std::to_string(value); }

// The geometry of a typical support of a diameter (the defaults' rows).
void Typical(Ost2091Record& d, float Dn, int keyD, float lead, float s) {
  d.Dn = Dn;
  d.keyD = static_cast<std::int16_t>(keyD);
  d.lead = lead;
  d.s = s;
  const float outer = keyD == 1 ? Dn + 2 * 8 : Dn;  // a typical wall for the inner diameters
  // R is the pipe's outer radius plus the sheet. Dn = 800 with keyD = 1 and s = 8 gives an outer
  // diameter of 816 and R = 416.
  d.R = outer / 2 + s;
}

}  // namespace

Ost2091Record Ost2091Defaults(int type, int isp) {
  Ost2091Record d{};
  // Types outside 1 to 3 are pulled to the nearest end. isp has only a lower limit, and an
  // unlisted one falls into the general branch of its type.
  d.type = static_cast<std::int16_t>(std::clamp(type, 1, 3));
  d.isp = static_cast<std::int16_t>(std::max(isp, 1));
  d.hatchAngle = 45;
  d.hatchStep = 7;
  d.d1 = 18;
  d.angle = 140;
  d.padThick = 10;
  d.kept141 = 180;
  if (d.type == 1 && d.isp == 1) {
    Typical(d, 325, 0, 10, 4);
    // R is set again after Typical, replacing the computed 166.5 with 167.
    d.ribThick = 4, d.baseThick = 8, d.R = 167, d.length = 400, d.padLength = 420, d.ribSpan = 240;
    d.width = 180, d.padWidth = 260, d.H = 115, d.kept17 = 165, d.slotPitch = 300, d.holePitch = 130;
    d.mass = 10, d.kept21 = 5, d.sheetWidth = 220, d.sheetMass = 2.8f, d.d2 = 28, d.slotLength = 80;
  } else if (d.type == 1) {
    Typical(d, 159, 0, 5, 4);
    d.ribThick = 4, d.baseThick = 8, d.length = 200, d.padLength = 220, d.ribSpan = 120;
    d.width = 140, d.padWidth = 220, d.H = 90, d.kept17 = 110, d.slotPitch = 0, d.holePitch = 140;
    d.mass = 4.2f, d.kept21 = 2, d.sheetWidth = 180, d.sheetMass = 1.1f, d.d2 = 24, d.slotLength = 60;
  } else if (d.type == 2) {
    Typical(d, d.isp == 3 ? 1000 : 800, 1, d.isp == 3 ? 40 : 25, 8);
    // One set of sizes serves the whole type, and execution 3 stretches the lengthwise ones: a
    // length of 640 becomes 768, while width and height stay.
    const float k = d.isp == 3 ? 1.2f : 1.0f;
    d.ribThick = 8, d.baseThick = 12, d.length = 640 * k, d.padLength = 680 * k, d.ribSpan = 520 * k;
    d.width = 220, d.padWidth = 300, d.rowPitch = 130, d.H = 160, d.kept17 = 240, d.slotPitch = 560 * k;
    d.holePitch = 400 * k, d.mass = 38 * k, d.kept21 = 12, d.sheetWidth = 280, d.sheetMass = 9 * k;
    d.d2 = 30, d.slotLength = 90, d.thirdPitch = 240 * k;
  } else {
    Typical(d, d.isp == 3 ? 2600 : 2200, 1, d.isp == 3 ? 250 : 160, 12);
    const float k = d.isp == 3 ? 1.15f : 1.0f;
    d.ribThick = 12, d.baseThick = 16, d.length = 1700 * k, d.padLength = 1760 * k, d.ribSpan = 1500 * k;
    d.ribSpan2 = 760 * k, d.width = 300, d.padWidth = 400, d.rowPitch = 200, d.H = 220, d.kept17 = 380;
    d.slotPitch = 1560 * k, d.holePitch = 1100 * k, d.mass = 190 * k, d.kept21 = 40, d.sheetWidth = 400;
    d.sheetMass = 48 * k, d.d2 = 36, d.slotLength = 100, d.thirdPitch = 600 * k;
  }
  // Comes last because the counts depend on the type and Dn chosen above.
  Ost2091Counts(d);
  return d;
}

void Ost2091Counts(Ost2091Record& r) {
  if (r.type == 1) {
    // Both limits belong to the middle range: 159 to 273 has one slot, anything else two. The ribs
    // use a wider range, so Dn = 325 gets two slots but still two ribs, and three ribs start above
    // 530 or below 159.
    const bool outside = r.Dn < 159 || r.Dn > 273;
    r.slotCount = outside ? 2 : 1;
    r.holeCount = 2;
    r.ribCount = r.Dn < 159 || r.Dn > 530 ? 3 : 2;
  } else {
    r.slotCount = 4;
    r.holeCount = 4;
    r.ribCount = r.type == 2 ? 3 : 5;
  }
}

Opr26_2091::Opr26_2091() { r = Ost2091Defaults(1, 1); }

int Opr26_2091::GetMenuId() const { return ids::kSupportContextMenu; }

bool Opr26_2091::GetBasePos(int base, BasePos& pos) const {
  // Any base other than 1 leaves pos as the caller passed it.
  if (base != 1) return true;
  const int view = GetView();
  if (view == 2) pos.x = -double(r.sheetWidth) / 2;
  else pos.y = double(r.baseThick) + r.H + r.s;
  return true;
}

bool Opr26_2091::SizesDrawable() const {
  for (float v : {r.R, r.s, r.length, r.width, r.baseThick, r.H, r.ribThick, r.sheetWidth})
    if (!std::isfinite(v) || !(v > 0)) return false;
  // R includes the sheet, so R - s is the radius of the pipe surface and has to stay positive.
  if (r.type < 1 || r.type > 3 || !(r.R - r.s > 0)) return false;
  if (!std::isfinite(r.angle) || r.angle <= 0 || r.angle > 180) return false;
  if (GetView() == 1) return std::isfinite(r.hatchAngle) && std::isfinite(r.hatchStep) && r.hatchStep > 0;
  return true;
}

// ---- Tables ----

bool Opr26_2091::OpenTables() {
  if (!ConnectTable(kOstTable)) return false;
  listRelation_ = dt::Relation(db_);
  dt::RInt("type", 2);
  dt::RInt("isp", 2);
  dt::RFloat("Dn");
  dt::RInt("keyD", 2);
  dt::RFloat("R");
  dt::RFloat("s");
  dt::EndRelation();
  // These column numbers must follow the order of the fields declared above, which is also the
  // order in OstKeyRow.
  if (!dt::DoStatement(db_, listRelation_, "1 2 3 4 8 23")) return false;
  rowRelation_ = dt::Relation(db_);
  dt::RInt("type", 2);
  dt::RInt("isp", 2);
  dt::RFloat("Dn");
  dt::RInt("keyD", 2);
  // Unnamed fields hold the places of columns that no condition uses. Four key columns and these
  // three put R at column 8, and the fourteen after it put s at 23, the same numbers the key
  // relation selects. Dropping one would shift everything behind it in the record.
  for (int i = 0; i < 3; ++i) dt::RFloat("");
  dt::RFloat("R");
  for (int i = 0; i < 14; ++i) dt::RFloat("");
  dt::RFloat("s");
  for (int i = 0; i < 8; ++i) dt::RFloat("");
  dt::EndRelation();
  return dt::DoStatement(db_, rowRelation_, "");
}

// `column` selects type, isp, Dn, R or s as 0 to 4; keyD is not among them. Neighbouring repeats
// are merged in either mode, and `unique` also drops repeats further apart: 1, 1, 2, 1 lists as 1,
// 2, 1 without it and as 1, 2 with it. The list is empty when the table is not connected or the
// condition is refused.
std::vector<std::string> Opr26_2091::KeyList(const std::string& condition, int column, bool unique) const {
  std::vector<std::string> out;
  if (db_ == 0 || !dt::Condition(db_, listRelation_, condition)) return out;
  OstKeyRow row{};
  double last = 0;
  while (dt::ReadRecord(db_, listRelation_, &row, sizeof row) > 0) {
    double value = 0;
    switch (column) {
      case 0: value = row.type; break;
      case 1: value = row.isp; break;
      case 2: value = row.Dn; break;
      case 3: value = row.R; break;
      default: value = row.s; break;
    }
    if (std::fabs(value - last) <= kOstSame) continue;
    last = value;
    const std::string text = column <= 1 ? std::to_string(static_cast<int>(value)) : DoubleToStr(value);
    if (unique && std::find(out.begin(), out.end(), text) != out.end()) continue;
    out.push_back(text);
  }
  return out;
}

std::vector<std::string> Opr26_2091::Types() const { return KeyList("", 0, true); }
std::vector<std::string> Opr26_2091::Executions() const { return KeyList(Int("type", r.type), 1, true); }

std::vector<std::string> Opr26_2091::ExecutionsFromRows() const {
  std::vector<std::string> out;
  if (db_ == 0 || !dt::Condition(db_, rowRelation_, Int("type", r.type))) return out;
  // Rows are read into a copy, so filling the list does not disturb the current support.
  Ost2091Record row = r;
  double last = 0;
  while (dt::ReadRecord(db_, rowRelation_, &row, kOst2091RowBytes) > 0) {
    if (std::fabs(row.isp - last) <= kOstSame) continue;
    last = row.isp;
    const std::string text = std::to_string(row.isp);
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
  }
  return out;
}

// keyD comes from the caller and not from r, so the diameters of either kind can be listed without
// changing the record.
std::vector<std::string> Opr26_2091::Diameters(int keyD) const {
  return KeyList(Int("type", r.type) + " && " + Int("isp", r.isp) + " && " + Int("keyD", keyD), 2, false);
}

std::vector<std::string> Opr26_2091::Radii() const {
  return KeyList(Int("type", r.type) + " && " + Int("isp", r.isp) + " && " + ConditionTerm("Dn", r.Dn) + " && " +
                     Int("keyD", r.keyD),
                 3, false);
}

std::vector<std::string> Opr26_2091::Thicknesses() const {
  return KeyList(Int("type", r.type) + " && " + Int("isp", r.isp) + " && " + ConditionTerm("Dn", r.Dn) + " && " +
                     Int("keyD", r.keyD) + " && " + ConditionTerm("R", r.R),
                 4, true);
}

// Tries the conditions from narrowest to widest, takes the first record found and tells how close
// it was. Four conditions count 4, 3, 2, 1; two start at 4 as well and go to 3, so that 3 means
// type, execution and diameter in both cases. Zero means nothing was loaded.
int Opr26_2091::Lookup(const std::vector<std::string>& conditions) {
  int level = static_cast<int>(conditions.size()) + (conditions.size() == 2 ? 2 : 0);
  for (const std::string& condition : conditions) {
    // A refused condition ends the search at once, without trying the wider ones.
    if (db_ == 0 || !dt::Condition(db_, rowRelation_, condition)) return 0;
    Ost2091Record row = r;
    if (dt::ReadRecord(db_, rowRelation_, &row, kOst2091RowBytes) > 0) {
      // Only the table's part of the record is replaced; whatever lies behind those bytes keeps
      // its value. The keys in r become those of the row found, so after a wider match they may
      // differ from what was asked for.
      std::memcpy(&r, &row, kOst2091RowBytes);
      return level;
    }
    --level;
  }
  return 0;
}

// Gives up s first, then the diameter, then the execution, so some row of the type is found if
// there is one.
int Opr26_2091::LookupRow() {
  const std::string t = Int("type", r.type), ti = t + " && " + Int("isp", r.isp);
  const std::string tid = ti + " && " + ConditionTerm("Dn", r.Dn);
  return Lookup({tid + " && " + ConditionTerm("s", r.s), tid, ti, t});
}

// Stops at the diameter: when no row has this R, another row of the same Dn is loaded, but never
// one of another diameter.
int Opr26_2091::LookupRowByR() {
  const std::string tid = Int("type", r.type) + " && " + Int("isp", r.isp) + " && " + ConditionTerm("Dn", r.Dn);
  return Lookup({tid + " && " + ConditionTerm("R", r.R), tid});
}

int Opr26_2091::LookupRowByS() {
  const std::string tid = Int("type", r.type) + " && " + Int("isp", r.isp) + " && " + ConditionTerm("Dn", r.Dn);
  return Lookup({tid + " && " + ConditionTerm("s", r.s), tid});
}

// ---- Designations and specification ----

std::string Opr26_2091::Designation() const {
  // The pad is considered only for a movable support. Lead 10, R 167 and execution 1 give
  // "10-167-1" before the library text, with a letter prefix when movable.
  const char* format = !r.movable ? "%g-%g-%i %s" : r.withPad ? "ПЛ %g-%g-%i %s" : "П %g-%g-%i %s";
  return platform::Sprintf(format, double(r.lead), double(r.R), int(r.isp), LoadLibStr(ids::kOst2091));
}

std::string Opr26_2091::SheetDesignation() const {
  std::string text = platform::Sprintf("%g-%g", double(r.s), double(r.R));
  // Only the full half-circle sheet is marked: s = 4 and R = 167 give "4-167" at 140 degrees and
  // "4-167-180°" at 180.
  if (r.angle == kOstWideAngle) text += "-180°";
  return text + LoadLibStr(r.type == 1 ? ids::kOst2091Sheet1 : ids::kOst2091Sheet23);
}

bool Opr26_2091::FillSpc(SpcTexts& out) const {
  const std::string format = LoadLibFormat(ids::kSupportSpcFormat);
  // Specification numbers up to 1 describe the support and higher ones its sheet; the designation,
  // name and mass all follow this one choice.
  const bool support = SpcNumber() <= 1;
  out.designation = platform::Sprintf(format.c_str(), support ? Designation() : SheetDesignation());
  out.name = LoadLibStr(support ? ids::kSupportName : ids::kSaddleSheetName);
  out.mass = DoubleToStr(support ? r.mass : r.sheetMass);
  return true;
}

// ---- Copies and the dialog ----

void Opr26_2091::DrawPreview(Canvas& canvas, int view) {
  const Ost2091Record saved = r;
  // Type, execution and pad come from the current record and everything else from the defaults, so
  // the preview does not depend on the sizes being edited.
  r = Ost2091Defaults(saved.type, saved.isp);
  r.withPad = saved.withPad;
  Draw(canvas, view);
  r = saved;
}

bool Opr26_2091::Edit() {
  return EditOnWorkingCopy(*this);
}

std::unique_ptr<CElement> Opr26_2091::Clone() const {
  return CloneByAssign(*this);
}

}  // namespace ziru

/*
 * Fills, looks up and names the record r that both variants share, and answers the host's
 * questions about views, menus and the specification. OpenTables declares two relations on one
 * table: the narrow listRelation_ feeds the choice lists, and the full rowRelation_ is read by
 * LookupBy straight into the leading bytes of r, so it has to run before either. A lookup expects
 * the new key already in r and the earlier record passed as `before`; it then overwrites r with a
 * row or puts the earlier record back.
 */
#include "ziru/supports/opr3400.h"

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

constexpr const char* kSupportTable = "3400.loa";
constexpr const char* kLugTable = "Ten3283.loa";
constexpr double kVertSame = 0.0001;

#pragma pack(push, 1)
struct SupportListRow {
  float load, vesselD;
};
// Receives a listRelation_ row as raw bytes, so the fields must keep the order of the columns "1 2
// 18 19 20" selected in OpenTables.
struct LugListRow {
  float load, unused, r;
  std::int16_t isp;
  float s;
};
#pragma pack(pop)
// Four floats and the 2-byte isp make 18; without the packing s would move to offset 16 and the
// size would be 20.
static_assert(sizeof(LugListRow) == 18);

std::string VertIsp(int isp) { return "isp=" + std::to_string(isp); }

}  // namespace

// Fields that belong to the other variant stay 0: a support gets no baseR, s or sheet sizes, a lug
// no vesselD, circleD or thread. A variant other than 438 gets the support's sizes.
VertSupportRecord VertSupportDefaults(int variant) {
  VertSupportRecord d{};
  d.variant = static_cast<std::int16_t>(variant);
  d.isp = 1;
  d.hatchAngle = 45;
  d.hatchStep = 3;
  if (variant == kVariantLug) {
    d.load = 10000, d.height = 130, d.width = 80, d.length = 80;
    d.baseThick = 5, d.ribThick = 4, d.ribGap = 57, d.ribDrop = 113, d.ribLength = 80, d.topSetback = 15;
    d.holeOffset = 50, d.holeD = 24, d.mass = 0.7f, d.baseR = 550;
    d.s = 6, d.sheetHeight = 175, d.sheetWidth = 105, d.sheetHoleOffset = 10, d.sheetMass = 0.86f;
    return d;
  }
  d.load = 4000, d.vesselD = 400, d.circleD = 340;
  d.height = 220, d.width = 100, d.length = 85;
  d.baseThick = 10, d.ribThick = 6, d.ribGap = 75, d.ribDrop = 60, d.ribLength = 120, d.topSetback = 6;
  d.holeOffset = 22, d.holeD = 19, d.threadD = 12, d.threadOffset = 50, d.mass = 2.44f;
  return d;
}

Opr3400::Opr3400(int variant) { r = VertSupportDefaults(variant); }

// The variant is not considered here: Draw leaves view 2 empty for a support, and views 3 and 9
// empty for a lug.
bool Opr3400::CanView(int view) const {
  return view == 0 || view == 1 || view == 2 || view == 3 || view == 4 || view == 6 || view == 8 || view == 9;
}

int Opr3400::GetMenuId() const {
  const bool plain = GetView() == 0 || GetView() == 4;
  if (Lug()) return plain ? ids::kLugViewMenu : ids::kLugTurnedMenu;
  return plain ? ids::kSupportViewMenu : ids::kSupportTurnedMenu;
}

bool Opr3400::GetBasePos(int base, BasePos& pos) const {
  if (base != 1) return true;
  // This is the point Draw marks "2", so the two must agree. In view 4 the default support gives x
  // = 6 - 22 = -16 and y = 220; in the other turned views pos stays as the caller set it.
  if (GetView() == 0) pos.y = r.height;
  else if (GetView() == 4) pos = {double(r.topSetback) - r.holeOffset, double(r.height), 0};
  return true;
}

bool Opr3400::SizesDrawable() const {
  // The test is !(v > 0) rather than v <= 0 because a comparison with NaN is false; these sizes
  // must be positive, while those of the next loop may be 0.
  for (float v : {r.height, r.width, r.length, r.baseThick, r.ribThick, r.holeD})
    if (!std::isfinite(v) || !(v > 0)) return false;
  for (float v : {r.ribGap, r.ribDrop, r.ribLength, r.topSetback, r.holeOffset})
    if (!std::isfinite(v) || v < 0) return false;
  if (!Lug() && (GetView() == 3 || GetView() == 9) && !(r.circleD > 0)) return false;
  if (Lug() && GetView() == 2 && !(r.baseR > 0)) return false;
  if (Lug() && r.withSheet && (!(r.sheetHeight > 0) || !(r.sheetWidth > 0) || !(r.s >= 0))) return false;
  // Only views 0 and 4 show the hatched section of the bolt hole, so bad hatch settings do not
  // block the others.
  if (GetView() == 0 || GetView() == 4) return std::isfinite(r.hatchAngle) && std::isfinite(r.hatchStep) && r.hatchStep > 0;
  return true;
}

// ---- Tables ----

bool Opr3400::OpenTables() {
  const char* table = Lug() ? kLugTable : kSupportTable;
  if (!ConnectTable(table)) return false;
  listRelation_ = dt::Relation(db_);
  if (Lug()) {
    dt::RFloat("Dn");
    dt::RFloat("");
    dt::RFloat("r");
    dt::RInt("isp", 2);
    dt::RFloat("s");
  } else {
    dt::RFloat("Dn");
    dt::RFloat("Dv");
  }
  dt::EndRelation();
  // The column numbers count the fields of the full row declared below: r, isp and s come after 17
  // floats, hence 18, 19 and 20.
  if (!dt::DoStatement(db_, listRelation_, Lug() ? "1 2 18 19 20" : "1  2")) return false;
  // The full row must match the start of VertSupportRecord byte for byte. For the lug, 18 floats,
  // isp and 5 floats give 72 + 2 + 20 = 94 bytes; for the support, 18 floats and isp give 74.
  rowRelation_ = dt::Relation(db_);
  dt::RFloat("Dn");
  if (Lug()) {
    dt::RFloat("");
    for (int i = 0; i < 15; ++i) dt::RFloat("");
    dt::RFloat("r");
    dt::RInt("isp", 2);
    dt::RFloat("s");
    for (int i = 0; i < 4; ++i) dt::RFloat("");
  } else {
    dt::RFloat("Dv");
    for (int i = 0; i < 16; ++i) dt::RFloat("");
    dt::RInt("isp", 2);
  }
  dt::EndRelation();
  return dt::DoStatement(db_, rowRelation_, "");
}

// Tries the conditions in order, strictest first, and takes the first row found. A closed table or
// a refused condition ends the search and counts as nothing found.
bool Opr3400::LookupBy(const std::vector<std::string>& conditions, int rowBytes, const VertSupportRecord& before) {
  const VertSupportRecord previous = before;
  for (const std::string& condition : conditions) {
    if (db_ == 0 || !dt::Condition(db_, rowRelation_, condition)) break;
    // Reading into a copy leaves r untouched when no row comes back.
    VertSupportRecord row = r;
    if (dt::ReadRecord(db_, rowRelation_, &row, rowBytes) > 0) {
      // A support row's column 18 is not read: the lug's radius keeps its value.
      const float baseR = r.baseR;
      // Only the row's bytes are copied, so variant, the hatch settings and the sheet switches
      // behind them survive. The key fields are overwritten too: after a looser match r shows the
      // key of the row actually found.
      std::memcpy(&r, &row, static_cast<std::size_t>(rowBytes));
      if (!Lug()) r.baseR = baseR;
      return true;
    }
  }
  // Nothing for the choice: the element is the one it was, and the lists show its key again.
  r = previous;
  return false;
}

bool Opr3400::LookupSupport(const VertSupportRecord& before) {
  // If the new load has no row for the current vessel diameter, the second condition drops the
  // diameter and the found row supplies one. The version isp is never dropped.
  const std::string load = ConditionTerm("Dn", r.load), isp = VertIsp(r.isp);
  return LookupBy({load + " && " + ConditionTerm("Dv", r.vesselD) + " && " + isp, load + " && " + isp},
                  kSupportRowBytes, before);
}

bool Opr3400::LookupLug(const VertSupportRecord& before) {
  // Radius and isp are in all four conditions. The thickness s is given up before the load, so a
  // load just chosen is kept whenever the radius has a row for it.
  const std::string radius = ConditionTerm("r", r.baseR), load = ConditionTerm("Dn", r.load);
  const std::string isp = VertIsp(r.isp), s = ConditionTerm("s", r.s);
  return LookupBy({radius + " && " + load + " && " + isp + " && " + s, radius + " && " + load + " && " + isp,
                   radius + " && " + isp + " && " + s, radius + " && " + isp},
                  kLugRowBytes, before);
}

std::vector<std::string> Opr3400::Loads() const {
  if (Lug()) return {};
  return DistinctColumn("", &SupportListRow::load, kVertSame);
}

std::vector<std::string> Opr3400::Diameters() const {
  std::vector<std::string> out;
  if (Lug() || db_ == 0 || !dt::Condition(db_, listRelation_, ConditionTerm("Dn", r.load))) return out;
  SupportListRow row{};
  while (dt::ReadRecord(db_, listRelation_, &row, sizeof row) > 0) out.push_back(DoubleToStr(row.vesselD));
  return out;
}

std::vector<std::string> Opr3400::Radii() const {
  if (!Lug()) return {};
  return DistinctColumn("", &LugListRow::r, kVertSame);
}

std::vector<std::string> Opr3400::LugLoads() const {
  if (!Lug()) return {};
  return DistinctColumn(ConditionTerm("r", r.baseR) + " && " + VertIsp(r.isp), &LugListRow::load, kVertSame);
}

std::vector<std::string> Opr3400::Thicknesses() const {
  std::vector<std::string> out;
  // The radius is not part of this condition, so a listed thickness may have no row for the
  // current one; LookupLug then falls back to a looser match.
  if (!Lug() || db_ == 0 ||
      !dt::Condition(db_, listRelation_, ConditionTerm("Dn", r.load) + " && " + VertIsp(r.isp)))
    return out;
  LugListRow row{};
  while (dt::ReadRecord(db_, listRelation_, &row, sizeof row) > 0) out.push_back(DoubleToStr(row.s));
  return out;
}

// ---- Designations and specification ----

std::string Opr3400::Designation() const {
  const int id = !Lug() ? ids::kSupport338 : r.isp == 2 ? ids::kLug439 : ids::kLug438;
  return platform::Sprintf(LoadLibFormat(id).c_str(), double(r.load));
}

std::string Opr3400::SheetDesignation() const {
  const int id = r.isp == 2 ? (r.sheetVersion2 ? ids::kOverlay441v2 : ids::kOverlay441)
                            : (r.sheetVersion2 ? ids::kOverlay440v2 : ids::kOverlay440);
  return platform::Sprintf(LoadLibFormat(id).c_str(), double(r.load), double(r.s));
}

bool Opr3400::FillSpc(SpcTexts& out) const {
  const std::string format = LoadLibFormat(ids::kSupportSpcFormat);
  // Number 1 or lower is the part itself; a higher number is the overlay sheet, which exists only
  // for a lug with withSheet set, as in GetSpcCount.
  if (SpcNumber() <= 1) {
    out.designation = platform::Sprintf(format.c_str(), Designation());
    out.name = LoadLibStr(Lug() ? ids::kLugName : ids::kSupportName);
    out.mass = DoubleToStr(r.mass);
    return true;
  }
  if (!Lug() || !r.withSheet) return false;
  out.designation = platform::Sprintf(format.c_str(), SheetDesignation());
  out.name = LoadLibStr(ids::kOverlayName);
  out.mass = DoubleToStr(r.sheetMass);
  return true;
}

// ---- Copies and the dialog ----

void Opr3400::DrawPreview(Canvas& canvas, int view) {
  // Draw reads its sizes from r, so the defaults are swapped in for the call and the element's own
  // record is put back afterwards. Only the version and the sheet switches carry over, which keeps
  // the preview's proportions the same whatever sizes are chosen.
  const VertSupportRecord saved = r;
  r = VertSupportDefaults(saved.variant);
  r.isp = saved.isp;
  r.withSheet = saved.withSheet;
  r.sheetVersion2 = saved.sheetVersion2;
  Draw(canvas, view);
  r = saved;
}

bool Opr3400::Edit() {
  return EditOnWorkingCopy(*this, r.variant);
}

std::unique_ptr<CElement> Opr3400::Clone() const {
  return CloneByAssign(*this, r.variant);
}

}  // namespace ziru

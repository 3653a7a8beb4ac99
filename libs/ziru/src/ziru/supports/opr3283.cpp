/*
 * Keeps the support's record in step with the table "3283.loa" and derives from it what the host
 * asks for: base points, names, designations, specification texts and copies. A new element starts
 * from built-in defaults. OpenTables() sets up two relations, one for the lists of choices and one
 * for whole rows, and has to succeed before a lookup can find anything. LookupRow() then
 * overwrites the table part of the record, while the variant and the hatch settings behind it stay
 * as they are.
 */
#include "ziru/supports/opr3283.h"

#include <cmath>
#include <cstring>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/fixed_fields.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "ziru/base/number_text.h"
#include "ziru/base/working_copy.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "ziru/supports/support_ids.h"

namespace ziru {
namespace {

constexpr const char* kSaddleTable = "3283.loa";
// Table values closer together than this count as one entry in the lists.
constexpr double kSaddleSame = 0.0001;

// The selection relation's row: {Dn, s, isp}.
#pragma pack(push, 1)
struct SaddleListRow {
  // The fields must follow the order and widths of the list relation in OpenTables(): two 4-byte
  // reals and a 2-byte integer, packed to 10 bytes.
  float Dn, s;
  std::int16_t isp;
};
#pragma pack(pop)
static_assert(sizeof(SaddleListRow) == 10);

void SetCode(char (&field)[3], const char* text) { SetField(field, sizeof field, text); }

std::string SaddleIspTerm(int isp) { return "isp=" + std::to_string(isp); }

}  // namespace

HorizSupportRecord HorizSupportDefaults(int kind, bool slotted, int variant) {
  // Everything starts at zero, so what a branch does not set stays 0, such as the boss sizes of
  // kind 2.
  HorizSupportRecord d{};
  d.variant = static_cast<std::int16_t>(variant);
  d.hatchAngle = 45;
  d.hatchStep = 7;
  d.isp = slotted ? 1 : 0;
  // Any kind other than 2 falls through to the welded saddle.
  if (kind == 2) {
    d.kind = 2;
    d.Dn = 159, d.s = 4;
    d.saddleR = 84, d.height = 65, d.length = 180, d.width = 120;
    d.ribThick = 6, d.endRibSpan = 0, d.midRibGap = 80, d.ribScheme = 2;
    d.gussetReach = 110;
    // Unslotted, a hole pitch of 0 means one central hole of 28. Slotted, two holes of 18 stand
    // 140 apart and the slot takes the centre, as its pitch is 0.
    d.holePitchX = slotted ? 140 : 0, d.holePitchY = 0, d.slotPitch = 0;
    d.holeD = slotted ? 18 : 28, d.slotWidth = slotted ? 28 : 0, d.slotLength = slotted ? 50 : 0;
    d.sheetWidth = 140;
    d.mass = slotted ? 46.78f : 3.6f;
    SetCode(d.code, "15");
    SetCode(d.sheetCode, "47");
    d.padLength = 200, d.padWidth = 200, d.padThick = 10, d.massWithPad = 5.47f;
    d.baseThick = 10, d.sheetMass = 0.9f;
    return d;
  }
  d.kind = 1;
  d.Dn = 1200, d.s = 6;
  d.saddleR = 622, d.height = 180, d.length = 1100, d.width = 250;
  d.ribThick = 8, d.endRibSpan = 1056, d.midRibGap = 0, d.ribScheme = 1;
  d.gussetReach = 0;
  // In the slotted version the slots take over the pitch of 800 and the width of 36 from the plain
  // holes, and smaller holes of 18 move out to 940.
  d.holePitchX = slotted ? 940 : 800, d.holePitchY = 140, d.slotPitch = slotted ? 800 : 0;
  d.holeD = slotted ? 18 : 36, d.slotWidth = slotted ? 36 : 0, d.slotLength = slotted ? 50 : 0;
  d.bossPitch = 650, d.bossD = 60, d.bossHeight = 35, d.bossThreadD = 36, d.bossThreadPitch = 4;
  d.sheetWidth = 360;
  d.mass = slotted ? 46.78f : 64.8f;
  SetCode(d.code, "01");
  SetCode(d.sheetCode, "01");
  d.padLength = 1120, d.padWidth = 400, d.padThick = 10, d.massWithPad = 99;
  d.baseThick = 14, d.sheetMass = 25.6f;
  return d;
}

std::string SupportCode(const char (&code)[3]) {
  // A block from a drawing may hold three characters and no terminator.
  return FieldText(code, 2);
}

Opr3283::Opr3283(int variant) { r = HorizSupportDefaults(1, false, variant); }

int Opr3283::GetMenuId() const { return ids::kSupportContextMenu; }

std::string Opr3283::GetName() const {
  return LoadLibStr(r.variant == kVariantPlain ? ids::kSaddleName427 : ids::kSaddleName428);
}

bool Opr3283::GetBasePos(int base, BasePos& pos) const {
  // Only base 1 is moved; for other numbers `pos` keeps what the caller put in it.
  if (base != 1) return true;
  const int view = GetView();
  if (view == 0 || view == 1 || view == 4)
    pos.y = double(r.height) + r.baseThick + r.s + (r.variant == kVariantPad ? 10.0 : 0.0);
  else if (view == 2)
    pos.x = -double(r.length) / 2;
  return true;
}

bool Opr3283::SizesDrawable() const {
  for (float v : {r.saddleR, r.width, r.length, r.height, r.holeD, r.baseThick})
    if (!std::isfinite(v) || !(v > 0)) return false;
  if (r.kind != 1 && r.kind != 2) return false;
  // The inner arc is drawn with radius saddleR - s, which must stay positive.
  if (!std::isfinite(r.s) || !(r.saddleR - r.s > 0)) return false;
  if (r.variant == kVariantPad && (!(r.padThick > 0) || !(r.padLength > 0) || !(r.padWidth > 0))) return false;
  // Hatching occurs in the section view alone, so the other views do not depend on its angle and
  // step.
  if (GetView() == 1) return std::isfinite(r.hatchAngle) && std::isfinite(r.hatchStep) && r.hatchStep > 0;
  return true;
}

// ---- Tables ----

bool Opr3283::OpenTables() {
  if (!ConnectTable(kSaddleTable)) return false;
  listRelation_ = dt::Relation(db_);
  dt::RFloat("Dn");
  dt::RFloat("s");
  dt::RInt("isp", 2);
  dt::EndRelation();
  // Columns 2 to 4 of the table are Dn, s and isp, in the order just declared.
  if (!dt::DoStatement(db_, listRelation_, "2 3 4")) return false;
  // The widths add up to the 128 bytes that ReadRecord() fills, so this sequence must match the
  // record field by field. Only the three columns used in conditions need a name.
  rowRelation_ = dt::Relation(db_);
  dt::RInt("", 2);
  dt::RFloat("Dn");
  dt::RFloat("s");
  dt::RInt("isp", 2);
  for (int i = 0; i < 7; ++i) dt::RFloat("");
  dt::RInt("", 2);
  for (int i = 0; i < 14; ++i) dt::RFloat("");
  dt::RChar("", 3);
  for (int i = 0; i < 5; ++i) dt::RFloat("");
  dt::RChar("", 3);
  dt::RFloat("");
  dt::EndRelation();
  return dt::DoStatement(db_, rowRelation_, "");
}

bool Opr3283::LookupRow(const HorizSupportRecord& before) {
  // `before` may be `r` itself, as in the overload without arguments, so it is copied before `r`
  // is touched.
  const HorizSupportRecord previous = before;
  if (r.variant == kVariantPad) r.isp = 1;
  const std::string dn = ConditionTerm("Dn", r.Dn), isp = SaddleIspTerm(r.isp);
  // The second condition drops the thickness. If Dn 1200 has no row for the chosen s, a row for
  // that Dn and hole version is taken, and its s replaces the chosen one.
  for (const std::string& condition : {dn + " && " + ConditionTerm("s", r.s) + " && " + isp, dn + " && " + isp}) {
    if (db_ == 0 || !dt::Condition(db_, rowRelation_, condition)) break;
    // The row is read into a copy, so a failed read leaves `r` alone. Only the table's bytes are
    // copied back.
    HorizSupportRecord row = r;
    if (dt::ReadRecord(db_, rowRelation_, &row, kHorizSupportRowBytes) > 0) {
      std::memcpy(&r, &row, kHorizSupportRowBytes);
      return true;
    }
  }
  // Nothing for the choice: the support is the one it was, and the lists show its key again.
  r = previous;
  return false;
}

std::vector<std::string> Opr3283::Diameters() const {
  return DistinctColumn("", &SaddleListRow::Dn, kSaddleSame);
}

std::vector<std::string> Opr3283::Thicknesses() const {
  // The list follows the chosen diameter but not the hole version, so an s may be offered that has
  // no row for the current isp; the lookup then falls back.
  return DistinctColumn(ConditionTerm("Dn", r.Dn), &SaddleListRow::s, kSaddleSame);
}

// ---- Designations and specification ----

std::string Opr3283::Designation() const {
  // The pad variant has one format for its designation, so the hole version counts only for 427.
  const int id = r.variant == kVariantPad ? ids::kSaddle428 : r.isp == 1 ? ids::kSaddle427Slotted : ids::kSaddle427;
  return platform::Sprintf(LoadLibFormat(id).c_str(), SupportCode(r.code));
}

std::string Opr3283::SheetDesignation() const {
  return platform::Sprintf(LoadLibFormat(ids::kSaddleSheet).c_str(), SupportCode(r.sheetCode));
}

bool Opr3283::FillSpc(SpcTexts& out) const {
  const std::string format = LoadLibFormat(ids::kSupportSpcFormat);
  // Numbers up to 1 stand for the whole support, higher ones for its sheet, as in GetSpcSection().
  if (SpcNumber() <= 1) {
    out.designation = platform::Sprintf(format.c_str(), Designation());
    out.name = platform::Sprintf(format.c_str(), LoadLibStr(ids::kSupportName));
    out.mass = DoubleToStr(r.variant == kVariantPad ? r.massWithPad : r.mass);
  } else {
    out.designation = platform::Sprintf(format.c_str(), SheetDesignation());
    out.name = platform::Sprintf(format.c_str(), LoadLibStr(ids::kSaddleSheetName));
    out.mass = DoubleToStr(r.sheetMass);
  }
  return true;
}

// ---- Copies and the dialog ----

void Opr3283::DrawPreview(Canvas& canvas, int view) {
  const HorizSupportRecord saved = r;
  // Draw() reads `r`, so the defaults are put in its place for the call and the real record comes
  // back afterwards. The kind is brought to 1 or 2 first.
  r = HorizSupportDefaults(saved.kind == 2 ? 2 : 1, saved.isp != 0, saved.variant);
  Draw(canvas, view);
  r = saved;
}

bool Opr3283::Edit() {
  return EditOnWorkingCopy(*this, r.variant);
}

std::unique_ptr<CElement> Opr3283::Clone() const {
  // The class has no default constructor, so the variant is passed along for building the copy.
  return CloneByAssign(*this, r.variant);
}

}  // namespace ziru

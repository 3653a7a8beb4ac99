/*
 * Keeps the parameters, table rows and texts of a lifting device. OpenTables declares relations on
 * two text databases, one for trunnions and one for hooks and lugs, and LookupRow copies the best
 * matching record into p.trunnion or p.hook. The mass, designation, base points and drawings then
 * work from that held row, not from the tables, with p.Tipe deciding which of the two counts. The
 * dialog's lists run through a narrower relation. Copies made by Assign share the database
 * handles, which the owner alone deletes.
 */
#include "ziru/lifting/pivot13716.h"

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
#include "hostapi/tables.h"
#include "ziru/lifting/lifting_ids.h"
#include "ziru/base/working_copy.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

constexpr const char* kDefaultMaterial = "ВСт3сп5";
constexpr const char* kDefaultRange = "Св. 450 до 600  ";

// Must run between dt::Relation and dt::EndRelation. The order follows the start of the record
// structs, so a field moved in one place must move in the other.
void DeclareHead() {
  dt::RChar("name", 12);
  dt::RInt("Tipe");
  dt::RInt("isp");
  dt::RFloat("Gr");
}

// The list relation: name, type, execution, load, radius (file columns 1 2 3 4 6).
bool DeclareList(dt::reference db, dt::reference& relation) {
  relation = dt::Relation(db);
  DeclareHead();
  dt::RFloat("Rad");
  return dt::EndRelation() && dt::DoStatement(db, relation, "1 2 3 4 6");
}

// Declares the whole row: the head, the 17-character range, the radius, then `floats` unnamed
// values, 10 for a trunnion and 13 for a hook or lug. LookupRow copies the record byte for byte,
// so this list and the row structs must agree.
bool DeclareFull(dt::reference db, dt::reference& relation, int floats) {
  relation = dt::Relation(db);
  DeclareHead();
  dt::RChar("", 17);
  dt::RFloat("Rad");
  for (int i = 0; i < floats; ++i) dt::RFloat("");
  return dt::EndRelation() && dt::DoStatement(db, relation, "");
}

std::string DeviceNumber(double v) { return platform::Format("%g", v); }

}  // namespace

Pivot13716::Pivot13716() {
  SetMaterial(kDefaultMaterial);
  p.isp = 1;
  p.Gr = 1.0f;
  p.Tipe = kTrunnion;
  p.Rad = 550;
  p.hatchAngle = 45;
  p.hatchStep = 2;
  p.noPlate = 0;
  SetTrunnionDefaults(p.trunnion, 1);
}

Pivot13716::~Pivot13716() { CloseTables(); }

std::string Pivot13716::Material() const { return FieldText(p.material, sizeof p.material); }

void Pivot13716::SetMaterial(const std::string& text) {
  SetField(p.material, sizeof p.material, text);
}

// The row is cleared first, so for an execution other than 1 the range text stays empty and the
// radius zero.
void Pivot13716::SetTrunnionDefaults(TrunnionRow& row, int execution) {
  row = {};
  SetField(row.head.material, sizeof row.head.material, kDefaultMaterial);
  row.head.Tipe = kTrunnion;
  row.head.isp = static_cast<std::int16_t>(execution);
  row.head.Gr = 1.0f;
  if (execution == 1) {
    SetField(row.head.range, sizeof row.head.range, kDefaultRange);
    row.head.Rad = 550;
  }
  row.Hp = 65, row.Dp = 60, row.Sp = 6, row.unused = 550, row.Dk = 140, row.Do = 100, row.Sk = 6, row.Dz = 100;
  row.Sz = 6, row.mass = 1.45f;
}

void Pivot13716::SetHookDefaults(HookRow& row, int execution, int type) {
  row.head.Tipe = static_cast<std::int16_t>(type);
  row.head.isp = static_cast<std::int16_t>(execution);
  row.head.Gr = 1.0f;
  SetField(row.head.material, sizeof row.head.material, kDefaultMaterial);
  if (execution == 3) {
    row.head.Rad = 0;
  } else {
    SetField(row.head.range, sizeof row.head.range, kDefaultRange);
    row.head.Rad = 550;
  }
  // The stamped hook and lug arrays hold 12 values, so the thirteenth, which the welded hook alone
  // fills, is zeroed beforehand.
  row.h[12] = 0;
  static constexpr float kWelded[13] = {70, 60, 12, 40, 32, 32, 110, 60, 8, 0.27f, 10, 2, 15};
  static constexpr float kStamped[12] = {70, 30, 6, 40, 30, 30, 60, 10, 6, 0.09f, 4, 0};
  static constexpr float kLugRow[12] = {80, 80, 8, 40, 35, 40, 125, 60, 6, 0.25f, 0, 0};
  if (type == kWeldedHook) std::copy(std::begin(kWelded), std::end(kWelded), row.h);
  if (type == kStampedHook) std::copy(std::begin(kStamped), std::end(kStamped), row.h);
  if (type == kLug) std::copy(std::begin(kLugRow), std::end(kLugRow), row.h);
}

// ---- Tables ----

bool Pivot13716::OpenTables() {
  CloseTables();
  // Ownership is taken before anything is created, so after a failure halfway CloseTables still
  // deletes what exists.
  ownsTables_ = true;
  trunnionDb_ = dt::CreateDB("TXT_DB");
  hookDb_ = dt::CreateDB("TXT_DB");
  if (trunnionDb_ == 0 || hookDb_ == 0) return false;
  const std::string trunnions = FindLoadFile("P_13716.loa"), hooks = FindLoadFile("H_13716.loa");
  if (trunnions.empty() || hooks.empty() || !dt::ConnectDB(trunnionDb_, trunnions) || !dt::ConnectDB(hookDb_, hooks))
    return false;
  if (!DeclareList(trunnionDb_, trunnionList_) || !DeclareFull(trunnionDb_, trunnionFull_, 10)) return false;
  if (!DeclareList(hookDb_, hookList_) || !DeclareFull(hookDb_, hookFull_, 13)) return false;
  // Columns 7 to 19 are the 13 values of the full hook row, so the mass in column 20 is reached
  // through this relation alone.
  hookMass_ = dt::Relation(hookDb_);
  DeclareHead();
  dt::RFloat("Rad");
  dt::RFloat("m");
  return dt::EndRelation() && dt::DoStatement(hookDb_, hookMass_, "1 2 3 4 6 20");
}

void Pivot13716::CloseTables() {
  // An element that borrowed its handles through Assign just forgets them; deleting them here
  // would close the tables under their owner.
  if (ownsTables_) {
    if (trunnionDb_ != 0) dt::DeleteDB(trunnionDb_);
    if (hookDb_ != 0) dt::DeleteDB(hookDb_);
  }
  trunnionDb_ = trunnionFull_ = trunnionList_ = hookDb_ = hookFull_ = hookList_ = hookMass_ = 0;
  ownsTables_ = false;
}

// Tries seven conditions from strictest to loosest and stops at the first that yields a record. If
// a material has load 1 with radius 550 but not 700, a request for 700 fails the first step and
// matches the second, and p.Rad becomes 550.
bool Pivot13716::LookupRow() {
  const bool trunnion = IsTrunnion();
  const dt::reference db = trunnion ? trunnionDb_ : hookDb_;
  const dt::reference relation = trunnion ? trunnionFull_ : hookFull_;
  if (db == 0) return false;
  const std::string name = "name=" + dt::ConditionText(Material());
  const std::string type = platform::Sprintf("Tipe=%i", int(p.Tipe));
  const std::string isp = platform::Sprintf("isp=%i", int(p.isp));
  const std::string gr = "Gr=" + DeviceNumber(p.Gr), rad = "Rad=" + DeviceNumber(p.Rad);
  // What each step takes over from the row it finds: radius, load, material, execution.
  enum : unsigned { kRad = 1, kGr = 2, kMat = 4, kIsp = 8 };
  // The flags beside each condition name exactly the keys it leaves out. If a key were dropped
  // without its flag, p would keep the old request while the held row described another device.
  const std::pair<std::string, unsigned> steps[] = {
      {name + " && " + type + " && " + isp + " && " + gr + " && " + rad, 0},
      {name + " && " + type + " && " + isp + " && " + gr, kRad},
      {name + " && " + type + " && " + isp + " && " + rad, kGr},
      {type + " && " + isp + " && " + rad, kGr | kMat},
      {type + " && " + isp + " && " + gr, kRad | kMat},
      {type + " && " + isp, kRad | kGr | kMat},
      {type, kIsp | kRad | kGr | kMat},
  };
  for (const auto& [condition, takes] : steps) {
    // A condition the database refuses ends the whole search, while one that merely finds no
    // record moves on to the next step.
    if (!dt::Condition(db, relation, condition)) return false;
    std::uint8_t buffer[sizeof(HookRow)] = {};
    const int size = trunnion ? int(sizeof(TrunnionRow)) : int(sizeof(HookRow));
    if (dt::ReadRecord(db, relation, buffer, size) <= 0) continue;
    if (trunnion) std::memcpy(&p.trunnion, buffer, sizeof p.trunnion);
    else std::memcpy(&p.hook, buffer, sizeof p.hook);
    LiftRowHead head;
    std::memcpy(&head, buffer, sizeof head);
    if (takes & kRad) p.Rad = head.Rad;
    if (takes & kGr) p.Gr = head.Gr;
    if (takes & kIsp) p.isp = head.isp;
    if (takes & kMat) SetMaterial(FieldText(head.material, sizeof head.material));
    break;
  }
  if (trunnion) return true;
  // The hook or lug without plate has its own mass.
  if (p.noPlate && p.Tipe == kLug) p.hook.h[9] = p.hook.h[10];
  // The keys come from the held row's head, so the mass belongs to the row found. When no mass
  // record matches, h[9] stays as read.
  if (p.noPlate && p.Tipe == kWeldedHook && hookMass_ != 0) {
    const LiftRowHead& h = p.hook.head;
    const std::string condition = "name=" + dt::ConditionText(FieldText(h.material, 12)) +
                                  platform::Sprintf(" && Tipe=%i && isp=%i", int(h.Tipe), int(h.isp)) + " && Gr=" +
                                  DeviceNumber(h.Gr) + " && Rad=" + DeviceNumber(h.Rad);
#pragma pack(push, 1)
    struct MassRow {
      char name[12];
      std::int16_t Tipe, isp;
      float Gr, Rad, m;
    } row{};
#pragma pack(pop)
    if (dt::Condition(hookDb_, hookMass_, condition) && dt::ReadRecord(hookDb_, hookMass_, &row, sizeof row) > 0)
      p.hook.h[9] = row.m;
  }
  return true;
}

// ---- The dialog's lists ----

namespace {
#pragma pack(push, 1)
// Mirrors DeclareList field by field: 12 + 2 + 2 + 4 + 4 = 24 bytes, which the assertion below
// guards.
struct LiftListRow {
  char name[12];
  std::int16_t Tipe, isp;
  float Gr, Rad;
};
#pragma pack(pop)
static_assert(sizeof(LiftListRow) == 24);

// Reads on from the condition last set on the relation, so ListQuery must come right before it.
// One row object is reused; `take` must copy what it keeps.
template <typename F>
void ReadList(dt::reference db, dt::reference relation, F take) {
  LiftListRow row{};
  while (dt::ReadRecord(db, relation, &row, sizeof row) > 0) take(row);
}
}  // namespace

// Fails when the tables are closed, and the lists then come back empty.
bool Pivot13716::ListQuery(const std::string& condition) const {
  return ListDb() != 0 && dt::Condition(ListDb(), ListRelation(), condition);
}

// Drops a repeat only against the row just before: executions 1, 1, 2 give "1" and "2", but 1, 2,
// 1 would give three entries, so the file must keep an execution's rows together.
std::vector<std::string> Pivot13716::ExecutionList() const {
  std::vector<std::string> out;
  if (!ListQuery("name=" + dt::ConditionText(Material()) + platform::Sprintf(" && Tipe=%i", int(p.Tipe)))) return out;
  int last = -1;
  ReadList(ListDb(), ListRelation(), [&](const LiftListRow& row) {
    if (row.isp != last) out.push_back(platform::FormatInt(row.isp));
    last = row.isp;
  });
  return out;
}

std::vector<std::string> Pivot13716::LoadList() const {
  std::vector<std::string> out;
  if (!ListQuery("name=" + dt::ConditionText(Material()) + platform::Sprintf(" && Tipe=%i", int(p.Tipe)))) return out;
  double last = -1;
  ReadList(ListDb(), ListRelation(), [&](const LiftListRow& row) {
    // Rows of other executions leave `last` alone, so they do not break up a run of equal loads.
    if (row.isp != p.isp || std::fabs(row.Gr - last) <= 0.0001) return;
    out.push_back(DeviceNumber(row.Gr));
    last = row.Gr;
  });
  return out;
}

std::vector<std::string> Pivot13716::RadiusList() const {
  std::vector<std::string> out;
  const std::string condition = "name=" + dt::ConditionText(Material()) +
                                platform::Sprintf(" && Tipe=%i && isp=%i", int(p.Tipe), int(p.isp)) + " && Gr=" +
                                DeviceNumber(p.Gr);
  if (!ListQuery(condition)) return out;
  ReadList(ListDb(), ListRelation(), [&](const LiftListRow& row) {
    // The whole list is searched, so repeated radii need not be neighbours in the file; the order
    // is that of first appearance.
    const std::string text = DeviceNumber(row.Rad);
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
  });
  return out;
}

std::vector<std::string> Pivot13716::MaterialList() const {
  std::vector<std::string> out;
  if (!ListQuery(platform::Sprintf("Tipe=%i", int(p.Tipe)))) return out;
  ReadList(ListDb(), ListRelation(), [&](const LiftListRow& row) {
    const std::string name = FieldText(row.name, sizeof row.name);
    if (out.empty() || out.back() != name) out.push_back(name);
  });
  return out;
}

std::string Pivot13716::RangeText() const {
  const LiftRowHead& h = IsTrunnion() ? p.trunnion.head : p.hook.head;
  return FieldText(h.range, sizeof h.range);
}

bool Pivot13716::Edit() { return EditOnWorkingCopy(*this); }

// ---- What the element answers ----

bool Pivot13716::CanBase(int base) const {
  if (base == 0) return true;
  return base == 1 && IsTrunnion() && (GetView() == 0 || GetView() == 1);
}

// For a trunnion base 1 lies at Sz + Hp, 6 + 65 = 71 with the defaults. Without a plate the welded
// hook and the lug keep their place in the drawing, so the point moves by h[8] to the foot of the
// device: x = -8 for the default hook, y = 6 for the default lug.
bool Pivot13716::GetBasePos(int base, BasePos& pos) const {
  pos = {};
  const int view = GetView();
  if (IsTrunnion()) {
    if ((view == 0 || view == 1) && base == 1) pos.x = double(p.trunnion.Sz) + p.trunnion.Hp;
  } else if (p.noPlate && p.Tipe == kWeldedHook && view != 4) {
    pos.x = -p.hook.h[8];
  } else if (p.noPlate && p.Tipe == kLug && view != 2) {
    pos.y = p.hook.h[8];
  }
  return true;
}

int Pivot13716::GetMenuId() const {
  if (IsTrunnion()) return GetView() == 4 ? ids::kTrunnionLeftMenu : ids::kTrunnionMenu;
  return p.Tipe == kStampedHook ? ids::kStampedHookMenu : ids::kHookMenu;
}

bool Pivot13716::SizesDrawable() const {
  if (p.Tipe < kWeldedHook || p.Tipe > kTrunnion) return false;
  if (!IsTrunnion()) {
    const HookRow& row = p.hook;
    for (int i = 0; i < 13; ++i)
      if (!std::isfinite(float(row.h[i]))) return false;
    // Written as !(v > 0) so that NaN fails as well. h[8] need not be positive when noPlate is
    // set.
    for (int i : {0, 1, 2, 3, 8})
      if (!(row.h[i] > 0) && !(i == 8 && p.noPlate)) return false;
    // On a cylindrical vessel the radius bends the plate; it must hold the plate's width.
    if (p.isp == 1 && !(std::isfinite(row.head.Rad) && row.head.Rad > row.h[1] + row.h[7])) return false;
    if (GetView() == 1) return std::isfinite(p.hatchAngle) && std::isfinite(p.hatchStep) && p.hatchStep > 0;
    return true;
  }
  const TrunnionRow& t = p.trunnion;
  for (float v : {t.Hp, t.Dp, t.Sp, t.Dk, t.Sk, t.Dz, t.Sz})
    if (!std::isfinite(v) || !(v > 0)) return false;
  if (!(t.Dp / 2 > t.Sp) || !(t.Hp > t.Sk)) return false;
  if (p.isp == 1 && !(std::isfinite(p.trunnion.head.Rad) && p.trunnion.head.Rad > t.Dk / 2)) return false;
  if (GetView() == 1) return std::isfinite(p.hatchAngle) && std::isfinite(p.hatchStep) && p.hatchStep > 0;
  return true;
}

double Pivot13716::Mass() const { return IsTrunnion() ? double(p.trunnion.mass) : double(p.hook.h[9]); }

// Uses the head of the held row rather than p, so the name describes the record LookupRow found.
// noPlate is read from p and adds "/1" to the name of a welded hook or lug.
std::string Pivot13716::Designation() const {
  if (IsTrunnion()) {
    const LiftRowHead& h = p.trunnion.head;
    const std::string material = FieldText(h.material, sizeof h.material);
    if (h.isp == 1)
      return platform::Sprintf("Цапфа %i-%i-%g-%g %s ГОСТ 13716-73", int(h.Tipe), int(h.isp), double(h.Gr),
                               double(h.Rad), material);
    return platform::Sprintf("Цапфа %i-%i-%g %s ГОСТ 13716-73", int(h.Tipe), int(h.isp), double(h.Gr), material);
  }
  const LiftRowHead& h = p.hook.head;
  const std::string material = FieldText(h.material, sizeof h.material);
  char load[32];
  std::snprintf(load, sizeof load, "%s", DeviceNumber(h.Gr).c_str());
  CheckDecimelPart(load, 1);
  const int type = h.Tipe, isp = h.isp;
  const double gr = h.Gr, rad = h.Rad;
  if (type == kWeldedHook || type == kStampedHook) {
    if (type == kWeldedHook && p.noPlate) return platform::Sprintf("Скоба %i-%s/1 %s ГОСТ 13716-73", type, load, material);
    if (isp == 1) return platform::Sprintf("Крюк %i-%i-%s-%g %s ГОСТ 13716-73", type, isp, load, rad, material);
    return platform::Sprintf("Крюк %i-%i-%s %s ГОСТ 13716-73", type, isp, load, material);
  }
  // Executions 2 and 3 share one name without a plate: 2 is printed for both and the radius is
  // left out, so execution 3 with load 1 reads "-2-1/1".
  if (p.noPlate && (isp == 2 || isp == 3))
    return platform::Sprintf("Серьга %i-%i-%g/1 %s ГОСТ 13716-73", type, 2, gr, material);
  if (!p.noPlate && isp == 3) return platform::Sprintf("Ушко %i-%i-%g %s ГОСТ 13716-73", type, isp, gr, material);
  if (p.noPlate) return platform::Sprintf("Серьга %i-%i-%g/1-%g %s ГОСТ 13716-73", type, isp, gr, rad, material);
  return platform::Sprintf("Ушко %i-%i-%g-%g %s ГОСТ 13716-73", type, isp, gr, rad, material);
}

bool Pivot13716::FillSpc(SpcTexts& out) const {
  out.name = platform::Sprintf(LoadLibFormat(ids::kSpcNameFormat).c_str(), Designation());
  out.mass = DeviceNumber(Mass());
  return true;
}

// The row of the current type is replaced by sample sizes while isp, noPlate and the hatch
// settings stay as chosen, so the sample follows the dialog. Both rows are put back after drawing.
void Pivot13716::DrawPreview(Canvas& canvas, int view) {
  const HookRow hook = p.hook;
  const TrunnionRow trunnion = p.trunnion;
  if (IsTrunnion()) SetTrunnionDefaults(p.trunnion, p.isp);
  else SetHookDefaults(p.hook, p.isp, p.Tipe);
  Draw(canvas, view);
  p.hook = hook;
  p.trunnion = trunnion;
}

void Pivot13716::Draw(Canvas& canvas, int view) const {
  if (IsTrunnion()) DrawTrunnion(canvas, view);
  else DrawHook(canvas, view);
}

void Pivot13716::Assign(const Pivot13716& other) {
  if (&other == this) return;
  CopyFrom(other);
  p = other.p;
  p.material[sizeof p.material - 1] = 0;
  // Has to be worked out before the handles are overwritten below, or it would always be true.
  const bool same = hookDb_ == other.hookDb_;
  trunnionDb_ = other.trunnionDb_, trunnionFull_ = other.trunnionFull_, trunnionList_ = other.trunnionList_;
  hookDb_ = other.hookDb_, hookFull_ = other.hookFull_, hookList_ = other.hookList_, hookMass_ = other.hookMass_;
  // An element that owned nothing never becomes an owner here, and one that did stays so when the
  // handles are unchanged. Borrowed handles are good just as long as the owner keeps its tables
  // open.
  ownsTables_ = ownsTables_ && same;
}

std::unique_ptr<CElement> Pivot13716::Clone() const { return CloneByAssign(*this); }

}  // namespace ziru

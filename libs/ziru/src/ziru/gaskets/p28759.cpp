/*
 * Keeps the gasket's parameters, fills them from a text table and derives thickness, mass,
 * specification texts and the preview from them. OpenTables declares two relations over one
 * database: four keys for the lists of diameters, pressures and executions, and the whole record
 * for Lookup. It has to succeed first; without a database Lookup returns false and ListColumn
 * gives an empty list. Assign shares the database handle between objects, and ownsTables_ tells
 * which of them deletes it.
 */
#include "ziru/gaskets/p28759.h"

#include <cmath>
#include <cstring>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "ziru/gaskets/gasket_ids.h"
#include "ziru/base/working_copy.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

constexpr const char* kGasketTable = "28759.loa";
constexpr double kSteelB = 3.4, kSteelB1 = 4.3;
constexpr double kOtherB = 3.6, kOtherB1 = 4.5;

// Spec positions of the name column.
constexpr int kGasketSpcIsp = 2;
constexpr int kGasketSpcIsp2 = 3;
constexpr int kGasketSpcDy = 4;
constexpr int kGasketSpcPy = 6;
constexpr int kGasketSpcOff1 = 7;
constexpr int kGasketSpcOff2 = 8;
constexpr int kGasketSpcGost = 12;

#pragma pack(push, 1)
// Packed so that a row matches the four declared keys byte for byte, 2 + 4 + 2 + 4 = 12; natural
// alignment would pad after both integers and shift the floats.
struct GasketListRow {
  std::int16_t gost;
  float Dy;
  std::int16_t isp;
  float Py;
};
#pragma pack(pop)
static_assert(sizeof(GasketListRow) == 12);

// The order here is the field order of GasketListRow and of the start of GasketParams; the three
// change together.
void DeclareKeys() {
  dt::RInt("gost");
  dt::RFloat("Dy");
  dt::RInt("isp");
  dt::RFloat("Py");
}

// Six significant digits hide the float's rounding: 0.3f widened to double still prints as 0.3.
std::string GasketNumber(double v) { return platform::Format("%g", v); }

// The texts of one column of the list rows under the condition: a row's value (`column`) is taken
// where `fresh(value, last)` finds it new after the last value taken (`first` before any).
template <class Column, class Fresh>
std::vector<std::string> ListColumn(dt::reference db, dt::reference relation, const std::string& condition,
                                    Column column, double first, Fresh fresh) {
  std::vector<std::string> out;
  if (db == 0 || !dt::Condition(db, relation, condition)) return out;
  GasketListRow row{};
  double last = first;
  while (dt::ReadRecord(db, relation, &row, sizeof row) > 0) {
    const double value = column(row);
    // The comparison is with the last value taken, not the last row read: with a step of 0.1, rows
    // 400, 400, 500 give 400 and 500.
    if (fresh(value, last)) {
      out.push_back(GasketNumber(value));
      last = value;
    }
  }
  return out;
}

// Sorted rows: a value counts as new once it rises by more than `step`.
auto RisesBy(double step) {
  return [step](double value, double last) { return value - last > step; };
}

}  // namespace

// A flat gasket to start with; c9, c10 and shell stay zero from p's initializer, and shell 0
// selects the steel thicknesses.
P28759::P28759() {
  p.gost = kGasketFlat;
  p.Dy = 400;
  p.isp = 1;
  p.Py = 0.3f;
  p.c5 = 457;
  p.c6 = 433;
  p.c7 = 0.068f;
  p.c8 = 2;
  p.hatchAngle = 45;
  p.hatchStep = 2;
}

P28759::~P28759() { CloseTables(); }

double P28759::ShellB() const { return p.shell == 0 ? kSteelB : kOtherB; }
double P28759::ShellB1() const { return p.shell == 0 ? kSteelB1 : kOtherB1; }
double P28759::Thickness() const { return p.gost == kGasketShell ? ShellB1() : p.c8; }

// A shell gasket's record carries one mass per shell material: c7 for 0, c8 for 1, c9 for the
// rest. That is why Thickness cannot use c8 for this kind.
double P28759::Mass() const {
  if (p.gost == kGasketShell && p.shell > 0) return p.shell == 1 ? p.c8 : p.c9;
  return p.c7;
}

bool P28759::GetBasePos(int base, BasePos& pos) const {
  pos = {};
  if (GetView() != 4 && base == 1) pos.x = Thickness();
  return true;
}

int P28759::GetMenuId() const { return GetView() == 4 ? ids::kGasketContextLeft : ids::kGasketContextMain; }

bool P28759::SizesDrawable() const {
  if (p.gost != kGasketFlat && p.gost != kGasketShell && p.gost != kGasketOctagonal) return false;
  for (float v : {p.c5, p.c6})
    if (!std::isfinite(v) || !(v > 0)) return false;
  if (p.gost == kGasketOctagonal) {
    // The ring's section: its flat edge narrower than its height, corners rounded within it.
    if (!std::isfinite(p.c8) || !(p.c8 > 0) || !std::isfinite(p.c9) || p.c9 < 0 || p.c9 >= p.c8) return false;
    if (!std::isfinite(p.c10) || p.c10 < 0 || !(p.c5 / 2 > p.c6 / 2)) return false;
  } else {
    // Here c5 and c6 are the outer and inner diameters; for the octagonal ring they are the mean
    // diameter and the radial width, so the test above keeps its inner radius positive.
    if (!(p.c5 > p.c6)) return false;
    if (p.gost == kGasketFlat && (!std::isfinite(p.c8) || !(p.c8 > 0))) return false;
    if (p.gost == kGasketShell && (p.isp < 1 || p.isp > 3)) return false;
  }
  // The hatch values matter only in the two views that are hatched.
  if (GetView() == 1 || GetView() == 14)
    return std::isfinite(p.hatchAngle) && std::isfinite(p.hatchStep) && p.hatchStep > 0;
  return true;
}

// ---- Tables ----

bool P28759::OpenTables() {
  CloseTables();
  db_ = dt::CreateDB("TXT_DB");
  if (db_ == 0) return false;
  // Ownership is taken before the steps that can still fail, so after a false return CloseTables
  // or the destructor deletes the database.
  ownsTables_ = true;
  const std::string path = FindLoadFile(kGasketTable);
  if (path.empty() || !dt::ConnectDB(db_, path)) return false;
  listRel_ = dt::Relation(db_);
  DeclareKeys();
  if (!dt::EndRelation() || !dt::DoStatement(db_, listRel_, "1 2 3 4")) return false;
  fullRel_ = dt::Relation(db_);
  DeclareKeys();
  // Six unnamed floats take c5 to c10: 12 bytes of keys and 24 of sizes make the 36 that Lookup
  // reads.
  for (int i = 0; i < 6; ++i) dt::RFloat("");
  if (!dt::EndRelation()) return false;
  return dt::DoStatement(db_, fullRel_, "");
}

void P28759::CloseTables() {
  // A borrowed handle is only forgotten, since its owner deletes it. Zeroing the handles makes a
  // second call do nothing.
  if (ownsTables_ && db_ != 0) dt::DeleteDB(db_);
  db_ = listRel_ = fullRel_ = 0;
  ownsTables_ = false;
}

bool P28759::Lookup() {
  if (db_ == 0) return false;
  const int isp = p.gost == kGasketFlat ? p.isp : 1;
  const std::string condition = platform::Sprintf("gost=%i && Dy=%g && Py=%g && isp=%i", int(p.gost), double(p.Dy),
                                                  double(p.Py), isp);
  if (!dt::Condition(db_, fullRel_, condition)) return false;
  // Reading into a copy leaves p untouched when no record comes. Only 36 bytes are copied back, so
  // the hatch settings and the shell material, which start at offset 36, survive a lookup.
  GasketParams copy = p;
  if (dt::ReadRecord(db_, fullRel_, &copy, 36) <= 0) return false;
  // Saved because the copy overwrites isp: a shell gasket of variant 3 looks up execution 1 and
  // must still be drawn as 3.
  const std::int16_t variant = p.isp;
  std::memcpy(&p, &copy, 36);
  if (p.gost == kGasketShell) p.isp = variant;  // the table holds variant 1 only
  return true;
}

std::vector<std::string> P28759::DiameterList() const {
  return ListColumn(db_, listRel_, platform::Sprintf("gost=%i", int(p.gost)),
                    [](const GasketListRow& row) { return double(row.Dy); }, 0, RisesBy(0.1));
}

std::vector<std::string> P28759::PressureList() const {
  // Pressures come from the rows of execution 1, whichever execution is selected.
  const std::string condition = platform::Sprintf("gost=%i && Dy=%g && isp=%i", int(p.gost), double(p.Dy), 1);
  return ListColumn(db_, listRel_, condition, [](const GasketListRow& row) { return double(row.Py); }, 0,
                    RisesBy(0.01));
}

std::vector<std::string> P28759::ExecutionList() const {
  if (p.gost == kGasketShell) return {"I", "II", "III"};
  if (p.gost != kGasketFlat) return {};
  const std::string condition =
      platform::Sprintf("gost=%i && Dy=%g && Py=%g", int(p.gost), double(p.Dy), double(p.Py));
  // Any change counts as new here, not just a rise, and starting from -1 lets a first value of 0
  // through.
  return ListColumn(db_, listRel_, condition, [](const GasketListRow& row) { return double(row.isp); }, -1,
                    [](double value, double last) { return std::fabs(value - last) > 0.0001; });
}

// ---- Specification, editing ----

bool P28759::FillSpc(SpcTexts& out) const {
  const bool flat = p.gost == kGasketFlat;
  out.items = {
      {kGasketSpcIsp, platform::FormatInt(p.isp), SpcTexts::kInteger, flat},
      {kGasketSpcIsp2, "", SpcTexts::kSwitchOnly, flat},  // the style holds its text
      {kGasketSpcDy, GasketNumber(p.Dy), SpcTexts::kReal, true},
      {kGasketSpcPy, GasketNumber(p.Py), SpcTexts::kReal, true},
      {kGasketSpcOff1, "", SpcTexts::kSwitchOnly, false},
      {kGasketSpcOff2, "", SpcTexts::kSwitchOnly, false},
      {kGasketSpcGost, platform::FormatInt(p.gost), SpcTexts::kInteger, true},
  };
  // The execution is part of the name for the flat kind only: the constructor's values give
  // 1-400-0.3 after the first word.
  out.name = flat ? platform::Sprintf("Прокладка %i-%g-%g ГОСТ 28759.6-90", int(p.isp), double(p.Dy), double(p.Py))
                  : platform::Sprintf("Прокладка %g-%g ГОСТ 28759.%i-90", double(p.Dy), double(p.Py), int(p.gost));
  out.mass = GasketNumber(Mass());
  return true;
}

bool P28759::Edit() { return EditOnWorkingCopy(*this); }

std::unique_ptr<CElement> P28759::Clone() const { return CloneByAssign(*this); }

void P28759::Assign(const P28759& other) {
  if (&other == this) return;
  CopyFrom(other);
  p = other.p;
  // Compared before db_ is overwritten. An object that already owned this handle goes on owning
  // it, as when a borrowing copy is assigned back; otherwise it becomes a borrower, so that two
  // objects do not delete one database.
  const bool same = db_ == other.db_;
  db_ = other.db_, listRel_ = other.listRel_, fullRel_ = other.fullRel_;
  ownsTables_ = ownsTables_ && same;
}

void P28759::DrawPreview(Canvas& canvas, int view) {
  // Draw reads its sizes from p, so sample ones are put there for the call and the real ones
  // restored after it. Kind, variant and shell stay as chosen. A ring gets mean diameter 25 and
  // width 5, so radii 10 to 15; the others get diameters 25 and 20.
  const GasketParams saved = p;
  const bool ring = p.gost == kGasketOctagonal;
  p.c5 = 25;
  p.c6 = ring ? 5 : 20;
  p.c8 = ring ? 7 : 5;
  p.c9 = 3;
  p.c10 = 1;
  p.hatchStep = 1;
  p.hatchAngle = 45;
  Draw(canvas, view);
  p = saved;
}

}  // namespace ziru

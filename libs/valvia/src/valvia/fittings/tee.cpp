/*
 * Picks pipe tees to two standards from their tables, places and docks them, and fills their
 * specification rows. The shared base opens a table as a relation and derives base points, trend
 * and menu from the view and the shape each tee reports. To fit a pipeline, a tee first sets an
 * exact condition on the relation, then a wider one, and copies the chosen row into its record.
 * Docking, drawing shape and specification all read that record. The relation holds one condition
 * at a time, so a condition must be set just before its rows are read.
 */
#include "valvia/fittings/tee.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/base/spc_style.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kTeeValueInt = 3;
constexpr int kTeeValueReal = 6;
constexpr double kTeeSame = 0.0001;

}  // namespace

void InitTeeParams(TeeParams& p) {
  p.dyRun = p.dyBranch = 40;
  p.dnRun = p.dnBranch = 45;
  p.l = p.h = 40;
  p.s = 2.5f;
  p.r = 12.5f;
  p.p = 10;
  p.m = 0.5f;
  p.medium = 0;
  p.reducing = 0;
  p.hatchAngle = 45;
  p.hatchStep = 2;
  p.kept = 2;
}

// Leaves the field kept untouched, which is why the constructor clears the whole record first.
void InitTee01Params(Tee01Params& p) {
  p.dy = p.dm = 15;
  p.dn = p.dn1 = 21.3f;
  p.n = 1;
  p.s = p.s2 = 2;
  p.l = p.h = 25;
  p.r = 0;
  p.m = 0.19f;
  p.reducing = 0;
  p.hatchAngle = 45;
  p.hatchStep = 2;
}

// --- what both tees share

CTeeBase::~CTeeBase() {
  // The object owns the table handle, also when OpenTable failed after creating it.
  if (db_) dt::DeleteDB(db_);
}

// The order of the names is the order of the floats in each row read later. An empty name still
// takes up a cell but cannot be used in a condition. The closing empty statement runs over the
// whole table; dt::Condition narrows it afterwards.
bool CTeeBase::OpenTable(const char* file, std::initializer_list<const char*> columns) {
  db_ = dt::CreateDB("TXT_DB");
  if (!ConnectLoaFile(db_, file)) return false;
  rel_ = dt::Relation(db_);
  for (const char* c : columns) dt::RFloat(c);
  dt::EndRelation();
  return rel_ != 0 && dt::DoStatement(db_, rel_, "");
}

bool CTeeBase::SetView(int view) {
  // View 2 has no base point 1, so the choice falls back to 0 before the view changes.
  if (view == 2 && GetBasePoint() == 1) SetBasePoint(0);
  return CElement::SetView(view);
}

bool CTeeBase::CanBasePoint(int index) const { return index == 0 || index == 2 || (index == 1 && GetView() != 2); }

// The origin is the left end of the run and l is half its length. With l = h = 40 the points are
// (0, 0), (40, 40) for the branch and (80, 0), facing 180°, 90° and 0°.
bool CTeeBase::GetBasePos(int index, BasePosition& position) {
  if (!CanBasePoint(index)) return false;
  const Shape s = GetShape();
  switch (index) {
    case 0:
      position = {0, 0, 180};
      break;
    case 1:
      position = {s.l, s.h, 90};
      break;
    // Only index 2 gets here, since CanBasePoint has refused the others.
    default:
      position = {2 * s.l, 0, 0};
      break;
  }
  return true;
}

// The direction can be turned only at the two ends of the run, and not in view 2.
bool CTeeBase::CanTrend(bool) { return (GetBasePoint() == 0 || GetBasePoint() == 2) && GetView() != 2; }

// The three menus must have consecutive identifiers: the run ends, the branch, then view 2.
int CTeeBase::GetMenuId() const {
  if (GetView() == 2) return MenuBase() + 2;
  return GetBasePoint() == 1 ? MenuBase() + 1 : MenuBase();
}

// --- the tee of the 1983 standard

CTee::CTee() {
  InitTeeParams(rec_);
  // Names differ by case: Dy and Dn belong to the run, dy and dn to the branch. The twelve columns
  // match the twelve cells that ReadRow and FitToPipeLine pick by index.
  SetValid(OpenTable("17376.loa", {"Dy", "dy", "Dn", "dn", "", "", "s", "", "Pna", "Psa", "Pwt", ""}));
}

int CTee::MenuBase() const { return ids::kTeeMenu; }

CTeeBase::Shape CTee::GetShape() const {
  const double run = rec_.dnRun / 2.0;
  // Without reducing, the branch takes the run's radius whatever dnBranch holds. The single wall s
  // serves both run and branch.
  return {rec_.l, rec_.h, run, rec_.reducing ? rec_.dnBranch / 2.0 : run, rec_.s, rec_.s, rec_.r,
          rec_.hatchAngle, rec_.hatchStep};
}

bool CTee::GetDockParams(int index, PipeParams& params, bool) {
  if (!CanBasePoint(index)) return false;
  const bool branch = index == 1;
  params.dy = branch ? rec_.dyBranch : rec_.dyRun;
  params.dn = branch ? rec_.dnBranch : rec_.dnRun;
  params.s = rec_.s;
  return true;
}

// These columns are cells 8, 9 and 10 of a row. The choice of rec_.p in ReadRow and FitToPipeLine
// must stay in step with this one.
const char* CTee::PressureColumn(std::uint32_t medium) {
  switch (medium) {
    case 0:
      return "Pna";
    case 1:
      return "Psa";
    case 3:
      return "Pwt";
    default:
      return "";
  }
}

bool CTee::ReadRow() {
  float row[12] = {};
  // A count other than the full row means there is nothing more to read, and the record keeps its
  // values.
  if (dt::ReadRecord(db_, rel_, row, sizeof row) != static_cast<int>(sizeof row)) return false;
  rec_.dyRun = row[0], rec_.dyBranch = row[1], rec_.dnRun = row[2], rec_.dnBranch = row[3];
  rec_.l = row[4], rec_.h = row[5], rec_.s = row[6], rec_.r = row[7];
  rec_.p = rec_.medium == 1 ? row[9] : rec_.medium == 3 ? row[10] : row[8];
  rec_.m = row[11];
  return true;
}

bool CTee::FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                         std::uint8_t, std::uint8_t byOuterDiameter) {
  if (!IsValid() || (environment != 0 && environment != 1 && environment != 3)) return false;
  // Stored before the query because both the pressure column and the cell read into rec_.p depend
  // on it. It stays changed even when no row fits.
  rec_.medium = static_cast<std::uint32_t>(environment);
  const bool branch = GetBasePoint() == 1;
  const char* pressure = PressureColumn(rec_.medium);
  const char* size = byOuterDiameter ? (branch ? "dn" : "Dn") : (branch ? "dy" : "Dy");
  const double lo = double{s} - ds, hi = double{s} + ds;
  // The size must match exactly, the wall may differ by ds, and the row must bear at least the
  // pressure p. A wall of 4 with ds 0.5 accepts 3.5 to 4.5.
  const std::string exact = platform::Sprintf("%s = %g && s >= %g && s <= %g && %s >= %g", size,
                                              double{byOuterDiameter ? d : dy}, lo, hi, pressure, double{p});
  if (dt::Condition(db_, rel_, exact) && ReadRow()) return true;
  // The search by bore ends here: its wall tolerance has already been applied, and only an outer
  // diameter has a tolerance left to widen.
  if (!byOuterDiameter) return false;
  const std::string near = platform::Sprintf("%s >= %g && %s <= %g && s >= %g && s <= %g && %s >= %g", size,
                                             double{d} - dnTolerance, size, double{d} + dnTolerance, lo, hi, pressure,
                                             double{p});
  if (!dt::Condition(db_, rel_, near)) return false;
  // The nearest diameter wins; of equally near rows the last one read.
  double best = dnTolerance;
  bool any = false;
  float row[12] = {};
  while (dt::ReadRecord(db_, rel_, row, sizeof row) == static_cast<int>(sizeof row)) {
    // Cell 3 is the branch diameter and cell 2 the run's, matching the column used in the
    // condition.
    const double distance = std::fabs(row[branch ? 3 : 2] - d);
    // Equal distances pass, so for distances 0.8, 0.5 and 0.5 all three rows are copied in turn
    // and the third stays.
    if (distance > best) continue;
    best = distance;
    any = true;
    rec_.dyRun = row[0], rec_.dyBranch = row[1], rec_.dnRun = row[2], rec_.dnBranch = row[3];
    rec_.l = row[4], rec_.h = row[5], rec_.s = row[6], rec_.r = row[7];
    rec_.p = rec_.medium == 1 ? row[9] : rec_.medium == 3 ? row[10] : row[8];
    rec_.m = row[11];
  }
  return any;
}

bool CTee::Edit() { return EditOnCopy(*this, &RunEditDialog<CTee>); }

bool CTee::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  if (rec_.medium == 3) host.SetSpcText(c, 1, "Тройник П");
  host.SetSpcValue(c, 2, rec_.dnRun, kTeeValueReal);
  host.SetSpcValue(c, 4, rec_.s, kTeeValueReal);
  // Parts 5 to 8 describe the branch and are shown only for a reducing tee. Its wall in part 8 is
  // the run's, as the record has just one.
  for (int part = 5; part <= 8; ++part) host.SetSpcItemOn(c, part, rec_.reducing != 0);
  if (rec_.reducing) {
    host.SetSpcValue(c, 6, rec_.dnBranch, kTeeValueReal);
    host.SetSpcValue(c, 8, rec_.s, kTeeValueReal);
  }
  // A mass of practically zero counts as not given, and the text is left as it was.
  if (rec_.m > kTeeSame) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

// --- the tee of the 2001 standard

CTee_01::CTee_01() {
  std::memset(&rec_, 0, sizeof rec_);
  InitTee01Params(rec_);
  // The order must match the first eleven floats of the record, since ReadRow copies the cells
  // over them as one block.
  SetValid(OpenTable("17376_01.loa", {"Dy", "dm", "Dn", "n", "s", "dn", "s2", "L", "H", "r", "m"}));
}

int CTee_01::MenuBase() const { return ids::kTee01Menu; }

CTeeBase::Shape CTee_01::GetShape() const {
  // A radius below 0.1, such as the default 0, is drawn as 5; the record itself is not changed.
  return {rec_.l, rec_.h, rec_.dn / 2.0, rec_.dn1 / 2.0, rec_.s, rec_.s2, rec_.r >= 0.1f ? rec_.r : 5.0,
          rec_.hatchAngle, rec_.hatchStep};
}

bool CTee_01::GetDockParams(int index, PipeParams& params, bool) {
  if (!CanBasePoint(index)) return false;
  const bool branch = index == 1;
  params.dy = branch ? rec_.dm : rec_.dy;
  params.dn = branch ? rec_.dn1 : rec_.dn;
  params.s = branch ? rec_.s2 : rec_.s;
  return true;
}

// Fills the caller's row, not the record, so that a candidate can be compared first. Fields beyond
// the eleven cells keep what the caller put there.
bool CTee_01::ReadRow(Tee01Params& row) {
  float cells[11] = {};
  if (dt::ReadRecord(db_, rel_, cells, sizeof cells) != static_cast<int>(sizeof cells)) return false;
  std::memcpy(&row, cells, sizeof cells);
  return true;
}

bool CTee_01::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                            std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  const bool branch = GetBasePoint() == 1;
  const char* wall = branch ? "s2" : "s";
  const char* diameter = branch ? "dn" : "Dn";
  const std::string exact =
      byOuterDiameter ? platform::Sprintf("%s = %g && %s = %g", diameter, double{d}, wall, double{s})
                      : platform::Sprintf("%s = %g && %s = %g", branch ? "dm" : "Dy", double{dy}, wall, double{s});
  // Starting from a copy of the record lets the hatch and the other fields outside the table
  // survive when an exact row is taken.
  Tee01Params row = rec_;
  if (dt::Condition(db_, rel_, exact) && ReadRow(row)) {
    rec_ = row;
    return true;
  }
  const double lo = double{s} - ds, hi = double{s} + ds;
  const std::string near =
      byOuterDiameter
          ? platform::Sprintf("%s >= %g && %s <= %g && %s >= %g && %s <= %g", diameter, double{d} - dnTolerance, diameter,
                              double{d} + dnTolerance, wall, lo, wall, hi)
          : platform::Sprintf("%s = %g && %s >= %g && %s <= %g", branch ? "dm" : "Dy", double{dy}, wall, lo, wall, hi);
  if (!dt::Condition(db_, rel_, near)) return false;
  // Ranked by the outer diameter's distance from the bore asked for, then by the wall's.
  double best = 1000, bestWall = 10000;
  bool taken = false;
  while (ReadRow(row)) {
    const double first = std::fabs((branch ? row.dn1 : row.dn) - dy);
    const double second = std::fabs((branch ? row.s2 : row.s) - s);
    // A nearer diameter wins whatever its wall. At equal diameters the wall decides, and a tie
    // goes to the later row: for a wall of 3, a row with 2.5 replaces one with 3.5.
    if (first < best) {
      best = first;
      bestWall = second;
    } else if (!(first == best && second <= bestWall)) {
      continue;
    } else {
      bestWall = second;
    }
    // These fields are the user's or the drawing's and not the table's, so they are carried over
    // the copied row.
    const std::uint32_t reducing = rec_.reducing;
    const float hatchAngle = rec_.hatchAngle, hatchStep = rec_.hatchStep;
    const std::uint16_t kept = rec_.kept;
    rec_ = row;
    rec_.reducing = reducing, rec_.hatchAngle = hatchAngle, rec_.hatchStep = hatchStep, rec_.kept = kept;
    taken = true;
  }
  return taken;
}

bool CTee_01::Edit() { return EditOnCopy(*this, &RunEditDialog<CTee_01>); }

bool CTee_01::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  // The execution number n is shown only when it rounds to 1.
  const bool first = std::lround(rec_.n) == 1;
  host.SetSpcItemOn(c, 3, first);
  host.SetSpcItemOn(c, 4, first);
  if (first) host.SetSpcValue(c, 3, 1, kTeeValueInt);
  host.SetSpcValue(c, 5, rec_.dn, kTeeValueReal);
  host.SetSpcValue(c, 7, rec_.s, kTeeValueReal);
  host.SetSpcValue(c, 9, rec_.dn1, kTeeValueReal);
  host.SetSpcValue(c, 11, rec_.s2, kTeeValueReal);
  // Run and branch are the same size, so the branch's parts 8 to 11 are switched off after their
  // values are set.
  if (rec_.dn == rec_.dn1 && rec_.s == rec_.s2) {
    for (int part = 8; part <= 11; ++part) host.SetSpcItemOn(c, part, false);
  }
  host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

}  // namespace valvia

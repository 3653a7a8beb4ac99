/*
 * Sizes a steel pipe from the table of its standard and answers for its ends, mass, editing and
 * specification text. The constructor sets the standard, opens the tables and then loads default
 * sizes; lookups, end positions and mass all work on the one record rec_. A plain pipe opens a
 * single table picked by its standard, while the S-bent pipe opens all three and picks among them
 * by its designation text. A lookup runs a condition text against an open table and copies the
 * matching row into the record.
 */
#include "valvia/pipe/pipe.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/library_config.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/base/spc_style.h"
#include "hostapi/tables.h"
#include "valvia/pipe/pipe_parts.h"
#include "valvia/pipe/pipe_spc.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr const char* kTableFiles[3] = {"3262.loa", "8732.loa", "10704.loa"};
constexpr const char* kDesignations[3] = {kDesignation3262, kDesignation8732, kDesignation10704};

// The result indexes kTableFiles, kDesignations, dbs_ and rels_ alike, so the order 3262, 8732,
// 10704 must be the same in all of them. Any other standard gives 2.
int TableOfStandard(int standard) {
  return standard == CPipe::kStandard3262 ? 0 : standard == CPipe::kStandard8732 ? 1 : 2;
}

}  // namespace

// OpenTables reads rec_.standard to decide what to open, so the standard is set first. The
// designation starts as the 3262 one whatever the standard; CurrentTable consults it for the
// S-bent pipe alone.
CPipe::CPipe(int standard) {
  rec_.standard = standard;
  SetDesignation(kDesignation3262);
  SetValid(OpenTables());
  SetDefaults(standard, 1);
}

CPipe::~CPipe() {
  // An entry is null when the standard does not need that table or when opening stopped early.
  for (dt::reference db : dbs_) {
    if (db) dt::DeleteDB(db);
  }
}

std::string CPipe::Designation() const { return ReadFixed(rec_.designation, sizeof rec_.designation); }

void CPipe::SetDesignation(const std::string& text) { CopyFixed(rec_.designation, sizeof rec_.designation, text); }

void CPipe::SetDefaults(int standard, int kind) {
  PipeRecord& r = rec_;
  r.dy = 20;
  r.l1 = 50;
  r.a = 90;
  r.l3 = 50;
  r.hatchAngle = 45;
  r.hatchStep = 2;
  r.part1 = 1;
  r.part2 = 1;
  r.reserved69 = 0;
  r.reserved70 = 1;
  r.reserved72 = 2;
  // A plain pipe starts as L1 and a bend, with l3 filled in but part3 off. Its turn of 1 is none
  // of the S-bent pipe's 0, 90, 180 and 270.
  const bool s = standard == kStandardS;
  r.l2s = s ? 50 : 0;
  r.turn = s ? 0 : 1;
  r.part3 = s ? 1 : 0;
  // The S-bent pipe takes the first table's sizes unless asked for another kind.
  const int sizes = s ? (kind == 2 ? kStandard8732 : kind == 3 ? kStandard10704 : kStandard3262) : standard;
  switch (sizes) {
    case kStandard3262:
      r.d = 26.8f, r.s = 2.8f, r.m = 1.66f;
      break;
    case kStandard8732:
      r.d = 26.9f, r.s = 2.8f, r.m = 1.66f;
      break;
    default:
      r.d = 26.0f, r.s = 2.5f, r.m = 1.45f;
      break;
  }
}

// Sizes, standard and designation are copied but the table handles are not: each destructor
// deletes its own tables, and shared handles would be deleted twice.
void CPipe::Assign(const CPipe& other) {
  CopyFrom(other);
  std::memcpy(reinterpret_cast<std::uint8_t*>(&rec_) + kPipeSizesOffset,
              reinterpret_cast<const std::uint8_t*>(&other.rec_) + kPipeSizesOffset, kPipeSizesLength);
  rec_.standard = other.rec_.standard;
  std::memcpy(rec_.designation, other.rec_.designation, sizeof rec_.designation);
}

bool CPipe::OpenTables() {
  const int first = IsS() ? 0 : TableOfStandard(rec_.standard);
  const int last = IsS() ? 2 : first;
  for (int t = first; t <= last; ++t) {
    const dt::reference db = dt::CreateDB("TXT_DB");
    // Stored before the connection is tried, so the destructor releases it even when this method
    // returns false.
    dbs_[static_cast<std::size_t>(t)] = db;
    if (!ConnectLoaFile(db, kTableFiles[t])) return false;
    const dt::reference rel = dt::Relation(db);
    rels_[static_cast<std::size_t>(t)] = rel;
    // The columns are bound in the order of PipeRow's fields, because ReadRow reads a record
    // straight into that struct; the two must change together.
    dt::RFloat("Dy");
    dt::RFloat("Dn");
    dt::RFloat("s");
    dt::RFloat("m");
    dt::EndRelation();
    if (!dt::DoStatement(db, rel, "")) return false;
  }
  return true;
}

int CPipe::CurrentTable() const {
  if (!IsS()) return TableOfStandard(rec_.standard);
  const std::string d = Designation();
  return d == kDesignation3262 ? 0 : d == kDesignation8732 ? 1 : 2;
}

// A row counts only when all four floats arrive. A table that was not opened gives false too.
bool CPipe::ReadRow(int table, PipeRow& row) {
  const auto t = static_cast<std::size_t>(table);
  return dbs_[t] && dt::ReadRecord(dbs_[t], rels_[t], &row, sizeof row) == static_cast<int>(sizeof row);
}

// Takes the first row that meets the condition from the current table. Only the S-bent pipe can go
// on to other standards, since a plain pipe has just its own table open.
bool CPipe::LookupRow(const std::string& condition, bool anyStandard) {
  auto take = [&](const PipeRow& row) {
    rec_.dy = row.dy;
    rec_.d = row.dn;
    rec_.s = row.s;
    rec_.m = row.m;
  };
  const int current = CurrentTable();
  const auto c = static_cast<std::size_t>(current);
  if (!dt::Condition(dbs_[c], rels_[c], condition)) return false;
  PipeRow row{};
  if (ReadRow(current, row)) {
    take(row);
    return true;
  }
  if (!IsS() || !anyStandard) return false;
  for (int t = 0; t < 3; ++t) {
    // Set before the read, so that on a hit the designation names the table the sizes came from
    // and CurrentTable agrees with them.
    SetDesignation(kDesignations[t]);
    const auto u = static_cast<std::size_t>(t);
    if (!dt::Condition(dbs_[u], rels_[u], condition)) return false;
    if (ReadRow(t, row)) {
      take(row);
      return true;
    }
  }
  return false;
}

bool CPipe::LookupNearestDn(const std::string& condition, float wantedD, float tolerance) {
  const int t = CurrentTable();
  const auto u = static_cast<std::size_t>(t);
  if (!dt::Condition(dbs_[u], rels_[u], condition)) return false;
  // The best distance starts at the tolerance and shrinks with each row taken. For 27 wanted
  // within 0.5, a row of 26.8 is taken at 0.2, then one of 26.9 replaces it at 0.1; of rows
  // equally near, the later wins.
  double best = tolerance;
  bool taken = false;
  PipeRow row{};
  while (ReadRow(t, row)) {
    const double distance = std::fabs(double{row.dn} - wantedD);
    if (distance > best) continue;
    rec_.dy = row.dy;
    rec_.d = row.dn;
    rec_.s = row.s;
    rec_.m = row.m;
    best = distance;
    taken = true;
  }
  return taken;
}

// Finds the mass again from the sizes in the record. %g prints six significant digits, so a float
// 26.8 widened to double still reads 26.8 in the condition. With no matching row the old mass
// stays.
void CPipe::LookupMass() {
  const int t = CurrentTable();
  const auto u = static_cast<std::size_t>(t);
  const std::string condition =
      platform::Sprintf("Dy = %g & Dn = %g & s = %g", double{rec_.dy}, double{rec_.d}, double{rec_.s});
  PipeRow row{};
  if (dt::Condition(dbs_[u], rels_[u], condition) && ReadRow(t, row)) rec_.m = row.m;
}

double CPipe::Mass(double m) const {
  const PipeRecord& r = rec_;
  if (IsS()) return m * r.l1 * 0.001 + 2 * (m * r.a * 0.01) + m * r.l3 * 0.001 + m * r.l2s * 0.001;
  double mass = 0;
  if (r.part1) mass += m * r.l1 * 0.001;
  if (r.part2) mass += m * r.a * 0.01;  // a bend counts 0.01 m per degree, whatever the diameter
  if (r.part3) mass += m * r.l3 * 0.001;
  return mass;
}

bool CPipe::CanView(int view) const {
  return view == 0 || view == 1 || view == 2 || view == 4 || view == 6 || view == 10;
}

// End 0 is the start, end 1 the far end, each in the coordinates of the current view. With D = 10,
// L1 = L2 = 20 and a = 90, the plain pipe ends at (60, -60) in the main view, pointing down at
// -90.
bool CPipe::GetBasePos(int index, BasePosition& position) {
  if (index != 0 && index != 1) return false;
  const SPartLengths absent(*this);
  const int view = GetView();
  const double R = 4.0 * rec_.d;
  const double l1 = rec_.l1, l2 = rec_.l2s, l3 = rec_.l3;
  if (index == 0) {
    position = {0, 0, (view == 4 || view == 6) ? 90.0 : 180.0};
    if (IsS() && view == 10 && rec_.turn == 180) position.x = l2 - l1;
    return true;
  }
  if (!IsS()) {
    const ProfilePoints axis = ProfileLine(0, 0);
    const bool side = view == 4 || view == 6, top = view == 2 || view == 10;
    position.x = side ? 0 : axis.x[3];
    position.y = top ? 0 : axis.y[3];
    position.angle = side ? -90.0 : top ? 0.0 : (rec_.part2 ? -double{rec_.a} : 0.0);
    return true;
  }
  // Two quarter bends of radius R drop 2R, and the straight between them adds l3. With D = 10 and
  // all straights 20 this is -100, and a turn of 0 ends at x = 20 + 80 + 20 = 120.
  const double low = -2 * R - l3;  // the last straight's height in the main view
  const bool top2 = view == 2, top10 = view == 10;
  switch (rec_.turn) {
    case 180:
      position = {top10 ? 0 : l1 - l2, top2 || top10 ? 0 : low, 180};
      break;
    case 90:
      position = {l1 + R, top2 ? -(R + l2) : top10 ? R + l2 : low, top10 ? 90.0 : -90.0};
      break;
    case 270:
      position = {l1 + R, top2 ? R + l2 : top10 ? -(R + l2) : low, top2 ? 90.0 : -90.0};
      break;
    default:
      position = {l1 + 2 * R + l2, top2 || top10 ? 0 : low, 0};
      break;
  }
  return true;
}

bool CPipe::GetDockParams(int index, PipeParams& params, bool /*byOuterDiameter*/) {
  if (index != 0 && index != 1) return false;
  params.dy = rec_.dy;
  params.s = rec_.s;
  params.dn = rec_.d;
  return true;
}

// The trend is held in the view number: 4 and 6 are one pair, 2 and 10 the other. In the main
// views nothing changes, yet the answer is still true.
bool CPipe::CanTrend(bool value) {
  if (!rec_.part2 && !IsS() && GetMode() != kModePipePoints) return false;
  const int view = GetView();
  if (view == 4 || view == 6) SetView(value ? 6 : 4);
  if (view == 2 || view == 10) SetView(value ? 10 : 2);
  return true;
}

int CPipe::GetSpcSection() const { return rec_.part2 || IsS() ? kSpcDetails : kSpcMaterials; }

int CPipe::GetMenuId() const {
  return IsS() ? ids::kPipeMenuS : rec_.part2 ? ids::kPipeMenuBent : ids::kPipeMenuStraight;
}

bool CPipe::Edit() {
  if (!IsValid()) return false;
  const ui::TWaitCursor wait;
  // The dialog works on a copy with tables of its own, built for the same standard, so a cancelled
  // edit leaves this pipe untouched.
  CPipe copy(rec_.standard);
  copy.Assign(*this);
  const bool ok = RunEditDialog<CPipe>(copy);
  if (ok) Assign(copy);
  return ok;
}

bool CPipe::FitToPipeLine(float dy, float s, float /*p*/, int /*environment*/, float ds, float d, float dnTolerance,
                          std::uint8_t chosen, std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  // The wall may differ from the wanted one by ds either way: s = 2.8 with ds = 0.2 accepts 2.6 to
  // 3.0. An exact diameter is tried first; only a search by outer diameter falls back to the
  // nearest one within dnTolerance.
  const double lo = double{s} - ds, hi = double{s} + ds;
  const std::string condition = byOuterDiameter ? platform::Sprintf("Dn=%g && s >= %g && s <= %g", double{d}, lo, hi)
                                                : platform::Sprintf("Dy=%g && s >= %g && s <= %g", double{dy}, lo, hi);
  if (LookupRow(condition, chosen != 0)) return true;
  if (!byOuterDiameter) return false;
  const std::string near = platform::Sprintf("Dn >= %g && Dn <= %g && s >= %g && s <= %g", double{d} - dnTolerance,
                                             double{d} + dnTolerance, lo, hi);
  return LookupNearestDn(near, d, dnTolerance);
}

bool CPipe::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  const int table = CurrentTable();
  if (rec_.part2 || IsS()) {
    const std::string wall = CheckDecimelPart(DoubleToStr(rec_.s), true);
    std::string text;
    const std::string designation = Designation();
    const int source = IsS() ? (designation == kDesignation3262   ? 0
                                : designation == kDesignation8732 ? 1
                                : designation == kDesignation10704 ? 2
                                                                   : -1)
                             : table;
    // The first standard is named by its bore, the other two by outer diameter. An S-bent pipe
    // with an unknown designation has source -1, and its text stays empty.
    if (source >= 0) {
      const std::string size = CheckDecimelPart(DoubleToStr(source == 0 ? rec_.dy : rec_.d), true);
      const int id = source == 0 ? ids::kPipe3262Spc : source == 1 ? ids::kPipe8732Spc : ids::kPipe10704Spc;
      text = platform::Sprintf(LoadLibStr(id).c_str(), size, wall);
    }
    host.SetSpcColumnText(5, text);
    host.SetSpcColumnText(1, LoadLibStr(ids::kPartsColumnText));
  } else {
    FillSteelPipeSpc(host, c, table, rec_.dy, rec_.d, rec_.s);
  }
  if (rec_.m > 0.0001) host.SetSpcMassText(DoubleToStr(Mass(rec_.m)));
  return true;
}

}  // namespace valvia

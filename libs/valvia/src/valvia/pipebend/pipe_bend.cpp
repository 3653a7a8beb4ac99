/*
 * Sizes the straight pipe pieces beside a bend from three steel-pipe tables, and gives the end
 * positions, docking sizes, mass and specification values that depend on them. The standard's text
 * in the record selects the table, with 3262 for text that matches neither of the others. Searches
 * read a row through ReadPipeRow and copy it into the record with TakePipeRow. OpenPipeTables has
 * to succeed first, since a table without a connection or relation yields no row.
 */
#include "valvia/pipebend/pipe_bend.h"

#include <cmath>

#include "valvia/base/host_services.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/library_config.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/pipe/pipe_spc.h"
#include "hostapi/geometry.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

// The order must match the table numbers and kPipeBendStandards, because one index is used for all
// of them.
constexpr const char* kPipeBendTableFiles[3] = {"3262.loa", "8732.loa", "10704.loa"};

}  // namespace

std::string CPipeBend::Standard() const { return ReadFixed(Pipe().standard, sizeof Pipe().standard); }

void CPipeBend::SetStandard(const std::string& text) { CopyFixed(Pipe().standard, sizeof Pipe().standard, text); }

int CPipeBend::StandardTable() const {
  const std::string s = Standard();
  return s == kPipeBendStandards[1] ? kTable8732 : s == kPipeBendStandards[2] ? kTable10704 : kTable3262;
}

void CPipeBend::SetPipeDefaults(const std::string& standard) {
  SetStandard(standard);
  PipeBendPipePart& p = Pipe();
  p.dy = 40;
  p.s = 3.0f;
  const bool seamless = standard == kPipeBendStandards[1];
  // Diameter, wall and mass belong together: (48 - 3) * 3 * 0.02466 gives 3.33 kg per metre, so
  // changing one means changing the others.
  p.d = seamless ? 48.3f : 48.0f;
  p.m = seamless ? 3.35f : 3.33f;
}

void CPipeBend::InitPipePart() {
  PipeBendPipePart& p = Pipe();
  p.l = 100;
  p.l1 = 200;
  p.l2 = 200;
  p.piece1 = p.piece2 = p.bend = 1;
  p.hatchAngle = 45;
  p.hatchStep = 2;
}

bool CPipeBend::OpenPipeTables() {
  for (std::size_t t = 0; t < pipeTables_.size(); ++t) {
    if (!pipeTables_[t].Connect(kPipeBendTableFiles[t])) return false;
    pipeRels_[t] = pipeTables_[t].AddRelation([] {
      // Rows are read as raw bytes into PipeBendRow, so its fields must keep this column order and
      // type.
      for (const char* c : {"Dy", "Dn", "s", "m"}) dt::RFloat(c);
    });
    if (pipeRels_[t] == 0) return false;
  }
  return true;
}

bool CPipeBend::ReadPipeRow(int table, const std::string& condition, PipeBendRow& row) {
  const dt::reference db = PipeDb(table), rel = PipeRelation(table);
  if (db == 0 || rel == 0) return false;
  // An empty condition means no filter: the relation is reset and a row is read from it.
  const bool set = condition.empty() ? ResetRelation(db, rel) : SetCondition(db, rel, condition);
  return set && ReadRow(db, rel, &row, sizeof row);
}

void CPipeBend::TakePipeRow(const PipeBendRow& row) {
  PipeBendPipePart& p = Pipe();
  p.dy = row.dy;
  p.d = row.dn;
  p.s = row.s;
  p.m = row.m;
}

bool CPipeBend::FitPipeByDy(float dy, float s) {
  PipeBendRow row{};
  // The exact wall is tried first, then a row with the right bore and whatever wall it has. If
  // both fail, the record is still changed, to the defaults.
  if (ReadPipeRow(kTable3262, platform::Sprintf("Dy = %g && s = %g", double{dy}, double{s}), row) ||
      ReadPipeRow(kTable3262, platform::Sprintf("Dy = %g", double{dy}), row)) {
    TakePipeRow(row);
    return true;
  }
  SetPipeDefaults(Standard());
  return false;
}

bool CPipeBend::FitPipeByDn(float d, float s) {
  const int t = StandardTable();
  PipeBendRow row{};
  // The search widens step by step: diameter and wall, diameter alone, then 2 either way, so 48
  // also accepts 46 to 50. The row taken from that range need not be the nearest.
  if (ReadPipeRow(t, platform::Sprintf("Dn = %g && s = %g", double{d}, double{s}), row) ||
      ReadPipeRow(t, platform::Sprintf("Dn = %g", double{d}), row) ||
      ReadPipeRow(t, platform::Sprintf("Dn >= %g && Dn <= %g", double{d} - 2, double{d} + 2), row)) {
    TakePipeRow(row);
    return true;
  }
  SetPipeDefaults(Standard());
  return false;
}

bool CPipeBend::LookupPipe(const std::string& condition, bool any) {
  const int current = StandardTable();
  // With any set, the tables are tried in index order, not the current one first, and a hit also
  // changes the standard. A miss leaves the record as it was.
  for (int t = 0; t < 3; ++t) {
    if (t != current && !any) continue;
    PipeBendRow row{};
    if (!ReadPipeRow(t, condition, row)) continue;
    TakePipeRow(row);
    SetStandard(kPipeBendStandards[t]);
    return true;
  }
  return false;
}

double CPipeBend::PipeMass() const {
  const PipeBendPipePart& p = Pipe();
  double mass = 0;
  // Lengths in millimetres times kilograms per metre: two pieces of 200 at 3.33 give 1.332 kg. The
  // bend is not counted.
  if (p.piece1) mass += double{p.l1} * p.m * 0.001;
  if (p.piece2) mass += double{p.l2} * p.m * 0.001;
  return mass;
}

void CPipeBend::FillPipeSpc(int c) {
  HostServices& host = Services();
  const PipeBendPipePart& p = Pipe();
  const int table = StandardTable();
  FillSteelPipeSpc(host, c, table, p.dy, p.d, p.s);
}

bool CPipeBend::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dn, std::uint8_t chosen,
                                  std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  // The wall may differ by ds: 3 with 0.5 accepts 2.5 to 3.5. Here dn is the tolerance of the
  // outer diameter, used when the exact diameter finds nothing.
  const double lo = double{s} - ds, hi = double{s} + ds;
  const std::string a = byOuterDiameter ? platform::Sprintf("Dn=%g && s >= %g && s <= %g", double{d}, lo, hi)
                                        : platform::Sprintf("Dy=%g && s >= %g && s <= %g", double{dy}, lo, hi);
  bool pipe = LookupPipe(a, chosen != 0);
  bool bend = LookupBend(a, d, dn, false);
  if (byOuterDiameter) {
    const std::string b = platform::Sprintf("Dn >= %g && Dn <= %g && s >= %g && s <= %g", double{d} - dn,
                                            double{d} + dn, lo, hi);
    if (!pipe) pipe = LookupPipe(b, chosen != 0);
    if (!bend) bend = LookupBend(b, d, dn, true);
  }
  // Both must be found, yet a pipe row that was found stays in the record even when the bend
  // fails.
  return pipe && bend;
}

int CPipeBend::GetSpcSection() const { return FillingBend() ? kSpcStandard : kSpcMaterials; }

int CPipeBend::GetSpcCount() const {
  const PipeBendPipePart& p = Pipe();
  return p.bend && (p.piece1 || p.piece2) ? 2 : 1;
}

void CPipeBend::BendEnd(double& x, double& y) const {
  const double R = BendRadius(), a = BendAngle();
  // The bend starts at the origin heading left and curves upwards about (0, R): R = 60 and 90
  // degrees end at (-60, 60).
  x = -R * dt::SinD(a);
  y = R * (1 - dt::CosD(a));
}

bool CPipeBend::GetBasePos(int index, BasePosition& position) {
  const PipeBendPipePart& p = Pipe();
  if (index == 0) {
    position = {p.piece1 ? double{p.l1} : 0.0, 0, 0};
    return true;
  }
  if (index != 1) return false;
  if (!p.bend) {
    position = {0, 0, 180};
    return true;
  }
  double x = 0, y = 0;
  BendEnd(x, y);
  // The far piece continues in the direction in which the bend ends. With R = 60, 90 degrees and
  // l2 = 200, the end moves from (-60, 60) to (-60, 260), heading 90.
  const double heading = 180.0 - BendAngle();
  if (p.piece2) {
    x += p.l2 * dt::CosD(heading);
    y += p.l2 * dt::SinD(heading);
  }
  position = {x, y, heading};
  return true;
}

bool CPipeBend::GetDockParams(int index, PipeParams& params, bool) {
  const PipeBendPipePart& p = Pipe();
  // Where the straight piece is absent, a neighbour meets the bend itself and needs the bend's
  // sizes. An index other than 0 means the far end.
  const bool pieceThere = index == 0 ? p.piece1 != 0 : p.piece2 != 0;
  if (!pieceThere && p.bend) {
    params.dy = BendDy();
    params.s = BendS();
    params.dn = BendDn();
  } else {
    params.dy = p.dy;
    params.s = p.s;
    params.dn = p.d;
  }
  return true;
}

}  // namespace valvia

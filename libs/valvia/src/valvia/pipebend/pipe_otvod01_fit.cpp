// The 2001 pipe with a bend: fitting the pipe to the bend and the bend to the pipe, each step falling
// back to the nearest value of its table.
#include <cmath>
#include <optional>
#include <vector>

#include "valvia/pipebend/pipe_otvod01.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

// The first value nearest to the target; a kept 0 gives way to the next value.
std::optional<float> NearestOf(const std::vector<float>& values, float target) {
  // With values 10 and 20 and target 15 both lie 5 away, and the strict comparison keeps 10. With
  // 0 and 50 and target 1 the 0 is kept first but yields to 50. An empty list gives no value, and
  // the callers then skip their fallback.
  std::optional<float> kept;
  double best = 0;
  for (float v : values) {
    const double distance = std::fabs(double{v} - target);
    if (!kept || *kept == 0 || distance < best) {
      kept = v;
      best = distance;
    }
  }
  return kept;
}

std::string Cond(const char* format, double a) { return platform::Sprintf(format, a); }
std::string Cond(const char* format, double a, double b) { return platform::Sprintf(format, a, b); }
std::string Cond(const char* format, double a, double b, double c) { return platform::Sprintf(format, a, b, c); }

}  // namespace

// Narrows the pipe in three steps: Dy, then Dn within that Dy, then s within both. The later
// conditions read p.dy and p.d again, so they follow whatever row the step before took, and the
// steps cannot be reordered.
bool CPipeOtvod_01::FitPipeToBend() {
  const int t = StandardTable();
  PipeBendPipePart& p = Pipe();
  const auto take = [&](const std::string& condition) {
    PipeBendRow row{};
    if (!ReadPipeRow(t, condition, row)) return false;
    TakePipeRow(row);
    return true;
  };
  // Column 0 is Dy, 1 is Dn and 2 is s; an empty condition asks for the whole table.
  const auto values = [&](const std::string& condition, int column) {
    std::vector<float> out;
    for (const auto& row : ReadRealRows(PipeDb(t), PipeRelation(t), condition, 4))
      out.push_back(row[static_cast<std::size_t>(column)]);
    return out;
  };
  const bool exact = take(Cond("Dy = %g", BendDy()));
  if (!exact) {
    if (const auto dy = NearestOf(values("", 0), BendDy())) take(Cond("Dy = %g", *dy));
  }
  // If the rows of this Dy have Dn 55 and 60 and the bend has 57, the exact query fails and 55 is
  // taken, 2 away against 3.
  if (!take(Cond("Dy = %g & Dn = %g", p.dy, BendDn()))) {
    if (const auto d = NearestOf(values(Cond("Dy = %g", p.dy), 1), BendDn()))
      take(Cond("Dy = %g & Dn = %g", p.dy, *d));
  }
  if (!take(Cond("Dy = %g & Dn = %g & s = %g", p.dy, p.d, BendS()))) {
    if (const auto s = NearestOf(values(Cond("Dy = %g & Dn = %g", p.dy, p.d), 2), BendS()))
      take(Cond("Dy = %g & Dn = %g & s = %g", p.dy, p.d, *s));
  }
  // Tells about Dy alone: a nearest Dn or s taken afterwards does not change the answer.
  return exact;
}

// The same narrowing in the other direction: the pipe stays as it is and the bend takes the rows.
// BendRows works on the current bend table, so the bend standard must be set before the call.
bool CPipeOtvod_01::FitBendToPipe() {
  const PipeBendPipePart& p = Pipe();
  const auto take = [&](const std::string& condition) {
    const std::vector<BendRow01> rows = BendRows(condition);
    if (rows.empty()) return false;
    SetBendFromRow(rows.front());
    return true;
  };
  // The member pointer picks the size to compare, so one helper serves Dy, Dn and s.
  const auto values = [&](const std::string& condition, float BendRow01::*field) {
    std::vector<float> out;
    for (const BendRow01& row : BendRows(condition)) out.push_back(row.*field);
    return out;
  };
  const bool exact = take(Cond("Dy = %g", p.dy));
  if (!exact) {
    if (const auto dy = NearestOf(values("", &BendRow01::dy), p.dy)) take(Cond("Dy = %g", *dy));
  }
  if (!take(Cond("Dy = %g & Dn = %g", BendDy(), p.d))) {
    if (const auto d = NearestOf(values(Cond("Dy = %g", BendDy()), &BendRow01::dn), p.d))
      take(Cond("Dy = %g & Dn = %g", BendDy(), *d));
  }
  if (!take(Cond("Dy = %g & Dn = %g & s = %g", BendDy(), BendDn(), p.s))) {
    if (const auto s = NearestOf(values(Cond("Dy = %g & Dn = %g", BendDy(), BendDn()), &BendRow01::s), p.s))
      take(Cond("Dy = %g & Dn = %g & s = %g", BendDy(), BendDn(), *s));
  }
  return exact;
}

// Rereads the row of the sizes already in the record, n included; without a match the bend keeps
// its present values.
bool CPipeOtvod_01::ReloadBend() {
  const PipeOtvod01Record& r = Rec();
  const std::vector<BendRow01> rows = BendRows(
      platform::Sprintf("Dy = %g && s = %g && n = %g && Dn = %g", double{r.bendDy}, double{r.bendS}, double{r.n},
                        double{r.bendDn}));
  if (rows.empty()) return false;
  SetBendFromRow(rows.front());
  return true;
}

bool CPipeOtvod_01::ReloadPipe() {
  const PipeBendPipePart& p = Pipe();
  PipeBendRow row{};
  if (!ReadPipeRow(StandardTable(),
                   platform::Sprintf("Dy=%g && Dn = %g && s = %g ", double{p.dy}, double{p.d}, double{p.s}), row))
    return false;
  TakePipeRow(row);
  return true;
}

}  // namespace valvia

/*
 * Keeps a pipe and its bend in one packed record and fills the bend half from rows of a bend table
 * opened by the constructor. The lookups end in TakeBendRow, which overwrites the bend's leading
 * floats and then picks the mass for the angle set at that moment. Editing works on a copy, and a
 * specification object is filled either for the pipe or for the bend.
 */
#include "valvia/pipebend/pipe_otvod.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/spc_style.h"
#include "hostapi/tables.h"
#include "valvia/pipebend/pipe_bend_ids.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr int kOtvodRowFloats = 12;
constexpr int kPipeOtvodValueInt = 3;
constexpr int kPipeOtvodValueReal = 6;

}  // namespace

CPipeOtvod::CPipeOtvod() {
  InitOtvodParams(rec_.bend);
  SetPipeDefaults(kPipeBendStandards[0]);
  InitPipePart();
  rec_.agreement = 1;
  bool ok = OpenPipeTables() && bendTable_.Connect("17375.loa");
  if (ok) {
    // Rows are read by position, so this column order must match the leading floats of the bend
    // record, the count in kOtvodRowFloats and the indexes used on a row: 1 is Dn, 9 to 11 are the
    // masses.
    bendRel_ = bendTable_.AddRelation([] {
      for (const char* c : {"Dy", "Dn", "l1", "l2", "l3", "s", "p1", "p2", "p3", "m1", "m2", "m3"}) dt::RFloat(c);
    });
    ok = bendRel_ != 0;
  }
  SetValid(ok);
}

std::unique_ptr<CElement> NewPipeOtvod() { return std::make_unique<CPipeOtvod>(); }

int CPipeOtvod::GetMenuId() const { return ids::kPipeOtvodMenu; }

// Only the base state and the record are copied; each object keeps its own table connections.
void CPipeOtvod::Assign(const CPipeOtvod& other) {
  CopyFrom(other);
  rec_ = other.rec_;
}

bool CPipeOtvod::Edit() {
  if (!IsValid()) return false;
  const ui::TWaitCursor wait;
  CPipeOtvod copy;
  copy.Assign(*this);
  const bool ok = RunEditDialog<CPipeOtvod>(copy);
  if (ok) Assign(copy);
  return ok;
}

void CPipeOtvod::DrawBend(int view) { DrawOtvodView(rec_.bend, view, GetAxis()); }

void CPipeOtvod::SetPreviewDefaults() {
  SetPipeDefaults(kPipeBendStandards[0]);
  InitPipePart();
  InitOtvodParams(rec_.bend);
}

void CPipeOtvod::SetBendMass(int angle, float m1, float m2, float m3) {
  if (angle == 90) rec_.bend.m = m1;
  if (angle == 60) rec_.bend.m = m2;
  if (angle == 45) rec_.bend.m = m3;
}

void CPipeOtvod::TakeBendRow(const float* row) {
  std::memcpy(&rec_.bend, row, kOtvodRowFloats * sizeof(float));
  SetBendMass(rec_.bend.angle, row[9], row[10], row[11]);
}

bool CPipeOtvod::TakeFirstBendRow(const std::string& condition) {
  float row[kOtvodRowFloats] = {};
  if (!SetCondition(BendDb(), bendRel_, condition) || !ReadRow(BendDb(), bendRel_, row, sizeof row)) return false;
  TakeBendRow(row);
  return true;
}

// Each step runs only if the stricter one before it found no row. Once s is dropped from the
// condition, the bend may come back with another wall thickness than the pipe's.
bool CPipeOtvod::FitBendToPipe(float dy, float d, float s, bool byDy) {
  if (byDy) {
    return TakeFirstBendRow(platform::Sprintf("Dy = %g && s = %g", double{dy}, double{s})) ||
           TakeFirstBendRow(platform::Sprintf("Dy = %g", double{dy}));
  }
  return TakeFirstBendRow(platform::Sprintf("Dn = %g && s = %g", double{d}, double{s})) ||
         TakeFirstBendRow(platform::Sprintf("Dn = %g", double{d})) ||
         TakeFirstBendRow(platform::Sprintf("Dn >= %g && Dn <= %g", double{d} - 2, double{d} + 2));
}

bool CPipeOtvod::LookupBend(const std::string& condition, float wantedD, float tolerance, bool nearest) {
  if (!SetCondition(BendDb(), bendRel_, condition)) return false;
  float row[kOtvodRowFloats] = {};
  bool any = false;
  double best = tolerance;
  while (ReadRow(BendDb(), bendRel_, row, sizeof row)) {
    any = true;
    // The limit shrinks with each row taken, and an equal distance still passes: for a wanted Dn
    // of 57 and a tolerance of 2, rows 56 and 58 are both taken and 58 stays. The result tells
    // whether the condition had rows, not whether one was taken.
    if (nearest) {
      const double distance = std::fabs(double{row[1]} - wantedD);
      if (distance > best) continue;
      best = distance;
    }
    TakeBendRow(row);
  }
  return any;
}

bool CPipeOtvod::FillSpcObject() {
  const int c = GetSpcNameColumn();
  HostServices& host = Services();
  if (!FillingBend()) {
    FillPipeSpc(c);
    // A mass this close to zero counts as unknown, and the mass text is then left as it is.
    if (rec_.pipe.m > 0.0001) host.SetSpcMassText(platform::Sprintf("%g", PipeMass()));
    return true;
  }
  // A record stored before its angle's mass followed the angle weighs the angle it is drawn at.
  SetBendMass(rec_.bend.angle, rec_.bend.m1, rec_.bend.m2, rec_.bend.m3);
  host.SetSpcItemOn(c, 2, false);
  host.SetSpcValue(c, 3, rec_.bend.angle, kPipeOtvodValueInt);
  host.SetSpcValue(c, 5, rec_.bend.di, kPipeOtvodValueReal);
  host.SetSpcValue(c, 7, rec_.bend.s, kPipeOtvodValueReal);
  host.SetSpcText(c, 8, "");
  host.SetSpcText(c, 9, "");
  if (rec_.bend.m > 0.0001) host.SetSpcMassText(platform::Sprintf("%g", double{rec_.bend.m}));
  return true;
}

}  // namespace valvia

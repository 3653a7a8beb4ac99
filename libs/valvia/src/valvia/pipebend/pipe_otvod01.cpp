/*
 * Keeps a pipe and a bend of either of two standards in one record, with the bend standard's name
 * choosing the table, the row layout and the drawing routine. BendRows turns both layouts into one
 * common row, SearchBend picks among these rows, and SetBendFromRow stores the pick together with
 * its mass text. That text depends on the standard, n, the bore and the angle, so these must be in
 * place before SetMassText runs. For drawing, the short record is expanded into the full record of
 * a separate bend.
 */
#include "valvia/pipebend/pipe_otvod01.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/spc_style.h"
#include "hostapi/tables.h"
#include "valvia/pipebend/pipe_bend_ids.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr float kPipeOtvod01LargeBore = 700;
constexpr int kPipeOtvod01ValueInt = 3;
constexpr int kPipeOtvod01ValueReal = 6;

std::string FixedText(const char* field, std::size_t size) { return ReadFixed(field, size); }

}  // namespace

CPipeOtvod_01::CPipeOtvod_01() {
  SetBendStandard(kBendStandard17375);
  SetPipeDefaults(kPipeBendStandards[0]);
  InitPipePart();
  rec_.agreement = 1;
  InitBend();
  bool ok = OpenPipeTables() && bendTables_[0].Connect("17375_01.loa");
  if (ok) {
    // Columns are read by position into the start of Otvod01Params, so their order, types and text
    // widths must match that struct and kOtvod01RowSize.
    bendRels_[0] = bendTables_[0].AddRelation([] {
      for (const char* c : {"Dy", "Dn", "n", "s", "r"}) dt::RFloat(c);
      dt::RChar("w", 3, 0);
      dt::RFloat("h");
      dt::RFloat("c");
      dt::RChar("b", 5, 0);
      for (const char* c : {"m1", "m2", "m3", "m4"}) dt::RChar(c, 8, 0);
    });
    ok = bendRels_[0] != 0 && bendTables_[1].Connect("30753_01.loa");
  }
  if (ok) {
    // The layout differs from the first table: n comes before Dn, and w and h are texts of 5, so
    // the two row structs are not interchangeable.
    bendRels_[1] = bendTables_[1].AddRelation([] {
      for (const char* c : {"Dy", "n", "Dn", "s", "r"}) dt::RFloat(c);
      dt::RChar("w", 5, 0);
      dt::RChar("h", 5, 0);
      dt::RFloat("c");
      dt::RChar("b", 5, 0);
      for (const char* c : {"m1", "m2", "m3", "m4"}) dt::RChar(c, 8, 0);
    });
    ok = bendRels_[1] != 0;
  }
  SetValid(ok);
}

std::unique_ptr<CElement> NewPipeOtvod01() { return std::make_unique<CPipeOtvod_01>(); }

void CPipeOtvod_01::InitBend() {
  rec_.bendDy = 40;
  rec_.bendDn = 48.3f;
  rec_.n = 1;
  rec_.bendS = 2.6f;
  rec_.r = 57;
  CopyFixed(rec_.b, sizeof rec_.b, "82");
  rec_.angle = 90;
  CopyFixed(rec_.mass, sizeof rec_.mass, "0.26");
}

std::string CPipeOtvod_01::BendStandard() const { return FixedText(rec_.bendStandard, sizeof rec_.bendStandard); }

void CPipeOtvod_01::SetBendStandard(const std::string& text) {
  CopyFixed(rec_.bendStandard, sizeof rec_.bendStandard, text);
}

std::string CPipeOtvod_01::MassText() const { return FixedText(rec_.mass, sizeof rec_.mass); }

int CPipeOtvod_01::GetMenuId() const { return rec_.pipe.bend ? ids::kPipeOtvod01MenuBent : ids::kPipeOtvod01MenuPipe; }

void CPipeOtvod_01::Assign(const CPipeOtvod_01& other) {
  CopyFrom(other);
  rec_ = other.rec_;
}

bool CPipeOtvod_01::Edit() {
  if (!IsValid()) return false;
  const ui::TWaitCursor wait;
  CPipeOtvod_01 copy;
  copy.Assign(*this);
  const bool ok = RunEditDialog<CPipeOtvod_01>(copy);
  if (ok) Assign(copy);
  return ok;
}

// These limits follow the masses SetMassText can give: at n = 1 it has no case for 60°, while 90°
// works for either n.
bool CPipeOtvod_01::ThreePointAngle(int angle) const {
  if (angle == 45) return !Is30753() || rec_.n == 2;
  if (angle == 60) return rec_.n == 2;
  return true;
}

void CPipeOtvod_01::SetPreviewDefaults() {
  SetPipeDefaults(kPipeBendStandards[0]);
  InitPipePart();
  InitBend();
}

// The defaults come first because the pipe's record holds only some of the bend's fields. Hatch
// angle and step are taken from the pipe, so both parts are hatched alike.
void CPipeOtvod_01::MakeBendRecord(Otvod01Params& p) const {
  InitOtvod01Params(p);
  p.pass = rec_.bendDy, p.di = rec_.bendDn, p.n = rec_.n, p.s = rec_.bendS, p.r = rec_.r;
  std::memcpy(p.b, rec_.b, sizeof p.b);
  p.angle = rec_.angle;
  p.hatchAngle = rec_.pipe.hatchAngle, p.hatchStep = rec_.pipe.hatchStep;
}

void CPipeOtvod_01::MakeBendRecord(Otvod30753Params& p) const {
  InitOtvod30753Params(p);
  p.pass = rec_.bendDy, p.di = rec_.bendDn, p.n = rec_.n, p.s = rec_.bendS, p.r = rec_.r;
  std::memcpy(p.b, rec_.b, sizeof p.b);
  p.angle = rec_.angle;
  p.hatchAngle = rec_.pipe.hatchAngle, p.hatchStep = rec_.pipe.hatchStep;
}

void CPipeOtvod_01::DrawBend(int view) {
  if (Is30753()) {
    Otvod30753Params p{};
    MakeBendRecord(p);
    DrawOtvod30753View(p, view, GetAxis());
  } else {
    Otvod01Params p{};
    MakeBendRecord(p);
    DrawOtvod01View(p, view, GetAxis());
  }
}

std::vector<BendRow01> CPipeOtvod_01::BendRows(const std::string& condition) {
  std::vector<BendRow01> out;
  const int t = BendTable();
  const dt::reference db = bendTables_[t].Db(), rel = bendRels_[t];
  // A table that did not open gives an empty list, which callers see as no match.
  if (db == 0 || rel == 0) return out;
  if (t == 0) {
    for (const auto& bytes : ReadRows(db, rel, condition, kOtvod01RowSize)) {
      Otvod01Params p{};
      std::memcpy(&p, bytes.data(), kOtvod01RowSize);
      out.push_back({p.pass, p.di, p.n, p.s, p.r, FixedText(p.b, sizeof p.b), FixedText(p.m1, sizeof p.m1),
                     FixedText(p.m3, sizeof p.m3), FixedText(p.m4, sizeof p.m4)});
    }
  } else {
    for (const auto& bytes : ReadRows(db, rel, condition, kOtvod30753RowSize)) {
      Otvod30753Params p{};
      std::memcpy(&p, bytes.data(), kOtvod30753RowSize);
      out.push_back({p.pass, p.di, p.n, p.s, p.r, FixedText(p.b, sizeof p.b), FixedText(p.m1, sizeof p.m1),
                     FixedText(p.m3, sizeof p.m3), FixedText(p.m4, sizeof p.m4)});
    }
  }
  return out;
}

void CPipeOtvod_01::SetBendFromRow(const BendRow01& row) {
  rec_.bendDy = row.dy;
  rec_.bendDn = row.dn;
  rec_.n = row.n;
  rec_.bendS = row.s;
  rec_.r = row.r;
  CopyFixed(rec_.b, sizeof rec_.b, row.b);
  // Must stay last: the mass text is worked out from the n and bore stored just above.
  SetMassText(row.m1, row.m3, row.m4);
}

// The angle comes from the record, not from the row, so the caller sets it beforehand. An angle
// without a case keeps the previous text.
void CPipeOtvod_01::SetMassText(const std::string& m1, const std::string& m3, const std::string& m4) {
  const float x = static_cast<float>(StrToDouble(m3));
  const bool byVersion2 = Is30753() || rec_.n == 2;
  // A dash means that no mass is given. The second standard has one when m3 is a dash; the first
  // has one unless n is 2, or n is 1 with a bore below 700.
  if (Is30753() ? m3 == "-" : (rec_.n != 2 && (rec_.n != 1 || rec_.bendDy >= kPipeOtvod01LargeBore))) {
    CopyFixed(rec_.mass, sizeof rec_.mass, "-");
    return;
  }
  float value = 0;
  // Here the other angles are derived from the 90° mass in m3: 0.26 gives 0.13 at 45° and 0.52 at
  // 180°. At 60° it gives 17.33 hundredths, cut to 0.17. In the other branch each angle has its
  // own column.
  if (byVersion2) {
    switch (rec_.angle) {
      case 45:
        value = x * 0.5f;
        break;
      case 60:
        // Two thirds of the 90° mass, cut to hundredths.
        value = static_cast<float>(static_cast<int>(double{x} * 100 * 2 / 3) * 0.01);
        break;
      case 90:
        value = x;
        break;
      case 180:
        value = x * 2;
        break;
      default:
        return;
    }
  } else {
    switch (rec_.angle) {
      case 45:
        value = static_cast<float>(StrToDouble(m1));
        break;
      case 90:
        value = x;
        break;
      case 180:
        value = static_cast<float>(StrToDouble(m4));
        break;
      default:
        return;
    }
  }
  // The field holds seven characters: a longer text is cut.
  CopyFixed(rec_.mass, sizeof rec_.mass, DoubleToStr(value));
}

bool CPipeOtvod_01::SearchBend(const std::string& condition, float wantedD, float tolerance, bool nearest) {
  const std::vector<BendRow01> rows = BendRows(condition);
  double best = tolerance;
  for (const BendRow01& row : rows) {
    // Without nearest each row overwrites the one before, so the last stays. With it, a row at the
    // same distance as the best so far still replaces it.
    if (nearest) {
      const double distance = std::fabs(double{row.dn} - wantedD);
      if (distance > best) continue;
      best = distance;
    }
    SetBendFromRow(row);
  }
  return !rows.empty();
}

// The condition gets a further term appended, so it must not be empty. Rows with n = 2 are
// preferred, and n = 1 is tried only when the first search finds no rows.
bool CPipeOtvod_01::LookupBend(const std::string& condition, float wantedD, float tolerance, bool nearest) {
  const auto tries = [&] {
    return SearchBend(condition + " && n=2", wantedD, tolerance, nearest) ||
           SearchBend(condition + " && n=1", wantedD, tolerance, nearest);
  };
  if (tries()) return true;
  if (!Is30753()) return false;
  // The standard must change before the second attempt, because the table and the mass rule follow
  // from it. The bend also returns to its defaults, including the 90° angle, and stays so if this
  // attempt fails too.
  SetBendStandard(kBendStandard17375);
  InitBend();
  return tries();
}

bool CPipeOtvod_01::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  double mass = 0;
  if (FillingBend()) {
    host.SetSpcValue(c, 3, rec_.angle, kPipeOtvod01ValueInt);
    // Items 5 and 6 of the name are shown only for n = 1 and are switched off otherwise.
    const bool first = rec_.n == 1;
    host.SetSpcItemOn(c, 5, first);
    host.SetSpcItemOn(c, 6, first);
    if (first) host.SetSpcValue(c, 5, 1, kPipeOtvod01ValueInt);
    host.SetSpcValue(c, 7, rec_.bendDn, kPipeOtvod01ValueReal);
    host.SetSpcValue(c, 9, rec_.bendS, kPipeOtvod01ValueReal);
    if (Is30753()) host.SetSpcValue(c, 11, 30753, kPipeOtvod01ValueInt);
    const std::string text = MassText();
    mass = text == "-" ? 0.0 : StrToDouble(text);
  } else {
    FillPipeSpc(c);
    // With several specification objects, a pipe of unknown mass leaves the mass text untouched;
    // with a single one it goes on and may end as a dash.
    if (SpcCount() > 1 && !(rec_.pipe.m > 0.0001)) return true;
    mass = PipeMass();
  }
  // Zero stands for an unknown mass, so a bend whose stored text is a dash gets a dash here again.
  host.SetSpcMassText(mass != 0 ? platform::Sprintf("%g", mass) : std::string("-"));
  return true;
}

}  // namespace valvia

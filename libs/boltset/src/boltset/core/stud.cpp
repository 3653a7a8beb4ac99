/*
 * Sizes a threaded stud from the standard's tables and finds a listed length for a joint. The kind
 * and type of the part choose the table files; Recalc then settles diameter, length, thread,
 * screwed-in end and mass in that order, since later steps look up by earlier results.
 * SetDiameter, ParseParams and FitLength only store values, so the dependent sizes stay as they
 * were until Recalc runs.
 */
#include "boltset/core/stud.h"

#include <cmath>

#include "boltset/core/config.h"
#include "boltset/core/dialog_hooks.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/standards_table.h"
#include "platform/numtext.h"

namespace boltset {
namespace {

// Column k (0-based) of the first header cell equal to d within `limit`; column 0 when none is.
std::size_t StudHeaderColumn(const std::vector<double>& header, double d, std::size_t limit) {
  const std::size_t n = std::min(header.size(), limit);
  for (std::size_t k = 0; k < n; ++k) {
    if (header[k] == d) return k;
  }
  return 0;
}

double Cell(const std::vector<double>& row, std::size_t k) { return k < row.size() ? row[k] : 0.0; }

}  // namespace

Shpilka::Shpilka(std::int16_t kind) : kind_(kind) {}

int Shpilka::TableVariant() const { return Part().kind == kStud2039 ? 3 : (Part().type == 2 ? 2 : 1); }

std::string Shpilka::MainTable() const {
  switch (TableVariant()) {
    case 1: return "_2040t1.loa";
    case 2: return "_2040t2.loa";
    default: return "_2039.loa";
  }
}

std::string Shpilka::LengthTable() const {
  switch (TableVariant()) {
    case 1: return "_2040t1len.loa";
    case 2: return "_2040t2len.loa";
    default: return "_2039len.loa";
  }
}

int Shpilka::MainFields() const { return TableVariant() == 2 ? 9 : 5; }
int Shpilka::LengthFields() const { return TableVariant() == 2 ? 18 : 13; }

// Variant 2 of OST 26-2039-96, not rolled, gives 2039i2nr.loa; variant 1 of OST 26-2040-96, rolled
// and with fine pitch, gives 2040t1nkMp.loa.
std::string Shpilka::MassTable() const {
  const StudPart& p = Part();
  if (p.kind == kStud2039)
    return platform::Sprintf(p.rolled ? "2039i%dnk.loa" : "2039i%dnr.loa", Variant());
  std::string name = "2040t" + std::to_string(Variant());
  if (Variant() == 1) name += p.rolled ? "nk" : "nr";
  return name + (p.finePitch ? "Mp" : "Kp") + ".loa";
}

void Shpilka::SetDefaults(std::int16_t kind) {
  // Clearing first leaves diameter and length at 0, which Recalc replaces with the first listed
  // sizes.
  ClearOwnPart();
  Common().view = kViewSide;
  Common().classValue16 = 0;
  Common().drawAxis = 1;
  Part().kind = kind;
  Part().type = 1;
  SetVariant(1);
  Part().rolled = 0;
  Part().finePitch = kind == kStud2039 ? 1 : 0;
  DrawLevel = 0;
}

void Shpilka::Create() {
  StartCreate();
  if (ReadEditedBlock()) {
    kind_ = Part().kind;
  } else {
    SetDefaults(kind_);
  }
}

void Shpilka::CreateFromParam(const fAnyThingParam& param) {
  StartCreate();
  kind_ = param.type == cmd::kStud2039 ? kStud2039 : kStud2040;
  SetDefaults(kind_);
  Common().x = Common().y = Common().angle = 0;
  // Diameter, length and view stay for the caller, who recalculates.
}

bool Shpilka::TakePitch(double pitch) {
  StudPart& p = Part();
  if (p.pitch == pitch) return true;
  // The switch to the other pitch series is a trial. Recalc moves a diameter that series does not
  // list to its first entry, so the diameter is compared as well as the pitch; on a mismatch the
  // whole part is put back and recalculated, which also restores the lists.
  const StudPart before = p;
  p.finePitch = p.finePitch == 1 ? 0 : 1;
  Recalc();
  if (p.d == before.d && p.pitch == pitch) return true;
  p = before;
  Recalc();
  return false;
}

std::int32_t Shpilka::Recalc() {
  StudPart& p = Part();
  StandardsTable table;
  // Three fields are enough here: diameter, coarse pitch and fine pitch. A zero pitch keeps the
  // diameter out of the list for that series.
  if (table.Open(MainTable(), 3)) {
    diameters_.clear();
    ReadColumn(table, diameters_, p.finePitch == 1);
    if (!diameters_.empty() && !Listed(diameters_, p.d)) p.d = ListValue(diameters_.front());
  }
  if (table.Open(LengthTable(), LengthFields())) {
    p.nutEnd = ReadLengths();
    if (!lengths_.empty() && !Listed(lengths_, p.length)) p.length = ListValue(lengths_.front());
  }
  std::vector<double> row, found;
  if (table.Open(MainTable(), MainFields())) {
    while (table.Next(row)) {
      if (row[0] == p.d) {
        found = row;
        break;
      }
    }
    table.Close();
  }
  if (!found.empty()) {
    p.pitch = p.finePitch ? found[2] : found[1];
    p.chamfer = SizeByPitch(p.pitch);
    // Tables opened with 5 fields have no cells 5 to 8, so Cell returns 0 and the shank, fillet
    // and column9_ are zero except for type II.
    p.shank = p.finePitch ? Cell(found, 6) : Cell(found, 5);
    p.fillet = Cell(found, 7);
    column9_ = Cell(found, 8);
  }
  p.screwEnd = ScrewEndFor(p.nutEnd, column9_);
  // The mass table has one column of lengths and one for each listed diameter, so its width
  // depends on the list read above. The first row is searched for the diameter; k left at
  // row.size() means it is absent, and the mass stays 0.
  if (table.Open(MassTable(), static_cast<int>(diameters_.size()) + 1)) {
    p.mass = 0;
    if (table.Next(row)) {
      std::size_t k = row.size();
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == p.d) {
          k = i;
          break;
        }
      }
      while (k < row.size() && table.Next(row)) {
        if (row[0] == p.length) {
          p.mass = Cell(row, k);
          break;
        }
      }
    }
    table.Close();
  }
  return 1;
}

// For OST 26-2039-96 the end follows the diameter: d = 20 gives 20, 25 or 40 for variants 1, 2 and
// 3. Otherwise both ends are equal, except in variant 2 of type II, which has its own column.
double Shpilka::ScrewEndFor(double b, double column9) const {
  const double d = Part().d;
  if (Part().kind == kStud2039) {
    switch (Variant()) {
      case 2: return 1.25 * d;
      case 3: return 2.0 * d;
      default: return d;
    }
  }
  if (Part().type == 2 && Variant() == 2) return column9;
  return b;
}

double Shpilka::ReadLengths() {
  StandardsTable table;
  lengths_.clear();
  const StudPart& p = Part();
  double b = 0;
  if (!table.Open(LengthTable(), LengthFields())) return b;
  std::vector<double> row;
  if (!table.Next(row)) return b;
  const std::size_t k = StudHeaderColumn(row, p.d, static_cast<std::size_t>(LengthFields()));
  double last = 0;
  while (table.Next(row)) {
    const double bb = Cell(row, k);
    last = bb;
    // A zero cell means this length has no entry for the diameter, so it is not offered.
    if (bb == 0.0) continue;
    lengths_.push_back(NumberText(row[0]));
    if (p.length == 0.0 || p.length == row[0]) b = bb;
  }
  if (b == 0.0) b = last;
  return b;
}

void Shpilka::Assign(const TabstractThing& source) {
  if (AssignStored(source)) kind_ = Part().kind;
  // The base copies the diameters but not the lengths, so these are read again for the copied
  // part.
  ReadLengths();
}

bool Shpilka::SetDiameter(double d) {
  Part().d = d;
  return false;
}

std::int32_t Shpilka::GetMenuId() { return AngleOff ? ids::kStudMenuNoAngle : ids::kStudMenu; }

std::int32_t Shpilka::SetNearestDiameter(double x) {
  const std::optional<double> d = FirstNear(diameters_, x, 2.0, true);
  if (d) {
    const double previous = Part().length;
    Part().d = *d;
    Recalc();
    Part().length = Listed(lengths_, previous) || lengths_.empty() ? previous : ListValue(lengths_.front());
  }
  // This pass takes the nut end and mass for the length finally set above.
  Recalc();
  return d ? 1 : 0;
}

bool Shpilka::SetNearestLength(double x) {
  const std::optional<double> l = FirstNear(lengths_, x, 2.0, true);
  if (l) Part().length = *l;
  Recalc();
  return l.has_value();
}

bool Shpilka::ParseParams(const std::string& text) {
  const auto first = text.find(';');
  if (first == std::string::npos) return false;
  const auto second = text.find(';', first + 1);
  Part().d = std::atoi(text.substr(0, first).c_str());
  Part().length = std::atoi(text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1).c_str());
  return true;
}

// The length of OST 26-2040-96 spans both threads, that of OST 26-2039-96 leaves out the
// screwed-in end. With length 100, screwEnd 25 and nutEnd 40 the smooth part is 35 or 60, and
// Total is 100 or 125.
double Shpilka::Smooth() const {
  const StudPart& p = Part();
  return p.kind == kStud2040 ? p.length - p.screwEnd - p.nutEnd : p.length - p.nutEnd;
}

double Shpilka::Total() const { return Part().kind == kStud2039 ? Part().length + Part().screwEnd : Part().length; }

double Shpilka::RemainingLength(double) { return 0.0; }

bool Shpilka::FitLength(double ha, double hb, double packet) {
  StandardsTable table;
  if (!table.Open(LengthTable(), LengthFields() + 1)) return false;
  std::vector<double> row;
  if (!table.Next(row)) return false;
  const StudPart& p = Part();
  const std::size_t k = StudHeaderColumn(row, p.d, 28);
  while (table.Next(row)) {
    const double lr = row[0];
    const double bb = Cell(row, k);
    const double b1 = ScrewEndFor(bb, column9_);
    double t = 0;
    if (p.kind == kStud2039) {
      t = hb != 0.0 ? lr + b1 : lr;
    } else {
      t = hb != 0.0 ? lr : lr - b1;
    }
    const double w = t - bb - b1;
    // The first row that fits wins. The smooth part must not outrun the packet, or the nut could
    // not reach it, and both threads must cover their heights. With t = 120, bb = 40, b1 = 20,
    // packet = 60, ha = 30 and hb = 20, w is 60 and 110 is needed, so the row is taken.
    if (bb > 0 && w <= packet && bb >= ha && b1 >= hb && ha + packet + hb <= t) {
      Part().length = lr;
      return true;
    }
  }
  return false;
}

bool Shpilka::Edit() { return ShowEditDialog(*this); }

}  // namespace boltset

/*
 * Keeps the record of a steep bend and fills it from a size table, either by a given condition or
 * by matching a pipeline. A table row carries pressures for three media and masses for three
 * angles, so after each row is copied in, SetPressure and SetMass must pick the single p and m
 * that suit the chosen medium and angle. The base points and the specification entry are then
 * derived from the record.
 */
#include "valvia/fittings/bend.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/fitting_ids.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kOtvodValueInt = 3;
constexpr int kOtvodValueReal = 6;
// Masses up to this limit count as unknown and are not written to the specification.
constexpr double kOtvodMassMin = 0.0001;

}  // namespace

void InitOtvodParams(OtvodParams& p) {
  p = {};
  p.pass = 40, p.di = 45, p.l1 = 60, p.l2 = 35, p.l3 = 25, p.s = 2.5f;
  p.p1 = 10, p.p2 = 2.5f, p.p3 = 10;
  p.m1 = 0.3f, p.m2 = 0.2f, p.m3 = 0.2f;
  p.hatchAngle = 45, p.hatchStep = 2;
  p.angle = 90, p.medium = 1;
  p.p = 0, p.m = 0.3f;
}

COtvod::COtvod() {
  InitOtvodParams(rec_);
  bool ok = table_.Connect("17375.loa");
  if (ok) {
    rel_ = table_.AddRelation([] {
      // The order matters: rows are copied as twelve floats onto the start of rec_, with the
      // pressures read at 6 to 8 and the masses at 9 to 11.
      for (const char* c : {"pass", "di", "l1", "l2", "l3", "s", "p1", "p2", "p3", "m1", "m2", "m3"}) dt::RFloat(c);
    });
    ok = rel_ != 0;
  }
  // Without the table or its relation the bend is marked invalid, and FitToPipeLine refuses at
  // once.
  SetValid(ok);
}

std::unique_ptr<CElement> NewOtvod() { return std::make_unique<COtvod>(); }

const char* COtvod::PressureColumn(int medium) {
  switch (medium) {
    case 1:
      return "p1";
    case 2:
      return "p2";
    default:
      return "p3";
  }
}

void COtvod::SetPressure(float p1, float p2, float p3, int medium) {
  switch (medium) {
    case 1:
      rec_.p = p1;
      break;
    case 2:
      rec_.p = p2;
      break;
    case 3:
      rec_.p = p3;
      break;
    default:
      // Leaving before the assignment below keeps medium and p a matching pair.
      return;
  }
  rec_.medium = medium;
}

void COtvod::SetMass(int angle, float m1, float m2, float m3) {
  if (angle == 90) rec_.m = m1;
  if (angle == 60) rec_.m = m2;
  if (angle == 45) rec_.m = m3;
}

bool COtvod::ReadRowWhere(const std::string& condition, int medium) {
  float row[12] = {};
  if (!SetCondition(Db(), rel_, condition) || !ReadRow(Db(), rel_, row, sizeof row)) return false;
  // Reached only once a row has been read, so a failed search leaves the record untouched. The
  // angle is not a table column and therefore survives the copy to select the mass.
  std::memcpy(&rec_, row, sizeof row);
  SetPressure(row[6], row[7], row[8], medium);
  SetMass(rec_.angle, row[9], row[10], row[11]);
  return true;
}

bool COtvod::ReadRowByDy(float dy, int medium) { return ReadRowWhere(platform::Sprintf("pass = %g", double{dy}), medium); }

bool COtvod::ReadRowByDyS(float dy, float s, int medium) {
  return ReadRowWhere(platform::Sprintf("pass = %g && s = %g", double{dy}, double{s}), medium);
}

bool COtvod::GetBasePos(int index, BasePosition& position) {
  // The arc's centre is the origin and l1 its radius; end 0 sits at 180 degrees and end 1 at
  // theta. For l1 = 60 and an angle of 60, theta is 120 and end 1 lies at (-30, 51.96), pointing
  // at 30 degrees.
  const double R = rec_.l1, theta = 180.0 - rec_.angle;
  const double rad = theta * M_PI / 180;
  const bool side = GetView() != 0 && GetView() != 1;
  if (index == 0) {
    position = side ? BasePosition{0, 0, -90} : BasePosition{-R, 0, 270};
  } else if (index == 1) {
    position = side ? BasePosition{0, R * std::sin(rad), 90}
                    : BasePosition{R * std::cos(rad), R * std::sin(rad), 90.0 - rec_.angle};
  } else {
    return false;
  }
  return true;
}

int COtvod::GetMenuId() const { return ids::kOtvodMenu; }

bool COtvod::FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                           std::uint8_t, std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  int medium = 0;
  // Pipeline environments map to media as 0 to 1, 1 to 2 and 3 to 3; with any other no bend fits.
  switch (environment) {
    case 0:
      medium = 1;
      break;
    case 1:
      medium = 2;
      break;
    case 3:
      medium = 3;
      break;
    default:
      return false;
  }
  rec_.medium = medium;
  const char* column = PressureColumn(medium);
  const double lo = double{s} - ds, hi = double{s} + ds;
  // The wall must lie within ds of the pipe's and the medium's pressure must reach p. For s = 2.5
  // and ds = 0.5, walls from 2 to 3 pass, and the first matching row is taken.
  const std::string exact = platform::Sprintf("%s = %g && s >= %g && s <= %g && %s >= %g", byOuterDiameter ? "di" : "pass",
                                              double{byOuterDiameter ? d : dy}, lo, hi, column, double{p});
  if (!SetCondition(Db(), rel_, exact)) return false;
  float row[12] = {};
  bool found = ReadRow(Db(), rel_, row, sizeof row);
  if (found) {
    std::memcpy(&rec_, row, sizeof row);
  } else {
    // Only an outer diameter may be matched loosely; a nominal bore has to match exactly.
    if (!byOuterDiameter) return false;
    const std::string near = platform::Sprintf("di >= %g && di <= %g && s >= %g && s <= %g && %s >= %g",
                                               double{d} - dnTolerance, double{d} + dnTolerance, lo, hi, column, double{p});
    if (!SetCondition(Db(), rel_, near)) return false;
    double best = dnTolerance;
    while (ReadRow(Db(), rel_, row, sizeof row)) {
      const double distance = std::fabs(double{row[1]} - d);
      // Only strictly farther rows are skipped, so among equally near diameters the last one read
      // stays.
      if (distance > best) continue;
      best = distance;
      std::memcpy(&rec_, row, sizeof row);
      found = true;
    }
    if (!found) return false;
  }
  // Both searches copy just the raw row, so p and m still belong to the former size until these
  // two calls.
  SetPressure(rec_.p1, rec_.p2, rec_.p3, medium);
  SetMass(rec_.angle, rec_.m1, rec_.m2, rec_.m3);
  return true;
}

bool COtvod::Edit() {
  return EditOnCopy(*this, &RunEditDialog<COtvod>);
}

bool COtvod::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  // Item 2 of the name is switched on for medium 3 alone.
  host.SetSpcItemOn(c, 2, rec_.medium == 3);
  host.SetSpcValue(c, 3, rec_.angle, kOtvodValueInt);
  host.SetSpcValue(c, 5, rec_.di, kOtvodValueReal);
  host.SetSpcValue(c, 7, rec_.s, kOtvodValueReal);
  host.SetSpcText(c, 8, "");
  host.SetSpcText(c, 9, "");
  if (rec_.m > kOtvodMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

}  // namespace valvia

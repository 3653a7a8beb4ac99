/*
 * Keeps a washer's sizes in step with its diameter by looking them up in the table of its kind,
 * and answers the host's questions from them. The part record holds kind and diameter as the key;
 * Recalc fills in the other sizes, and SetDiameter is a change of key followed by Recalc. The
 * placement and parameter methods read the sizes as they stand, so they need a successful Recalc
 * first.
 */
#include "boltset/core/washer.h"

#include <cmath>
#include <cstring>

#include "boltset/core/config.h"
#include "boltset/core/dialog_hooks.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/standards_table.h"
#include "hostapi/objects.h"
#include "platform/numtext.h"

namespace boltset {
namespace {

// Recalc reads row[0] to row[6], so a row must have all seven values.
constexpr int kWasherColumns = 7;

}  // namespace

const char* TShayba::TableOf(std::int16_t kind) { return kind != 0 ? "_9065.loa" : "_2042.loa"; }

void TShayba::SetDefaults() {
  ClearOwnPart();
  Common().view = kViewMain;
  Common().innerPart = 0;
  Common().drawAxis = 1;
  Part().kind = kind_;
  Part().hatchAngle = 45.0;
  Part().hatchStep = 3.0;
}

void TShayba::CreateFromParam(const fAnyThingParam& param) {
  TabstractThing::Create();
  diameters_.clear();
  // Set before SetDefaults, which copies kind_ into the part; any command other than kWasher9065
  // becomes kind 2042.
  kind_ = param.type == cmd::kWasher9065 ? kWasher9065 : kWasher2042;
  SetDefaults();
  Common().view = static_cast<std::int16_t>(param.view);
  Common().drawAxis = param.drawAxis;
  Common().command = param.type;
  Part().d = param.d;
  // No recalculation: the sizes stay zero until the caller sets the diameter.
}

std::int32_t TShayba::Recalc() {
  WasherPart& p = Part();
  const char* file = TableOf(p.kind);
  StandardsTable table;
  std::vector<double> row;
  if (table.Open(file, kWasherColumns)) {
    // Emptied only once the table is open, so a failed open keeps the diameters read before.
    diameters_.clear();
    while (table.Next(row)) diameters_.push_back(NumberText(row[0]));
    table.Close();
  }
  // A diameter below 6, such as an unset 0, is replaced by the first one in the table; a larger
  // value is kept even if the table lacks it.
  if (p.d < 6.0 && !diameters_.empty()) p.d = ListValue(diameters_.front());
  bool found = false;
  if (table.Open(file, kWasherColumns)) {
    while (table.Next(row)) {
      // The match is exact: a diameter between two rows finds nothing, the old sizes stay in the
      // part and the result is 0.
      if (row[0] != p.d) continue;
      p.d1 = row[1];
      p.d2 = row[2];
      p.s = row[3];
      p.chamfer = row[4];
      p.column6 = row[5];
      p.mass = row[6];
      found = true;
    }
  }
  return found ? 1 : 0;
}

// The new diameter stays in the part even when the lookup fails and false is returned.
bool TShayba::SetDiameter(double d) {
  Part().d = d;
  return Recalc() != 0;
}

bool TShayba::MatchesSize(double diameter, double) { return Part().d == diameter; }
double TShayba::GetHeight() { return Part().s; }
std::int32_t TShayba::GetMenuId() { return AngleOff ? ids::kWasherMenuNoAngle : ids::kWasherMenu; }

bool TShayba::GetChildType(std::int32_t pointIndex, std::int32_t, std::int32_t assemblyKind, std::int32_t,
                           std::int32_t& childId, std::int32_t&) {
  if (pointIndex != 0) return false;
  switch (assemblyKind) {
    case 1: childId = 1003; return true;
    case 4:
    case 12: childId = cmd::kNut2038; return true;
    case 10:
    case 11: childId = 1036; return true;
    default: return false;
  }
}

// The angle is set to 0 for every point, but the place is written only for point 0 in the four
// views listed. With the washer at x = 100 and s = 4, the main, side and section views give 104
// and the top view 100.
void TShayba::GetHostPointPlace(std::int32_t, std::int32_t pointIndex, double& x, double& y, double& angle,
                                bool& inFront) {
  angle = 0.0;
  if (pointIndex != 0) return;
  switch (View()) {
    case kViewMain:
    case kViewSide:
      inFront = false;
      x = Common().x + Part().s;
      break;
    case kViewTop:
      inFront = true;
      x = Common().x;
      break;
    case kViewSection:
      inFront = true;
      x = Common().x + Part().s;
      break;
    default:
      return;
  }
  y = Common().y;
}

void TShayba::GetHostPointParams(std::int32_t, std::int32_t pointIndex, double& diameter, double&, double& pressure,
                                 double&, double&, double&, std::int32_t& count) {
  if (pointIndex == 0) {
    diameter = Part().d;
    pressure = Common().pressure;
  }
  count = 1;
}

std::string TShayba::Designation() const { return platform::Sprintf("Шайба %.2f.20 ОСТ 26-2042-96", Part().d); }

std::string TShayba::SizeText() const {
  return platform::Sprintf("D = %.2f мм\ns = %.2f мм", Part().d, Part().s);
}

bool TShayba::Edit() { return ShowEditDialog(*this); }

}  // namespace boltset

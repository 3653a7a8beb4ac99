/*
 * Implements a washer whose sizes come from one of two standards tables, picked by its kind.
 * Create, CreateFromParam and Assign set up the stored part, and Recalc fills in the remaining
 * sizes from the row for the diameter. The placement, hot-point and height methods read those
 * sizes, so Recalc has to have succeeded first. kind_ lives beside the stored part and the two
 * must agree.
 */
#include "core/washer.h"

#include <cmath>
#include <cstring>

#include "core/config.h"
#include "core/library_dir.h"
#include "core/module_state.h"
#include "core/number_text.h"
#include "core/resource_ids.h"
#include "core/standards_table.h"
#include "hostapi/objects.h"
#include "platform/numtext.h"

namespace boltset {
namespace {

// Recalc reads row[0] to row[6], so a smaller count would leave it indexing past the row.
constexpr int kWasherColumns = 7;

}  // namespace

TShayba::TShayba(std::int16_t kind) : kind_(kind) {}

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

void TShayba::Create() {
  TabstractThing::Create();
  diameters_.clear();
  // An edited object keeps its stored values, but its kind is forced to that of this instance.
  if (ReadEditedBlock()) {
    Part().kind = kind_;
  } else {
    SetDefaults();
  }
}

void TShayba::CreateFromParam(const fAnyThingParam& param) {
  TabstractThing::Create();
  diameters_.clear();
  // Has to come before SetDefaults, which copies kind_ into the part.
  kind_ = param.type == cmd::kWasher9065 ? kWasher9065 : kWasher2042;
  SetDefaults();
  Common().view = static_cast<std::int16_t>(param.view);
  Common().drawAxis = param.drawAxis;
  Common().command = param.type;
  Part().d = param.d;
  // No recalculation: the sizes stay zero until the caller sets the diameter.
}

// Reads the table twice: first to list the diameters, then to find the row, because the fallback
// diameter must be known before the search. Answers 0 when no row fits, and the sizes then keep
// their former values.
std::int32_t TShayba::Recalc() {
  WasherPart& p = Part();
  const char* file = TableOf(p.kind);
  StandardsTable table;
  std::vector<double> row;
  if (table.Open(file, kWasherColumns)) {
    // Cleared only once the table is open, so a failed opening leaves the earlier list in place.
    diameters_.clear();
    while (table.Next(row)) diameters_.push_back(NumberText(row[0]));
    table.Close();
  }
  // A new part starts below 6 and so gets the first listed diameter.
  if (p.d < 6.0 && !diameters_.empty()) p.d = ListValue(diameters_.front());
  bool found = false;
  if (table.Open(file, kWasherColumns)) {
    while (table.Next(row)) {
      // The match is exact: a diameter between two rows finds nothing. The loop runs to the end,
      // so of two equal rows the later one counts.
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

void TShayba::Assign(const TabstractThing& source) {
  // Kept in step with the copied part; a refused source leaves kind_ as it was.
  if (AssignStored(source)) kind_ = Part().kind;
}

bool TShayba::SetDiameter(double d) {
  // The diameter stays stored even when the table lacks it and the answer is false.
  Part().d = d;
  return Recalc() != 0;
}

bool TShayba::MatchesSize(double diameter, double) { return Part().d == diameter; }
double TShayba::GetHeight() { return Part().s; }
std::int32_t TShayba::GetMenuId() { return AngleOff ? ids::kWasherMenuNoAngle : ids::kWasherMenu; }

// Only point 0 takes a neighbour. childId is written just when the answer is true.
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

void TShayba::GetHostPointPlace(std::int32_t, std::int32_t pointIndex, double& x, double& y, double& angle,
                                bool& inFront) {
  angle = 0.0;
  // For other points and unknown views only the angle is set; the caller's x, y and inFront stay
  // as they were.
  if (pointIndex != 0) return;
  switch (View()) {
    case kViewMain:
    case kViewSide:
      inFront = false;
      // The next part sits on the far face: with x = 100 and s = 4 it goes to 104. The top view
      // looks along the axis, so no thickness is added there.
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
  // Set for any point, whereas diameter and pressure are given for point 0 alone.
  count = 1;
}

// The indexes match those of GetHotPoint, so a new point needs an entry in both.
std::int32_t TShayba::GetHotPointText(std::int32_t index, const char*& text) {
  switch (index) {
    case 0: return AnswerText(platform::Sprintf("Шайба %.2f.20 ОСТ 26-2042-96", Part().d), text);
    case 1: return AnswerText(platform::Sprintf("A = %.2f°", Angle()), text);
    case 2: return AnswerText(platform::Sprintf("D = %.2f мм\ns = %.2f мм", Part().d, Part().s), text);
    default: return 0;
  }
}

std::int32_t TShayba::GetHotPoint(HotPointRecord& record, std::int32_t index) {
  // Clearing the record first leaves the coordinates not set below at their defaults.
  record = HotPointRecord{};
  switch (index) {
    case 0: record.hint = "0"; break;
    case 1:
      // Half the d1 size, which is right only after Recalc; a d1 of 22 puts the point at 11.
      record.x = Part().d1 / 2;
      record.hint = "A";
      record.cursor = ids::kCursorTurn;
      break;
    case 2:
      record.y = Part().d / 2;
      record.hint = "D";
      record.cursor = ids::kCursorDiameter;
      break;
    default: return 0;
  }
  return 1;
}

// Chooses from the list Recalc gathered, which is empty before its first run. With no near
// diameter the old one stays, yet the sizes are still recalculated; the answer tells whether one
// was chosen, not whether a row was found.
std::int32_t TShayba::SetNearestDiameter(double x) {
  const std::optional<double> d = FirstNear(diameters_, x, 2.0, true);
  if (d) Part().d = *d;
  Recalc();
  return d ? 1 : 0;
}

bool TShayba::HasSpcObject() { return true; }
std::int32_t TShayba::GetSpcObjectCount() { return 1; }
std::int32_t TShayba::GetSpcSection() { return ids::kFastenerSection; }

double TShayba::GetSpcAttrType() {
  const TConfig* config = CurrentConfig();
  // Without a running command's settings the type is 0.
  return config != nullptr ? config->attrNumbers[kAttrWasher] : 0.0;
}

}  // namespace boltset

/*
 * Keeps a bolt's diameter and length and looks the other sizes up in the standards tables. Recalc
 * derives head, shank, thread, groove position and mass from those two, so it has to run after
 * either changes and before the rest is read. ReadDiameters and ReadLengths hold the sizes on
 * offer, and the SetNearest methods snap to them. Creation calls ReadDiameters before Recalc
 * because the mass lookup uses the size of the diameter list. FitLength works the other way round
 * and finds a length from what the joint needs.
 */
#include "boltset/core/bolt.h"

#include <algorithm>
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

constexpr int kBoltColumns = 14;
constexpr int kLengthColumns = 25;
constexpr int kMassColumns = 26;
constexpr std::int32_t kVariantGroove = 1;  // "Исполнение 2": the neck groove

}  // namespace

// Returns the first matching column below the limit, or -1. The comparison is exact, so d should
// be a listed value, not a computed one.
int TBolt::HeaderColumn(const std::vector<double>& header, double d, std::size_t limit) {
  const std::size_t n = std::min(header.size(), limit);
  for (std::size_t k = 0; k < n; ++k) {
    if (header[k] == d) return static_cast<int>(k);
  }
  return -1;
}

void TBolt::Create() {
  StartCreate();
  // Defaults apply to a new bolt or a refused read; an edited bolt keeps what was stored. Diameter
  // and length get no value here, because ReadDiameters and Recalc replace an unlisted one with
  // the first entry of its list.
  if (!ReadEditedBlock()) {
    ClearOwnPart();
    Common().view = kViewMain;
    Common().drawAxis = 0;
    Common().variant = 0;
    Part().making = 0;
    Part().drawShank = 1;
    Common().x = Common().y = Common().angle = 0;
  }
  DrawLevel = 0;
  ReadDiameters();
  Recalc();
}

void TBolt::CreateFromParam(const fAnyThingParam& param) {
  StartCreate();
  ClearOwnPart();
  Common().view = static_cast<std::int16_t>(param.view);
  Common().drawAxis = param.drawAxis;
  Common().variant = 0;
  Part().making = 0;
  Part().drawShank = 1;
  DrawLevel = 0;
  // Diameter and length go in before the lists are read, so that listed values are kept and others
  // replaced.
  Part().d = param.d;
  Part().length = param.length;
  ReadDiameters();
  Recalc();
}

void TBolt::ReadDiameters() {
  StandardsTable table;
  // Leaving before the clear keeps the old list and the diameter when the table does not open.
  if (!table.Open(kBoltTable, 3)) return;
  diameters_.clear();
  ReadColumn(table, diameters_, false);
  if (!diameters_.empty() && !Listed(diameters_, Part().d)) Part().d = ListValue(diameters_.front());
}

void TBolt::ReadLengths() {
  StandardsTable table;
  if (!table.Open(kBoltLengthTable, kLengthColumns)) return;
  lengths_.clear();
  std::vector<double> row;
  if (!table.Next(row)) return;
  const int k = HeaderColumn(row, Part().d, kLengthColumns);
  // Each diameter takes two columns: the groove position at k and the thread length at k + 1. A
  // match in the last column, 24, would have no partner and is refused, leaving the list empty.
  if (k < 0 || k + 1 >= kLengthColumns) return;
  const bool groove = Variant() == kVariantGroove;
  while (table.Next(row)) {
    // Zero marks a length the chosen variant does not have. With 0 at k and 46 at k + 1, the
    // length is offered for a plain bolt but not for a grooved one.
    if ((groove ? row[k] : row[k + 1]) != 0.0) lengths_.push_back(NumberText(row[0]));
  }
}

// Works in a fixed order: sizes that hang on the diameter, then the length list, then thread and
// groove for the settled length, then the mass. The later lookups match on the length, so it must
// be final before them.
std::int32_t TBolt::Recalc() {
  BoltPart& p = Part();
  StandardsTable table;
  if (table.Open(kBoltTable, kBoltColumns)) {
    const std::vector<double> last = RowOrLast(table, p.d);
    if (!last.empty()) {
      p.pitch = last[1];
      p.shank = last[2];
      p.s = last[3];
      p.h = last[4];
      p.circle = last[5];
      p.radiusMin = last[6];
      p.radiusMax = last[7];
      p.recessDepth = last[9];
      p.grooveWidth = last[10];
      p.crossHole = last[11];
      p.crossHoleDist = last[12];
      p.chamfer = last[13];
      // The radius starts at its upper limit on each successful lookup, so a value chosen
      // elsewhere does not survive a Recalc.
      p.radius = p.radiusMax;
    }
  }

  ReadLengths();
  // A length that the new diameter also lists is kept. With an empty list the length stays as it
  // is.
  if (!lengths_.empty() && !Listed(lengths_, p.length)) p.length = ListValue(lengths_.front());

  if (table.Open(kBoltLengthTable, kLengthColumns)) {
    std::vector<double> row;
    if (table.Next(row)) {
      const int k = HeaderColumn(row, p.d, kLengthColumns);
      while (k >= 0 && k + 1 < kLengthColumns && table.Next(row)) {
        if (row[0] != p.length) continue;
        p.groovePos = row[k];
        p.thread = row[k + 1];
      }
    }
    table.Close();
  }

  if (table.Open(kBoltMassTable, kMassColumns)) {
    std::vector<double> row;
    if (table.Next(row)) {
      // Two columns, making and length, stand before the masses, hence the + 2: with 10 diameters
      // the search covers columns 0 to 11.
      const int k = HeaderColumn(row, p.d, diameters_.size() + 2);
      while (k >= 0 && table.Next(row)) {
        // Cut and rolled threads have rows of their own, so both the length and the making must
        // match.
        if (row[1] == p.length && row[0] == p.making) {
          p.mass = row[k];
          break;
        }
      }
    }
  }
  return 0;
}

void TBolt::Assign(const TabstractThing& source) {
  AssignStored(source);
  // The length list is not in the stored block and depends on the diameter, so it is read anew.
  // The diameter list is the same for every bolt.
  ReadLengths();
}

// Stores the value without checking it against the list. The derived sizes still belong to the old
// diameter until the caller runs Recalc.
bool TBolt::SetDiameter(double d) {
  Part().d = d;
  return true;
}

std::int32_t TBolt::GetMenuId() { return AngleOff ? ids::kBoltMenuNoAngle : ids::kBoltMenu; }

std::int32_t TBolt::SetNearestDiameter(double x) {
  // "Within 2" includes 2: a radius of 11 on an M20 bolt reaches 20 from 22.
  const std::optional<double> d = FirstNear(diameters_, x, 2.0, true);
  if (!d) return 0;
  Part().d = *d;
  Recalc();  // keeps L when the new diameter lists it, else takes the first length
  return 1;
}

bool TBolt::SetNearestLength(double x) {
  const std::optional<double> l = FirstNear(lengths_, x, 1.0, true);
  if (!l) return false;
  Part().length = *l;
  Recalc();
  return true;
}

std::int32_t TBolt::GetHotPoint(HotPointRecord& record, std::int32_t index) {
  const BoltPart& p = Part();
  const bool along = View() == kViewTop;
  record = HotPointRecord{};
  switch (index) {
    case 0: record.hint = "0"; break;
    case 1:
      // In kViewTop the turning point sits on a corner of the hexagon: for s = 30 that is 15 / cos
      // 30° = 17.32 from the centre. In other views it lies halfway along the bolt.
      PutHotPoint(record, along ? (p.s / 2) / std::cos(30.0 * M_PI / 180.0) : p.length / 2, 0, "A", ids::kCursorTurn);
      break;
    case 2: PutHotPoint(record, along ? 0.0 : p.length, p.d / 2, "D", ids::kCursorDiameter); break;
    case 3:
      if (along) return 0;
      PutHotPoint(record, p.length, 0, "L", ids::kCursorLength);
      break;
    default: return 0;
  }
  return 1;
}

std::int32_t TBolt::GetHotPointText(std::int32_t index, const char*& text) {
  switch (index) {
    case 0: return AnswerText(platform::Sprintf("Болт  М%.2f ОСТ 26-2037-96", Part().d), text);
    case 1: return AnswerText(platform::Sprintf("A = %.2f°", Angle()), text);
    case 2: return AnswerText(platform::Sprintf("Dr = %.2f мм", Part().d), text);
    case 3: return AnswerText(platform::Sprintf("L = %.2f мм", Part().length), text);
    default: return 0;
  }
}

double TBolt::RemainingLength(double x) { return Part().length - x; }

// Takes the first row, in table order, whose thread is longer than p1 and whose length leaves more
// than p3 after p1 and p2. With 20, 30 and 5, a length of 55 leaves exactly 5 and fails, while 60
// leaves 10 and fits if its thread exceeds 20. False leaves the bolt unchanged.
bool TBolt::FitLength(double p1, double p2, double p3) {
  StandardsTable table;
  if (!table.Open(kBoltLengthTable, kLengthColumns)) return false;
  std::vector<double> row;
  if (!table.Next(row)) return false;
  const int k = HeaderColumn(row, Part().d, kLengthColumns);
  if (k < 0 || k + 1 >= kLengthColumns) return false;
  while (table.Next(row)) {
    const double b = row[k + 1];
    if (b != 0.0 && b > p1 && row[0] - p1 - p2 > p3) {
      // Closed first because Recalc opens the same table again through an object of its own.
      table.Close();
      Part().length = row[0];
      Recalc();  // b and the mass follow the new length
      return true;
    }
  }
  return false;
}

bool TBolt::Edit() { return ShowEditDialog(*this); }

}  // namespace boltset

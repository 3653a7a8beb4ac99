// The stud as the host edits it (hot points) and lists it (its specification object).
#include <cmath>

#include "boltset/core/hot_point_moves.h"
#include "boltset/core/number_text.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/stud.h"
#include "hostapi/specification.h"
#include "platform/numtext.h"

namespace boltset {

// Handles 2 and 3 lie on the x axis and are refused with 0 in the top view, as is any index
// outside 0 to 3; HotPointMoved ignores the same two there.
std::int32_t Shpilka::GetHotPoint(HotPointRecord& record, std::int32_t index) {
  const StudPart& p = Part();
  const bool top = View() == kViewTop;
  // Cleared first, so a refused index leaves an empty record. Index 0 then sets the hint alone and
  // keeps the default place.
  record = HotPointRecord{};
  switch (index) {
    case 0: record.hint = "0"; break;
    case 1:
      PutHotPoint(record, View() == kViewSide ? p.chamfer - p.screwEnd : 0.0, p.d / 2, "D", ids::kCursorDiameter);
      break;
    case 2:
      if (top) return 0;
      // Kind 2039 has its handle at x = length, the other kind at length - screwEnd: 120 and 30
      // give x = 90.
      PutHotPoint(record, p.kind == kStud2039 ? p.length : p.length - p.screwEnd, 0, "L", ids::kCursorDiameter);
      break;
    case 3:
      if (top) return 0;
      PutHotPoint(record, p.nutEnd, 0, "A", ids::kCursorTurn);
      break;
    default: return 0;
  }
  return 1;
}

std::int32_t Shpilka::HotPointMoved(double x, double y, std::int32_t index) {
  // With no edited macro placed there is nothing to change, yet the call still answers 1.
  if (!EditedMacroPlaced()) return 1;
  switch (index) {
    case 0: MoveEditedBy(*this, x, y); break;
    case 1:
      // The handle sits at y = d / 2, so the asked diameter is twice the distance from the axis: y
      // = -13 asks for 26, the same as y = 13.
      if (SetNearestDiameter(std::fabs(2 * y)) != 0) RebuildEdited(*this);
      break;
    case 2:
      // Undoes the offset GetHotPoint applied: with screwEnd 30, a drag to x = 100 asks for length
      // 130.
      if (View() != kViewTop &&
          SetNearestLength(Part().kind == kStud2039 ? std::fabs(x) : std::fabs(x) + Part().screwEnd))
        RebuildEdited(*this);
      break;
    case 3:
      if (View() != kViewTop) TurnEditedBy(*this, TurnIncrement(x, y));
      break;
    default: break;
  }
  return 1;
}

std::int32_t Shpilka::GetHotPointText(std::int32_t index, const char*& text) {
  const StudPart& p = Part();
  switch (index) {
    case 0:
      return AnswerText(platform::Sprintf(p.kind == kStud2039 ? "Шпилька  М%.2f ОСТ 26-2039-96"
                                                              : "Шпилька  М%.2f ОСТ 26-2040-96",
                                          p.d),
                        text);
    case 1: return AnswerText(platform::Sprintf("D = %.2f", p.d), text);
    case 2: return AnswerText(platform::Sprintf("L = %.2f", p.length), text);
    case 3: return AnswerText(platform::Sprintf("A = %.2f°", Angle()), text);
    default: return 0;
  }
}

std::int32_t Shpilka::HotPointsDone(std::int32_t index, std::int32_t) {
  // Moving or turning the stud changes nothing that the specification lists, so its objects are
  // remade for the diameter and length handles alone, once the drag is over.
  if (index == 1 || index == 2) RemakeSpcObjects(*this);
  return 1;
}

std::int32_t Shpilka::FillSpcColumns(std::int32_t) {
  constexpr int kText = 8;
  constexpr int name = dt::kSpcNameColumn;
  const StudPart& p = Part();
  // The designation follows the stud's standard.
  const bool ost2039 = p.kind == kStud2039;
  std::string prefix = ost2039 ? "Шпилька " : "Шпилька 2-";
  // A variant of 0 is left out of the name; variant 3 of the second kind gives "Шпилька 2-3".
  if (Variant() != 0) prefix += FloatToStrDot(Variant());
  dt::SpcChangeValue(name, 1, prefix, kText);
  dt::SpcChangeValue(name, 3, FloatToStrDot(p.d), kText);
  dt::SpcChangeValue(name, 5, FloatToStrDot(p.pitch), kText);
  dt::SpcChangeValue(name, 10, FloatToStrDot(p.length), kText);
  dt::SpcChangeValue(name, 12, "25", kText);
  dt::SpcChangeValue(name, 14, ost2039 ? "20-2039-" : "2040-", kText);
  dt::SpcMassa(SystemNumberText(p.mass));
  return 0;
}

}  // namespace boltset

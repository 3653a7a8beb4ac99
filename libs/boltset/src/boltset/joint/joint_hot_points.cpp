// The joint as the host edits it: its hot points and their moves (on the macro under edit).

#include <cmath>

#include "boltset/core/bolt.h"
#include "boltset/core/hole.h"
#include "boltset/core/hot_point_moves.h"
#include "boltset/core/resource_ids.h"
#include "boltset/joint/joint.h"
#include "platform/numtext.h"

namespace boltset {
namespace {

bool AlongAxisView(std::int16_t view) { return view == kViewTop || view == kViewAlong; }

}  // namespace

std::int32_t TAssmFix::GetHotPoint(HotPointRecord& record, std::int32_t index) {
  record = HotPointRecord{};
  TBasePart* base = GetBaseElement();
  const bool along = AlongAxisView(View());
  const TApperture* hole = fields_.holeState == 1 ? HoleAt(fields_.baseIndex - 1) : nullptr;
  switch (index) {
    case 0: record.hint = "0"; return 1;
    case 1:
      record.y = Common().jointDiameter / 2;
      record.hint = "D";
      record.cursor = ids::kCursorDiameter;
      return 1;
    case 2:
    case 3:
      if (along) return 0;
      record.x = index == 2 ? fields_.packet : fields_.packet / 2;
      record.hint = index == 2 ? "L" : "A";
      record.cursor = index == 2 ? ids::kCursorDiameter : ids::kCursorTurn;
      return 1;
    case 4:
    case 5:
      if (hole == nullptr || base == nullptr) return 0;
      record.x = base->UpperThreadLength() + base->SmoothLengthUp() - HeightBelow() +
                 (index == 5 ? hole->Part().holeDepth : 0.0);
      record.hint = "L";
      record.cursor = ids::kCursorDiameter;
      return 1;
    default: return 0;
  }
}

std::int32_t TAssmFix::GetHotPointText(std::int32_t index, const char*& text) {
  TBasePart* base = GetBaseElement();
  switch (index) {
    case 0: return AnswerText("Крепежное соединение", text);
    case 1: return AnswerText(platform::Sprintf("D = %.2f мм", Common().jointDiameter), text);
    case 2:
      FitAll();
      return AnswerText(platform::Sprintf("Lp = %.2f мм", fields_.packet), text);
    case 3: return AnswerText(platform::Sprintf("A = %.2f°", Angle()), text);
    case 4:
      if (base == nullptr) return 0;
      return AnswerText(platform::Sprintf("L = %.2f мм", base->SmoothLength() + base->UpperThreadLength()), text);
    case 5:
      if (const TApperture* hole = HoleAt(fields_.baseIndex - 1); hole != nullptr && fields_.holeState == 1)
        return AnswerText(platform::Sprintf("Глубина отверстия = %.2f мм", hole->Part().holeDepth), text);
      return 0;
    default: return 0;
  }
}

std::int32_t TAssmFix::HotPointMoved(double x, double y, std::int32_t index) {
  TBasePart* base = GetBaseElement();
  if (index >= 2 && AlongAxisView(View())) return 1;
  switch (index) {
    case 0:
      SetPosition(x, y);
      MoveEditedBy(*this, x, y);
      break;
    case 1:
      if (base != nullptr) {
        // The handle measures the hole: SetDiameter takes the listed size below the matched one, as
        // the joint does for the hole it goes through, and takes it back when the stack cannot carry it.
        const double d = base->MatchDiameter(2 * std::fabs(y));
        if (d != 0.0) {
          SetDiameter(d);
          RebuildEdited(*this);
        }
      }
      break;
    case 2: {
      const double old = fields_.packet;
      fields_.packet = std::hypot(x, y);
      if (!FitAll()) {
        fields_.packet = old;
        FitAll();
      }
      RebuildEdited(*this);
      break;
    }
    case 3: TurnEditedBy(*this, TurnIncrement(x, y)); break;
    case 4:
    case 5: {
      TApperture* hole = fields_.holeState == 1 ? HoleAt(fields_.baseIndex - 1) : nullptr;
      if (hole == nullptr || base == nullptr) break;
      const double r = std::fabs(x) + HeightBelow();
      const double reach = base->SmoothLengthUp() + base->UpperThreadLength();
      if (index == 5) {
        if (r > reach) {
          hole->Part().holeDepth = r - reach;
          RebuildEdited(*this);
        }
        break;
      }
      if (base->Common().command != cmd::kBolt) break;
      if (reach + hole->Part().holeDepth > r && r > fields_.packet &&
          static_cast<TBolt*>(base)->SetNearestLength(r)) {
        const double growth = base->SmoothLengthUp() + base->UpperThreadLength() - reach;
        hole->GrowThreadedDepth(growth);
        base->Recalc();
        RebuildEdited(*this);
      }
      break;
    }
    default: break;
  }
  return 1;
}

}  // namespace boltset

// A fan's flexible inserts follow its connections through an edit: the inserts that stood at the
// old connections are drawn anew at the new ones, at the new sections.
#include <cmath>
#include <cstring>
#include <vector>

#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/element.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"

namespace vent {
namespace {

constexpr double kSameConnection = 0.1;
constexpr double kInsertAt = 1.0;  // an insert's base point on a fan's connection

bool SameConnection(const CElemConn& a, const CElemConn& b) {
  return std::fabs(a.x - b.x) < kSameConnection && std::fabs(a.y - b.y) < kSameConnection &&
         std::fabs(a.z - b.z) < kSameConnection && std::fabs(a.width - b.width) < kSameConnection &&
         std::fabs(a.height - b.height) < kSameConnection &&
         std::fabs(std::remainder(a.direction - b.direction, 360.0)) < kSameConnection;
}

// The inserts of the current view whose base point is one of the connections (in the view's plane).
std::vector<std::int32_t> InsertsAt(const std::vector<const CElemConn*>& at, std::int32_t except) {
  std::vector<std::int32_t> found;
  const int view = Host().CurrentView();
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, view >= 0 ? dt::ViewByNumber(view) : 0);
  if (it == 0) return found;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    if (o == except) continue;
    if (!CElement::IsOwnObject(o, types::kFlexRect) && !CElement::IsOwnObject(o, types::kFlexRound)) continue;
    CElemMacro m{};
    if (dt::GetMacroParam(o, &m, static_cast<int>(sizeof m)) != static_cast<int>(sizeof m)) continue;
    for (const CElemConn* c : at)
      if (std::fabs(m.x - c->x) < kInsertAt && std::fabs(m.y - c->y) < kInsertAt) {
        found.push_back(o);
        break;
      }
  }
  dt::DeleteIterator(it);
  return found;
}

}  // namespace

void CElement::FollowFlexInserts(const CElemData& before) {
  UpdateGeometry(-1);
  if (SameConnection(before.conn1, data.conn1) && SameConnection(before.conn2, data.conn2)) return;
  // Only inserts the fan has: one the user took away stays away.
  const std::vector<std::int32_t> old = InsertsAt({&before.conn1, &before.conn2}, placedObject);
  if (old.empty()) return;
  for (const std::int32_t o : old) dt::DeleteObj(o);
  drawIntoDocument = true;
  AddFlexInserts();
  drawIntoDocument = false;
}

}  // namespace vent

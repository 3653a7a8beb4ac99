// A fan's flexible inserts follow its connections through an edit: the inserts that stood at the
// old connections are drawn anew at the new ones, at the new sections.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/elements/inserts_anew.h"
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

bool IsFlexInsertObject(std::int32_t o) {
  return CElement::IsOwnObject(o, types::kFlexRect) || CElement::IsOwnObject(o, types::kFlexRound);
}

std::vector<std::int32_t> MacrosOfCurrentView() {
  std::vector<std::int32_t> found;
  const int view = Host().CurrentView();
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, view >= 0 ? dt::ViewByNumber(view) : 0);
  if (it == 0) return found;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    found.push_back(o);
  dt::DeleteIterator(it);
  return found;
}

// The connection (1, 2) an insert's base point stands on, 0 for none. A riser's connections may
// share their point in the plan: the nearer in height wins.
int InsertOn(std::int32_t insert, const CElemConn& c1, const CElemConn& c2) {
  CElemMacro m{};
  if (dt::GetMacroParam(insert, &m, static_cast<int>(sizeof m)) != static_cast<int>(sizeof m)) return 0;
  int on = 0;
  double nearest = 0;
  for (const int k : {1, 2}) {
    const CElemConn& c = k == 1 ? c1 : c2;
    if (std::fabs(m.x - c.x) >= kInsertAt || std::fabs(m.y - c.y) >= kInsertAt) continue;
    const double dz = std::fabs(m.z - c.z);
    if (on == 0 || dz < nearest) on = k, nearest = dz;
  }
  return on;
}

}  // namespace

void GiveInsertsAnew(CElement& fan, const std::vector<int>& connections) {
  if (connections.empty()) return;
  std::vector<std::int32_t> before = MacrosOfCurrentView();
  std::sort(before.begin(), before.end());
  const std::uint8_t noInserts = fan.data.optionFlag;
  fan.data.optionFlag = 0;
  fan.AddFlexInserts();
  fan.data.optionFlag = noInserts;
  // The fan makes an insert at each connection: one it had no insert at stays without.
  std::vector<std::int32_t> made;
  for (const std::int32_t o : MacrosOfCurrentView())
    if (!std::binary_search(before.begin(), before.end(), o) && IsFlexInsertObject(o)) made.push_back(o);
  const CElemConn c1 = fan.data.conn1, c2 = fan.data.conn2;
  for (const std::int32_t o : made) {
    const int on = InsertOn(o, c1, c2);
    if (on != 0 && std::find(connections.begin(), connections.end(), on) == connections.end()) dt::DeleteObj(o);
  }
}

void CElement::FollowFlexInserts(const CElemData& before) {
  UpdateGeometry(-1);
  if (SameConnection(before.conn1, data.conn1) && SameConnection(before.conn2, data.conn2)) return;
  std::vector<std::int32_t> old;
  std::vector<int> held;
  for (const std::int32_t o : MacrosOfCurrentView()) {
    if (o == placedObject || !IsFlexInsertObject(o)) continue;
    const int on = InsertOn(o, before.conn1, before.conn2);
    if (on == 0) continue;
    old.push_back(o);
    if (std::find(held.begin(), held.end(), on) == held.end()) held.push_back(on);
  }
  if (old.empty()) return;
  for (const std::int32_t o : old) dt::DeleteObj(o);
  drawIntoDocument = true;
  GiveInsertsAnew(*this, held);
  drawIntoDocument = false;
}

}  // namespace vent

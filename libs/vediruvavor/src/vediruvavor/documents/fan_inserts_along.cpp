/*
 * Finds the flexible inserts that stand on the fans among the given macros. The inserts are read
 * once into a list, then both connections of each fan are compared with their base points by
 * position alone. The result is keyed by fan object, and its set of all matched inserts also keeps
 * one insert from being given to two fans.
 */
#include "vediruvavor/documents/fan_inserts_along.h"

#include <algorithm>
#include <cmath>

#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/elements/flex_inserts.h"
#include "hostapi/objects.h"

namespace vent {
namespace {

constexpr double kAlongInsertOnFan = 1.0;  // an insert's base point on a fan's connection

bool IsAlongInsert(int type) { return type == types::kFlexRect || type == types::kFlexRound; }

// Each axis is tested on its own and the limit itself is outside: offsets of 0.9 on all three axes
// match, an offset of 1.0 on one of them doesn't.
bool OnAlongConn(const CElemData& insert, const CElemConn& c) {
  return std::fabs(insert.x - c.x) < kAlongInsertOnFan && std::fabs(insert.y - c.y) < kAlongInsertOnFan &&
         std::fabs(insert.z - c.z) < kAlongInsertOnFan;
}

struct AlongInsert {
  std::int32_t object;
  CElemData data;
};

std::vector<AlongInsert> AlongInsertsOf(const std::vector<std::int32_t>& macros) {
  std::vector<AlongInsert> out;
  for (const std::int32_t o : macros) {
    const int t = VentObjectType(o);
    if (!IsAlongInsert(t)) continue;
    CElemData d = EmptyElemData();
    if (ElementParamsOfObject(t, o, d, 1) != 0) out.push_back({o, d});
  }
  return out;
}

}  // namespace

FanInserts InsertsOnFans(const std::vector<std::int32_t>& macros) {
  FanInserts out;
  const std::vector<AlongInsert> inserts = AlongInsertsOf(macros);
  if (inserts.empty()) return out;
  for (const std::int32_t o : macros) {
    const int t = VentObjectType(o);
    if (!IsFanType(t)) continue;
    CElemData f = EmptyElemData();
    if (ElementParamsOfObject(t, o, f, 1) == 0) continue;
    for (const int k : {1, 2}) {
      const CElemConn& c = k == 1 ? f.conn1 : f.conn2;
      for (const AlongInsert& i : inserts) {
        // The first match wins. An insert between two fans goes to the fan that comes earlier in
        // macros, and connection 1 is tried before 2.
        if (out.all.contains(i.object) || !OnAlongConn(i.data, c)) continue;
        out.all.insert(i.object);
        out.inserts[o].push_back(i.object);
        // A connection is listed once however many inserts it holds, so the two lists of a fan
        // don't run in parallel: two inserts on connection 1 give {1} and two objects.
        if (std::find(out.connections[o].begin(), out.connections[o].end(), k) == out.connections[o].end())
          out.connections[o].push_back(k);
      }
    }
  }
  return out;
}

}  // namespace vent

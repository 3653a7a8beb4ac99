#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/elements/inserts_anew.h"

// A fan's flexible inserts go with it from a plan into a section and back: they belong to the fan,
// so they are drawn anew at its connections as they turn into the other view, however they lay
// across its plane.

namespace vent {

// The inserts that stand on the fans of a view, by fan, with the connection each stands on.
struct FanInserts {
  std::map<std::int32_t, std::vector<int>> connections;  // fan -> the connections that hold an insert
  std::map<std::int32_t, std::vector<std::int32_t>> inserts;  // fan -> its inserts
  std::set<std::int32_t> all;
};

FanInserts InsertsOnFans(const std::vector<std::int32_t>& macros);

}  // namespace vent

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"
#include "girdex/joints/base/bolt_table.h"

// What the contour joints do alike with the rows they write on their members.
namespace girdex {

// The row of the type key on the line whose joint id (its first f64) is `id`; false when none.
bool ReadJointRow(dt::reference line, double key, double id, void* row, int size);
// Writes a request row (keys 1000, 1, kind) of the type key on the line.
void WriteJointRow(dt::reference line, double key, int kind, const void* row, int size, const std::string& library);
// Adds the bolts to the hardware list, merged with an entry of the same designation.
void MergeBolt(std::vector<DataBolt>& list, const DataBolt& bolt);

// The joints that bolt each member with its own diameter and count (`records[i]` for member i): the
// leader's line i is member i's bolt designation, and each member adds its bolts to the hardware. The
// pack thickness they read is member `currentMember`'s, which is set for each and put back. False when
// a member's bolt is not found.
template <class Unit>
bool LeaderTextPerMember(Unit& unit) {
  bool all = true;
  const int kept = unit.currentMember;
  for (std::size_t i = 0; i < unit.profiles.size() && i < unit.records.Count(); ++i) {
    unit.currentMember = static_cast<int>(i);
    std::string designation;
    if (!unit.GetBoltDesignation(designation, unit.records[static_cast<std::uint32_t>(i)].boltDiameter)) all = false;
    if (i < unit.leaderLines.size())
      unit.leaderLines[i] = designation;
    else
      unit.leaderLines.push_back(designation);
  }
  unit.leaderLines.resize(std::max<std::size_t>(1, std::min(unit.profiles.size(), unit.leaderLines.size())));
  unit.currentMember = kept;
  return all;
}

template <class Unit>
bool BoltsPerMember(Unit& unit, std::vector<DataBolt>& list) {
  bool all = true;
  const int kept = unit.currentMember;
  for (std::size_t i = 0; i < unit.profiles.size() && i < unit.records.Count(); ++i) {
    unit.currentMember = static_cast<int>(i);
    DataBolt bolt{};
    bolt.d = static_cast<float>(unit.records[static_cast<std::uint32_t>(i)].boltDiameter);
    bolt.count = unit.records[static_cast<std::uint32_t>(i)].bolts;
    if (unit.ReadBolt(bolt))
      MergeBolt(list, bolt);
    else
      all = false;
  }
  unit.currentMember = kept;
  return all;
}

}  // namespace girdex

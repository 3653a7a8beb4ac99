#pragma once

#include <cstdint>

#include "girdex1/sarray.h"
#include "girdex/holes/hole_layout.h"
#include "hostapi/types.h"
#include "girdex/joints/base/hole_checks.h"

// What the contour joints that keep a record per member (the gusset and shoe joints) do alike: the
// row they write on a member that ends on the joint, the member's bolts as their dialogs show them,
// the hole check of a record and the thickness a member adds to the pack.
namespace girdex {

#pragma pack(push, 1)
// On a member ending on the joint: its holes from the joint end.
struct MemberEndRow {
  double id;
  std::int32_t jointEnd;
  float boltDiameter;
  std::int32_t holes;
  float endDistance;
  std::int32_t arrangement;
  float cutSize;
  float a1;
  float a2;
  float pitch;
  std::int32_t bolts;
};
static_assert(sizeof(MemberEndRow) == 48);
#pragma pack(pop)

template <class Record>
MemberEndRow MemberEndRowOf(double id, const Record& r) {
  return {id,        r.jointEnd, static_cast<float>(r.boltDiameter), r.holes, r.endDistance, r.arrangement,
          r.cutSize, r.a1,       r.a2,                               r.pitch, r.bolts};
}

template <class Record>
void RecordFromEndRow(const MemberEndRow& row, Record& r) {
  r.jointEnd = row.jointEnd;
  r.boltDiameter = row.boltDiameter;
  r.holes = row.holes;
  r.endDistance = row.endDistance;
  r.arrangement = row.arrangement;
  r.cutSize = row.cutSize;
  r.a1 = row.a1;
  r.a2 = row.a2;
  r.pitch = row.pitch;
  r.bolts = row.bolts;
}

// A member's bolts and their arrangement, as the member page shows them.
struct MemberHoles {
  double d = 0;
  double cutSize = 0;
  std::int32_t holes = 1;
  std::int32_t bolts = 0;
  double a1 = 0, a2 = 0, pitch = 0;
  std::int32_t arrangement = 1;
};

template <class Record>
MemberHoles MemberHolesOf(const Record& r) {
  return {r.boltDiameter, r.cutSize, r.holes, r.bolts, r.a1, r.a2, r.pitch, r.arrangement};
}

template <class Record>
void StoreMemberHoles(const MemberHoles& m, Record& r) {
  r.boltDiameter = static_cast<decltype(r.boltDiameter)>(m.d);
  r.cutSize = static_cast<float>(m.cutSize);
  r.holes = m.holes;
  r.bolts = m.bolts;
  r.a1 = static_cast<float>(m.a1);
  r.a2 = static_cast<float>(m.a2);
  r.pitch = static_cast<float>(m.pitch);
  r.arrangement = m.arrangement;
}

// Record j takes the sample's record i but for its joint end; an index outside its list does nothing.
template <class Record>
void MapSampleRecord(girdex1::SArray<Record>& records, const girdex1::SArray<Record>& sample, int i, int j) {
  if (i < 0 || j < 0 || static_cast<std::uint32_t>(i) >= sample.Count() || static_cast<std::uint32_t>(j) >= records.Count())
    return;
  records[static_cast<std::uint32_t>(j)].Assign(sample[static_cast<std::uint32_t>(i)], false);
}

// The hole check of member n's record on its marking line (one row at a1; a single hole is checked
// at the pitch of a lone hole). `markOffset` is the member's own offset, used where the line has none.
HoleCheck MemberHoleCheck(const MemberHoles& m, std::int32_t jointEnd, dt::reference line, double markOffset, int n);

// What a member adds to the pack: an I-beam's or channel's web seen from the side, else its
// flange; 0 when the line's member is not found.
double MemberPackThickness(dt::reference line);

// The distance from p to the segment a-b.
double DistanceToSegment(Pt p, Pt a, Pt b);

}  // namespace girdex

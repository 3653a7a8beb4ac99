#include "girdex/joints/butt/butt_mark.h"

namespace girdex {

ButtMark MakeButtMark(const ButtBlock& block, int member, int end, const float (&rowShift)[2]) {
  const int self = member == 2 ? 1 : 0;
  const float own = rowShift[self], other = rowShift[1 - self];
  // The rows turn to the other side when only this member is shifted.
  const float k = (other == 0 && own != other) ? -1.0f : 1.0f;
  const ButtRecord& j = block.joint;
  ButtMark m{};
  m.id = block.base.id;
  m.end = end;
  m.boltDiameter = block.base.boltDiameter;
  m.holes = j.holes;
  m.gap = j.gap;
  m.arrangement = j.arrangement;
  m.cutSize = self == 0 ? block.base.size2 : block.base.size3;
  m.firstRow = k * j.a1 + own;
  m.rowDistance = k * j.a2;
  m.pitch = j.pitch;
  m.member = self + 1;
  return m;
}

}  // namespace girdex

#pragma once

#include "valvia/element/element_block.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"

namespace valvia {

// The steep bends of types 3D and 2D place and dock alike; only their records differ.
template <class Params>
bool SteepBendBasePos(const Params& rec, int view, int index, BasePosition& position) {
  const double R = rec.r, theta = 180.0 - rec.angle;
  const bool side = view != 0 && view != 1;
  if (index == 0) {
    position = side ? BasePosition{0, 0, -90} : BasePosition{-R, 0, 270};
  } else if (index == 1) {
    position = side ? BasePosition{0, R * dt::SinD(theta), 90}
                    : BasePosition{R * dt::CosD(theta), R * dt::SinD(theta), 90.0 - rec.angle};
  } else {
    return false;
  }
  return true;
}

template <class Params>
void SteepBendDockParams(const Params& rec, PipeParams& params) {
  params.dy = rec.pass;
  params.s = rec.s;
  params.dn = rec.di;
}

// The preview's marks of base points 0 and 1 of a steep bend of radius R.
inline void DrawSteepBendMarks(int view, double R, int mark) {
  const bool main = view == 0 || view == 1;
  dt::Point(main ? -R : 0, 0, mark);
  dt::Point(0, R, mark);
  dt::Text(main ? 8 - R : 8, -17, 0, 10, 1, 0, "1");
  dt::Text(11, R, 0, 10, 1, 0, "2");
}

// The preview draws the first table row with its two base points marked, then restores the record.
template <class Bend, class Params>
void DrawSteepBendPreview(Bend& bend, Params& rec, void (*init)(Params&), int view, int mark) {
  const Params kept = rec;
  init(rec);
  bend.Draw(view);
  DrawSteepBendMarks(view, rec.r, mark);
  rec = kept;
}

}  // namespace valvia

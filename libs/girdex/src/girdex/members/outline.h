#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"

// The outline of a member on a straight marking line, in the member's own frame: x along the member
// from the frame's origin, y to the left, the marking line at y = 0.
namespace girdex {

inline constexpr int kStyleMain = 1;
inline constexpr int kStyleHidden = 4;
inline constexpr int kStyleExtraLine = 8;

struct OutlineLine {
  double x1, y1, x2, y2;
  int style;
  bool inner = false;  // a thickness or web line inside the outline's path, no edge of the member
};

struct OutlineFactors {
  double cutScale = 1;     // c: the L1 legs of notches and bevels
  double pitchScale = 1;   // s: every distance across the member
  double alongScale = 1;   // p: positions of cut-out stretches
  double lengthRatio = 1;  // r: drawn length over working length
  double minFlangeLine = 0;
  double acrossScale = 0;  // v: dimension texts show lengths / v; 0 gives no end-cut dimensions
};

// A dimension of a detail drawing's outline: measured along x or y, its line `offset` off the
// points, with the arrow and text placement codes of PlaceLinearDim.
struct OutlineDim {
  double x1, y1, x2, y2;
  std::string text;
  double offset;
  int arrow, placement;
  bool vertical;
};

// The lines of the outline of a member of drawn length D with the layout's cut-outs and state bits.
// For an angle with the flange up the frame is the placement's last point turned back (the caller
// sets it; FlangeUpFrame tells), and the two ends' cuts are exchanged. With `dims` (a detail
// drawing) the end cuts and the cut-out stretches of the flange line get their dimensions.
std::vector<OutlineLine> StraightOutline(const ProfileStruct& block, double length, std::uint8_t state,
                                         const std::vector<Cut>& cuts, const OutlineFactors& f = {},
                                         std::vector<OutlineDim>* dims = nullptr);
// Whether the outline's frame is the placement's last point, turned back.
bool FlangeUpFrame(const ProfileStruct& block);

}  // namespace girdex

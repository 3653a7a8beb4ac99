/*
 * Draws linear dimensions through the host and chains them for holes along a member.
 * PlaceLinearDim picks horizontal or vertical from the larger spread of the points and hands over
 * to PlaceLinearDimOriented, which fills the host's parameters. HoleChain calls it for every new
 * position and carries the last drawn place from hole to hole.
 */
#include "girdex/documents/dimension_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hostapi/annotation.h"
#include "hostapi/draw.h"

namespace girdex {
namespace {

constexpr int kArrowInside = 1;
constexpr int kArrowOutside = 2;
constexpr int kArrowTight = 3;
constexpr int kArrowTightText = 8;
constexpr double kWideGap = 12;
constexpr double kChainShelf = 20;

}  // namespace

dt::reference PlaceLinearDim(double x1, double y1, double x2, double y2, const std::string& text, double textOffset,
                             double shelfOffset, int arrow, int placement) {
  const int orientation = std::fabs(x2 - x1) >= std::fabs(y2 - y1) ? kDimHorizontal : kDimVertical;
  return PlaceLinearDimOriented(x1, y1, x2, y2, text, textOffset, shelfOffset, arrow, placement, orientation);
}

dt::reference PlaceLinearDimOriented(double x1, double y1, double x2, double y2, const std::string& text,
                                     double textOffset, double shelfOffset, int arrow, int placement,
                                     int orientation) {
  dt::LinDimParam p;
  p.p1 = {x1, y1};
  p.p2 = {x2, y2};
  p.orientation = orientation;
  if (p.orientation == 0) {
    p.dy = textOffset;
    p.dx = shelfOffset;
  } else {
    p.dx = textOffset;
    p.dy = shelfOffset;
  }
  p.text.userText = true;
  p.text.items.push_back({text, 0, {}});
  int kind = arrow;
  // A code such as 25 gives n = 2, so the value is followed by "+2" and "-2" and the arrows are
  // drawn as for code 1.
  if (arrow > kArrowTightText) {
    const int n = arrow / 10;
    // Each deviation text holds at most 4 characters.
    p.text.suffix.push_back({("+" + std::to_string(n)).substr(0, 4), 0, {}});
    p.text.suffix.push_back({("-" + std::to_string(n)).substr(0, 4), 0, {}});
    kind = kArrowInside;
  } else if (arrow == kArrowTightText) {
    kind = kArrowTight;
  }
  const int host = kind == kArrowTight ? kArrowOutside : kind;
  p.arrows.first = host;
  p.arrows.second = host;
  p.arrows.textPlacement = placement;
  return dt::LinDimension(p);
}

// The text shows the true distance even where the drawing is stretched. Holes drawn at 5 and 12
// land at 9 and 18, as each is pushed 9 past the last drawn place. The repeat test uses the
// unpushed drawnX, so a second hole at the same position adds no dimension. The text offset
// cancels offset_, which keeps the chain's line at y = -20.
void HoleChain::Add(double along, double drawnX, double y) {
  if (std::fabs(drawnX - previousRaw_) > 0.0001) {
    const double h = std::max(drawnX, drawnX_ + kHoleChainGap);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::fabs(along - position_));
    const int arrow = std::fabs(h - drawnX_) > kWideGap ? kArrowInside : kArrowTight;
    PlaceLinearDim(drawnX_, offset_, h, y, text, -(offset_ + kChainShelf), 0, arrow, 0);
    drawnX_ = h;
  }
  previousRaw_ = drawnX;
  offset_ = y;
  position_ = along;
}

}  // namespace girdex

#include "rizizi/tee2/tee_t2_dims.h"

#include <cmath>

#include "rizizi/base/dimension_helpers.h"
#include "hostapi/draw.h"

namespace rizizi {

dt::reference DrawTeeLinearDim(const TeeLinearDim& d) {
  if (std::hypot(d.p2.x - d.p1.x, d.p2.y - d.p1.y) < 0.01) return 0;
  std::string format;
  dt::TextItemFont style{};
  GetDimFormat(format, style);
  dt::LinDimParam param;
  param.p1 = d.p1;
  param.p2 = d.p2;
  param.orientation = d.orientation == 3 ? 2 : d.orientation;
  // The host places the dimension line from point 1: an offset from point 2 is carried over, and only
  // its part across the measured direction moves the line.
  const dt::MathPoint from = d.base == 2 ? d.p2 : d.p1;
  double dx = (from.x - d.p1.x) * d.sigma + d.offset.x;
  double dy = (from.y - d.p1.y) * d.sigma + d.offset.y;
  if (param.orientation == 0) {
    dx = 0;
  } else if (param.orientation == 1) {
    dy = 0;
  } else {
    const double len = std::hypot(d.p2.x - d.p1.x, d.p2.y - d.p1.y);
    const double nx = -(d.p2.y - d.p1.y) / len, ny = (d.p2.x - d.p1.x) / len;
    const double across = dx * nx + dy * ny;
    dx = across * nx;
    dy = across * ny;
  }
  param.dx = dx;
  param.dy = dy;
  param.font = style;
  param.text = BuildDimText(style, 0, 0, nullptr, d.sign == 1, false, false, format);
  if (d.reference) {
    dt::TextItem star;
    star.text = "*";
    star.font = style;
    param.text.suffix.push_back(star);
  }
  param.arrows = {1, 1, d.placement != 0, d.placement};
  return dt::LinDimension(param);
}

}  // namespace rizizi

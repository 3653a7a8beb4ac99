// The chamber dialog's preview: a symbol of fixed proportions whatever the row's sizes.

#include <cmath>

#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/elements/sketch.h"
#include "hostapi/objects.h"

namespace vent::equip {

// Draws a chamber as one or two views in a single group and returns that group. The block is
// copied into data and its sizes are replaced by fixed ones, so the row decides the shape but not
// the scale. A first DrawShape(-1) gives the connection points from which the view positions are
// chosen; the second view is made by changing data and drawing again. data is therefore left
// altered, and a caller that needs the real sizes must set them again.
std::int32_t CCamera::BuildPreview(const CElemData& block) {
  data = block;
  if (std::abs(data.axis) > 1) data.axis = 0;
  const std::int16_t anchor = data.anchor;
  data.anchor = 1;
  double w1, h1, w2, h2, w3, h3;
  EffectiveSections(data, w1, h1, w2, h2, w3, h3);
  // Keeps the kind of section and drops its size: for the inlet 500 x 500 becomes 200 x 200, 500 x
  // 250 becomes 200 x 100, and a height below 0.1 stays round as 200 and 0.
  const auto symbol = [](double& w, double& h, double width, double height) {
    const bool square = std::fabs(w - h) < 0.1;
    const bool rect = h >= 0.1;
    w = width;
    h = rect ? (square ? width : height) : 0;
  };
  symbol(w1, h1, 200, 100);
  symbol(w2, h2, 300, 150);
  const bool squareBody = std::fabs(w3 - h3) < 0.1;
  w3 = 400, h3 = squareBody ? 400 : 300;
  data.dimension2 = data.dimension3 = 50;
  data.length = 450;
  SetSections(data, w1, h1, w2, h2, w3, h3);
  // With the fixed sizes s is 1.5 * (450 + 50 + 50 + 400) = 1425 for any row, so the offsets taken
  // from it are constant too.
  const double L = data.length, s = 1.5 * (L + data.dimension2 + data.dimension3 + w3);
  const double markSize = 0.45 * std::hypot(0.9 * s, s);
  const std::int32_t group = dt::NewGroup(1);
  const auto view = [this](double dx, double dy, double angle) {
    dt::Mtr(dx, dy, angle, 1.0);
    DrawShape(1);
    dt::DeleteMtr();
  };
  DrawShape(-1);
  const double centreX = data.conn3.x;
  const std::int16_t e = data.variant;
  const bool level = std::fabs(data.conn1.z - data.conn2.z) < 0.1;
  const bool inletAtCentre = std::hypot(data.conn1.x - data.conn3.x, data.conn1.y - data.conn3.y) < 0.1;
  const bool outletAtCentre = std::hypot(data.conn2.x - data.conn3.x, data.conn2.y - data.conn3.y) < 0.1;
  const double inletToCentre = std::hypot(data.conn1.x - data.conn3.x, data.conn1.y - data.conn3.y);
  double firstX = 0, firstY = 0;
  bool second = false;
  double secondX = 0, secondY = 0, secondAngle = 0;
  if (e == kExecutionBack) {
    if (data.axis == 0) {
      firstX = -(L + data.dimension2 + data.dimension3) / 2;
    } else {
      firstY = -0.35 * s;
      second = true;
      secondAngle = data.direction ? -90 : 90;
    }
  } else if (e == kExecutionSide || e == kExecutionTop) {
    firstX = -centreX;
    if (level) {
    } else if (inletAtCentre) {
      firstY = -0.3 * s;
      second = true;
      secondY = inletToCentre;
    } else if (outletAtCentre) {
      firstY = -0.35 * s;
      second = true;
      secondX = -centreX, secondY = inletToCentre;
    }
  }
  const bool drawn = e == kExecutionBack || ((e == kExecutionSide || e == kExecutionTop) &&
                                              (level || inletAtCentre || outletAtCentre));
  if (drawn) {
    view(firstX, firstY, 0);
    // The view has already dropped its own transform, so the marks need the same shift again. They
    // are drawn with the block's anchor, which is then put back to 1 for the second view.
    dt::Mtr(firstX, firstY, 0, 1.0);
    const std::int16_t kept = data.anchor;
    data.anchor = anchor == 2 ? 2 : 1;
    DrawConnMark(*this, 1, 1, markSize, 0, true);
    DrawConnMark(*this, 2, 1, markSize, 0, true);
    data.anchor = kept;
    dt::DeleteMtr();
  }
  if (second) {
    if (e == kExecutionBack) {
      if (data.direction) data.anchor = 2;
      data.orientation = static_cast<std::int16_t>(data.orientation == 1 ? 0 : 1);
      data.axis = 0;
    } else if (inletAtCentre && e == kExecutionSide) {
      data.axis = static_cast<std::int16_t>(data.axis == 0 ? 1 : 0);
      data.anchor = 2;
      // The angle must be taken before direction is cleared on the next line.
      secondAngle = data.direction ? -90 : 90;
      data.direction = 0;
    } else if (inletAtCentre) {
      data.axis = 0, data.orientation = 1, data.anchor = 2;
      data.direction = static_cast<std::int16_t>(data.direction ? 0 : 1);
      secondAngle = -90;
    } else {
      data.orientation = static_cast<std::int16_t>(data.orientation == 1 ? 0 : 1);
      if (e == kExecutionSide) data.direction = static_cast<std::int16_t>(data.direction ? 0 : 1);
    }
    // The settings have changed, so the points are worked out again before conn2.x is read for the
    // offset.
    DrawShape(-1);
    if (inletAtCentre && e == kExecutionTop) secondX = data.conn2.x;
    view(secondX, secondY, secondAngle);
  }
  const dt::MathPoint marks[4] = {{-0.45 * s, 0}, {0.45 * s, 0}, {0, -0.5 * s}, {0, 0.5 * s}};
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

}  // namespace vent::equip

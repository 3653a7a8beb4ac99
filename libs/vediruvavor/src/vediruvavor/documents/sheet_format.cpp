#include <cmath>

#include "vediruvavor/documents/doc_vent.h"
#include "hostapi/object_extent.h"

namespace vent {
namespace {

constexpr double kA4Width = 185;
constexpr double kA4Height = 230;
constexpr double kA4CentreX = 112;
constexpr double kA4CentreY = 186;
constexpr double kHorizontalRatio = 1.15;

struct FormatLimits {
  double width, height, x, y;
};

// A0 to A3: the limits a drawing must stay under and where its centre goes.
constexpr FormatLimits kHorizontalFormats[] = {
    {1164, 762, 620, 441}, {816, 515, 428, 317}, {569, 341, 304, 230}, {395, 218, 217, 169}};
constexpr FormatLimits kUprightFormats[] = {
    {800, 1121, 421, 623}, {556, 775, 297, 448}, {382, 529, 210, 324}, {258, 355, 148, 237}};

}  // namespace

SheetChoice ChooseSheetFormatFor(double dx, double dy) {
  SheetChoice choice;
  if (dx < kA4Width && dy < kA4Height) {
    choice.format = kFormatA4;
    choice.orientation = kUpright;
    choice.x = kA4CentreX;
    choice.y = kA4CentreY;
    return choice;
  }
  choice.orientation = kHorizontalRatio * dx > dy ? kHorizontal : kUpright;
  const FormatLimits* table = choice.orientation == kHorizontal ? kHorizontalFormats : kUprightFormats;
  // A3 first, A0 last; a drawing no format holds stays on A0 with A0's centre.
  for (int format = 3; format >= 0; --format) {
    const FormatLimits& f = table[format];
    choice.x = f.x;
    choice.y = f.y;
    if (dx < f.width && dy < f.height) {
      choice.format = format;
      return choice;
    }
  }
  choice.format = kFormatA0;
  return choice;
}

SheetChoice CDocVent::ChooseSheetFormat(std::int32_t group) const {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!dt::GetObjGabaritRect(group, x0, y0, x1, y1)) return ChooseSheetFormatFor(0, 0);
  return ChooseSheetFormatFor(std::fabs(x1 - x0), std::fabs(y1 - y0));
}

}  // namespace vent

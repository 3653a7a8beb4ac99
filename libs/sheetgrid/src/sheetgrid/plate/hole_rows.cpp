#include "sheetgrid/plate/hole_rows.h"

#include <cmath>

#include "sheetgrid/plate/number_text.h"

namespace sheetgrid {

HoleRows GroupRows(const std::vector<HoleAt>& holes, double boundaryDiameter, double holeDiameter,
                   double rowHeight) {
  HoleRows out;
  const double h = rowHeight;
  if (!(h > 0) || !std::isfinite(h) || !(boundaryDiameter > 0)) return out;
  out.height = h;
  double y0 = -std::trunc((boundaryDiameter / 2) / h) * h;
  if (boundaryDiameter / 2 + y0 < holeDiameter / 2) y0 += h;
  out.y0 = y0;
  // Rows go on while the next row's line is no higher than the lowest one mirrored (plus 1 mm).
  int last = 0;
  while ((last + 1) * h <= -2 * y0 + 1) ++last;
  out.last = last;
  out.rows.resize(static_cast<std::size_t>(last) + 1);
  for (const HoleAt& hole : holes) {
    const double y = hole.y - y0;
    // Only rows whose line lies within 0.1 can take the hole; with rows at least 0.2 apart that is one.
    const long long from = static_cast<long long>(std::ceil((y - 0.1) / h));
    const long long to = static_cast<long long>(std::floor((y + 0.1) / h));
    for (long long k = std::max(0LL, from); k <= std::min<long long>(to, last); ++k) {
      if (std::fabs(y - static_cast<double>(k) * h) < 0.1) out.rows[static_cast<std::size_t>(k)].push_back(hole);
    }
  }
  return out;
}

std::string RowLabel(int k, int last) {
  const double half = last / 2.0;
  const double label = k <= (last - 1) / 2.0 ? half - k : k - half;
  return ShortText5(label);
}

}  // namespace sheetgrid

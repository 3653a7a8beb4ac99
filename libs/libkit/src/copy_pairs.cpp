#include "libkit/copy_pairs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "hostapi/object_extent.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "libkit/macro_sink.h"

namespace libkit {

namespace {

// A copy is its source moved: the same numbers plus the offset, so far apart at most.
constexpr double kCopyPlaceTolerance = 1e-6;

// A box as the object's own view holds it.
struct Box {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

std::optional<Box> ViewBox(dt::reference object) {
  Box b;
  if (!dt::GetObjGabaritRect(object, b.x1, b.y1, b.x2, b.y2)) return std::nullopt;
  return b;
}

bool Near(double a, double b) { return std::fabs(a - b) <= kCopyPlaceTolerance * std::max(1.0, std::fabs(b)); }

bool Moved(const Box& from, const Box& to, double dx, double dy) {
  return Near(from.x1 + dx, to.x1) && Near(from.y1 + dy, to.y1) && Near(from.x2 + dx, to.x2) && Near(from.y2 + dy, to.y2);
}

}  // namespace

std::vector<CopyPair> PairCopies(const std::vector<dt::reference>& sources, const std::vector<dt::reference>& copies,
                                 const dt::Object2DNotifyResult& onSheet,
                                 const std::function<bool(dt::reference)>& wanted) {
  std::vector<CopyPair> pairs;
  std::map<dt::reference, dt::Object2DNotifyResult> inView;
  const auto shiftFor = [&](dt::reference copy) -> const dt::Object2DNotifyResult& {
    const dt::reference view = dt::ObjectView(copy);
    auto it = inView.find(view);
    if (it == inView.end()) it = inView.emplace(view, NoticeInViewOf(copy, onSheet)).first;
    return it->second;
  };
  std::vector<bool> taken(sources.size(), false);
  std::vector<std::optional<std::optional<Box>>> sourceBoxes(sources.size());
  const auto sourceBox = [&](std::size_t j) -> const std::optional<Box>& {
    if (!sourceBoxes[j]) sourceBoxes[j] = ViewBox(sources[j]);
    return *sourceBoxes[j];
  };
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const dt::reference copy = copies[i];
    if (wanted && !wanted(copy)) continue;
    const std::optional<Box> at = ViewBox(copy);
    if (!at) continue;
    const double dx = shiftFor(copy).x0, dy = shiftFor(copy).y0;
    const int type = dt::ObjectType(copy);
    const auto matches = [&](std::size_t j) {
      if (taken[j] || dt::ObjectType(sources[j]) != type) return false;
      const std::optional<Box>& from = sourceBox(j);
      return from && Moved(*from, *at, dx, dy);
    };
    // The copies come in the selection's order: the source at the same place is the first guess.
    std::size_t found = sources.size();
    if (i < sources.size() && matches(i)) {
      found = i;
    } else {
      for (std::size_t j = 0; j < sources.size() && found == sources.size(); ++j)
        if (matches(j)) found = j;
    }
    if (found == sources.size()) continue;
    taken[found] = true;
    pairs.push_back({sources[found], copy});
  }
  return pairs;
}

}  // namespace libkit

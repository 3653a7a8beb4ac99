#pragma once

#include <optional>

#include "rizizi/base/draft.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

// Where a laid-out view stands on the sheet and the string id of its title.
struct ViewPlace {
  double x = 0, y = 0;
  int titleId = 0;
};

// The place of the main view, the top view (where the layout has one) and the development from a
// sheet layout; none for any other view.
template <class Layout>
std::optional<ViewPlace> LaidOutPlace(int view, const Layout& layout) {
  if (view == kMainView) return ViewPlace{layout.x0, layout.y0, ids::kMainView};
  if constexpr (requires { layout.topX; }) {
    if (view == kTopView) return ViewPlace{layout.topX, layout.topY, ids::kTopView};
  }
  if (view == kDevelopmentView) return ViewPlace{layout.devX, layout.devY, ids::kDevelopmentView};
  return std::nullopt;
}

}  // namespace rizizi

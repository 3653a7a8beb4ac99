/*
 * Holds the one set of progress hooks that all callers share.
 */
#include "distribu/layout/layout_progress.h"

namespace distribu {

LayoutProgress& Progress() {
  static LayoutProgress progress;
  return progress;
}

}  // namespace distribu

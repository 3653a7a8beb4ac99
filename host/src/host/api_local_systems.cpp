#include <cmath>

#include "host/api_model.h"
#include "hostapi/local_systems.h"

namespace dt {

bool MtrScaled(double x, double y, double angle, double scaleX, double scaleY) {
  host::DrawingContext* context = api::Context();
  const double size = std::fabs(scaleX);
  if (!context || !(size > 0) || std::fabs(scaleY) != size) return false;
  // A negative y scale is the x mirror turned half round; both negative is a half turn.
  const bool mirror = (scaleX < 0) != (scaleY < 0);
  const double turn = scaleY < 0 ? 180 : 0;
  const host::Transform frame{x, y, angle + turn, size, 1, 1, mirror};
  if (!context->Current().Then(frame)) return false;  // no turn inside a stretch
  context->transforms.push_back(frame);
  return true;
}

}  // namespace dt

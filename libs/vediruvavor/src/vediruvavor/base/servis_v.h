#pragma once

#include <cstdint>

#include "hostapi/processes.h"

namespace vent {

// The input of an auxiliary straight line by two points with the host's cursor: the first point and
// the direction from it to the second. One object serves any number of inputs.
class CServisV {
 public:
  static constexpr std::int16_t kFirstAwaited = 1;
  static constexpr std::int16_t kSecondAwaited = 0;
  static constexpr std::int16_t kDone = 2;

  // True with the first point and the angle (degrees, as the host measures it); false when the user
  // cancelled, the outputs then unchanged.
  bool InputAuxLine(double& x, double& y, double& angle);
  static int CallBackCL(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);

  std::int16_t state = kFirstAwaited;
  double firstX = 0, firstY = 0;
  double angle = 0;
};

}  // namespace vent

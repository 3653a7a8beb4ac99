#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vediruvavor/dbfiles/element_types.h"

namespace vent::equip {

// What the fan dialogs hand to the characteristics chart and take back from it: the rows of the
// chosen size (their table records), the duty point and the motor. The chart form belongs to the
// project dialogs; until it is installed the call answers as a database without characteristics.
struct FanChartRequest {
  int elementType = types::kNone;
  int helpTopic = 0;
  double flow = 0, pressure = 0;  // in and out
  std::string viewText;
  std::string designation;
  std::string motor;  // in and out
  std::vector<std::vector<std::uint8_t>> rows;
};
using FanCharacteristicsCall = std::function<bool(FanChartRequest&)>;
void SetFanCharacteristics(FanCharacteristicsCall call);
// The chart's answer; false (after message 6010) without a chart or a characteristic.
bool ShowFanCharacteristics(FanChartRequest& request);

}  // namespace vent::equip

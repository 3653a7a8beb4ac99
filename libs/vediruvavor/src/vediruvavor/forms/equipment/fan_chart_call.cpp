/*
 * Keeps one chart function for the whole program and forwards requests to it; while none is set, a
 * request ends in message 6010 and false.
 */
#include "vediruvavor/forms/equipment/fan_chart_call.h"

#include "vediruvavor/base/vent_services.h"

namespace vent::equip {
namespace {

constexpr int kNoCharacteristics = 6010;  // "Аэродинамические характеристики не найдены"

FanCharacteristicsCall& Installed() {
  static FanCharacteristicsCall call;
  return call;
}

}  // namespace

void SetFanCharacteristics(FanCharacteristicsCall call) { Installed() = std::move(call); }

bool ShowFanCharacteristics(FanChartRequest& request) {
  // An empty std::function tests false.
  if (Installed()) return Installed()(request);
  ErrorMsg(kNoCharacteristics);
  return false;
}

}  // namespace vent::equip

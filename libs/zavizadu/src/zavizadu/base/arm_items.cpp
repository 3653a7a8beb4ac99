/*
 * Resets and compares the bar records, each level building on the one below.
 */
#include "zavizadu/base/arm_items.h"

#include <cmath>

namespace zavizadu {

void CArmItem::Reset() {
  strClass.clear();
  nDiameter = 0;
  nCount = 0;
  nOther = 0;
  dLength = 0.0;
}

bool CArmItem::Equals(const CArmItem& other) const {
  return strClass == other.strClass && nDiameter == other.nDiameter;
}

void CArmStepItem::Reset() {
  CArmItem::Reset();
  nStep = 0;
}

bool CArmStepItem::EqualsStep(const CArmStepItem& other) const {
  return Equals(other) && nStep == other.nStep && std::fabs(dLength - other.dLength) < 0.1;
}

void CArmParam::Reset() {
  // The flag goes back to 1, not 0, as in the constructor.
  CArmStepItem::Reset();
  nFlag = 1;
  nOutPut = 0;
}

// The length is not compared here, unlike in EqualsStep.
bool CArmParam::EqualsParam(const CArmParam& other) const {
  return Equals(other) && nStep == other.nStep && nFlag == other.nFlag && nOutPut == other.nOutPut;
}

}  // namespace zavizadu

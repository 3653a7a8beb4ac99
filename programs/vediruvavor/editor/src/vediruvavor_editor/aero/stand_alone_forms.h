#pragma once

namespace vedit {

// The characteristic point entry of the main form: kind 4 the four-point form, 2 the two-point one,
// shown modally and freed.
void ShowStandAloneCharacteristic(int kind);

}  // namespace vedit

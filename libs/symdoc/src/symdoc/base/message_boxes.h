#pragma once

#include <string>

namespace symdoc {

// The library's message boxes, captioned with string 7.
// A warning of string `id`; always false, so that a check can end with it.
bool WarnBox(int id);
// String `id`, then " name?" when a name is given; the box's answer (Yes 6, No 7).
int AskYesNoBox(const std::string& name, int id);
// "Значение %s должно лежать в диапазоне %i ... %i" with the text of `nameId` and the limits.
int RangeMessage(int nameId, int min, int max);

}  // namespace symdoc

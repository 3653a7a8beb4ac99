#pragma once

#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"

namespace zavizadu {

// The host's task access off while a library window is modal (true), on again (false).
void LockHostWindow(bool lock);
// The first object of any type among the group's members; 0 when there is none.
dt::reference FindFirstObject(const appbase::DocumentDriver& document, dt::reference group);
// The stored groups of the active document that hold the object among their members.
std::vector<dt::reference> StoredGroupsHolding(const appbase::DocumentDriver& document, dt::reference object);
// Whether the object's parts are four line segments making an axis-parallel rectangle (their ends take
// two x and two y values, values 0.01 or more apart counting as different).
bool IsAxisRectangle(const appbase::DocumentDriver& document, dt::reference object);
// The size a text takes when drawn with these settings (those of `appbase::InsertTextAt`): it is drawn
// into a temporary group, measured and removed again. Both 0 when it cannot be measured.
void MeasureText(const appbase::DocumentDriver& document, double& width, double& height, const std::string& text,
                 int itemFlags, int value1, double value5, double value6);

}  // namespace zavizadu

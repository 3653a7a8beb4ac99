#pragma once

// Commands 52 and 54 (shipping marks, metal takeoff) and 53 (hardware): bill-of-materials documents
// built from the members and joints of the active drawing.
namespace girdex {

void MarksOrMetalList(int command);
void HardwareList();

}  // namespace girdex

#pragma once

namespace vent::equip {

// Enters every equipment class into the model's element factory (`RegisterElementType`) and the
// equipment's texts into the library's text sources; the frame calls it when the library starts.
void RegisterEquipment();

}  // namespace vent::equip

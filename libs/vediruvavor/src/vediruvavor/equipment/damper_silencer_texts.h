#pragma once

namespace vent::equip {

// The library's own texts of the fire dampers and the silencers; nullptr for other ids.
const char* DamperSilencerText(int id);

}  // namespace vent::equip

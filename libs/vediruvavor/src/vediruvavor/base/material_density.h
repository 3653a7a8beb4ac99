#pragma once

namespace vent {

// The density of a duct material (the fifth line of its entry in Vediruvavor.mtr), as the fitting
// dialogs take it for a catalogue row's material. 0 without the file, without the entry, or for a
// material numbered above the duct materials, which the dialogs do not read either.
float DuctMaterialDensity(int number);

}  // namespace vent

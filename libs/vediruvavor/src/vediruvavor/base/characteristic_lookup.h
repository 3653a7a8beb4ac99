#pragma once

#include <optional>
#include <string>

namespace vent {

// A characteristic picture and its calibration file (the picture's path with ".aer" for its extension).
struct CharacteristicFiles {
  std::string picture;
  std::string calibration;
};

// Finds the picture named in a catalogue row of element type `type` of the database <base>: the
// current folder, the host's library folder (also under "Vediruvavor\"), <base>_AERO\ and
// <base>_AERO\<type>\, the database's folder, the host's "Vediruvavor\Dbase\". Only a plain file name
// is searched (a drive, a folder or ".." names no characteristic); a picture without its calibration
// file beside it is none either.
std::optional<CharacteristicFiles> FindCharacteristic(const std::string& name, int type, const std::string& base);

}  // namespace vent

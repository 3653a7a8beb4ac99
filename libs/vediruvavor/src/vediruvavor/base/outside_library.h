#pragma once

#include <string>

namespace vent {

// Another library the commands call: where the host keeps it, and the texts that ask the user for it
// when it is not there.
struct OutsideLibrary {
  int folderKind;          // a host folder kind
  const char* path;        // within that folder ("Rizizi\\Rizizi.dtw")
  const char* subFolder;   // where the file choice starts
  const char* fileName;    // what the file choice proposes
  int missingText;         // shown before the choice
  int filterText;          // the choice's filter
};

// The library's full path: where the host keeps it, else the file the user chooses after the missing
// text. False when the choice was cancelled.
bool LocateOutsideLibrary(const OutsideLibrary& library, std::string& path);

}  // namespace vent

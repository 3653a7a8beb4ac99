#pragma once

#include <string>

namespace vent {

class Dictionary;
class VentConfig;

// Command 110: a running database editor is brought to the front; otherwise the stored program is
// found (or chosen by the user) and started without arguments. The stored path follows what was
// found or chosen.
void StartDatabaseEditor(VentConfig& config, Dictionary& dic);

// The start with the "splash_dtw" argument that no command reaches; true when it was started.
bool StartDatabaseEditorSplash(VentConfig& config);

// Finds the stored editor program: as the library finds its files, then, for a Windows name, also
// without its ".exe". On success the full path replaces `path`.
bool FindEditorProgram(std::string& path);

}  // namespace vent

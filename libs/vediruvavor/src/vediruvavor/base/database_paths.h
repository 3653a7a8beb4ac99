#pragma once

#include <string>

namespace vent {

class Dictionary;
class VentConfig;

// The full path (without ".pbd") of a catalogue database by its file name: the configuration's
// list from its last entry, then the document's table, then the file lookup.
bool GetBasePath(VentConfig& config, const std::string& name, std::string& path);

// Makes sure the project's database is found: its name in the document's table, else the file
// lookup, else message 664 and the file dialog in Vediruvavor\DBase. The result becomes the
// project's database and joins the list. False when cancelled.
bool CheckBase(VentConfig& config, Dictionary& dic);

}  // namespace vent

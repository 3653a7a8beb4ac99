#pragma once

#include <string>

namespace dadezuvo {

class CCableTables;
class CCfgDovozoze;

// The field of a cable catalogue row that holds the cable's mark.
inline constexpr int kCableMarkColumn = 8;

// The cable record type of a catalogue section's TYPES line: 37 columns.
inline constexpr const char* kCableRecordTypes = "SSSSSFFFSSSSISSSSSIFIFFSSSSFFISSFFFSS";
inline constexpr int kCableColumns = 37;
// The settings slot of the cable libraries.
inline constexpr int kCableLibrarySlot = 2;
// Columns of a cable record that make its kind for the current check.
inline constexpr int kCableKindColumn = 9;
inline constexpr int kCableMaterialColumn = 24;
inline constexpr int kCableInsulationColumn = 25;
inline constexpr int kCableCoresColumn = 18;
inline constexpr int kCableSectionColumn = 19;
inline constexpr int kCableTemperatureColumn = 29;

// Reads the cable catalogue of the settings' cable slot into the tables' catalogue kinds and fragment
// records, then rebuilds the available sheaths. False when the slot names no existing library or the
// library has no database. With reread the settings' configuration and cable record are read again.
bool LoadCableCatalogue(CCableTables& tables, CCfgDovozoze& settings, bool reread);

// The same reading from one database file, for the loader and its benchmark.
bool ReadCableDatabase(CCableTables& tables, const std::string& databasePath);

}  // namespace dadezuvo

#pragma once

#include "catalog/model/catalog_table.h"

namespace catalog {

// The text of the host's error call when no sheet or fragment is active.
inline constexpr const char* kNoSheetText =
    "Документ не активизирован или не является листом";
inline constexpr const char* kViewerProgram = "Catview.exe";
inline constexpr const char* kEditorProgram = "QVBedit.exe";
inline constexpr const char* kShellOpen = "open";

// LIBRARYENTRY of a catalogue plug-in: hands the section of the command to the catalogue library, or
// starts the catalogue viewer for the settings command.
void RunCatalogCommand(const CatalogTable& table, unsigned command);

// LIBRARYENTRY of the editor plug-in: starts the catalogue-database editor from the plug-in's folder,
// whatever the command.
void StartCatalogEditor();

// Asks the shell to open the viewer in the plug-in's folder; does not wait.
void StartCatalogViewer();

// Writes the catalogue word alone, without a line end, into <plandir>/sys/Catview.ini; nothing when
// the file cannot be made (no sys folder).
bool WriteViewerSettings(const std::string& plandir, const std::string& word);

}  // namespace catalog

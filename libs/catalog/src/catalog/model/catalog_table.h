#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "hostapi/library.h"

// What makes one catalogue plug-in differ from the others: a constant table per deliverable.
namespace catalog {

struct CatalogCommand {
  int id;               // the menu item id
  const char* caption;  // menu item text, and the section's title handed to the catalogue library
  const char* key;      // the section key
};

// A list of toolbar buttons a button opens (resource 1000 + the button's command).
struct SubToolbar {
  int id;
  std::span<const std::uint16_t> buttons;
};

struct CatalogTable {
  const char* deliverable;  // "Vatcat": the folder of the plug-in
  const char* word;         // "vatcat": names the plug-in file, its settings file and the viewer's choice
  const char* title;        // LIBRARYNAME, string 4011 (UTF-8)
  std::span<const CatalogCommand> commands;
  int settingsCommand;        // 0: none
  bool writesViewerSettings;  // Catview.ini is written before every command
  bool checksDocument;        // the plug-in tests for an active document itself, before anything else
  bool startsEditor;          // the editor plug-in: every command starts the catalogue-database editor
  std::span<const dt::LibraryMenuItem> menu;       // menu 4000
  std::span<const std::uint16_t> toolbar;           // list 4011: 0 separator (the end mark is implied)
  std::span<const SubToolbar> subToolbars;

  // The last id of the menu: the settings command where there is one.
  int LastMenuId() const;
  // "<word>.dtw", the file name the library context is attached with.
  std::string FileName() const;
  const CatalogCommand* Command(int id) const;
};

}  // namespace catalog

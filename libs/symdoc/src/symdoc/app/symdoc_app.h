#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "symdoc/msk/style_store.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// A layer's state saved while symbols are re-placed.
struct SavedLayerState {
  std::int32_t layer = 0;
  std::int16_t state = 0;
};

// The library's application object: one for the life of the loaded library.
class CSymdocApp {
 public:
  // Runs one symbol command: a new current symbol, its dialog, its input; false when refused or cancelled.
  bool RunSymbolCommand(int command);
  // As the library's unload leaves it: no symbol, nothing bound.
  void Reset();

  double viewScale = 0;
  CMskStyleStore styleStore;
  std::string moduleFolder;
  std::vector<SavedLayerState> savedLayers;
  std::unique_ptr<CElement> currentSymbol;
  std::int32_t scaleSeries = 1;
  std::uint8_t breakLineDefault = 0;
  std::string libraryPath;
  // "sys/Symdoc.ini" in the run's copy of the library folder, never the installation.
  std::string settingsPath;
  // The run's copy of the library folder, with its closing separator ("" before the first binding):
  // the library's files that a run writes (the style file, the material database) lie beneath it.
  std::string dataFolder;
  int currentCommand = -1;
};

CSymdocApp& GetSymdocApp();
// The current view's scale, 1 while it reads as nothing: paper sizes are divided by it.
double DrawingScale();

// The symbol of a command; none for a number that has no symbol.
std::unique_ptr<CElement> CreateSymbol(int command);
// The dialog of a symbol, through the hook the frame installs (app/dialog_hooks.h); true on OK.
// Symbols without a dialog answer true.
bool RunSymbolDialog(int command, CElement& symbol, bool isNew);

}  // namespace symdoc

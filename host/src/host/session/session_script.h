#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "hostapi/export.h"

namespace host {

struct DT_API ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a session script asks for. Relative input paths are taken from the script's folder, outputs from the
// output folder.
struct DocumentRequest {
  enum Kind { kNone, kNewSheet, kNewUserSheet, kNewFragment, kOpen } kind = kNone;
  int format = 3;        // A0..A5
  int multiplicity = 1;
  int orientation = 1;   // 1 landscape, 0 portrait
  double width = 0, height = 0;
  std::string path;      // kOpen
  // A new document's specification: the style its position leaders follow (0 none), and a
  // specification locked against libraries ("specificationStyle": 700, "specificationLocked": true).
  int specificationStyle = 0;
  bool specificationLocked = false;
};

// One entry of "commands": a command number, or {"edit": N}: the host edits the N-th library macro of
// the active document (1 = the first made), running its library with the macro's command.
// {"drag": N, "point": i, "to": [x, y]}: the host drags hot point i of the N-th library macro to
// (x, y) of the document through the library's hot-point object; with "byValue": true the drag ends
// by typed values (the library's value panel takes the input's steps).
// {"select": [N, ...]}: the host selects those library macros; {"move": [dx, dy]}: the host's own tool
// moves the selection and tells the libraries of its macros (host/selection_editing.h);
// {"rotate": N, "about": [x, y], "angle": a}: the host turns the N-th library macro.
// {"delete": [N, ...]}: the host selects those library macros and deletes them with its own delete
// (host/selection_editing.h: DeleteSelection).
// {"save": "file.hdw"}: the active document saved as it stands at that step (the script's "save"
// saves it again at the end).
// {"view": N, "to": [x, y]}: the user moves view N of the sheet so that its origin lies at (x, y) mm
// of the sheet, as the host's users drag a view by its frame.
// {"objectTexts": N, "upper": "...", "lower": "..."}: the object library's stand-in (plandir/dtobject.dtw,
// loaded for the rest of the run) answers those marker texts for the N-th top-level object of the
// active document (1 = the first made).
struct ScriptCommand {
  int command = 0;
  int editMacro = 0;
  int dragMacro = 0;
  int dragPoint = 0;
  bool dragByValue = false;
  double toX = 0, toY = 0;
  std::vector<int> select;
  std::vector<int> deleteMacros;  // the library macros a delete takes, by number from 1
  std::string saveAs;             // a save on the way, inside the output folder
  int selectType = 0;  // every top-level object of the type in the active document
  bool move = false;
  int rotateMacro = 0;
  double angle = 0;
  int moveView = -1;  // the number of the view moved; -1 none
  // The host's tools on the selection: {"scale": [kx, ky], "about": [x, y]}, {"mirror": [x1, y1, x2, y2]},
  // {"copy": [dx, dy]}.
  bool scale = false, mirror = false, copy = false;
  double scaleX = 1, scaleY = 1, x2 = 0, y2 = 0;
  int textsObject = 0;
  std::string upperText, lowerText;

  bool RunsLibrary() const {
    return editMacro == 0 && dragMacro == 0 && select.empty() && deleteMacros.empty() && saveAs.empty() && !move &&
           rotateMacro == 0 && moveView < 0 &&
           !scale && !mirror && !copy && textsObject == 0;
  }
};

struct SessionScript {
  std::string folder;  // the script's own folder
  DocumentRequest document;
  std::string library;  // a library name under the host's libs folder, or a path to a .dtw
  std::vector<ScriptCommand> commands;
  nlohmann::json input = nlohmann::json::array();  // steps for the driver
  std::string save;
  std::vector<std::string> render;
  // The libraries' settings folder for the run (relative to the output folder); "" for "settings".
  std::string settingsFolder;
  // The screen size forms are placed on for the run (0: the toolkit's 1280 x 1024).
  int screenWidth = 0;
  int screenHeight = 0;
  // The host's replacements of library texts (automation call 74): library text -> the host's text.
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<std::string> unknownFields;  // fields the reader does not know: an error in strict runs
  // A stand-alone program of the installation to run instead of a library ("QVBedit": libs/QVBedit/
  // QVBedit), with its command line; it takes the script's input itself.
  std::string program;
  std::vector<std::string> arguments;
};

// Reads and checks a script; throws ScriptError naming what is wrong.
DT_API SessionScript ReadSessionScript(const std::string& path);
// The same from the script's text; `folder` is where its relative input paths start.
DT_API SessionScript ParseSessionScript(std::string_view text, const std::string& folder);

}  // namespace host

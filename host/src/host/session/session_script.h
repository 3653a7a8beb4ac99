#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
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

// The steps of "commands", one kind each. Each kind names the JSON field that marks it (`kField`) and
// reads itself from its JSON object (`Read`); `ScriptStep` lists them all, so the reader, the run and
// `RunsLibrary` follow the one list and a new kind is one type more.

// A command number: the script's library runs that command.
struct CommandStep {
  int command = 0;
};

// {"edit": N}: the host edits the N-th library macro of the active document (1 = the first made),
// running its library with the macro's command.
struct EditStep {
  static constexpr const char* kField = "edit";
  static EditStep Read(const nlohmann::json& step);
  int macro = 0;
};

// {"drag": N, "point": i, "to": [x, y]}: the host drags hot point i of the N-th library macro to (x, y)
// of the document through the library's hot-point object ("by": [dx, dy] in place of "to": from where
// the point is, by that much); with "byValue": true the drag ends by typed values (the library's value
// panel takes the input's steps); with "optional": true a macro that offers no such point is left.
struct DragStep {
  static constexpr const char* kField = "drag";
  static DragStep Read(const nlohmann::json& step);
  int macro = 0;
  int point = 0;
  double x = 0, y = 0;
  bool by = false;  // (x, y) is an offset from the offered point
  bool byValue = false;
  bool optional = false;
};

// {"select": [N, ...]}: the host selects those library macros.
struct SelectStep {
  static constexpr const char* kField = "select";
  static SelectStep Read(const nlohmann::json& step);
  std::vector<int> macros;
};

// {"select": {"type": T}}: the host selects every top-level object of type T in the active document;
// {"select": "all"}: every top-level object of it (lines, texts, dimensions, macros), as a person's
// window round the whole drawing does (type 0).
struct SelectTypeStep {
  static constexpr const char* kField = "select";
  static bool Takes(const nlohmann::json& step);
  static SelectTypeStep Read(const nlohmann::json& step);
  int type = 0;
};

// {"delete": [N, ...]}: the host selects those library macros and deletes them with its own delete
// (host/selection_editing.h: DeleteSelection).
struct DeleteStep {
  static constexpr const char* kField = "delete";
  static DeleteStep Read(const nlohmann::json& step);
  std::vector<int> macros;
};

// {"save": "file.hdw"}: the active document saved as it stands at that step (the script's "save" saves
// it again at the end), inside the output folder.
struct SaveStep {
  static constexpr const char* kField = "save";
  static SaveStep Read(const nlohmann::json& step);
  std::string file;
};

// {"move": [dx, dy]}: the host's own tool moves the selection and tells the libraries of its macros
// (host/selection_editing.h).
struct MoveStep {
  static constexpr const char* kField = "move";
  static MoveStep Read(const nlohmann::json& step);
  double dx = 0, dy = 0;
};

// {"scale": [kx, ky], "about": [x, y]}: the host's tool scales the selection.
struct ScaleStep {
  static constexpr const char* kField = "scale";
  static ScaleStep Read(const nlohmann::json& step);
  double kx = 1, ky = 1;
  double x = 0, y = 0;
};

// {"mirror": [x1, y1, x2, y2]}: the host's tool mirrors the selection in the line through two points.
struct MirrorStep {
  static constexpr const char* kField = "mirror";
  static MirrorStep Read(const nlohmann::json& step);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// {"copy": [dx, dy]}: the host's tool copies the selection by the offset.
struct CopyStep {
  static constexpr const char* kField = "copy";
  static CopyStep Read(const nlohmann::json& step);
  double dx = 0, dy = 0;
};

// {"rotate": N, "about": [x, y], "angle": a}: the host turns the N-th library macro.
struct RotateStep {
  static constexpr const char* kField = "rotate";
  static RotateStep Read(const nlohmann::json& step);
  int macro = 0;
  double x = 0, y = 0;
  double angle = 0;
};

// {"rotate": "selection", "about": [x, y], "angle": a}: the host's tool turns the selection as one.
struct RotateSelectionStep {
  static constexpr const char* kField = "rotate";
  static bool Takes(const nlohmann::json& step);
  static RotateSelectionStep Read(const nlohmann::json& step);
  double x = 0, y = 0;
  double angle = 0;
};

// {"objectTexts": N, "upper": "...", "lower": "..."}: the object library's stand-in (plandir/dtobject.dtw,
// loaded for the rest of the run) answers those marker texts for the N-th top-level object of the
// active document (1 = the first made).
struct ObjectTextsStep {
  static constexpr const char* kField = "objectTexts";
  static ObjectTextsStep Read(const nlohmann::json& step);
  int object = 0;
  std::string upper, lower;
};

// {"view": N, "to": [x, y]}: the user moves view N of the sheet so that its origin lies at (x, y) mm of
// the sheet, as the host's users drag a view by its frame.
struct ViewStep {
  static constexpr const char* kField = "view";
  static ViewStep Read(const nlohmann::json& step);
  int view = 0;
  double x = 0, y = 0;
};

// {"currentView": N} or {"currentView": "name"}: the user makes view N of the document (0 the system
// view) or the view of that name current, as one does in the host: what a command draws next goes into
// it at its scale, and the tools' points are picked in it.
struct CurrentViewStep {
  static constexpr const char* kField = "currentView";
  static CurrentViewStep Read(const nlohmann::json& step);
  int number = -1;   // the view's number, or -1 for a view by name
  std::string name;  // the view's name where no number is given
};

// Every kind of step. A JSON object is read as the first kind after `CommandStep` whose field it holds
// (and that `Takes` it, where a kind shares its field); an object holding none is a malformed edit.
using ScriptStep = std::variant<CommandStep, DragStep, SelectTypeStep, SelectStep, DeleteStep, SaveStep, MoveStep,
                                ScaleStep, MirrorStep, CopyStep, RotateSelectionStep, RotateStep, ObjectTextsStep,
                                ViewStep, CurrentViewStep, EditStep>;

// Whether the step runs a command of the script's library (the host's own tools and edits need none:
// an edit loads its macro's library).
inline bool RunsLibrary(const ScriptStep& step) { return std::holds_alternative<CommandStep>(step); }

struct SessionScript {
  std::string folder;  // the script's own folder
  DocumentRequest document;
  std::string library;  // a library name under the host's libs folder, or a path to a .dtw
  std::vector<ScriptStep> commands;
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

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Every question the toolkit, the host and the outside components ask a person, with the shape of its
// answer. Each goes to the back end (ui/backend.h) by its own typed call; nothing asks around it. A
// session script answers a request with {"request": "<kind>", "value": <answer>} or
// {"request": "<kind>", "cancel": true}; the kind and the answer's shape are given beside each request.
// A message box is answered by {"message": "<button>"} (see ui/driver.h).

namespace ui {

// A message box. Answer: the ID of the button pressed (IDOK, IDYES, ...).
struct MessageRequest {
  std::string text;
  std::string caption;
  std::string icon;          // "", "error", "question", "warning", "information"
  std::vector<int> buttons;  // button IDs in their order on the box
  int defaultButton = 0;     // the ID Enter (or no answer) gives
};

// "text": a line of text (the host's text input). Script value: "the text".
struct TextRequest {
  std::string prompt;
};

// "input": the input box (a prompt, a title and the text offered). Script value: "the text".
// VB's InputBox and the VCL's InputQuery both ask it (ui/inputbox.h).
struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
};

// "density": a material's density. Script value: {"density": 7.85, "name": "Сталь"} ("name" optional).
struct DensityRequest {
  std::string prompt;
};
struct DensityAnswer {
  double density = 0;  // g/cm³
  std::string name;
};

// "material": a material from the host's materials dialog. Script value:
//   {"name": "Сталь 20", "density": 7850, "reference": "...", "thickness": 6}   (all but "name" optional)
//   {"text": true}   the person chose to type the material as text instead
struct MaterialRequest {
  std::string prompt;
  std::string filter;  // which materials the dialog offers ("" all)
};
struct MaterialAnswer {
  bool asText = false;
  std::string name;
  double density = 0;  // kg/m³
  std::string reference;
  double thickness = 0;  // a sheet's thickness, 0 when none is chosen
};

// "sheet-format": a sheet's size. Script value:
//   {"format": "A3", "multiplicity": 1, "orientation": "landscape"}   (all optional; A0..A5, 1..9)
//   {"width": 500, "height": 300}                                      a user size
struct SheetFormatRequest {
  std::string prompt;
};
struct SheetFormatAnswer {
  bool user = false;
  double width = 0, height = 0;  // a user size
  int format = 3;                // A0..A5
  int multiplicity = 1;
  bool portrait = false;
};

// "cursor" and "placement": one event of a host process that asks for points. Script value:
//   {"pick": [x, y]}   a click        {"move": [x, y]}   the mouse moves there
//   {"menu": 3}        a command of the process's context menu
// A pick or a move may carry "angle" (a placement's rotation). A cancel is Esc.
struct PointRequest {
  struct MenuCommand {
    int command = 0;  // 0 with items one level deeper after it: a popup
    std::string caption;
    int level = 0;
  };
  enum Kind { kCursor, kPlacement, kCommandWindow } kind = kCursor;
  std::string prompt;
  std::vector<MenuCommand> menu;  // the process's context menu
  std::string commands;           // a text standing for the commands, when the process has one
  bool rectangle = false;         // a rectangle follows the cursor from (fromX, fromY)
  bool line = false;              // a rubber line follows the cursor from (fromX, fromY)
  double fromX = 0, fromY = 0;
};
struct PointAnswer {
  enum Kind { kCancel, kPick, kMove, kMenu } kind = kCancel;
  double x = 0, y = 0;
  std::optional<double> angle;
  int command = 0;  // kMenu
};

// "openfile" and "savefile": a file dialog. Script value: {"name": "report.txt", "replace": true}.
// A relative name is taken from the run's output folder (never the installation); a name without an
// extension gets the default one. "replace" answers in advance the question whether a file that
// exists may be replaced; without it that question is a message box of its own.
struct FileRequest {
  bool save = false;
  std::string title;
  std::string filter;      // "Description|*.ext|..."
  std::string defaultExt;  // without the dot
  std::string initialDir;
  std::string fileName;     // the name offered
  bool overwritePrompt = false;  // save: ask before a file that exists is replaced
  bool mustExist = false;        // open: only a file that exists
};
struct FileAnswer {
  std::string path;  // the chosen file's full name
};

// "stockref": a choice in the material and sortament reference server. Script value:
// "class:object" (the chosen reference).
struct StockrefRequest {
  std::string prompt;
  std::string location;  // the reference chosen before ("" none)
};

// "dtobject": an element in the catalogue library's dialog. Script value: "<lib>.lfr|<name>NN" (the
// library by its path or the end of it, the element name with its view number), optionally followed by
// "|<control value>" to choose the row.
struct DtobjectRequest {
  std::vector<std::string> libraries;  // as the dialog offers them
  std::string element;                 // the element selected before ("" none)
};


// "specification": the host's window of a specification object, confirmed or cancelled. Script value:
//   {}                              confirmed as it stands
//   {"items": {"3": "24"}}          confirmed after changing items of its name column
struct SpecificationRequest {
  std::string title;
  std::string text;  // what the object says (its name column), for the trace
};
struct SpecificationAnswer {
  std::vector<std::pair<int, std::string>> items;  // item number and its new text
};

// "attrtype": a choice among the attribute types of an attribute-type file. Script value: the type's
// number, e.g. 142518653349.
struct AttrTypeRequest {
  std::string file;
  std::vector<std::pair<double, std::string>> types;  // number and name, in file order
};

// "color": the system's colour choice, started on a colour. Script value: the colour chosen as
// "#RRGGBB" (null cancels).
struct ColorRequest {
  std::uint32_t initial = 0;  // 0x00BBGGRR, as the VCL's TColor
};

// The kinds as scripts and the trace name them.
inline constexpr const char* kTextRequest = "text";
inline constexpr const char* kInputRequest = "input";
inline constexpr const char* kDensityRequest = "density";
inline constexpr const char* kMaterialRequest = "material";
inline constexpr const char* kSheetFormatRequest = "sheet-format";
inline constexpr const char* kCursorRequest = "cursor";
inline constexpr const char* kPlacementRequest = "placement";
inline constexpr const char* kCommandWindowRequest = "commandwindow";  // a cursor request's shape, menus only
inline constexpr const char* kOpenFileRequest = "openfile";
inline constexpr const char* kSaveFileRequest = "savefile";
inline constexpr const char* kStockrefRequest = "stockref";
inline constexpr const char* kDtobjectRequest = "dtobject";
inline constexpr const char* kSpecificationRequest = "specification";
inline constexpr const char* kAttrTypeRequest = "attrtype";
inline constexpr const char* kColorRequest = "color";

}  // namespace ui

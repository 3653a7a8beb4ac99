#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "hostapi/com.h"
#include "hostapi/export.h"
#include "hostapi/types.h"

// The host's interactive processes. A cursor process asks the user for points; a placement process
// for points with an angle. While one runs, the host calls the library's callback at every cursor
// movement, pick and context-menu command; the callback answers 1 to go on and 0 to end the process.
//
// Each event is asked of the toolkit's back end (a "cursor" or "placement" request, ui/requests.h); a
// session script gives one step per event:
//   {"request": "cursor", "value": {"pick": [x, y]}}     a point given (command -1)
//   {"request": "cursor", "value": {"move": [x, y]}}     the cursor moved there (dynamic call)
//   {"request": "cursor", "value": {"menu": N}}          command N of the process's context menu
//   {"request": "cursor", "cancel": true}                Esc: the process ends, answering 0
// A placement process reads "placement" steps of the same form; a pick or a move may carry "angle".
// Points are in the coordinates of the current view; local systems set with Mtr do not apply.

namespace dt {

#pragma pack(push, 1)

// The phantom that follows the cursor (layout). Kind 1: a group shown at (x, y), turned by angle and
// scaled, its reference at offset 34. Kind 6: only a group, its reference at offset 2.
struct PhantomRecord {
  std::int16_t kind;
  double x;
  double y;
  double angle;
  double scale;
  std::int32_t group;
};
static_assert(sizeof(PhantomRecord) == 38);
static_assert(offsetof(PhantomRecord, x) == 2);
static_assert(offsetof(PhantomRecord, angle) == 18);
static_assert(offsetof(PhantomRecord, scale) == 26);
static_assert(offsetof(PhantomRecord, group) == 34);

#pragma pack(pop)

inline constexpr int kPhantomPlacedGroup = 1;
inline constexpr int kPhantomGroupOnly = 6;

// A phantom of kind 1 around a group: at the origin, not turned, full size.
inline PhantomRecord PlacedGroupPhantom(reference group) {
  PhantomRecord p;
  std::memset(&p, 0, sizeof p);
  p.kind = kPhantomPlacedGroup;
  p.scale = 1.0;
  p.group = group;
  return p;
}

// The group a phantom record names, wherever its kind keeps it.
inline reference PhantomGroup(const PhantomRecord& p) {
  if (p.kind == kPhantomGroupOnly) {
    std::int32_t g;
    std::memcpy(&g, reinterpret_cast<const char*>(&p) + 2, sizeof g);
    return g;
  }
  return p.group;
}

inline void SetPhantomGroup(PhantomRecord& p, reference group) {
  if (p.kind == kPhantomGroupOnly) {
    std::memcpy(reinterpret_cast<char*>(&p) + 2, &group, sizeof group);
  } else {
    p.group = group;
  }
}

// Command of a pick in a callback; moves come with command 0 and dynamic 1.
inline constexpr int kCommandPick = -1;

struct RequestInfo;

// Cursor callback: command, the point (the callback may change it), the request, the phantom record,
// dynamic (1 for a movement, 0 for a pick or a menu command). Answers 1 to go on, 0 to end.
using CursorCallback = int (*)(int command, double* x, double* y, RequestInfo* request, void* phantom,
                               int dynamic);
// Command-window callback: a command of the window's menu and the request (whose menu the callback
// may swap, telling RequestChanged). Answers 1 to keep the window open, 0 to close it.
using CommandWindowCallback = int (*)(int command, RequestInfo* request);
// Placement callback: the same with the angle after the point.
using PlacementCallback = int (*)(int command, double* x, double* y, double* angle, RequestInfo* request,
                                  void* phantom, int dynamic);

// One line of a process's context menu. A popup is a line of command 0 whose items follow it one
// level deeper; a line of level 0 after them closes it.
struct RequestMenuItem {
  int command = 0;
  std::string caption;  // UTF-8
  int level = 0;        // 0 the menu itself, 1 inside the popup above, ...
};

// The request a library hands to a process (an in-memory record of the interface, not a layout).
struct RequestInfo {
  std::string title;
  std::vector<RequestMenuItem> menu;  // the process's context menu; empty: none
  std::string prompt;
  std::string cursor;  // the cursor's name, as the library gives it
  CursorCallback callback = nullptr;
  PlacementCallback placementCallback = nullptr;
  void* libraryObject = nullptr;  // the library's own object, for its callback
  int extra = 0;
  int code = 0;  // what the cursor means now (a library's own code, e.g. snapped or free); see RequestChanged
  // A text shown where the commands of the process stand, for a process that has no menu of its own.
  std::string commands;
  // kRequestPhantomLine: a rubber line, kRequestPhantomRectangle: a rectangle follows the cursor
  // from (phantomX, phantomY); 0: none.
  int phantomKind = 0;
  double phantomX = 0, phantomY = 0;
  // The command window's callback (hostapi/command_window.h) and the library's number of the menu
  // it shows (a resource id of the library's own).
  CommandWindowCallback commandCallback = nullptr;
  int menuId = 0;
};

inline constexpr int kRequestPhantomLine = 2;
inline constexpr int kRequestPhantomRectangle = 3;

// Tells the host that a running process's request changed (its code, prompt or menu) while the
// callback runs; the host shows it from the next step on.
DT_API void RequestChanged(RequestInfo& request, void* phantom);

// Runs a cursor process. With a callback: returns 1 when the callback ended it (x, y the last point),
// 0 when the user cancelled it. Without a callback the first pick or menu command ends it: the answer
// is kCommandPick (-1) for a pick (x, y the point) or the menu command's number; 0 when cancelled.
DT_API int Cursor(RequestInfo& request, double& x, double& y, void* phantom);
// A cursor process beside a property panel of the newer interface (an API-7 process): the panel's
// steps come between the cursor's, its OK ends the process with 1 and its Cancel with 0.
DT_API int CursorWithPanel(RequestInfo& request, double& x, double& y, void* phantom, com::IUnknown* process);
// Runs a placement process (the angle of the last pick in `angle`); otherwise as Cursor.
DT_API int Placement(RequestInfo& request, double& x, double& y, double& angle, void* phantom);
// A placement process beside a property panel of the newer interface, as CursorWithPanel.
DT_API int PlacementWithPanel(RequestInfo& request, double& x, double& y, double& angle, void* phantom,
                              com::IUnknown* process);

// The host's orthogonal drawing mode (query 0): non-zero when it is on. A script turns it on with
// {"hostkey": "ortho", "down": true}.
DT_API int OrthoMode(int query);
// A key held while a process runs: kHostKeyCtrl. A script holds it with {"hostkey": "ctrl", "down": true}.
inline constexpr int kHostKeyCtrl = 1;
DT_API bool HostKeyDown(int key);

// The preparation call a library makes before each process; nothing is left over to settle here.
DT_API void SetCriticalProcess();

// Lets the user draw an object in the active document, each point a cursor step: kind 1 is a line
// segment by its two ends, kind 21 a position leader by the point on the part and the shelf's place.
// Returns the new object, 0 when cancelled or for another kind.
DT_API reference CreateViewObject(int kind);

}  // namespace dt

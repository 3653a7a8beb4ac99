#pragma once

#include <cstdint>
#include <memory>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The protocol between the host and an application library. A library exports, with C linkage:
//   const char* LIBRARYNAME()              display name (UTF-8)
//   unsigned    LIBRARYID()                id of its command menu
//   int         LibToolBarId(int bar, int flag)  id of its toolbar list (optional): the host asks with
//                                          (0, 0), then with (1, 0) when that answers -1
//   void        LIBRARYENTRY(unsigned command)
// and describes its menu and toolbar through:
//   const LibraryMenuItem* LIBRARYMENU(int* count)
//   const std::uint16_t*   LIBRARYTOOLBAR(int* count)   (command ids, 0 = separator)
//   const std::uint16_t*   LIBRARYSUBTOOLBAR(int id, int* count)  (optional: the list a button opens,
//                                          id = 1000 + the button's command; null when it opens none)
// A library that other libraries run through the host's automation object with user parameters
// (dispatch id 101) exports
//   void        LIBRARYCOMMAND(unsigned command, dt::automation::IParamStruct* parameters)
// No exception leaves an export: each runs its body through dt::Guarded (hostapi/boundary.h).

namespace dt::automation {
class IParamStruct;
class IDraftonRoot;
}

namespace dt {

struct LibraryMenuItem {
  int level;            // 0 top level, 1 inside the popup above it
  int command;          // 0 for a popup or a separator
  const char* caption;  // UTF-8; empty for a separator
};

using LibraryNameFn = const char* (*)();
using LibraryIdFn = unsigned (*)();
using LibraryEntryFn = void (*)(unsigned);
using LibraryToolbarIdFn = int (*)(int bar, int flag);
using LibraryMenuFn = const LibraryMenuItem* (*)(int*);
using LibraryToolbarFn = const std::uint16_t* (*)(int*);
using LibrarySubToolbarFn = const std::uint16_t* (*)(int id, int* count);
using LibraryCommandFn = void (*)(unsigned command, automation::IParamStruct* parameters);
// A library that exports LibInterfaceNotifyEntry is handed the host's automation object once it is loaded
// (a null pointer takes it back); it answers true.
using LibInterfaceNotifyFn = bool (*)(const std::shared_ptr<automation::IDraftonRoot>* root);
inline constexpr const char* kLibInterfaceNotifyExport = "LibInterfaceNotifyEntry";

}  // namespace dt

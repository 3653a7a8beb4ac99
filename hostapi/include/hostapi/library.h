#pragma once

#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The protocol between the host and an application library. A library exports, with C linkage:
//   const char* LIBRARYNAME()              display name (UTF-8)
//   unsigned    LIBRARYID()                id of its command menu
//   int         LibToolBarId(int bar, int flag)  id of its toolbar list (optional): the host asks with
//                                          (0, 0); other arguments may answer -1
//   void        LIBRARYENTRY(unsigned command)
// and describes its menu and toolbar through:
//   const LibraryMenuItem* LIBRARYMENU(int* count)
//   const std::uint16_t*   LIBRARYTOOLBAR(int* count)   (command ids, 0 = separator)
// No exception leaves an export: each runs its body through dt::Guarded (hostapi/boundary.h).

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

}  // namespace dt

// The library's exports: its identity, its command menu and its entry.

#include "command_menu.h"
#include "core/resource_ids.h"
#include "hostapi/boundary.h"
#include "hostapi/library.h"
#include "library_entry.h"

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return "Изделия крепежные для фланцевых соединений"; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return boltset::ids::kCommandMenu; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  const auto menu = boltset::CommandMenu();
  *count = static_cast<int>(menu.size());
  return menu.data();
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { boltset::RunCommand(command); });
}

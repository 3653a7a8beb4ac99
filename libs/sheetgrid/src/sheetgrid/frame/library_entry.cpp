// The library's exports: its identity and menu, and the one command that opens the dialog.

#include "hostapi/boundary.h"
#include "hostapi/library.h"
#include "sheetgrid/frame/plate_command.h"
#include "sheetgrid/plate/resource_ids.h"

namespace {

using sheetgrid::ids::kPlateCommand;
const dt::LibraryMenuItem kMenu[] = {{0, static_cast<int>(kPlateCommand), "Трубная решетка"}};

}  // namespace

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return "Трубная решетка"; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return sheetgrid::ids::kLibraryId; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  *count = static_cast<int>(sizeof kMenu / sizeof kMenu[0]);
  return kMenu;
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { sheetgrid::RunPlateCommand(command); });
}

// The exports of the library: the host's entry protocol and the number-text tidying other libraries
// call. Everything runs behind the exception boundary.

#include "ziru/base/command_table.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "ziru/frame/library_command.h"
#include "ziru/shells/unwrap_call.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/library.h"

DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  return dt::Guarded("LIBRARYNAME", static_cast<const char*>(nullptr), [] {
    return ziru::StringTableText(ziru::ids::kLibraryTitle).c_str();
  });
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return ziru::ids::kLibraryTitle; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  return dt::Guarded("LIBRARYMENU", static_cast<const dt::LibraryMenuItem*>(nullptr),
                     [&] { return ziru::LibraryMenu(count); });
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { ziru::LibraryCommand(static_cast<int>(command)); });
}

DT_LIBRARY_EXPORT void CheckDecimelPart(char* text, unsigned comma) {
  dt::Guarded("CheckDecimelPart", [&] { ziru::CheckDecimelPart(text, comma); });
}

// The item deleter of the host arrays that carry a development's material.
DT_LIBRARY_EXPORT void DelUserFunc(void* item) {
  dt::Guarded("DelUserFunc", [&] { ziru::DeleteUserItem(item); });
}

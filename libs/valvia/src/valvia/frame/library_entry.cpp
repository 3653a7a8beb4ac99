// The library's exports: the host's entry protocol and the helper the Ziru and Rizizi libraries share.
// Everything runs behind the exception boundary.

#include <cstring>
#include <memory>
#include <string>

#include "valvia/base/command_table.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/frame/copy_sink.h"
#include "valvia/frame/delete_sink.h"
#include "valvia/frame/library_command.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/library.h"

DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  return dt::Guarded("LIBRARYNAME", static_cast<const char*>(nullptr), [] {
    static const std::string name = valvia::StringTableText(valvia::ids::kLibraryTitle);
    return name.c_str();
  });
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return valvia::ids::kLibraryMenu; }

DT_LIBRARY_EXPORT int LibToolBarId(int bar, int flag) {
  return bar == 0 && flag == 0 ? valvia::ids::kToolbars : -1;
}

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  return dt::Guarded("LIBRARYMENU", static_cast<const dt::LibraryMenuItem*>(nullptr),
                     [&] { return valvia::LibraryMenu(count); });
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  return dt::Guarded("LIBRARYTOOLBAR", static_cast<const std::uint16_t*>(nullptr),
                     [&] { return valvia::LibraryToolbar(count); });
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { valvia::LibraryCommand(static_cast<int>(command)); });
}

// The host hands the library its automation object once loaded (null takes it back): the library
// then hears the person's copy and delete of its elements, whether or not a command of it runs.
DT_LIBRARY_EXPORT bool LibInterfaceNotifyEntry(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  return dt::Guarded("LibInterfaceNotifyEntry", false, [&] {
    if (!root || !*root) {
      valvia::UnadviseCopySink();
      valvia::UnadviseDeleteSink();
      return true;
    }
    const bool copies = valvia::AdviseCopySink();
    const bool deletes = valvia::AdviseDeleteSink();
    return copies && deletes;
  });
}

// Tidies the fraction of a number text in place (it never grows).
DT_LIBRARY_EXPORT void CheckDecimelPart(char* text, int flag) {
  dt::Guarded("CheckDecimelPart", [&] {
    if (text == nullptr) return;
    const std::string tidy = valvia::CheckDecimelPart(text, flag != 0);
    std::memcpy(text, tidy.c_str(), tidy.size() + 1);
  });
}

// The exports of the library: the host's entry protocol and the development entries other
// libraries call. Everything runs through one dispatcher.

#include <exception>

#include "base/external_records.h"
#include "hostapi/export.h"
#include "hostapi/library.h"
#include "base/lib_menu.h"
#include "base/lib_strings.h"
#include "base/resource_ids.h"
#include "base/run_command.h"

namespace {

void Run(int command, const void* record) {
  // A failed scripted run raises through the forms; the host is told by the driver, not by a throw
  // across the library's C boundary.
  try {
    rizizi::RunCommand(command, record);
  } catch (const std::exception&) {
  }
}

}  // namespace

DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  static const std::string name = rizizi::StringTableText(rizizi::kLibraryTitle);
  return name.c_str();
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return rizizi::kMenuId; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) { return rizizi::LibraryMenu(count); }

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) { Run(static_cast<int>(command), nullptr); }

DT_LIBRARY_EXPORT void NEWCUTCYLINDEREX(rizizi::CutCylinderEx* record) { Run(rizizi::cmd::kCutCylinder, record); }
DT_LIBRARY_EXPORT void NEWCUTCONICEX(rizizi::CutConicEx* record) { Run(rizizi::cmd::kCutCone, record); }
DT_LIBRARY_EXPORT void NEWCUTCONICSKEWEX(rizizi::CutConicSkewEx* record) { Run(rizizi::cmd::kSkewCone, record); }
DT_LIBRARY_EXPORT void NEWCUTCONICSKEWAXISEX(rizizi::CutConicSkewAxisEx* record) {
  Run(rizizi::cmd::kSkewAxisCone, record);
}
DT_LIBRARY_EXPORT void NEWTEEEX(rizizi::TeeParamEx* record) { Run(rizizi::cmd::kTee, record); }
DT_LIBRARY_EXPORT void NEWPASCIREX(rizizi::PasCirEx* record) { Run(rizizi::cmd::kTransition, record); }
DT_LIBRARY_EXPORT void NEWLEADCONSEX(rizizi::LeadConsEx* record) { Run(rizizi::cmd::kElbow, record); }

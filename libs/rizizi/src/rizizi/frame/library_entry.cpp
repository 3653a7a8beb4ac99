// The exports of the library: the host's entry protocol and the development entries other
// libraries call. Everything runs through one dispatcher, behind the exception boundary.

#include "rizizi/external_records.h"
#include "rizizi/base/lib_menu.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/resource_ids.h"
#include "rizizi/frame/run_command.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/library.h"

// The text is loaded on the first call and kept in a static, so the returned pointer stays valid
// after the call for as long as the library is loaded. If loading throws, the static stays
// uninitialised and the next call tries again.
DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  return dt::Guarded("LIBRARYNAME", static_cast<const char*>(nullptr), [] {
    static const std::string name = rizizi::StringTableText(rizizi::kLibraryTitle);
    return name.c_str();
  });
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return rizizi::kMenuId; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  return dt::Guarded("LIBRARYMENU", static_cast<const dt::LibraryMenuItem*>(nullptr),
                     [&] { return rizizi::LibraryMenu(count); });
}

// The host's commands come without a record; the null makes RunDevelopment skip ApplyExternal and
// start from the loaded parameters.
DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { rizizi::RunCommand(static_cast<int>(command), nullptr); });
}

// RunCommand takes the record as an untyped pointer, so the command and the record type have to be
// changed together: the draft made for the command reads the bytes as its own record. A null
// record is not refused here; it runs the command as LIBRARYENTRY would.
DT_LIBRARY_EXPORT void NEWCUTCYLINDEREX(rizizi::CutCylinderEx* record) {
  dt::Guarded("NEWCUTCYLINDEREX", [&] { rizizi::RunCommand(rizizi::cmd::kCutCylinder, record); });
}
DT_LIBRARY_EXPORT void NEWCUTCONICEX(rizizi::CutConicEx* record) {
  dt::Guarded("NEWCUTCONICEX", [&] { rizizi::RunCommand(rizizi::cmd::kCutCone, record); });
}
DT_LIBRARY_EXPORT void NEWCUTCONICSKEWEX(rizizi::CutConicSkewEx* record) {
  dt::Guarded("NEWCUTCONICSKEWEX", [&] { rizizi::RunCommand(rizizi::cmd::kSkewCone, record); });
}
DT_LIBRARY_EXPORT void NEWCUTCONICSKEWAXISEX(rizizi::CutConicSkewAxisEx* record) {
  dt::Guarded("NEWCUTCONICSKEWAXISEX", [&] { rizizi::RunCommand(rizizi::cmd::kSkewAxisCone, record); });
}
DT_LIBRARY_EXPORT void NEWTEEEX(rizizi::TeeParamEx* record) {
  dt::Guarded("NEWTEEEX", [&] { rizizi::RunCommand(rizizi::cmd::kTee, record); });
}
DT_LIBRARY_EXPORT void NEWPASCIREX(rizizi::PasCirEx* record) {
  dt::Guarded("NEWPASCIREX", [&] { rizizi::RunCommand(rizizi::cmd::kTransition, record); });
}
DT_LIBRARY_EXPORT void NEWLEADCONSEX(rizizi::LeadConsEx* record) {
  dt::Guarded("NEWLEADCONSEX", [&] { rizizi::RunCommand(rizizi::cmd::kElbow, record); });
}

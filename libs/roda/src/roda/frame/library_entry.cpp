// The library's exports: the entry protocol and the cursor callbacks the host finds by name.
#include "roda/frame/command_menu.h"
#include "roda/frame/entry.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"

namespace {

using dt::automation::IParamStruct;

// Both name exports share this one string. The pointer they hand out stays valid after they
// return, but the next call of either replaces the text, so a caller that needs both names must
// copy the first.
const std::string& Kept(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept;
}

}  // namespace

// The texts are registered before the lookup, so the name does not depend on another export having
// been called first.
DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  roda::RegisterLibModule();
  return Kept(roda::LibText(roda::kStrLibraryName)).c_str();
}

DT_LIBRARY_EXPORT const char* DisplayLibraryName() {
  roda::RegisterLibModule();
  return Kept(roda::LibText(roda::kStrDisplayName)).c_str();
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return roda::kMenuId; }

DT_LIBRARY_EXPORT int LibToolBarId(int bar, int flag) { return roda::ToolBarId(bar, flag); }

// The item count goes out through the pointer, which may be null when the caller does not want it.
DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  const auto menu = roda::CommandMenu();
  if (count) *count = static_cast<int>(menu.size());
  return menu.data();
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  const auto bar = roda::MainToolbar();
  if (count) *count = static_cast<int>(bar.size());
  return bar.data();
}

// An id without buttons gives a null pointer and a count of 0.
DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYSUBTOOLBAR(int id, int* count) {
  const auto bar = roda::SubToolbar(id);
  if (count) *count = static_cast<int>(bar.size());
  return bar.empty() ? nullptr : bar.data();
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { roda::RunLibraryEntry(command); });
}

// The type arrives signed and is passed on as unsigned, so a negative value wraps: -1 becomes the
// largest unsigned number.
DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int type, dt::ILibHPObject** out) {
  dt::Guarded("LibObjInterfaceEntry", [&] { roda::RunLibObjInterfaceEntry(kind, static_cast<unsigned>(type), out); });
}

// The host's pointers go through unchanged, so what the current element writes to x and y lands in
// the host's own variables.
DT_LIBRARY_EXPORT int CALLBACKPROCCURSOR(int command, double* x, double* y, IParamStruct* request,
                                         IParamStruct* phantom, int dynamic) {
  return roda::CursorCallback(command, x, y, request, phantom, dynamic);
}

DT_LIBRARY_EXPORT int CALLBACKPROCPLACEMENT(int command, double* x, double* y, double* angle, IParamStruct* request,
                                            IParamStruct* phantom, int dynamic) {
  return roda::PlacementCallback(command, x, y, angle, request, phantom, dynamic);
}

DT_LIBRARY_EXPORT int CALLBACKPROCSTRAIN(int command, double* x, double* y, IParamStruct* request,
                                         IParamStruct* phantom, int dynamic) {
  return roda::StrainCallback(command, x, y, request, phantom, dynamic);
}

DT_LIBRARY_EXPORT int CALLBACKPROCSTRAININFINITY(int command, double* x, double* y, IParamStruct* request,
                                                 IParamStruct* phantom, int dynamic) {
  return roda::StrainInfinityCallback(command, x, y, request, phantom, dynamic);
}

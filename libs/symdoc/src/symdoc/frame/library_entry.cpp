// The library's exports: the entry protocol and the input callbacks the host finds by name.
#include <memory>

#include "symdoc/app/detail_views.h"
#include "symdoc/frame/entry.h"
#include "symdoc/frame/motion_sink.h"
#include "symdoc/base/ids.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/library.h"
#include "symdoc/symbols/object_marker.h"

using dt::automation::IParamStruct;

DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  symdoc::RegisterLibModule();
  return symdoc::kLibraryTitle;
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return symdoc::kMenuId; }

DT_LIBRARY_EXPORT int LibToolBarId(int bar, int flag) { return symdoc::ToolBarId(bar, flag); }

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { symdoc::RunLibraryEntry(static_cast<int>(command)); });
}

// The host hands the library its automation object once loaded (null takes it back): the library
// then hears the host's own moves, turns and mirrors of its symbols.
DT_LIBRARY_EXPORT bool LibInterfaceNotifyEntry(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  return dt::Guarded("LibInterfaceNotifyEntry", false, [&] {
    if (!root || !*root) {
      symdoc::UnadviseMotionSink();
      return true;
    }
    return symdoc::AdviseMotionSink();
  });
}

DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int type, dt::ILibHPObject** out) {
  dt::Guarded("LibObjInterfaceEntry", [&] { symdoc::RunLibObjInterfaceEntry(kind, type, out); });
}

DT_LIBRARY_EXPORT int CALLBACKPROCCURSOR(int command, double* x, double* y, IParamStruct* info, IParamStruct* phantom,
                                         int dynamic) {
  return dt::Guarded("CALLBACKPROCCURSOR", 0, [&] { return symdoc::CursorCallback(command, x, y, info, phantom, dynamic); });
}

DT_LIBRARY_EXPORT int CALLBACKPROCCURSOR1(int command, double* x, double* y, IParamStruct* info, IParamStruct* phantom,
                                          int dynamic) {
  return dt::Guarded("CALLBACKPROCCURSOR1", 0, [&] { return symdoc::FrameCallback(command, x, y, info, phantom, dynamic); });
}

DT_LIBRARY_EXPORT int CALLBACKPROCSTRAIN(int command, double* x, double* y, IParamStruct* info, IParamStruct* phantom,
                                         int dynamic) {
  return dt::Guarded("CALLBACKPROCSTRAIN", 0, [&] { return symdoc::StrainCallback(command, x, y, info, phantom, dynamic); });
}

DT_LIBRARY_EXPORT int OnOpenProject(int) {
  dt::Guarded("OnOpenProject", [] { symdoc::BindSymdocHost(); });
  return 1;
}

// The object library asks for the marker linked to one of its objects to be drawn anew.
DT_LIBRARY_EXPORT bool dtobjectRefreshMarker(std::int32_t object) {
  return dt::Guarded("dtobjectRefreshMarker", false, [&] { return symdoc::RefreshObjectMarker(object); });
}

DT_LIBRARY_EXPORT int symdocRebuildExView(std::int32_t object, std::int32_t document, std::int32_t document2) {
  return dt::Guarded("symdocRebuildExView", 0, [&] { return symdoc::RebuildExView(object, document, document2); });
}

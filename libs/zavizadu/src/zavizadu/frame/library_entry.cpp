// The library protocol of zavizadu.dtw.
#include "zavizadu/api7/com_errors.h"
#include "zavizadu/api7/cursor_5_7.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/commands.h"
#include "zavizadu/frame/copy_sink.h"
#include "zavizadu/frame/delete_sink.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/frame/run_command.h"
#include "zavizadu/base/library_menu.h"
#include "zavizadu/base/zavizadu_app.h"
#include "appbase/host/cursor_process.h"
#include "zavizadu/objects/lib_objects.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/library.h"
#include "libkit/application7_binding.h"

namespace {

// The application object: registered while the library is loaded; its going frees the settings.
struct AppLifetime {
  AppLifetime() {
    appbase::SetLibModule(&app);
    api7::SetLibMessageTitle(zavizadu::kLibraryName);
  }
  ~AppLifetime() {
    zavizadu::UnadviseDeleteSink();
    zavizadu::UnadviseCopySink();
    libkit::ReleaseApplication7();
    zavizadu::DeleteCfg();
    appbase::SetLibModule(nullptr);
  }
  zavizadu::CZavizaduApp app;
};

AppLifetime& App() {
  static AppLifetime lifetime;
  return lifetime;
}

}  // namespace

// The cursor processes of the library (the contour pick) call back through it.
APPBASE_CURSOR_CALLBACK_EXPORT()

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return zavizadu::kLibraryName; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return zavizadu::kMenuId; }

DT_LIBRARY_EXPORT int LibToolBarId(int index, int flag) { return zavizadu::ToolbarIdFor(index, flag); }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  const auto& menu = zavizadu::LibraryMenu();
  if (count) *count = static_cast<int>(menu.size());
  return menu.data();
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  const auto& bar = zavizadu::LibraryToolbar();
  if (count) *count = static_cast<int>(bar.size());
  return bar.data();
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] {
    App();
    zavizadu::RunLibraryEntry(command);
  });
}

// The host hands the library its automation object once loaded (null takes it back): the library
// then hears the person's delete and copy of its elements, whether or not a command of it runs.
DT_LIBRARY_EXPORT bool LibInterfaceNotifyEntry(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  return dt::Guarded("LibInterfaceNotifyEntry", false, [&] {
    if (!root || !*root) {
      zavizadu::UnadviseDeleteSink();
      zavizadu::UnadviseCopySink();
      return true;
    }
    App();
    const bool deletes = zavizadu::AdviseDeleteSink();
    const bool copies = zavizadu::AdviseCopySink();
    return deletes && copies;
  });
}

DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int type, dt::ILibHPObject** out) {
  dt::Guarded("LibObjInterfaceEntry", [&] {
    App();
    zavizadu::MakeLibObject(kind, type, out);
  });
}

// The cursor callbacks of the library's API-7 processes: each forwards to the current process.
DT_LIBRARY_EXPORT int CALLBACKPROCCURSOR_5_7_C(int command, double* x, double* y, dt::automation::IParamStruct* request,
                                               dt::automation::IParamStruct* phantom, int dynamic) {
  return dt::Guarded("CALLBACKPROCCURSOR_5_7_C", 0,
                     [&] { return api7::ForwardCursorCallback(command, x, y, request, phantom, dynamic); });
}

DT_LIBRARY_EXPORT int CALLBACKPROCCURSOR_5_7_P(int command, double* x, double* y, double* unused,
                                               dt::automation::IParamStruct* request,
                                               dt::automation::IParamStruct* phantom, int dynamic) {
  return dt::Guarded("CALLBACKPROCCURSOR_5_7_P", 0, [&] {
    return api7::ForwardPlacementCallback(command, x, y, unused, request, phantom, dynamic);
  });
}

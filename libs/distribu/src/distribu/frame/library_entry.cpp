// The exports of Distribu.dll: the two commands the concrete library calls, the host's library protocol
// and the cursor callbacks of the helper's processes.
#include "zavizadu/api7/com_errors.h"
#include "zavizadu/api7/cursor_5_7.h"
#include "zavizadu/api7/event_sinks.h"
#include "distribu/binding/distribu_binding.h"
#include "distribu/binding/distribu_strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "distribu/frame/distribution_command.h"
#include "libkit/application7_binding.h"
#include "distribu/process/cursor_com.h"
#include "distribu/frame/slab_commands.h"
#include "zavizadu/plate_param.h"

namespace {

// Both strings have to equal the names of exported functions below, because SetCallbackExports
// takes them as text. Renaming only one side would break the pairing.
constexpr const char* kCursorCallback = "CALLBACKPROCCURSOR2";
constexpr const char* kPlacementCallback = "CALLBACKPROCCURSOR3";

// The helper registered with the application base layer while the module is loaded.
struct AppLifetime {
  // The member app is already constructed when this body runs, so its address can be registered
  // here.
  AppLifetime() {
    appbase::SetLibModule(&app);
    api7::SetLibMessageTitle(appbase::kLibMessageCaption);
    api7::SetCallbackExports(kCursorCallback, kPlacementCallback);
    // The helper has no help file of its own.
    api7::SetPanelHelp(nullptr);
  }
  // A destructor's body runs before the members are destroyed, so the base layer gives up its
  // pointer while app still exists.
  ~AppLifetime() {
    libkit::ReleaseApplication7();
    appbase::SetLibModule(nullptr);
  }
  distribu::CDistribuApp app;
};

// The local static is built on the first call and returned unchanged afterwards, so registration
// happens once. The command exports call this before their own work, which relies on the
// registered module and its texts.
AppLifetime& App() {
  static AppLifetime lifetime;
  return lifetime;
}

}  // namespace

DT_LIBRARY_EXPORT void DISTRIBUTION(zavizadu::DistribParam* block) {
  dt::Guarded("DISTRIBUTION", [&] {
    App();
    distribu::RunDistribution(block);
  });
}

DT_LIBRARY_EXPORT void PLATE(zavizadu::CPlateParam* plate) {
  dt::Guarded("PLATE", [&] {
    App();
    distribu::RunPlate(plate);
  });
}

// Returns a constant with static storage: the caller has nothing to free, and no registration
// through App() is needed first.
DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return distribu::kLibraryName; }

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned /*command*/) {
  dt::Guarded("LIBRARYENTRY", [&] {
    App();
    distribu::RunLibraryEntry();
  });
}

DT_LIBRARY_EXPORT bool LibInterfaceNotifyEntry(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  return dt::Guarded("LibInterfaceNotifyEntry", true, [&] {
    App();
    distribu::NotifyAutomationObject(root);
    return true;
  });
}

DT_LIBRARY_EXPORT int CALLBACKPROCCURSOR2(int command, double* x, double* y, dt::automation::IParamStruct* request,
                                          dt::automation::IParamStruct* phantom, int dynamic) {
  return dt::Guarded(kCursorCallback, 0,
                     [&] { return api7::ForwardCursorCallback(command, x, y, request, phantom, dynamic); });
}

// The fourth argument is not used.
DT_LIBRARY_EXPORT int CALLBACKPROCCURSOR3(int command, double* x, double* y, double* unused,
                                          dt::automation::IParamStruct* request, dt::automation::IParamStruct* phantom,
                                          int dynamic) {
  return dt::Guarded(kPlacementCallback, 0, [&] {
    return api7::ForwardPlacementCallback(command, x, y, unused, request, phantom, dynamic);
  });
}

// The qualified name selects the CCursor_5_7 version directly. A plain CallBackP call here would
// find this function again and recurse without end.
int distribu::CCursorCom::CallBackP(int command, double* x, double* y, api7::IParamStruct* request,
                                    api7::IParamStruct* phantom, int dynamic) {
  return dt::Guarded("CCursorCom::CallBackP", 0, [&] {
    return api7::CCursor_5_7::CallBackP(command, x, y, request, phantom, dynamic);
  });
}

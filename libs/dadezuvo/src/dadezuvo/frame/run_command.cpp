#include "dadezuvo/frame/run_command.h"

#include <array>

#include "appbase/binding/dtobject_catalogue.h"
#include "appbase/binding/dtobject_lib.h"
#include "appbase/files/host_paths.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/forms/boards/set_board_dlg.h"
#include "dadezuvo/forms/grouplines/cable_spec.h"
#include "dadezuvo/forms/grouplines/set_cable_dlg.h"
#include "dadezuvo/forms/grouplines/wire_marking.h"
#include "appbase/files/catalog_objects.h"
#include "dadezuvo/app/command_ids.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/app/plan_view.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/app/temp_objects.h"
#include "dadezuvo/forms/group/group_dlg.h"
#include "dadezuvo/forms/pointcalc/calc_pnt_dlg.h"
#include "dadezuvo/records/attr_handles.h"
#include "dadezuvo/forms/settings/cfg_lib_dlg.h"
#include "libkit/flag_scope.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace dadezuvo {

namespace {

// Set while a document command runs: a modeless window of the board or group-line command keeps its
// command open, and a second command would replace the current pointers under it.
bool g_commandRunning = false;

void RunCatalog(int command) {
  const std::size_t k = static_cast<std::size_t>(command - ids::kCatalogBoards);
  const std::string key = kCatalogKeys[k];
  CCfgDovozoze& settings = App().settings;
  if (settings.CatalogList(key).empty()) settings.ReloadConfig();
  settings.SaveConfig(true);
  appbase::StartCatalogCommand(appbase::LoadLibString(ids::kTextCatalogBoards + static_cast<int>(k)),
                               "sys\\Dadezuvo.ini", key);
}

void DeleteScratchFragments() {
  const std::string lib = appbase::GetLibDir();
  for (const char* name : {kScratchFragment, kScratchFragment2}) {
    const std::string path = lib + name;
    if (platform::FileExists(path)) platform::DeleteFile(path);
  }
}

// The elements of the plan a command works on: the rooms for the point calculation, the boards,
// consumers and cables for the board and group-line commands.
std::vector<dt::reference> PlanElements(int command) {
  if (command == ids::kPointCalc) return VoreRooms();
  if (command == ids::kBoard || command == ids::kGroupLine || command == ids::kWireMarks || command == ids::kCableSpec)
    return AttrCarriers(attrtype::kObjectRecord);
  return {};
}

void RunDocumentCommand(int command) {
  // With another view current the plan is worked on in its own view.
  const CInPlanView inPlan(PlanElements(command));
  if (command == ids::kLampGroup) RunGroupCommand();
  if (command == ids::kPointCalc) RunPointCalcCommand();
  if (command == ids::kBoard) RunBoardComposition();
  if (command == ids::kGroupLine) RunGroupLine();
  if (command == ids::kWireMarks) RunWireMarking();
  if (command == ids::kCableSpec) RunCableSpecification();
}

}  // namespace

int LibToolBarId(int bar, int flag) { return bar != 0 && flag == 0 ? ids::kToolbarList : -1; }

bool RunVoreRoom() {
  const std::string lib = appbase::GetLibDir();
  if (lib.empty()) return false;
  platform::Module room;
  if (!room.Open(lib + kRoomLibrary)) return false;
  const auto entry = room.Function<void (*)(unsigned)>("LIBRARYENTRY");
  if (!entry) return false;
  entry(ids::kRodaRoomCommand);
  return true;
}

int RunLibraryEntry(int command) {
  if (command == ids::kRoom) return RunVoreRoom() ? 1 : 0;
  if (g_commandRunning) {
    appbase::ShowWarningId(ids::kTextBusy);
    return 0;
  }
  if (!appbase::BindHost()) return 0;
  App().InitOnce();
  if (command == ids::kSettings) return RunLibrarySettings() ? 1 : 0;
  if (command >= ids::kCatalogBoards && command <= ids::kCatalogMarks) {
    RunCatalog(command);
    return 1;
  }
  if (!appbase::AttachActiveDocument()) {
    appbase::ShowHostMessage(ids::kTextNoSheet);
    return 0;
  }
  if (!appbase::BindMath2D()) return 0;
  if (!appbase::GetDtobjectLib()) {
    // The catalogue library is the host's: when it is not beside this library the host is asked to
    // load its own, which the binding then borrows.
    if (!platform::FileExists(appbase::GetLibDir() + appbase::kDtobjectModule) &&
        !platform::FindLoadedModule(appbase::kDtobjectModule).IsOpen()) {
      std::string path = appbase::kDtobjectHostLibrary;
      if (appbase::GetHostPath(path, appbase::kHostLibsFolder, true))
        appbase::GetDraftonObject()->LoadLibrary(path);
    }
    auto* binding = new appbase::CDtobjectLib(true);
    appbase::SetDtobjectLib(binding);
  }
  // Leftovers of an interrupted command go before and after each one.
  PurgeTempObjects(appbase::GetDocument2D(), true);
  {
    const libkit::FlagScope running(g_commandRunning);
    RunDocumentCommand(command);
  }
  PurgeTempObjects(appbase::GetDocument2D(), true);
  AttrHandles().FreeCommandObjects();
  if (const auto& host = appbase::GetDraftonObject()) host->ResetResult();
  DeleteScratchFragments();
  return 1;
}

}  // namespace dadezuvo

#include "zavizadu/frame/run_command.h"

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/commands/bar_command.h"
#include "zavizadu/forms/commands/cage_command.h"
#include "zavizadu/forms/commands/formwork_command.h"
#include "zavizadu/forms/commands/lintel_command.h"
#include "zavizadu/forms/commands/mesh_command.h"
#include "zavizadu/forms/commands/opening_command.h"
#include "zavizadu/forms/commands/settings_command.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/commands.h"
#include "zavizadu/base/host_commands.h"
#include "zavizadu/base/lib_strings.h"
#include "hostapi/automation_params.h"
#include "zavizadu/forms/commands/slabs/slab_command.h"

namespace zavizadu {
namespace {

// Group 0 of the document's group calls is the selection.
constexpr dt::reference kSelection = 0;

// The end of every command of the general path: the host's 16, then the user's document made current
// again.
void EndCommand() {
  const auto& host = appbase::GetDraftonObject();
  if (!host) return;
  host->ResetResult();
  const auto& document = appbase::GetDocument2D();
  const dt::reference self = document ? document->Reference() : 0;
  if (self == 0) return;
  // The document's own record written back (its 9 with kind 1) makes it current again.
  if (const auto record = host->NewParamStruct(dt::automation::param::kDocument)) document->WriteParams(self, *record, 1);
}

bool NeedsDtobject(unsigned command, CCfgZavizadu& cfg) {
  if (command == kCmdSlabs || command == kCmdLintels) return true;
  return cfg.LoadSetup().nUseDO != 0;
}

}  // namespace

int ToolbarIdFor(int index, int flag) { return index == 0 || flag != 0 ? -1 : kToolbarId; }

void RunLibraryEntry(unsigned command) {
  if (!appbase::BindHost()) return;
  if (!appbase::AttachActiveDocument() && command != kCmdSettings) {
    appbase::ShowHostMessage(kStrNoSheet);
    return;
  }
  CCfgZavizadu* cfg = GetCfg();
  if (!cfg || cfg->IniPath().empty()) {
    cfg = &EnsureCfg();
    cfg->SetIniPath();
  }
  if (!appbase::BindMath2D()) return;
  // One command dialog at a time: another command meanwhile changes nothing.
  if (CurrentCommandDialog() != nullptr) {
    appbase::ShowHostMessage(kStrDialogOpen);
    return;
  }
  // A command that creates starts from an empty selection.
  if (const auto& document = appbase::GetDocument2D();
      document && document->CurrentObject() == 0 && document->GroupHasObjects(kSelection) != 0)
    document->DissolveGroup(kSelection, 0);

  switch (command) {
    case kCmdBarCatalogue: OpenBarCatalogue(); return;
    case kCmdPartsCatalogue: OpenPartsCatalogue(); return;
    case kCmdSettings: RunSetupDialog(); return;
    case kCmdFormwork:
      RunFormworkCommand();
      EndCommand();
      return;
    default: break;
  }
  // The element commands make their objects as catalogue objects with nUseDO on: the binding first.
  if (!cfg->DtobjectLib() && NeedsDtobject(command, *cfg)) cfg->MakeDtobjectLib();
  if (command == kCmdMesh) RunMeshCommand();
  if (command == kCmdCage) RunSkeletonDialog();
  if (command == kCmdOpening) RunOpeningCommand();
  if (command == kCmdDistribution) RunDistribution();
  if (command == kCmdSlabs) RunSlabLayout();
  if (command == kCmdBar) RunBarProcess();
  if (command == kCmdLintels) RunLintelSchedule();
  EndCommand();
}

}  // namespace zavizadu

/*
 * Turns a command number into one call of the function that does the work. The active document's
 * type decides first what may run: the export to DBF needs a specification, and every other
 * number, even one without a case, needs a graphic document. When the type is wrong, an error is
 * shown and nothing is run. The joint commands share RunJointCommand and differ in the unit
 * constant they pass to it.
 */
#include "girdex/frame/dispatcher.h"

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/dbf/spec_to_dbf.h"
#include "girdex1/cfg_file.h"
#include "girdex1/lattice_command.h"
#include "girdex1/services.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "hostapi/view_params.h"
#include "girdex/commands/element_commands.h"
#include "girdex/control/control.h"
#include "girdex/dimensions/chain_dim.h"
#include "girdex/documents/assembly.h"
#include "girdex/documents/detailing.h"
#include "girdex/joints/delete_joint.h"
#include "girdex/joints/unit_factory.h"
#include "girdex/lists/lists.h"
#include "girdex/members/member_commands.h"
#include "girdex/forms/change_profile_dialog.h"

namespace girdex {
namespace {

constexpr int kSystemOptionsKind = 1;
constexpr int kCrossSystemOption = 21, kCrossSystemOptionValue = 4;

bool IsGraphic(int type) {
  return type == dt::kDocSheetStandard || type == dt::kDocSheetUser || type == dt::kDocFragment;
}

}  // namespace

void DispatchCommand(int command) {
  const dt::reference active = dt::ActiveDocument();
  // With no active document the type stays 0 and DocumentType is not called on the null reference.
  const int type = active != 0 ? dt::DocumentType(active) : 0;
  // Handled ahead of the graphic check, because IsGraphic accepts only the two sheet types and the
  // fragment.
  if (command == ids::kCmdSpecificationToDbf) {
    if (type != dt::kDocSpecification) {
      dt::Error(girdex1::_LoadStr_(ids::kStrNoSpecification, GirdexModule(), 128));
      return;
    }
    SpecificationToDbfCommand();
    return;
  }
  if (!IsGraphic(type)) {
    dt::Error(Text(ids::kStrNotGraphic));
    return;
  }
  switch (command) {
    case ids::kCmdNewProfile:
      RunProfileCommand();
      return;
    case ids::kCmdRebuildViewMembers:
      RebuildViewMembers();
      return;
    case ids::kCmdDeleteProfile:
      DeleteProfiles();
      return;
    case ids::kCmdProfileBySample:
      ProfileBySample();
      return;
    // Has its own case so that it ends silently instead of reaching the "not implemented" message
    // in the default branch.
    case ids::kCmdNothing:
      return;
    case ids::kCmdSimpleJoint:
      RunJointCommand(kUnitSimple);
      return;
    case ids::kCmdButtJoint:
      RunJointCommand(kUnitButt);
      return;
    case ids::kCmdCrossJoint: {
      // The cross joint leaves the host's system option at byte 21 set to 4.
      std::uint8_t options[dt::kSystemOptionsSize] = {};
      // The whole block is read before one byte is changed and the block is written back. Without
      // the read, the zeroed array would overwrite all the other options. The write comes before
      // RunJointCommand, so the option is already in force while the joint is made.
      dt::GetSysOptions(kSystemOptionsKind, options, sizeof options);
      options[kCrossSystemOption] = kCrossSystemOptionValue;
      dt::SetSysOptions(kSystemOptionsKind, options, sizeof options);
      RunJointCommand(kUnitCross);
    }
      return;
    case ids::kCmdSpider:
      RunJointCommand(kUnitSpider);
      return;
    case ids::kCmdShoe:
      RunJointCommand(kUnitShoe);
      return;
    case ids::kCmdGussetJoint:
      RunJointCommand(kUnitGusset);
      return;
    case ids::kCmdButtGusset:
      RunJointCommand(kUnitButtGusset);
      return;
    case ids::kCmdJointBySample:
      JointBySample();
      return;
    case ids::kCmdStepBolts:
      StepBoltsCommand();
      return;
    case ids::kCmdJointDesignation:
      EditJointDesignationCommand();
      return;
    case ids::kCmdDeleteJoint:
      DeleteJoint();
      return;
    case ids::kCmdProjectData:
      girdex1::_CFG()->SetBaseData(active);
      return;
    case ids::kCmdDetailing:
      DetailCommand();
      return;
    case ids::kCmdAssembly:
      AssemblyCommand();
      return;
    case ids::kCmdCnc:
      CncCommand();
      return;
    case ids::kCmdControl:
      ControlCommand();
      return;
    case ids::kCmdReplaceProfiles:
      ReplaceProfilesCommand();
      return;
    // Both lists come from one function, which tells them apart by the command number it is given.
    case ids::kCmdMarksList:
    case ids::kCmdMetalList:
      MarksOrMetalList(command);
      return;
    case ids::kCmdHardwareList:
      HardwareList();
      return;
    case ids::kCmdChainDim:
      ChainDimensionCommand();
      return;
    case ids::kCmdLattice:
      girdex1::CREATEGRID();
      dt::RefreshDocument(0);
      return;
    // Reached only with a graphic document active; otherwise an unknown number has already ended
    // in the error above.
    default:
      // Commands of the joints and of the documentation are not built yet.
      dt::Message(Text(ids::kStrNotImplemented));
      return;
  }
}

}  // namespace girdex

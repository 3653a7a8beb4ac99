// The joint's life: created new or from the macro under edit or from Manway's request, edited in
// its dialog on a working copy, placed by two picks (insertion point, then direction and packet).

#include <cmath>

#include "boltset/core/config.h"
#include "boltset/core/insertion_scope.h"
#include "boltset/core/dialog_hooks.h"
#include "boltset/core/hot_point_moves.h"
#include "boltset/core/module_state.h"
#include "boltset/core/placement_menus.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/spc_renewal.h"
#include "boltset/core/stored_thing.h"
#include "hostapi/host.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "hostapi/specification.h"
#include "boltset/joint/joint.h"

namespace boltset {
namespace {

constexpr double kNewJointDiameter = 36.0;
constexpr std::int32_t kJointLevels = 2;
constexpr std::uint16_t kLeaderFlags = 2 | 16 | 32;

TAssmFix*& EditedJointSlot() {
  static TAssmFix* joint = nullptr;
  return joint;
}

dt::PhantomRecord& JointPhantom(void* phantom) { return *static_cast<dt::PhantomRecord*>(phantom); }

void RedrawJoint(TAssmFix& joint, dt::PhantomRecord& phantom) {
  const dt::reference old = dt::PhantomGroup(phantom);
  if (old != 0 && old != joint.PlacedGroup) dt::DeleteGroup(old);
  dt::reference group = 0;
  joint.Draw(group);
  dt::SetPhantomGroup(phantom, group);
}

double DirectionDeg(double dx, double dy) { return std::atan2(dy, dx) * 180.0 / M_PI; }

int JointCursorCallback(int command, double* x, double* y, dt::RequestInfo*, void* phantomRecord, int dynamic) {
  auto* joint = static_cast<TAssmFix*>(CurrentThing());
  if (joint == nullptr) return 0;
  dt::PhantomRecord& phantom = JointPhantom(phantomRecord);
  JointFields& f = joint->Fields();
  const double ix = joint->Common().x, iy = joint->Common().y;
  // The direction and, unless it is fixed, the packet follow the cursor once the point is fixed.
  auto follow = [&] {
    joint->Common().angle = DirectionDeg(*x - ix, *y - iy);
    if (f.fixedPacket == 0) {
      const double old = f.packet;
      f.packet = std::hypot(*x - ix, *y - iy);
      if (!joint->FitAll()) {
        f.packet = old;
        joint->FitAll();
      }
    }
  };
  if (dynamic != 0) {
    if (joint->FirstClick == 0) {
      follow();
      RedrawJoint(*joint, phantom);
      if (joint->MacroHandle != 0)
        dt::SetMacroPlacement(joint->MacroHandle, ix - *x, iy - *y, joint->Angle(), dt::kPlaceAbsolute);
    }
    return 1;
  }
  if (command == dt::kCommandPick) {
    if (joint->FirstClick == 1) {
      joint->SetPosition(*x, *y);
      joint->FirstClick = 0;
      RedrawJoint(*joint, phantom);
      return 1;
    }
    joint->FirstClick = 1;
    follow();
    RedrawJoint(*joint, phantom);
    joint->StoreParams();
    const dt::reference group = dt::PhantomGroup(phantom);
    dt::SetMacroPlacement(joint->MacroHandle, ix, iy, joint->Angle(), dt::kPlaceAbsolute);
    dt::StoreTmpGroup(group);
    joint->PlacedGroup = group;
    if (MakeEditedSpcObjects(*joint, group)) return 0;
    if (joint->EditMode != 0) return 0;
    RedrawJoint(*joint, phantom);
    return 1;
  }
  if (command == kMenuParameters) {
    joint->Edit();
  } else {
    joint->SetView(static_cast<std::int16_t>(command));
    joint->FitAll();
  }
  RedrawJoint(*joint, phantom);
  return 1;
}

}  // namespace

TAssmFix* EditedJoint() { return EditedJointSlot(); }

void TAssmFix::Create(std::int32_t kind) {
  TAssembly::Create(kind);
  fields_ = JointFields{};
  fields_.baseIndex = -1;
  bool read = false;
  if (EditMode != 0) {
    const int size = dt::GetMacroParamSize(0);
    if (size > 0) {
      std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
      if (dt::GetMacroParam(0, bytes.data(), size) == size) {
        read = true;
        UnpackJointBlock(bytes);
        double x = 0, y = 0, angle = 0;
        if (dt::GetMacroPlacement(0, x, y, angle)) {
          Common().x = x;
          Common().y = y;
          Common().angle = angle;
        }
      }
    }
  }
  if (!read) {
    Common().makeSpc = 1;
    Common().drawLevels = kJointLevels;
    Common().jointDiameter = kNewJointDiameter;
    DialogCopy = 0;
    fields_.drawParts = kDrawAbove | kDrawInside | kDrawBelow;
    Common().view = kViewMain;
    Common().drawAxis = 0;
    Common().innerPart = 0;
  }
  SetCommand(cmd::kJoint);
  FirstClick = 1;
}

void TAssmFix::CreateFromParam(const fAnyThingParam& param) {
  TAssembly::Create(0);
  fields_ = JointFields{};
  fields_.baseIndex = -1;
  Common().drawLevels = kJointLevels;
  Common().jointDiameter = param.d;
  DialogCopy = 0;
  fields_.drawParts = kDrawAbove | kDrawInside | kDrawBelow;
  Common().view = static_cast<std::int16_t>(param.view);
  SetCommand(cmd::kJoint);
  threadBeyond_ = param.threadBeyond;
  std::vector<std::int32_t> ids;
  if (param.parts != nullptr && param.partCount > 0) ids.assign(param.parts, param.parts + param.partCount);
  BuildFromList(param.central, ids);
  fields_.packet = param.package;
  FitAll();
}

std::int32_t TAssmFix::StoreParams() {
  const std::vector<std::uint8_t> block = PackJointBlock();
  return dt::SetMacroParam(MacroHandle, block.data(), static_cast<int>(block.size()), LibraryFile(), "",
                           Common().command)
             ? 1
             : 0;
}

bool TAssmFix::Edit() {
  TAssmFix working;
  working.Create(0);
  working.DialogCopy = 1;
  working.Assign(*this);
  const std::uint8_t inner = working.Common().innerPart;
  working.Common().innerPart = 0;
  TAssmFix*& slot = EditedJointSlot();
  TAssmFix* previous = slot;
  slot = &working;
  struct Restore {
    TAssmFix*& slot;
    TAssmFix* previous;
    ~Restore() { slot = previous; }
  } restore{slot, previous};
  if (!ShowEditDialog(working)) return false;
  Assign(working);
  Common().innerPart = inner;
  return true;
}

std::int32_t TAssmFix::PlaceStored(dt::PhantomRecord& phantom) {
  MacroHandle = 0;
  RebuildEdited(*this);
  dt::SetPhantomGroup(phantom, PlacedGroup);
  return MakeEditedSpcObjects(*this, PlacedGroup) ? 0 : 1;
}

void TAssmFix::Insert() {
  if (dt::ResultCode() != 0) return;
  const InsertionScope scope(*this);
  FirstClick = 1;
  if (!Edit()) return;
  const TConfig* config = CurrentConfig();
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
  for (bool again = true; again;) {
    SetToggleRequest(false);
    PlacedGroup = 0;
    NoteEditedSpcObjects(EditMode != 0);
    RedrawJoint(*this, phantom);
    if (EditMode == 0 || (config != nullptr && config->Has(NEWPLACE))) {
      Common().angle = 0;
      dt::RequestInfo request;
      request.menu = PlacementMenu(ids::kJointMenuAssm);
      request.callback = JointCursorCallback;
      double x = 0, y = 0;
      dt::Cursor(request, x, y, &phantom);
    } else {
      PlaceStored(phantom);
    }
    // A joint the process did not place goes with its group.
    const dt::reference group = dt::PhantomGroup(phantom);
    if (group != 0 && group != PlacedGroup) dt::DeleteGroup(group);
    if (config != nullptr && config->Has(CSPC) && PlacedGroup != 0) {
      for (dt::reference spc : SpcObjectsOf(PlacedGroup)) {
        const bool edited = !config->Has(SHOW) || dt::EditWindowSpcObject(spc) != 0;
        if (edited && (config->flags & kLeaderFlags) != 0) AttachPosLeader(spc);
      }
    }
    again = ToggleRequest();
  }
}

}  // namespace boltset

// The interactive insertion of one thing and the host's callbacks during it.
#include <algorithm>

#include "boltset/core/abstract_thing.h"
#include "boltset/core/config.h"
#include "boltset/core/insertion_scope.h"
#include "boltset/core/module_state.h"
#include "boltset/core/placement_menus.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/spc_renewal.h"
#include "hostapi/host.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/specification.h"

namespace boltset {
namespace {

constexpr double kLeaderReach = 100.0;  // how far from the pick a leader is looked for

dt::PhantomRecord& Phantom(void* phantom) { return *static_cast<dt::PhantomRecord*>(phantom); }

void Redraw(TabstractThing& thing, dt::PhantomRecord& phantom) {
  dt::reference group = 0;
  thing.Draw(group);
  phantom.group = group;
}

// A point fixed in either process: the copy is stored where it was put; with specification objects
// the process ends (their windows come next), else the next copy follows the cursor. The cursor path
// does what the placement path does, keeping the thing's angle.
int FixPoint(TabstractThing& thing, double x, double y, double angle, dt::PhantomRecord& phantom) {
  thing.Common().angle = angle;
  thing.Common().x = x;
  thing.Common().y = y;
  thing.StoreParams();
  SetPlacementByAutomation(thing, angle, y, x);
  dt::StoreTmpGroup(phantom.group);
  if (MakeEditedSpcObjects(thing, phantom.group)) {
    thing.PlacedGroup = phantom.group;
    return 0;
  }
  dt::ClearGroup(phantom.group);
  if (thing.EditMode) return 0;
  Redraw(thing, phantom);
  return 1;
}

// Context commands other than a fixed point: the same for both processes.
int Command(TabstractThing& thing, int command, dt::PhantomRecord& phantom) {
  if (command == kMenuToggleAngle) {
    SetToggleRequest(true);
    return 0;
  }
  if (command == kMenuParameters) {
    thing.Edit();
  } else {
    thing.Common().view = static_cast<std::int16_t>(command);  // the menus number views by their codes
  }
  Redraw(thing, phantom);
  return 1;
}

// The object picked for a leader; false (after saying so) when it is not a position leader.
bool PickedLeader(double x, double y, dt::reference& object) {
  object = dt::FindObjectNear(x, y, kLeaderReach);
  if (object != 0 && dt::GetObjParam(object, nullptr, 0, 0) != dt::POSLEADER_OBJ) {
    dt::Error("Объект не позиционная линия выноски!");
    object = 0;
    return false;
  }
  return true;
}

}  // namespace

void SetPlacementByAutomation(TabstractThing& thing, double angle, double y, double x) {
  if (thing.MacroHandle == 0) return;
  const auto& document = HostAutomation().document;
  if (document) document->SetMacroPlacement(thing.MacroHandle, x, y, angle, dt::kPlaceAbsolute);
}

int PlacementCallback(int command, double* x, double* y, double* angle, dt::RequestInfo*, void* phantom, int dynamic) {
  if (dynamic != 0) return 1;
  TabstractThing* thing = CurrentThing();
  if (thing == nullptr) return 0;
  if (command == dt::kCommandPick) return FixPoint(*thing, *x, *y, *angle, Phantom(phantom));
  return Command(*thing, command, Phantom(phantom));
}

int CursorCallback(int command, double* x, double* y, dt::RequestInfo*, void* phantom, int dynamic) {
  if (dynamic != 0) return 1;
  TabstractThing* thing = CurrentThing();
  if (thing == nullptr) return 0;
  if (command == dt::kCommandPick) return FixPoint(*thing, *x, *y, thing->Angle(), Phantom(phantom));
  return Command(*thing, command, Phantom(phantom));
}

bool TabstractThing::PlaceStored(dt::PhantomRecord& phantom) {
  TabstractThing& thing = CurrentThing() != nullptr ? *CurrentThing() : *this;
  thing.StoreParams();
  SetPlacementByAutomation(thing, thing.Common().angle, thing.Common().y, thing.Common().x);
  dt::StoreTmpGroup(phantom.group);
  thing.PlacedGroup = phantom.group;
  return !MakeEditedSpcObjects(thing, phantom.group);
}

std::vector<dt::reference> SpcObjectsOf(dt::reference group) {
  const TConfig* config = CurrentConfig();
  const std::string library = config != nullptr ? config->LibName : std::string();
  const std::int32_t style = config != nullptr ? config->IndexStyle : 0;
  std::vector<dt::reference> made;
  for (dt::reference spc = dt::GetSpcObjForGeom(library, style, group, 1, 1); spc != 0;
       spc = dt::GetSpcObjForGeom(library, style, group, 1, 0))
    made.push_back(spc);
  return made;
}

void AttachPosLeader(dt::reference spcObject) {
  dt::reference object = 0;
  for (;;) {
    dt::RequestInfo request;
    request.menu = PlacementMenu(ids::kLeaderMenu);
    request.prompt = "Укажите позиционную линию выноски";
    double x = 0, y = 0;
    const int result = dt::Cursor(request, x, y, nullptr);
    if (result == dt::kCommandPick) {
      if (!PickedLeader(x, y, object)) continue;
    } else if (result == ids::kLeaderCreate) {
      object = dt::CreateViewObject(dt::POSLEADER_OBJ);
    } else if (result == ids::kLeaderPick) {
      dt::RequestInfo pick;
      pick.prompt = "Укажите линию выноски";
      if (dt::Cursor(pick, x, y, nullptr) != 0 && !PickedLeader(x, y, object)) continue;
    }
    break;
  }
  if (object != 0 && dt::SpcObjectEdit(spcObject)) {
    dt::SpcIncludeReference(object, dt::kSpcLeader);
    dt::SpcObjectEnd();
  }
}

void TabstractThing::Insert() {
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
  int loop = 1;
  if (dt::ResultCode() != 0) return;
  const InsertionScope scope(*this);
  if (!Edit()) return;
  const TConfig* config = CurrentConfig();
  while (loop != 0) {
    SetToggleRequest(false);
    Redraw(*this, phantom);
    double x = Common().x, y = Common().y, angle = Common().angle;
    dt::RequestInfo request;
    request.menu = PlacementMenu(GetMenuId());
    request.extra = 1;
    PlacedGroup = 0;
    // The edited object's specification objects are made again in their own places.
    NoteEditedSpcObjects(EditMode != 0);
    if (EditMode != 0 && (config == nullptr || !config->Has(NEWPLACE))) {
      PlaceStored(phantom);
      loop = 0;
    } else if (AngleOff != 0) {
      request.callback = CursorCallback;
      loop = dt::Cursor(request, x, y, &phantom);
    } else {
      request.placementCallback = PlacementCallback;
      loop = dt::Placement(request, x, y, angle, &phantom);
    }
    // A copy the process did not place goes away with its group.
    if (phantom.group != PlacedGroup) dt::DeleteGroup(phantom.group);
    if (config != nullptr && config->Has(CSPC) && PlacedGroup != 0) {
      const std::vector<dt::reference> made = SpcObjectsOf(PlacedGroup);
      for (dt::reference spc : made) {
        if (dt::EditWindowSpcObject(spc) != 0) AttachPosLeader(spc);
      }
      // A new thing's next copy starts in the same mode: the inversion below undoes this one.
      if (!made.empty() && EditMode == 0) {
        SetToggleRequest(true);
        AngleOff = AngleOff != 0 ? 0 : 1;
      }
    }
    if (ToggleRequest()) {
      loop = 1;
      AngleOff = AngleOff != 0 ? 0 : 1;
    }
  }
}

}  // namespace boltset

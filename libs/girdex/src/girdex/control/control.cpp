/*
 * Runs the construction checks and gathers their findings in an ErrorList, either over the whole
 * document or for one picked object at a time. Both routes end in CheckMember or CheckJoint, which
 * drop an element's old lines before adding new ones, so a check can be repeated on the same list.
 * ShowErrorList then alternates between the dialog and EditElementFromList, which opens the chosen
 * element for editing and checks it again. Elements are looked up again by their stored id, since
 * an edit can replace the drawing object a line refers to.
 */
#include "girdex/control/control.h"

#include <cmath>
#include <memory>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_hooks.h"
#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/attributes.h"
#include "hostapi/macro_edit.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/unit_factory.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/profile_tables.h"
#include "girdex/members/stability.h"
#include "girdex/progress/gauge.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr const char* kCtlNotFound = "Элемент конструкции не найден";
constexpr const char* kCtlNotMacro = "Профиль или узел не найден";
constexpr const char* kCtlNoErrors = "Ошибок не найдено";
constexpr const char* kCtlMemberHead = "Профиль ";
constexpr const char* kCtlJointHead = "Узел ";
constexpr double kCtlPickDistance = 1000.0;
constexpr int kCtlMemberEditMode = 2;

// The first attribute of the type on the object; 0 when none.
dt::reference ControlFirstAttr(dt::reference object, double type) {
  // The iterator is released before the return; the attribute reference found through it is what
  // callers go on to read.
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, dt::AttrKeys{{0, 0, 0, 0}}, type);
  if (it == 0) return 0;
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  dt::DeleteAttrIterator(it);
  return a;
}

bool ReadJointRow(dt::reference attribute, JointAttrRow& row) {
  return attribute != 0 && dt::ReadAttrRow(attribute, 0, 0, &row, sizeof row);
}

// The joint macro carrying the joint attribute with this id; 0 when none.
dt::reference JointMacroOf(double id) {
  // Ids are compared exactly, so the caller has to pass the value as it was read from a row.
  // Attributes on owners other than macros are passed over, and the walk stops at the first match.
  dt::reference found = 0;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
  if (it == 0) return 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0 && found == 0;
       a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    JointAttrRow row{};
    const dt::reference owner = dt::AttrOwner(a);
    if (dt::ObjectType(owner) == dt::MACRO_OBJ && ReadJointRow(a, row) && row.id == id) found = owner;
  }
  dt::DeleteAttrIterator(it);
  return found;
}

// The macro is noted on the unit once its block has loaded; on failure the unit's macro field
// stays as it was.
bool LoadJoint(BaseUnit& unit, dt::reference macro) {
  if (!unit.LoadMacroBlock(macro)) return false;
  unit.macro = macro;
  return true;
}

}  // namespace

bool CheckMember(dt::reference markingLine, ErrorList& list) {
  Profile member(markingLine, false, 0);
  if (member.invalid) return false;
  // A block with practically no mass per metre has not got its section values yet, so they are
  // taken from the profile tables before the load check uses the block.
  if (std::fabs(member.block.massPerMetre) < 0.001f) LookupTable(member.block);
  // Done after the validity test: a marking line that gives no valid member leaves the list
  // untouched.
  list.RemoveElement(member.block.id);
  member.ReadAllRequests();
  std::vector<std::string> findings;
  CheckLoad(member.block, FreeLength(member.JointHolePositions(), ProfileLength(member)), findings);
  return list.AddElement(kCtlMemberHead + FieldText(member.block.marking), findings, member.block.id, member.macro,
                         kErrorMember);
}

// Unlike CheckMember, this drops the old lines before anything can fail, so a joint that cannot be
// loaded ends up with no lines. The kind selects the unit class and is also stored on each line,
// where EditElementFromList reads it to create the same class again.
bool CheckJoint(dt::reference macro, std::int32_t kind, double id, ErrorList& list) {
  list.RemoveElement(id);
  std::unique_ptr<BaseUnit> unit = CreateUnitOfType(kind);
  if (!unit || !LoadJoint(*unit, macro)) return false;
  unit->unitType = kind;
  unit->OpenBoltDesignation();
  unit->editMode = true;
  // Where the host put it with its members (a whole move or mirror), as every reader of them does.
  if (unit->CollectWhereItStands()) unit->CheckAll(nullptr, false);
  unit->bolts.Close();
  return list.AddElement(kCtlJointHead + FieldText(unit->base.designation), unit->errors.Lines(), id, macro, kind);
}

// Walks the members, then the joints, with a gauge step after each checked element. A cancel
// inside either walk ends the run without showing the list, though the findings so far stay in it.
// The loops are left by break, not return, so that the iterators are deleted and the gauge is
// finished on that path too.
void CheckAllElements(ErrorList& list) {
  GaugeStart(kCtlJointHead, 0);
  bool aborted = false;
  const dt::reference members = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
  if (members != 0) {
    for (dt::reference a = dt::MoveAttrIterator(members, dt::kFirstObject); a != 0;
         a = dt::MoveAttrIterator(members, dt::kNextObject)) {
      const dt::reference owner = dt::AttrOwner(a);
      if (!dt::ExistObj(owner)) break;
      // Macros can carry the member id as well; taking the line segments alone checks a member
      // through its marking line and not once more through its macro.
      if (dt::ObjectType(owner) != dt::LINESEG_OBJ) continue;
      CheckMember(owner, list);
      if (GaugeStep(0) == 0) {
        aborted = true;
        break;
      }
    }
    dt::DeleteAttrIterator(members);
  }
  // After a cancel in the first walk this is 0, which skips the second walk and its clean-up
  // alike.
  const dt::reference joints = aborted ? 0 : dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
  // An abort between the two walks skips the joints and still shows the members' findings.
  if (joints != 0 && GaugeStep(0) != 0) {
    for (dt::reference a = dt::MoveAttrIterator(joints, dt::kFirstObject); a != 0;
         a = dt::MoveAttrIterator(joints, dt::kNextObject)) {
      const dt::reference owner = dt::AttrOwner(a);
      if (!dt::ExistObj(owner)) break;
      JointAttrRow row{};
      if (dt::ObjectType(owner) != dt::MACRO_OBJ || !ReadJointRow(a, row)) continue;
      CheckJoint(owner, row.unitType, row.id, list);
      if (GaugeStep(0) == 0) {
        aborted = true;
        break;
      }
    }
  }
  if (joints != 0) dt::DeleteAttrIterator(joints);
  GaugeFinish();
  if (aborted) return;
  if (list.Empty())
    dt::Message(kCtlNoErrors);
  else
    ShowErrorList(list);
}

void ShowErrorList(ErrorList& list) {
  for (;;) {
    // Starts negative so that a missing dialog hook, or a dialog that leaves the result untouched,
    // ends the loop. A result of 0 or more is a position in Lines(), in the order added and not in
    // that of Sorted(); after the edit the dialog opens again on the updated list.
    int result = -1;
    if (Dialogs().controlErrors != nullptr) Dialogs().controlErrors(list, result);
    if (result < 0) return;
    EditElementFromList(list, static_cast<std::size_t>(result));
  }
}

void EditElementFromList(ErrorList& list, std::size_t index) {
  if (index >= list.Lines().size()) return;
  // Copied, not referenced: the check after the edit erases and adds lines in the same vector,
  // which would leave a reference dangling while its id and kind are still needed.
  const ErrorStruct line = list.Lines()[index];
  if (line.kind == kErrorMember) {
    const dt::reference markingLine = ObjectMarkedWith(attr::kMemberId, line.elementId, dt::LINESEG_OBJ);
    Profile member(markingLine, false, 0);
    if (!member.invalid) member.Edit(kCtlMemberEditMode, nullptr);
    CheckMember(markingLine, list);
    return;
  }
  std::unique_ptr<BaseUnit> unit = CreateUnitOfType(line.kind);
  const dt::reference macro = JointMacroOf(line.elementId);
  if (!unit || macro == 0 || !LoadJoint(*unit, macro)) return;
  unit->unitType = line.kind;
  unit->Run(line.kind, true);
  // The run puts a new macro in place of the old one.
  const dt::reference rebuilt = JointMacroOf(line.elementId);
  // If no macro with this id is found after the run, the old lines stay in the list.
  if (rebuilt != 0) CheckJoint(rebuilt, line.kind, line.elementId, list);
}

void ControlRun() {
  ErrorList list;
  if (girdex1::_CFG()->processAll != 0) {
    CheckAllElements(list);
    return;
  }
  for (;;) {
    dt::RequestInfo request;
    request.prompt = Text(ids::kStrPickProfileOrJoint);
    double x = 0, y = 0;
    if (dt::Cursor(request, x, y, nullptr) == 0) return;
    const dt::reference object = dt::FindObjectNear(x, y, kCtlPickDistance);
    if (object == 0 || !dt::ExistObj(object)) {
      dt::Error(kCtlNotFound);
    } else if (dt::ObjectType(object) != dt::MACRO_OBJ) {
      dt::Error(kCtlNotMacro);
    } else if (const dt::reference idAttr = ControlFirstAttr(object, attr::kMemberId); idAttr != 0) {
      // A pick lands on the member's macro, while CheckMember wants the marking line; the id
      // stored on both leads from one to the other.
      double id = 0;
      if (dt::ReadAttrRow(idAttr, 0, 0, &id, sizeof id) && !CheckMember(ObjectMarkedWith(attr::kMemberId, id, dt::LINESEG_OBJ), list))
        dt::Message(kCtlNoErrors);
    } else if (const dt::reference jointAttr = ControlFirstAttr(object, attr::kJoint); jointAttr != 0) {
      JointAttrRow row{};
      if (ReadJointRow(jointAttr, row) && !CheckJoint(object, row.unitType, row.id, list)) dt::Message(kCtlNoErrors);
    } else {
      dt::Error(Text(ids::kStrNotProfileOrJoint));
    }
    if (!list.Empty()) ShowErrorList(list);
    // Each pick starts with an empty list, otherwise the findings of the previous element would be
    // shown again with the next one.
    list.Clear();
  }
}

void ControlCommand() {
  // The settings are loaded before the dialog opens and saved once it is confirmed; cancelling, or
  // having no dialog hook, leaves the file as it was and runs no check.
  girdex1::_CFG()->ReadCfgFile();
  if (Dialogs().control == nullptr || !Dialogs().control()) return;
  girdex1::_CFG()->WriteCfgFile();
  ControlRun();
}

}  // namespace girdex

// Command 59 and the rebuild of the joints linked to an edited member.
#include <algorithm>
#include <memory>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex1/attr_types.h"
#include "girdex1/services.h"
#include "girdex/joints/base/mark_rewrite.h"
#include "girdex/base/strings.h"
#include "girdex/commands/element_commands.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/base/linked_joints.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/unit_factory.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kSamplePickDistance = 1000.0;

// A joint of the macro's kind with the macro's block; none for a macro that is no joint of a built
// kind or whose block is too short.
std::unique_ptr<BaseUnit> LoadJoint(dt::reference macro, int unitType) {
  std::unique_ptr<BaseUnit> unit = CreateUnitOfType(unitType);
  if (!unit) return nullptr;
  if (!unit->LoadMacroBlock(macro)) return nullptr;
  unit->unitType = unitType;
  return unit;
}

}  // namespace

void JointBySample() {
  dt::RequestInfo request;
  request.prompt = Text(ids::kStrPickSampleJoint);
  double x = 0, y = 0;
  std::unique_ptr<BaseUnit> unit;
  dt::reference sampleMacro = 0;
  if (dt::Cursor(request, x, y, nullptr) != 0) {
    const dt::reference object = dt::FindObjectNear(x, y, kSamplePickDistance);
    if (object != 0 && dt::ExistObj(object) && dt::ObjectType(object) == dt::MACRO_OBJ) {
      const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, dt::AttrKeys{{0, 0, 0, 0}}, attr::kJoint);
      const dt::reference a = it != 0 ? dt::MoveAttrIterator(it, dt::kFirstObject) : 0;
      JointAttrRow row{};
      const bool read = a != 0 && dt::ReadAttrRow(a, 0, 0, &row, sizeof row);
      if (it != 0) dt::DeleteAttrIterator(it);
      if (read) unit = LoadJoint(object, row.unitType);
      sampleMacro = object;
    }
  }
  if (!unit) {
    dt::Error(Text(ids::kStrJointNotFound));
    return;
  }
  // The contour joints keep their members' records on the members: a second object finds the
  // sample's members, whose records the user then hands to the new joint's members.
  std::unique_ptr<BaseUnit> sample;
  if (unit->unitType >= kUnitShoe && unit->unitType <= kUnitButtGusset) {
    sample = LoadJoint(sampleMacro, unit->unitType);
    if (sample) {
      sample->macro = sampleMacro;
      sample->editMode = true;
    }
    if (!sample || !sample->CollectWhereItStands()) {
      dt::Error(Text(ids::kStrJointNotFound));
      return;
    }
  }
  // The sample's own values, under a new id; the user picks where the new joint goes.
  unit->base.id = girdex1::RANDNUMBER();
  // The new joint goes into the current view, whichever view holds the sample.
  unit->view = dt::DocumentType(dt::ActiveDocument()) != dt::kDocFragment ? dt::CurrentView() : 0;
  unit->editMode = false;
  unit->contour = 0;
  unit->Create(sample.get());
}

void RebuildLinkedJoints(dt::reference markingLine) {
  for (const LinkedJoint& joint : LinkedJointsOf(markingLine)) {
    std::unique_ptr<BaseUnit> unit = LoadJoint(joint.macro, joint.unitType);
    if (!unit || unit->damaged) continue;
    unit->macro = joint.macro;
    unit->OpenBoltDesignation();
    unit->editMode = true;
    if (unit->CollectWhereItStands()) {
      {
        MarkRewrite rewrite;
        unit->ClearMarks();
        unit->DrawBody();
      }
      for (dt::reference line : unit->profiles) Profile member(ResolveMarkingLine(line), true, 0);
    }
    unit->bolts.Close();
  }
}

}  // namespace girdex

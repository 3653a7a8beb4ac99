#include "girdex/joints/copied_joint.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/base/mark_rewrite.h"
#include "girdex/joints/contour/intermediate_unit.h"
#include "girdex/joints/copied_joint_ids.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr int kShoeUnit = 5, kGussetUnit = 6, kButtGussetUnit = 7;

// The copied contour of a contour joint: one marked with the source's id that holds the copy's point.
void MarkCopiedContour(double sourceId, double id, double x, double y, dt::reference view) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(kContourMarkKey));
  if (it == 0) return;
  dt::reference mark = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0 && mark == 0;
       a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    double value = 0;
    if (MarkSetAside(a) || !dt::ReadAttrRow(a, 0, 0, &value, sizeof value) || value != sourceId) continue;
    if (ContourHolds(dt::AttrOwner(a), x, y, view, true)) mark = a;
  }
  dt::DeleteAttrIterator(it);
  if (mark != 0) dt::WriteAttrRow(mark, 0, 0, &id, sizeof id, attr::kPassword);
}

}  // namespace

bool OwnCopiedJoint(CopiedJointIds& jointIds) {
  const dt::reference copy = dt::MacroUnderEdit();
  JointAttrRow row{};
  if (copy == 0 || dt::ObjectType(copy) != dt::MACRO_OBJ || !MacroJointRow(copy, row)) return false;
  // The id's first owner is the source; the macro that owns it is the source itself (moved, not
  // copied), or a joint that already is its own.
  const dt::reference source = FindJointMacro(row.id);
  if (source == 0 || source == copy) return false;
  const int size = dt::GetMacroParamSize(copy);
  if (size < static_cast<int>(sizeof(UnitBaseStruct))) return false;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  std::string library, title;
  int command = 0;
  if (dt::GetMacroParam(copy, bytes.data(), size) <= 0 || !dt::GetMacroLibrary(copy, library, title, command))
    return false;
  // Only the id and the point: whatever else the block holds (a damaged one too) stays as copied.
  Pt at, from;
  const bool placed = MacroAttachPoint(copy, at);
  const bool offset = placed && MacroAttachPoint(source, from);
  const double id = jointIds.For(row.id, offset ? at.x - from.x : 0, offset ? at.y - from.y : 0);
  std::memcpy(bytes.data() + offsetof(UnitBaseStruct, id), &id, sizeof id);
  if (placed) {
    const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
    std::memcpy(bytes.data() + offsetof(UnitBaseStruct, attachX), &x, sizeof x);
    std::memcpy(bytes.data() + offsetof(UnitBaseStruct, attachY), &y, sizeof y);
  }
  if (!dt::SetMacroParam(copy, bytes.data(), size, library, title, command, dt::GetMacroParamFlags(copy)))
    return false;
  SetUnitAttr(attr::kJoint, copy, id, row.unitType);
  if (placed && (row.unitType == kShoeUnit || row.unitType == kGussetUnit || row.unitType == kButtGussetUnit))
    MarkCopiedContour(row.id, id, at.x, at.y, dt::ObjectView(copy));
  return true;
}

}  // namespace girdex

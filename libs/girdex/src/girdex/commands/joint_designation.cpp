// Command 61: the designation leader of a joint moved to a new shelf.
#include <functional>
#include <memory>
#include <vector>

#include "girdex/commands/element_commands.h"
#include "girdex/base/view_scope.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/draw.h"
#include "hostapi/macro_edit.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/base/joint_attr_row.h"
#include "girdex/joints/unit_factory.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr const char* kPromptLeader = "Укажите линию выноски";
constexpr double kLeaderPickDistance = 1000.0;

// The kind's lines of the leader: what stands under its shelf (the designation is on it).
std::vector<std::string> ReadLeaderLines(dt::reference leader) {
  // An unreadable leader gives an empty list, the same answer as a leader with no text under its
  // shelf.
  std::vector<std::string> lines;
  dt::LeaderParam p;
  if (!dt::GetLeaderParam(leader, p)) return lines;
  for (const dt::TextLineParam& l : p.textUnderShelf) {
    std::string text;
    // Text items of a line are run together without a separator, so one string stands for one
    // line.
    for (const dt::TextItem& i : l.items) text += i.text;
    lines.push_back(text);
  }
  return lines;
}

// The leader drawn again in the macro in place of the old one, the parts after it drawn again after
// it, so the joint's parts keep their order.
bool ReplaceLeader(dt::reference object, const std::vector<dt::reference>& parts, std::size_t at,
                   const std::function<void()>& draw) {
  // If the macro does not open, nothing has been drawn or deleted yet, and the caller learns of it
  // through false.
  if (!dt::OpenMacro(object)) return false;
  draw();
  // Holds the originals whose copy succeeded, and only these are deleted later; a part that could
  // not be copied keeps its original. With parts A, L, B, C and the leader L at 1, the macro gains
  // L', B', C', then loses L, B, C, which leaves A, L', B', C'.
  std::vector<dt::reference> redrawn;
  for (std::size_t i = at + 1; i < parts.size(); ++i)
    if (dt::CopyObj(parts[i], 0, 0, 0, 0, 0) != 0) redrawn.push_back(parts[i]);
  // The macro is closed before the old parts are deleted, so the replacements already stand in it
  // by then.
  dt::EndObj();
  dt::DeleteObj(parts[at]);
  for (const dt::reference part : redrawn) dt::DeleteObj(part);
  return true;
}

// Turns a picked object into a loaded joint, or null when it is not a macro, has no readable joint
// row, has a type the factory does not build, or its block does not load. Callers therefore need
// just one null test.
std::unique_ptr<BaseUnit> JointOf(dt::reference object) {
  if (dt::ObjectType(object) != dt::MACRO_OBJ) return nullptr;
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, dt::AttrKeys{{0, 0, 0, 0}}, attr::kJoint);
  if (it == 0) return nullptr;
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  JointAttrRow row{};
  const bool read = a != 0 && dt::ReadAttrRow(a, 0, 0, &row, sizeof row);
  // Freed here, ahead of the checks on what was read, so the later returns need no cleanup.
  dt::DeleteAttrIterator(it);
  std::unique_ptr<BaseUnit> unit = read ? CreateUnitOfType(row.unitType) : nullptr;
  if (!unit || !unit->LoadMacroBlock(object)) return nullptr;
  unit->macro = object;
  return unit;
}

// Gives the index of the first leader of either type, or parts.size() when there is none; callers
// must compare with the size before indexing.
std::size_t LeaderPlace(const std::vector<dt::reference>& parts) {
  std::size_t at = 0;
  while (at < parts.size() && dt::ObjectType(parts[at]) != dt::LEADER_OBJ && dt::ObjectType(parts[at]) != dt::POSLEADER_OBJ) ++at;
  return at;
}

void MoveLeader(dt::reference object) {
  const std::unique_ptr<BaseUnit> unit = JointOf(object);
  if (!unit) return;
  const std::vector<dt::reference> parts = dt::MacroParts(object);
  const std::size_t at = LeaderPlace(parts);
  // Picked where the joint stands on the sheet, whichever view is current; drawn in its own view.
  if (at == parts.size() || !unit->PickLeader(dt::ObjectView(object))) return;
  // Read before ReplaceLeader, which deletes the old leader; DrawLeader runs inside it with these
  // lines already set.
  unit->leaderLines = ReadLeaderLines(parts[at]);
  // Lives to the end of the function, so it covers both the redrawing and SaveBlock. It is created
  // after the pick, which leaves the current view alone while the user is choosing.
  const ViewScope own(object);
  if (ReplaceLeader(object, parts, at, [&] { unit->DrawLeader(); })) unit->SaveBlock();
}

}  // namespace

// Redraws the leader from its own parameters with just the shelf direction changed, so unlike
// MoveLeader it asks the user nothing and leaves the joint's block unsaved.
bool KeepJointShelfSide(dt::reference object) {
  const std::unique_ptr<BaseUnit> unit = JointOf(object);
  if (!unit) return false;
  const std::vector<dt::reference> parts = dt::MacroParts(object);
  const std::size_t at = LeaderPlace(parts);
  dt::LeaderParam leader;
  // The empty test protects points.back() below.
  if (at == parts.size() || !dt::GetLeaderParam(parts[at], leader) || leader.points.empty()) return false;
  // The side is worked out from how far the last point lies from the origin in x: origin 10 and
  // last point 4 pass -6.
  const int side = ShelfSideFor(unit->base, leader.points.back().x - leader.origin.x);
  // Side 0 or the present direction means there is nothing to redraw, so the parts are not
  // replaced needlessly.
  if (side == 0 || side == leader.shelfDirection) return false;
  leader.shelfDirection = side;
  ReplaceLeader(object, parts, at, [&] { dt::Leader(leader); });
  return true;
}

void EditJointDesignationCommand() {
  for (;;) {
    dt::RequestInfo request;
    request.prompt = kPromptLeader;
    double x = 0, y = 0;
    // The command repeats for joint after joint until Cursor returns 0.
    if (dt::Cursor(request, x, y, nullptr) == 0) return;
    const dt::reference object = dt::FindObjectNear(x, y, kLeaderPickDistance);
    if (object != 0) MoveLeader(object);
  }
}

}  // namespace girdex

// Command 61: the designation leader of a joint moved to a new shelf.
#include <vector>

#include "commands/element_commands.h"
#include "hostapi/attributes.h"
#include "hostapi/draw.h"
#include "hostapi/macro_edit.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/record_attributes.h"
#include "joints/base/joint_attr_row.h"
#include "joints/unit_factory.h"
#include "module/attr_types.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr const char* kPromptLeader = "Укажите линию выноски";
constexpr double kLeaderPickDistance = 1000.0;

// The kind's lines of the leader: what stands under its shelf (the designation is on it).
std::vector<std::string> ReadLeaderLines(dt::reference leader) {
  // Stays empty when the leader's parameters cannot be read, so the caller cannot tell that case
  // from a leader with nothing under its shelf.
  std::vector<std::string> lines;
  dt::LeaderParam p;
  if (!dt::GetLeaderParam(leader, p)) return lines;
  for (const dt::TextLineParam& l : p.textUnderShelf) {
    std::string text;
    // The items of one line are joined with no separator: items "L" and "50" become the single
    // line "L50".
    for (const dt::TextItem& i : l.items) text += i.text;
    lines.push_back(text);
  }
  return lines;
}

// Works in two phases: up to PickLeader it only reads and asks, and an early return leaves the
// drawing as it was; from OpenMacro on it changes the macro. The joint's class comes from the unit
// type in its attribute row, its parameters from the macro's block.
void MoveLeader(dt::reference object) {
  if (dt::ObjectType(object) != dt::MACRO_OBJ) return;
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(object, dt::AttrKeys{{0, 0, 0, 0}}, attr::kJoint);
  if (it == 0) return;
  const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
  JointAttrRow row{};
  // The row is read only if the iterator found an attribute; the zeroed row is not used unless the
  // read succeeded.
  const bool read = a != 0 && dt::ReadAttrRow(a, 0, 0, &row, sizeof row);
  // Released before the result is tested, so the failing path does not leak the iterator.
  dt::DeleteAttrIterator(it);
  if (!read) return;
  std::unique_ptr<BaseUnit> unit = CreateUnitOfType(row.unitType);
  if (!unit) return;
  if (!unit->LoadMacroBlock(object)) return;
  unit->macro = object;
  dt::reference leader = 0;
  for (dt::reference part : dt::MacroParts(object))
    if (dt::ObjectType(part) == dt::LEADER_OBJ || dt::ObjectType(part) == dt::POSLEADER_OBJ) {
      // The first leader in part order is the one replaced; later ones stay untouched.
      leader = part;
      break;
    }
  if (leader == 0 || !unit->PickLeader()) return;
  // The lines must be taken while the old leader still exists, because it is deleted below and
  // DrawLeader runs in between.
  unit->leaderLines = ReadLeaderLines(leader);
  if (!dt::OpenMacro(object)) return;
  unit->DrawLeader();
  dt::EndObj();
  dt::DeleteObj(leader);
  // Saved last, after the new leader has been drawn and the old one removed.
  unit->SaveBlock();
}

}  // namespace

void EditJointDesignationCommand() {
  for (;;) {
    dt::RequestInfo request;
    request.prompt = kPromptLeader;
    double x = 0, y = 0;
    // A zero answer from Cursor is the only way out of the loop; a click that finds no object, or
    // one that is no joint, just brings the prompt back.
    if (dt::Cursor(request, x, y, nullptr) == 0) return;
    const dt::reference object = dt::FindObjectNear(x, y, kLeaderPickDistance);
    if (object != 0) MoveLeader(object);
  }
}

}  // namespace girdex

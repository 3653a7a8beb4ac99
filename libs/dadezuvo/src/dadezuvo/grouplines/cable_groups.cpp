/*
 * Keeps a cable as a host group of segments whose mark sits in an attribute on the group, so the
 * cables are found by asking for the carriers of that attribute. Segment lengths lie in an
 * attribute on each segment. Nothing is cached here: each call asks the drawing again.
 */
#include "dadezuvo/grouplines/cable_groups.h"

#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"

namespace dadezuvo {

std::string ReadCableMark(dt::reference group) {
  appbase::CLibAttr attr;
  attr.SetText("", -1);
  const int found = group != 0 ? attr.Find(group, attrtype::kCable, 0, 0, 0) : 0;
  std::string mark;
  // An empty mark comes back for group 0, for a group without the attribute and for a row that
  // cannot be read.
  if (found != 0 && attr.ReadRow(found, 0) != 0) attr.GetText(mark, 0);
  return mark;
}

bool WriteCableMark(dt::reference group, const std::string& mark) {
  // The old attribute goes first, so the new mark replaces it; if Create then fails, the group is
  // left without a mark.
  DeleteAttr(group, attrtype::kCable);
  appbase::CLibAttr attr;
  attr.SetText(mark.c_str(), -1);
  const int made = attr.Create(group, App().settings.latPath.c_str(), attrtype::kCable, mark.c_str(), 0, 0, 0);
  if (made == 0) return false;
  attr.SetText(mark.c_str(), 0);
  return attr.WriteRow(made, 0, "") != 0;
}

std::vector<CCableGroup> FindCableGroups() {
  std::vector<CCableGroup> groups;
  for (const dt::reference group : AttrCarriers(attrtype::kCable)) {
    // A cable whose segments all went (laid anew as another, or deleted) is no cable of the plan.
    if (!dt::ExistObj(group) || dt::GroupObjects(group).empty()) continue;
    groups.push_back({ReadCableMark(group), group, {}});
  }
  return groups;
}

bool CableOfBoard(dt::reference group, const std::string& boardNumber) {
  if (group == 0 || !dt::ExistObj(group)) return false;
  for (const dt::reference segment : dt::GroupObjects(group)) {
    CBoardLink link;
    // One matching segment is enough; the others may carry no board link at all.
    if (ReadBoardLink(segment, link) && link.number == boardNumber) return true;
  }
  return false;
}

void DropEmptyCableGroups() {
  for (const dt::reference group : AttrCarriers(attrtype::kCable))
    if (dt::ExistObj(group) && dt::GroupObjects(group).empty()) {
      DeleteAttr(group, attrtype::kCable);
      dt::ClearGroup(group);
    }
}

void SetSegmentLength(dt::reference object, double mm) { WriteAttrRow(object, attrtype::kLength, {mm}, false); }

double SegmentLength(dt::reference object) {
  const auto rows = ReadAttrRows(object, attrtype::kLength, 1);
  // 0 stands for a missing length as well as for a stored zero.
  return rows.empty() ? 0.0 : rows[0][0];
}

}  // namespace dadezuvo

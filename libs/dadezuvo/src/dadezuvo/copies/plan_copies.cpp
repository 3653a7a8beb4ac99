#include "dadezuvo/copies/plan_copies.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>

#include "appbase/text/unique_key.h"
#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/grouplines/cable_groups.h"
#include "dadezuvo/grouplines/group_state.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/records/attr_handles.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "libkit/macro_sink.h"

namespace dadezuvo {

namespace {

// Identifiers are compared as the walks compare them.
constexpr double kSameId = 0.01;

// The identifiers of the copied objects: each source's, and the one its copy takes.
class CIdMap {
 public:
  void Add(double from, double to) { ids_.emplace(from, to); }
  // The copy's identifier for a source's; 0 when that object was not copied.
  double Of(double id) const {
    auto it = ids_.lower_bound(id - kSameId);
    for (; it != ids_.end() && it->first <= id + kSameId; ++it)
      if (std::fabs(it->first - id) < kSameId) return it->second;
    return 0;
  }
  bool Empty() const { return ids_.empty(); }

 private:
  std::map<double, double> ids_;
};

std::string NumberText(double id) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", id);
  return text;
}

// The links with the point they were made at: identifier, x, y in the object's view.
constexpr double kPointLinks[] = {attrtype::kEndLinks, attrtype::kStartLinks, attrtype::kBranchEnds,
                                  attrtype::kChainLinks};

struct CIdRows {
  double type;
  int columns;
  int idColumns;  // the first ones name objects; the first must name a copy or the row goes
};
constexpr CIdRows kIdRows[] = {
    {attrtype::kSwitchBoxes, 3, 1},   {attrtype::kSwitchingGroup, 2, 1}, {attrtype::kSwitchKeys, 2, 2},
    {attrtype::kSwitchTriples, 3, 2},
};

void RenameRows(dt::reference copy, const CIdRows& kind, const CIdMap& ids, double dx, double dy, bool points) {
  if (!HasAttr(copy, kind.type)) return;
  std::vector<AttrRow> rows;
  for (AttrRow row : ReadAttrRows(copy, kind.type, kind.columns)) {
    const double first = ids.Of(row[0]);
    if (first == 0) continue;  // it names an object left out of the copy
    row[0] = first;
    for (int c = 1; c < kind.idColumns; ++c)
      if (const double other = ids.Of(row[static_cast<std::size_t>(c)])) row[static_cast<std::size_t>(c)] = other;
    if (points) row[1] += dx, row[2] += dy;
    rows.push_back(std::move(row));
  }
  WriteAttrRows(copy, kind.type, kind.columns, rows);
}

// The copy's board link names the copy's board when that board was copied with it.
void RenumberBoardLink(dt::reference object, const std::unordered_map<std::string, std::string>& boards) {
  CBoardLink link;
  if (!ReadBoardLink(object, link)) return;
  const auto it = boards.find(link.number);
  if (it == boards.end()) return;
  link.number = it->second;
  WriteBoardLink(object, link);
}

std::vector<dt::reference> StoredGroupsWith(double type) {
  std::vector<dt::reference> groups;
  for (const dt::reference carrier : AttrCarriers(type))
    if (dt::GroupStored(carrier)) groups.push_back(carrier);
  return groups;
}

std::vector<dt::reference> CopiesOfMembers(dt::reference group,
                                           const std::unordered_map<dt::reference, dt::reference>& copyOf) {
  std::vector<dt::reference> copies;
  for (const dt::reference member : dt::GroupObjects(group))
    if (const auto it = copyOf.find(member); it != copyOf.end()) copies.push_back(it->second);
  return copies;
}

// A named stored group is made of the selection: the host's selection is given back as it was.
dt::reference NamedGroupOf(const std::vector<dt::reference>& members, const std::string& name) {
  const std::vector<dt::reference> selected = dt::SelectedObjects();
  dt::ClearSelection();
  for (const dt::reference m : members) dt::SelectObject(m, true);
  const dt::reference group = dt::StoreSelection(name);
  dt::ClearSelection();
  for (const dt::reference s : selected)
    if (dt::ExistObj(s)) dt::SelectObject(s, true);
  return group;
}

}  // namespace

int OwnCopies(const std::vector<libkit::CopyPair>& copies, const dt::Object2DNotifyResult& onSheet) {
  CIdMap ids;
  std::unordered_map<std::string, std::string> boards;  // board number texts, source's to copy's
  std::unordered_map<dt::reference, dt::reference> copyOf;
  std::vector<dt::reference> recorded;
  for (const libkit::CopyPair& pair : copies) {
    copyOf.emplace(pair.source, pair.copy);
    ObjectRecord record{};
    if (!ReadObjectRecord(pair.copy, record)) continue;
    const double own = appbase::NewUniqueKey();
    ids.Add(record[0], own);
    // A board is named in board links by its number's text (its kind code may not be stored yet).
    boards.emplace(NumberText(record[0]), NumberText(own));
    record[0] = own;
    WriteObjectRecord(pair.copy, record);
    recorded.push_back(pair.copy);
  }
  if (ids.Empty()) return 0;
  for (const dt::reference copy : recorded) {
    // The points a link was made at are in the copy's view, moved as the copy was.
    const dt::Object2DNotifyResult shift = libkit::NoticeInViewOf(copy, onSheet);
    for (const double type : kPointLinks) RenameRows(copy, {type, 3, 1}, ids, shift.x0, shift.y0, true);
    for (const CIdRows& kind : kIdRows) RenameRows(copy, kind, ids, 0, 0, false);
    RenumberBoardLink(copy, boards);
  }
  // A copied switching mark belongs to its object's copy; one of an object left out is a plain text.
  for (const libkit::CopyPair& pair : copies) {
    if (dt::ObjectType(pair.copy) != dt::TEXT_OBJ || !HasAttr(pair.copy, attrtype::kMarkTexts)) continue;
    const auto rows = ReadAttrRows(pair.copy, attrtype::kMarkTexts, 1);
    const double own = rows.empty() ? 0 : ids.Of(rows[0][0]);
    if (own != 0) WriteAttrRow(pair.copy, attrtype::kMarkTexts, {own}, false);
    else DeleteAttr(pair.copy, attrtype::kMarkTexts);
  }
  int made = 0;
  // A board line's consumers: the copies of its members, named for the copy's board.
  for (const dt::reference group : StoredGroupsWith(boardattr::kLink)) {
    CBoardLink link;
    if (!ReadBoardLink(group, link)) continue;
    const auto board = boards.find(link.number);
    if (board == boards.end()) continue;  // copies of consumers alone join no line of their own
    const std::vector<dt::reference> members = CopiesOfMembers(group, copyOf);
    if (members.empty()) continue;
    link.number = board->second;
    const dt::reference own = NamedGroupOf(members, link.number + " (" + std::to_string(link.groupNumber) + ")");
    if (own == 0) continue;
    WriteBoardLink(own, link);
    ++made;
  }
  // A cable: its copied segments, under the same mark.
  for (const dt::reference group : StoredGroupsWith(attrtype::kCable)) {
    const std::vector<dt::reference> members = CopiesOfMembers(group, copyOf);
    if (members.empty()) continue;
    dt::NewGroup(0);
    const dt::reference own = dt::EndGroup();
    if (own == 0) continue;
    for (const dt::reference m : members) dt::AddObjGroup(own, m);
    WriteCableMark(own, ReadCableMark(group));
    ++made;
  }
  return made;
}

}  // namespace dadezuvo

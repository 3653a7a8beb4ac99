/*
 * Walks the electrical chain of a drawing by stored links, each holding the number of the next
 * object and the point where it is expected. FollowChain and WalkBranches step from link to link,
 * FindNext finds the object, and Accept applies the rules of the current mode, so one walk serves
 * selecting, erasing, counting conductors and laying cables. Results travel through members such
 * as stop_, carried_, held_ and carry_, which each public operation sets before it starts.
 * CollectConductors has to run before CalculateCables, because it writes the wire counts that the
 * latter reads. Boxes keep their state in attributes, so that branches walked one after another
 * can meet there.
 */
#include "dadezuvo/grouplines/chain_walker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "appbase/binding/host_binding.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/layers.h"
#include "hostapi/object_layer.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/boards/library_objects.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/grouplines/attr_reset.h"
#include "dadezuvo/grouplines/cable_groups.h"
#include "dadezuvo/grouplines/cable_objects.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/grouplines/segment_ends.h"
#include "dadezuvo/records/attr_handles.h"
#include "appbase/host/progress_steps.h"

namespace dadezuvo {

namespace {

constexpr double kChainSameNumber = 0.01;
// Kind codes differ in the third decimal, as 2.001 and 2.002 do, so half a step separates
// neighbours while absorbing floating-point noise.
constexpr double kChainSameKind = 0.0005;
constexpr int kTextCableCalculation = 9298;
// Boxes inside boxes end somewhere: a ring of box links would otherwise never end.
constexpr int kChainMaxDepth = 64;
constexpr double kCablesMinHeight = 0.001;  // m: no drop below it
constexpr double kCablesMinLength = 0.1;    // mm: shorter pieces add no run length
constexpr double kCablesMovedEnd = 0.1;

// Collects the objects of the search square in host order, so the walker's own test picks among them.
class CChainSquare final : public appbase::CFilterWalker {
 public:
  explicit CChainSquare(std::function<bool(dt::reference)> accept) : accept_(std::move(accept)) {}
  bool Accept(dt::reference object) override { return accept_(object); }

 private:
  std::function<bool(dt::reference)> accept_;
};

class CChainCarriers final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver&, dt::reference object) override {
    objects.push_back(object);
    return true;
  }
  std::vector<dt::reference> objects;
};

}  // namespace

bool IsChainKind(double code, double kind) { return std::fabs(code - kind) < kChainSameKind; }
// Accepts the whole family of 4, whatever its decimals: 4.002 becomes 4.052 and is cut to 4. The
// 0.05 keeps a value stored slightly below 4 from being cut to 3.
bool IsBoardKind(double code) { return std::fabs(std::trunc(code + 0.05) - 4.0) < 0.1; }
bool IsSwitchKind(double code) { return IsChainKind(code, chainkind::kSwitch) || IsChainKind(code, chainkind::kSwitch2); }

std::vector<CChainLink> ReadChainLinks(dt::reference object, double linkType) {
  std::vector<CChainLink> links;
  appbase::CLibAttr attr;
  for (int c = 0; c < 3; ++c) attr.SetDouble(0.0, -1);
  const int found = object != 0 ? attr.Find(object, linkType, 0, 0, 0) : 0;
  if (found == 0) return links;
  const int rows = attr.GetRowCount(found);
  for (int r = 0; r < rows; ++r) {
    if (attr.ReadRow(found, r) == 0) continue;
    links.push_back({attr.GetColumnDouble(0), attr.GetColumnDouble(1), attr.GetColumnDouble(2)});
  }
  return links;
}

bool ReadChainRecord(dt::reference object, CChainRecord& record) {
  appbase::CLibAttr attr;
  for (int c = 0; c < 6; ++c) attr.SetDouble(0.0, -1);
  const int found = object != 0 ? attr.Find(object, attrtype::kObjectRecord, 0, 0, 0) : 0;
  if (found == 0 || attr.ReadRow(found, 0) == 0) return false;
  // The stored columns are number, kind, three wire values and height; the height comes last in
  // the row but before the values in this structure.
  record = {object, attr.GetColumnDouble(0), attr.GetColumnDouble(1), attr.GetColumnDouble(5),
            {attr.GetColumnDouble(2), attr.GetColumnDouble(3), attr.GetColumnDouble(4)}};
  return true;
}

std::vector<CChainRecord> ReadChainRecords() {
  std::vector<CChainRecord> records;
  CChainCarriers carriers;
  carriers.WalkAttrs(attrtype::kObjectRecord);
  for (const dt::reference object : carriers.objects) {
    CChainRecord record;
    if (ReadChainRecord(object, record)) records.push_back(record);
  }
  return records;
}

const std::vector<CChainRecord>& CChainWalker::Index() {
  if (indexed_) return index_;
  // Set before reading, so the drawing is scanned once per walker even when it holds no records.
  // Numbers given later are not in the index.
  indexed_ = true;
  index_ = ReadChainRecords();
  return index_;
}

bool CChainWalker::Matches(dt::reference object, CChainRecord& record) {
  // Reads the record afresh from the object, so an index entry that is out of date is still
  // checked against the drawing.
  return ReadChainRecord(object, record) && std::fabs(record.number - wanted_) < kChainSameNumber;
}

// Together with stop_, the result has four meanings: true goes on, true with stop_ takes this
// object as the last, false with stop_ ends the walk before it, and plain false lets the search
// try another candidate. Accepting has side effects in most modes, so a call is not a mere test.
bool CChainWalker::Accept(dt::reference object) {
  CChainRecord record;
  if (!Matches(object, record)) return false;
  switch (mode) {
    case kFind:
      stop_ = true;
      break;
    case kJoin: {
      appbase::CLibAttr attr;
      // An object with a switching group, or a box, bounds the joined part and stays outside it.
      if (attr.Find(object, attrtype::kSwitchingGroup, 0, 0, 0) != 0 || IsChainKind(record.kind, chainkind::kBox)) {
        stop_ = true;
        return false;
      }
      break;
    }
    case kRun:
      // The reset waits until the next object is met: FollowChain reads the links of an object
      // after accepting it, so clearing them at once would cut the walk short.
      if (erase_ && lastOtherObject_ != 0) {
        // The object the run left loses its links to it.
        ResetObjectAttrs(lastOtherObject_, false, false);
        lastOtherObject_ = 0;
      }
      // A box ends the run only after something has been passed, so a run may lead through a box
      // that is its first object; a board ends it in any case.
      if ((IsChainKind(record.kind, chainkind::kBox) && accepted_ > 0) || IsBoardKind(record.kind)) {
        if (erase_) ForgetBranch(object);
        stop_ = true;
        return false;
      }
      if (IsChainKind(record.kind, chainkind::kSegment)) {
        lastSegment_ = record.number;
        if (run_ != 0) dt::AddObjGroup(run_, object);
      } else {
        lastOther_ = record.number;
        lastOtherObject_ = object;
      }
      break;
    case kConductors:
      if (IsChainKind(record.kind, chainkind::kBox)) {
        if (!AcceptConductorBox(object)) return false;
      } else {
        AcceptConductorObject(object, record);
      }
      break;
    case kCables:
      if (!AcceptCableObject(object, record)) return false;
      break;
    // Looks at one object only: whatever carries the wanted number ends the walk, and box_ stays 0
    // unless that object is a box.
    case kBoxOf:
      if (IsChainKind(record.kind, chainkind::kBox)) box_ = object;
      stop_ = true;
      return false;
    default:
      break;
  }
  ++accepted_;
  return true;
}

void DropChainLink(dt::reference object, double type, double number) {
  const std::vector<CChainLink> rows = ReadChainLinks(object, type);
  appbase::CLibAttr attr;
  for (int c = 0; c < 3; ++c) attr.SetDouble(0.0, -1);
  const int found = attr.Find(object, type, 0, 0, 0);
  if (found == 0) return;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (std::fabs(rows[r].number - number) >= 0.1) continue;
    // When the last row goes, the whole attribute goes with it, because HasAttr is used elsewhere
    // as a test for links.
    if (rows.size() == 1) attr.DeleteAll(object, type, 0, 0, 0, "");
    else attr.DeleteRow(found, static_cast<int>(r), "");
    return;
  }
}

void CChainWalker::ForgetBranch(dt::reference end) {
  // The object at the end of an erased run loses its link to the last consumer or switch passed,
  // and its link to the last segment.
  DropChainLink(end, attrtype::kBranchEnds, lastOther_);
  DropChainLink(end, attrtype::kEndLinks, lastSegment_);
}

namespace {

std::vector<std::vector<double>> ConductorRows(dt::reference object, double type, int columns) {
  return ReadAttrRows(object, type, columns);
}

bool ConductorHas(dt::reference object, double type) { return HasAttr(object, type); }

void ConductorWrite(dt::reference object, double type, const std::vector<double>& values, bool append) {
  WriteAttrRow(object, type, values, append);
}

void ConductorWriteWires(dt::reference object, const CCableRunRecord& run) {
  ConductorWrite(object, attrtype::kWires, {double(run.l), double(run.n), double(run.pe), double(run.switched)}, false);
}

bool SameTriple(const std::array<double, 3>& a, const std::vector<double>& b) {
  // Compares identifier and group only; the third value is the number of the branch that brought
  // the triple to the box.
  return b.size() >= 2 && std::fabs(a[0] - b[0]) < 0.1 && std::fabs(a[1] - b[1]) < 0.1;
}

}  // namespace

void CChainWalker::AddKind(const CCableRunRecord& run) {
  if (!kinds_) return;
  for (const CCableRunRecord& kind : *kinds_)
    if (kind.Conductors(countSwitched) == run.Conductors(countSwitched)) return;
  kinds_->push_back(run);
}

// Each branch that arrives raises the box's counter and leaves its data on the box; only the one
// that completes the count walks on. With three branches, arrivals 1 and 2 store their state and
// stop, and arrival 3 carries the merged result further.
bool CChainWalker::AcceptConductorBox(dt::reference box) {
  insideBox_ = true;
  const auto counterRows = ConductorRows(box, attrtype::kBoxCounter, 1);
  const int groupNumber = counterRows.empty() ? 1 : static_cast<int>(std::lround(counterRows[0][0])) + 1;
  if (countSwitched) {
    if (markBox_ && !ConductorHas(box, attrtype::kBoxFlag)) {
      ConductorWrite(box, attrtype::kBoxFlag, {1.0}, false);
      markBox_ = false;
    }
    const auto keys = ConductorRows(box, attrtype::kSwitchKeys, 2);
    // Switching groups whose identifier is among the keys of this box are dropped here and not
    // carried beyond it.
    std::erase_if(held_, [&](const std::array<double, 3>& t) {
      for (const auto& row : keys)
        for (const double v : row)
          if (std::fabs(t[0] - v) < 0.01) return true;
      return false;
    });
    const auto triples = ConductorRows(box, attrtype::kSwitchTriples, 3);
    // Triples that an earlier branch already left on the box are removed, so a group reached by
    // two branches is counted once.
    std::erase_if(held_, [&](const std::array<double, 3>& t) {
      return std::any_of(triples.begin(), triples.end(), [&](const std::vector<double>& row) { return SameTriple(t, row); });
    });
    for (const auto& t : held_) ConductorWrite(box, attrtype::kSwitchTriples, {t[0], t[1], double(groupNumber)}, true);
  }
  CCableRunRecord scratch;
  const auto wires = ConductorRows(box, attrtype::kWires, 4);
  if (!wires.empty()) {
    scratch.l = static_cast<int>(std::lround(wires[0][0]));
    scratch.n = static_cast<int>(std::lround(wires[0][1]));
    scratch.pe = static_cast<int>(std::lround(wires[0][2]));
  }
  // The box keeps the larger total. If it holds 1 + 1 + 1 and the branch carries 5, the result is
  // l = 5 with n and pe at 0, since the carried sum no longer knows its split.
  if (wires.empty() || scratch.l + scratch.n + scratch.pe < carried_) {
    scratch.l = carried_;
    scratch.n = scratch.pe = 0;
  }
  ConductorWrite(box, attrtype::kBoxCounter, {double(groupNumber)}, false);
  const int branches = static_cast<int>(ReadChainLinks(box, attrtype::kBranchEnds).size());
  if (groupNumber != branches) {
    // The other branches have yet to arrive here.
    ConductorWriteWires(box, scratch);
    // The state now rests in the box's attributes. It is cleared here so that the next branch does
    // not start with the wires and groups of this one.
    held_.clear();
    carried_ = 0;
    markBox_ = false;
    stop_ = true;
    return false;
  }
  appbase::AdvanceProgress();
  // Read again after the writes above, so the list now holds the groups of all branches that have
  // arrived.
  const auto triples = ConductorRows(box, attrtype::kSwitchTriples, 3);
  int switched = 0;
  if (countSwitched) {
    switched = static_cast<int>(triples.size());
    // With the flag set, every switching group adds a conductor; without it one is left out, so
    // three groups count 2.
    if (ConductorHas(box, attrtype::kBoxFlag)) markBox_ = true;
    else if (switched > 0) --switched;
  }
  scratch.switched = switched;
  ConductorWriteWires(box, scratch);
  AddKind(scratch);
  // The switched conductors are not part of the carried sum; they travel on as the triples in
  // held_.
  carried_ = scratch.l + scratch.n + scratch.pe;
  held_.clear();
  for (const auto& row : triples) held_.push_back({row[0], row[1], row[2]});
  return true;
}

void CChainWalker::AcceptConductorObject(dt::reference object, const CChainRecord& record) {
  appbase::AdvanceProgress();
  // An object without branch ends is the start of a branch, so switching groups left from the
  // previous one must not be counted on it.
  if (!ConductorHas(object, attrtype::kBranchEnds)) {
    insideBox_ = false;
    held_.clear();
    markBox_ = false;
  }
  bool first = false;
  // The switching record: the switch's identifier and the group number.
  const auto group = ConductorRows(object, attrtype::kSwitchingGroup, 2);
  if (!group.empty()) {
    const std::array<double, 3> triple{group[0][0], group[0][1], 0};
    const bool known = std::any_of(held_.begin(), held_.end(), [&](const std::array<double, 3>& t) {
      return std::fabs(t[0] - triple[0]) < 0.1 && std::fabs(t[1] - triple[1]) < 0.1;
    });
    if (!known) held_.push_back(triple);
    // Before any box the first switching group adds no conductor of its own; behind a box each
    // held group counts.
    first = !insideBox_;
  } else {
    first = !insideBox_ && held_.empty();
    if (!IsSwitchKind(record.kind)) markBox_ = true;
  }
  // The attribute makes the sum start anew, so the wires gathered before this object do not raise
  // its count.
  if (ConductorHas(object, attrtype::kSumRestart)) carried_ = 0;
  CCableRunRecord run;
  run.referenceObject = object;
  run.l = static_cast<int>(std::floor(record.values[0] + 0.5));
  run.n = static_cast<int>(std::floor(record.values[1] + 0.5));
  run.pe = static_cast<int>(std::floor(record.values[2] + 0.5));
  const int held = static_cast<int>(held_.size());
  // With two held groups, an object before any box gets 1 switched conductor and one behind a box
  // gets 2.
  run.switched = countSwitched && held > 0 ? held - (first ? 1 : 0) : 0;
  const int sum = run.l + run.n + run.pe;
  // The total may not shrink along the chain, and l takes the difference: with 5 carried, an
  // object of 1 + 1 + 1 becomes 3 + 1 + 1.
  if (sum < carried_) run.l += carried_ - sum;
  carried_ = run.l + run.n + run.pe;
  AddKind(run);
  ConductorWriteWires(object, run);
}

// Adds the kinds found to the caller's list and leaves a wire record on each object passed. The
// group built on the way is cleared; false means that no object was taken.
bool CChainWalker::CollectConductors(dt::reference start, std::vector<CCableRunRecord>& kinds) {
  mode = kConductors;
  kinds_ = &kinds;
  held_.clear();
  carried_ = 0;
  insideBox_ = markBox_ = false;
  dt::reference group = 0;
  const int count = FollowChain(attrtype::kChainLinks, start, 0, group, false, dt::MACRO_OBJ);
  if (group != 0) dt::ClearGroup(group);
  kinds_ = nullptr;
  return count > 0;
}

int CableKindNumber(const std::string& name) {
  if (name.size() <= 3) return -1;
  // Skips the first three characters, so an underscore there does not count: "abc_12" gives 12. A
  // name without a later underscore gives -1.
  const std::size_t bar = name.find('_', 3);
  if (bar == std::string::npos) return -1;
  return std::atoi(name.c_str() + bar + 1);
}

// Counts this arrival and tells whether it was the last. The conductor pass uses the same counter,
// so its values have to be gone before cables are calculated; otherwise a box of two branches
// would go from 2 to 3 and not match.
bool CChainWalker::BoxCounterComplete(dt::reference box) {
  const auto counterRows = ConductorRows(box, attrtype::kBoxCounter, 1);
  const int counter = counterRows.empty() ? 1 : static_cast<int>(std::lround(counterRows[0][0])) + 1;
  ConductorWrite(box, attrtype::kBoxCounter, {double(counter)}, false);
  return counter == static_cast<int>(ReadChainLinks(box, attrtype::kBranchEnds).size());
}

void CChainWalker::AddVertical(const CChainRecord& record) {
  if (current_ < 0 || !kinds_ || record.height < kCablesMinHeight) return;
  CCableRunRecord& kind = (*kinds_)[static_cast<std::size_t>(current_)];
  // Heights are in metres and lengths in millimetres: a laying level of 2.7 and an object at 0.9
  // give a drop of 1800.
  const double vertical = std::fabs(kind.layingLevel - record.height) * 1000.0;
  kind.length += vertical;
  carry_ += vertical;
  // The run belongs to the kind's own cable: when the newest cable object is of another kind (the
  // current kind changed at this object), it waits for the next segment, which is of this kind.
  if (lastCable_ != 0 && lastCableKind_ == current_) {
    SetSegmentLength(lastCable_, SegmentLength(lastCable_) + carry_);
    carry_ = 0;
  }
}

void CChainWalker::AcceptCableSegment(dt::reference segment) {
  CCableRunRecord& kind = (*kinds_)[static_cast<std::size_t>(current_)];
  auto rows = ReadAttrRows(segment, attrtype::kObjectRecord, 6);
  if (!rows.empty()) {
    // The segment takes the conductors of the kind chosen at the last object, with the switched
    // ones added to the first value.
    rows[0][2] = record_.l + record_.switched;
    rows[0][3] = record_.n;
    rows[0][4] = record_.pe;
    WriteAttrRow(segment, attrtype::kObjectRecord, rows[0], false);
  }
  auto from = ReadAttrRows(segment, attrtype::kStartLinks, 3);
  auto to = ReadAttrRows(segment, attrtype::kEndLinks, 3);
  if (from.empty() || to.empty()) return;
  // The segment is taken where the host has it; the stored end points follow it when it was moved since.
  PointRec a{from[0][1], from[0][2]}, b{to[0][1], to[0][2]};
  const bool placed = DrawnSegmentEnds(segment, a, b);
  if (placed && (std::hypot(a.x - from[0][1], a.y - from[0][2]) >= kCablesMovedEnd ||
                 std::hypot(b.x - to[0][1], b.y - to[0][2]) >= kCablesMovedEnd)) {
    from[0][1] = a.x, from[0][2] = a.y, to[0][1] = b.x, to[0][2] = b.y;
    WriteAttrRow(segment, attrtype::kStartLinks, from[0], false);
    WriteAttrRow(segment, attrtype::kEndLinks, to[0], false);
  }
  const double length = std::hypot(to[0][1] - from[0][1], to[0][2] - from[0][2]);
  // A piece below 0.1 mm adds nothing to the kind's length but is still laid, so it can take up a
  // waiting drop.
  if (length >= kCablesMinLength) kind.length += length;
  const dt::reference cable = ReplaceSegment(segment, kind, {from[0][1], from[0][2]}, {to[0][1], to[0][2]});
  // Where no cable object could be placed, the drawn segment itself stays and carries the length.
  const dt::reference laid = cable != 0 ? cable : segment;
  SetSegmentLength(laid, length + carry_);
  carry_ = 0;
  lastCable_ = laid;
  lastCableKind_ = current_;
  // The group is made at the first segment of the kind, and again if it no longer exists in the
  // drawing.
  if (kind.runGroup == 0 || !dt::ExistObj(kind.runGroup)) {
    dt::NewGroup(1);
    kind.runGroup = dt::EndGroup();
  }
  dt::AddObjGroup(kind.runGroup, laid);
}

dt::reference CChainWalker::ReplaceSegment(dt::reference segment, CCableRunRecord& kind, const PointRec& a,
                                           const PointRec& b) {
  // A kind without a row in the cable table keeps its drawn segments; 0 tells the caller so.
  if (!cables || kind.assignedRow < 0 || kind.assignedRow >= static_cast<int>(cables->rows.size())) return 0;
  const dt::reference cable = PlaceCableObject(kind, cables->rows[static_cast<std::size_t>(kind.assignedRow)], a, b);
  if (cable == 0) return 0;
  ResetObjectAttrs(cable, false, false);
  // The cable object stands in the chain where the segment stood.
  for (const double type : {attrtype::kObjectRecord, attrtype::kStartLinks, attrtype::kEndLinks, attrtype::kCableLinks1,
                            attrtype::kCableLinks2}) {
    const int columns = type == attrtype::kObjectRecord ? 6 : type == attrtype::kCableLinks1 || type == attrtype::kCableLinks2 ? 1 : 3;
    const auto rows = ReadAttrRows(segment, type, columns);
    if (!rows.empty()) WriteAttrRows(cable, type, columns, rows);
  }
  CopyBoardLink(segment, cable);
  const int layer = dt::ObjectLayer(segment);
  if (layer >= 0 && dt::ObjectLayer(cable) != layer) dt::SetObjectLayer(cable, layer);
  // Only noted for removal: FollowChain has yet to read this segment's links to find the next
  // object, so deleting it now would end the walk.
  replaced_.push_back(segment);
  return cable;
}

bool CChainWalker::AcceptCableObject(dt::reference object, const CChainRecord& record) {
  if (IsBoardKind(record.kind)) {
    // The drop to the board belongs to the kind that arrives; the board is the last object taken.
    AddVertical(record);
    stop_ = true;
    return true;
  }
  if (IsChainKind(record.kind, chainkind::kSegment)) {
    // A segment is of no use before an object has set the kind, so the walk ends without it.
    if (current_ < 0) {
      stop_ = true;
      return false;
    }
    AcceptCableSegment(object);
    return true;
  }
  const bool box = IsChainKind(record.kind, chainkind::kBox);
  if (box) {
    appbase::AdvanceProgress();
    // Counted before the box is checked, because every arriving branch has its own drop into the
    // box, including those that stop there. The branch that goes on adds a second drop below for
    // the kind that leaves.
    AddVertical(record);
    if (!BoxCounterComplete(object)) {
      // The other branches of the box have yet to arrive.
      stop_ = true;
      return false;
    }
  }
  const auto wires = ConductorRows(object, attrtype::kWires, 4);
  record_ = {};
  if (!wires.empty()) {
    record_.l = static_cast<int>(std::lround(wires[0][0]));
    record_.n = static_cast<int>(std::lround(wires[0][1]));
    record_.pe = static_cast<int>(std::lround(wires[0][2]));
    record_.switched = countSwitched ? static_cast<int>(std::lround(wires[0][3])) : 0;
  }
  // The kind is chosen anew at each object by its conductor total; if none matches, the next
  // segment stops the walk.
  current_ = -1;
  for (std::size_t k = 0; kinds_ && k < kinds_->size(); ++k) {
    CCableRunRecord& kind = (*kinds_)[k];
    if (kind.Conductors(countSwitched) != record_.Conductors(countSwitched)) continue;
    current_ = static_cast<int>(k);
    ++kind.verticalRuns;
    if (kind.kind < 0) kind.kind = CableKindNumber(kind.cableName);
    // The split of the chosen kind replaces the object's own, so all segments of one kind are
    // written with the same values.
    record_.l = kind.l, record_.n = kind.n, record_.pe = kind.pe, record_.switched = kind.switched;
    break;
  }
  AddVertical(record);
  if (!box) AddVertical(record);  // a consumer's drop counts twice
  return true;
}

bool CChainWalker::CalculateCables(dt::reference start, std::vector<CCableRunRecord>& kinds) {
  mode = kCables;
  kinds_ = &kinds;
  current_ = -1;
  record_ = {};
  carry_ = 0;
  lastCable_ = 0;
  lastCableKind_ = -1;
  dt::reference group = 0;
  replaced_.clear();
  // The start is tested as well, since it has to set the current kind before the first segment is
  // reached.
  const int count = FollowChain(attrtype::kStartLinks, start, 0, group, true, 0);
  if (group != 0) dt::ClearGroup(group);
  // The replaced segments go only after the walk, when their links are no longer needed.
  for (const dt::reference segment : replaced_) {
    ResetObjectAttrs(segment, false, false);
    RemoveLibraryObject(segment);
    dt::DeleteObj(segment);
  }
  replaced_.clear();
  kinds_ = nullptr;
  return count > 0;
}

// Looks near the stored point first and then through the whole index; searchedAll_ tells which of
// the two found the object.
dt::reference CChainWalker::FindNext(double x, double y, int objectType) {
  CChainSquare square([this](dt::reference object) { return Accept(object); });
  if (const dt::reference near = square.FindInRect(appbase::GetDocument2D(), x, y, kSearchHalfSize, objectType, false)) {
    searchedAll_ = false;
    return near;
  }
  // When the square already held the object that ends the walk, the index must not be searched, or
  // the walk would go on past its end.
  if (stop_) return 0;
  // The point was moved or the object redrawn: any carrier of the wanted number.
  for (const CChainRecord& record : Index()) {
    if (std::fabs(record.number - wanted_) >= kChainSameNumber) continue;
    if (Accept(record.object)) {
      searchedAll_ = true;
      return record.object;
    }
    if (stop_) return 0;
  }
  return 0;
}

// Follows the first link of each object and gathers those passed in outGroup, which the caller has
// to clear; it is 0 when the start has no links or fails its test. The start is neither counted
// nor added. An object that has no links of this type ends the walk uncounted, although Accept has
// already seen it.
int CChainWalker::FollowChain(double linkType, dt::reference start, dt::reference checkGroup,
                              dt::reference& outGroup, bool testStart, int objectType) {
  // Accepting may place objects and change the current layer, so the layer is remembered here and
  // made current again at the end.
  const int layer = dt::CurrentLayerNumber();
  found = 0;
  accepted_ = 0;
  stop_ = false;
  outGroup = 0;
  std::vector<CChainLink> links = ReadChainLinks(start, linkType);
  if (links.empty()) return 0;
  if (testStart) {
    CChainRecord own;
    if (!ReadChainRecord(start, own)) return 0;
    wanted_ = own.number;
    if (!Accept(start)) return 0;
  }
  CChainLink next = links.front();
  dt::NewGroup(1);
  outGroup = dt::EndGroup();
  int count = 0;
  std::vector<dt::reference> members = checkGroup != 0 ? dt::GroupObjects(checkGroup) : std::vector<dt::reference>{};
  // A ring of links would walk forever: every object is taken once.
  std::vector<dt::reference> seen{start};
  while (true) {
    wanted_ = next.number;
    // At this point stop_ can only come from the test of the start object, since the loop leaves
    // at once when a later object sets it.
    const bool stopBefore = stop_;
    const dt::reference object = stopBefore ? 0 : FindNext(next.x, next.y, objectType);
    if (object == 0) break;
    if (checkGroup != 0 && std::find(members.begin(), members.end(), object) == members.end()) break;
    if (std::find(seen.begin(), seen.end(), object) != seen.end()) break;
    const std::vector<CChainLink> own = ReadChainLinks(object, linkType);
    if (own.empty()) break;
    seen.push_back(object);
    found = object;
    next = own.front();
    dt::AddObjGroup(outGroup, object);
    ++count;
    if (stop_) break;
  }
  if (layer >= 0 && dt::CurrentLayerNumber() != layer) dt::MakeLayerCurrent(layer, 0, 0, "");
  return count;
}

// Shows the chain highlighted and asks; on yes, start becomes the group that holds the chain and
// the former start. Without a question function the answer counts as no, and start is left alone.
bool CChainWalker::JoinChainGroup(dt::reference& start, dt::reference within, const std::function<bool()>& ask) {
  mode = kJoin;
  dt::reference group = 0;
  FollowChain(attrtype::kChainLinks, start, within, group, false, dt::MACRO_OBJ);
  if (group == 0) return false;
  dt::AddObjGroup(group, start);
  dt::LightObj(group, 1);
  const bool yes = ask && ask();
  dt::LightObj(group, 0);
  if (!yes) {
    dt::ClearGroup(group);
    return false;
  }
  start = group;
  return true;
}

// Follows every branch of the box into tree_. Consumers are added, a further box is entered but
// not added itself, and a switch ends its branch and stays out.
void CChainWalker::WalkBranches(dt::reference box, int depth) {
  if (depth > kChainMaxDepth) return;
  for (const CChainLink& branch : ReadChainLinks(box, attrtype::kBranchEnds)) {
    CChainLink next = branch;
    // Kept per branch, so a ring within one branch ends here, while rings through several boxes
    // are ended by the depth limit.
    std::vector<dt::reference> seen{box};
    while (true) {
      wanted_ = next.number;
      stop_ = false;
      const dt::reference object = FindNext(next.x, next.y, dt::MACRO_OBJ);
      if (object == 0 || std::find(seen.begin(), seen.end(), object) != seen.end()) break;
      seen.push_back(object);
      appbase::AdvanceProgress();
      CChainRecord record;
      ReadChainRecord(object, record);
      if (IsChainKind(record.kind, chainkind::kBox)) {
        WalkBranches(object, depth + 1);
        break;
      }
      if (IsSwitchKind(record.kind)) break;
      if (tree_ == 0) {
        dt::NewGroup(1);
        tree_ = dt::EndGroup();
      }
      dt::AddObjGroup(tree_, object);
      const std::vector<CChainLink> ends = ReadChainLinks(object, attrtype::kBranchEnds);
      if (ends.empty()) break;
      next = ends.front();
    }
  }
}

// With a question, the run is first walked without changes and shown; only a yes leads to the
// erasing walk. Segments are added to collect if it is already a group, and a refusal clears that
// group along with what it held before.
bool CChainWalker::SelectOrDeleteRun(dt::reference start, const std::function<bool()>& ask, bool erase,
                                     dt::reference& collect) {
  mode = kRun;
  const auto walk = [&](bool eraseNow) {
    erase_ = eraseNow;
    lastSegment_ = lastOther_ = 0;
    // The start object is the first one passed.
    lastOtherObject_ = 0;
    // FollowChain does not test the start in this mode, so its number is entered here; otherwise
    // an erased run that ends at the next object could not remove the link back to it.
    if (CChainRecord own; ReadChainRecord(start, own)) {
      (IsChainKind(own.kind, chainkind::kSegment) ? lastSegment_ : lastOther_) = own.number;
      if (!IsChainKind(own.kind, chainkind::kSegment)) lastOtherObject_ = start;
    }
    if (run_ == 0 || !dt::ExistObj(run_)) {
      dt::NewGroup(1);
      run_ = dt::EndGroup();
    }
    dt::reference reached = 0;
    FollowChain(attrtype::kStartLinks, start, 0, reached, false, 0);
    if (reached != 0) dt::ClearGroup(reached);
  };
  run_ = collect;
  if (ask) {
    walk(false);
    dt::LightObj(run_, 1);
    const bool yes = ask();
    dt::LightObj(run_, 0);
    if (!yes) {
      dt::ClearGroup(run_);
      collect = run_ = 0;
      return false;
    }
    if (!erase) {
      collect = run_;
      return true;
    }
    // The erasing walk gathers the segments again in a new group, as the first one only served the
    // display.
    dt::ClearGroup(run_);
    run_ = 0;
  }
  walk(erase);
  collect = run_;
  if (erase) {
    appbase::CLibAttr attr;
    // The group holds segments only, as other objects are not added in this mode; their links were
    // reset during the walk.
    for (const dt::reference segment : dt::GroupObjects(run_)) {
      ResetObjectAttrs(segment, false, false);
      RemoveLibraryObject(segment);
      attr.DeleteAll(segment, attrtype::kCatalogueLink, 0, 0, 0, "");
    }
    dt::DeleteGroup(run_);
    collect = run_ = 0;
  }
  return true;
}

// Takes two walks: the first checks whether the object next to the start is a box, the second
// gathers the consumers behind it. The result is 0 when there is no such box or its branches hold
// no consumer.
dt::reference CChainWalker::CollectGroupTree(dt::reference start) {
  appbase::BeginProgress(100, kTextCableCalculation);
  mode = kBoxOf;
  box_ = 0;
  tree_ = 0;
  dt::reference group = 0;
  FollowChain(attrtype::kChainLinks, start, 0, group, false, dt::MACRO_OBJ);
  if (group != 0) dt::ClearGroup(group);
  if (box_ != 0) {
    mode = kTree;
    WalkBranches(box_, 0);
  }
  appbase::EndProgress();
  return tree_;
}

}  // namespace dadezuvo

/*
 * Calculates the cables of one group, from its links on the plan to the lengths in the cable
 * table. RunCableCalculation classifies the objects, and CollectGroupRuns walks from each chain
 * end back towards the board, cutting the wiring into runs with their conductor counts. The runs
 * are then given cable rows, the chain walker goes over the chains again, and PlaceCableLengths
 * sorts the segments into cables and totals the metres. Each run owns a host group of its
 * segments, which ReleaseRuns must clear on every way out.
 */
#include "dadezuvo/grouplines/cable_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "dadezuvo/grouplines/cable_groups.h"
#include "dadezuvo/grouplines/chain_walker.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/grouplines/route_geometry.h"
#include "dadezuvo/grouplines/switch_marks.h"
#include "dadezuvo/grouplines/switching.h"
#include "hostapi/objects.h"
#include "appbase/host/progress_steps.h"

namespace dadezuvo {

namespace {

constexpr int kCalcTextUnconnected = 9299;
constexpr int kCalcTextTitle = 9298;
constexpr int kCalcTextPrefix = 9328;
// Marks a prefix nobody has set yet; CableNamePrefix swaps it for the library's text.
constexpr const char* kUnsetPrefix = "@@@";
constexpr int kCalcMaxSteps = 100000;  // a ring of links cannot walk forever

// What the wiring behind a point needs. The switching pairs are kept apart and do not count in
// Sum.
struct CCalcCarry {
  int l = 0, n = 0, pe = 0;
  std::vector<std::pair<double, double>> held;  // switching (switch, group) pairs downstream
  int Sum() const { return l + n + pe; }
};

// The merged need of the branches that have reached a box, and how many have done so.
struct CCalcBox {
  CCalcCarry carry;
  int arrived = 0;
};

// The need an object adds by itself. A switch with two groups gives l = 3, and one without a
// readable record counts as one group, so l = 2.
CCalcCarry CalcOwn(dt::reference object, const ObjectRecord& record) {
  CCalcCarry own;
  if (KindOf(record[1]) == LineKind::Switch) {
    // The phase in and one switched wire back per switching group.
    CSwitchRecord sw;
    const int groups = ReadSwitchRecord(object, sw) ? static_cast<int>(std::lround(sw.groups)) : 1;
    own.l = 1 + std::max(groups, 1);
    return own;
  }
  // Stored as reals, so rounded to the nearest whole, halves upwards.
  own.l = static_cast<int>(std::floor(record[2] + 0.5));
  own.n = static_cast<int>(std::floor(record[3] + 0.5));
  own.pe = static_cast<int>(std::floor(record[4] + 0.5));
  CSwitchingRecord sr;
  if (ReadSwitchingRecord(object, sr)) own.held.push_back({sr.switchId, sr.group});
  return own;
}

// Keeps the larger need instead of adding the two: 1/1/1 merged with 2/1/1 gives 2/1/1. The three
// counts are replaced together, never mixed, and a tie leaves the target as it was.
void CalcMerge(CCalcCarry& into, const CCalcCarry& from) {
  if (from.Sum() > into.Sum()) {
    into.l = from.l;
    into.n = from.n;
    into.pe = from.pe;
  }
  for (const auto& h : from.held) {
    // Pairs are reals, hence the tolerance; a pair already held is not added again, so consumers
    // of one switching group count once.
    const bool known = std::any_of(into.held.begin(), into.held.end(), [&](const auto& k) {
      return std::fabs(k.first - h.first) < 0.1 && std::fabs(k.second - h.second) < 0.1;
    });
    if (!known) into.held.push_back(h);
  }
}

}  // namespace

// Gives the runs in walking order, chain ends first. The caller owns their groups; `lengths`, when
// given, also receives the length of each segment.
std::vector<CCableRunRecord> CollectGroupRuns(const CGroupState& state, SegmentLengths* lengths) {
  std::vector<CCableRunRecord> runs;
  // Every carrier of an object record, indexed once by its identifier.
  std::vector<std::pair<double, dt::reference>> index;
  for (const COwnedRow& owned : ReadAllAttrRows(attrtype::kObjectRecord, 1)) index.push_back({owned.row[0], owned.owner});
  std::sort(index.begin(), index.end());
  // Passes over records whose object no longer exists, and gives 0 when nothing matches.
  const auto byId = [&](double id) -> dt::reference {
    auto it = std::lower_bound(index.begin(), index.end(), std::pair<double, dt::reference>{id - 0.01, 0});
    // Identifiers are large: 0.01 may be below their resolution, so the bound itself counts.
    for (; it != index.end() && it->first <= id + 0.01; ++it)
      if (std::fabs(it->first - id) < 0.01 && dt::ExistObj(it->second)) return it->second;
    return 0;
  };
  std::map<dt::reference, CCalcBox> boxes;
  // Shared by all chains and counted for objects and segments alike, so it bounds the whole
  // collection.
  int steps = 0;
  for (const dt::reference end : state.Category(groupcat::kChainEnds)) {
    dt::reference x = end;
    ObjectRecord xr{};
    if (!ReadObjectRecord(x, xr)) continue;
    CCalcCarry carry = CalcOwn(x, xr);
    while (x != 0 && ++steps < kCalcMaxSteps) {
      const auto incoming = ReadAttrRows(x, attrtype::kStartLinks, 3);
      if (incoming.empty()) break;  // a chain with a missing object ends here
      CCableRunRecord run;
      run.referenceObject = x;
      // Makes an empty group for the run, filled segment by segment below.
      dt::NewGroup(1);
      run.runGroup = dt::EndGroup();
      dt::reference cur = byId(incoming[0][0]);
      ObjectRecord cr{};
      // Follows the start links over segments only, so `cur` ends on the box, consumer, switch or
      // board feeding this run, or on 0 where the link leads nowhere.
      while (cur != 0 && ReadObjectRecord(cur, cr) && KindOf(cr[1]) == LineKind::Segment && ++steps < kCalcMaxSteps) {
        dt::AddObjGroup(run.runGroup, cur);
        const auto back = ReadAttrRows(cur, attrtype::kStartLinks, 3);
        const auto to = ReadAttrRows(cur, attrtype::kEndLinks, 3);
        // Measured between the points stored with the segment's two links; a segment lacking
        // either link counts as 0.
        const double length = back.empty() || to.empty() ? 0 : Dist({back[0][1], back[0][2]}, {to[0][1], to[0][2]});
        if (lengths) (*lengths)[cur] = length;
        run.length += length;
        cur = back.empty() ? 0 : byId(back[0][0]);
      }
      const LineKind yKind = cur != 0 ? KindOf(cr[1]) : LineKind::None;
      run.l = carry.l;
      run.n = carry.n;
      run.pe = carry.pe;
      // Only switching groups beyond the first add a conductor: three pairs give 2, one or none
      // gives 0.
      run.switched = std::max(0, static_cast<int>(carry.held.size()) - 1);
      // One drop for every run and a second when it starts at a box, consumer or switch, so a run
      // from the board has one.
      run.verticalRuns = 1 + (yKind == LineKind::Box || yKind == LineKind::Consumer || yKind == LineKind::Switch ? 1 : 0);
      if (dt::GroupObjects(run.runGroup).empty()) {
        dt::ClearGroup(run.runGroup);  // a chain broken here ends here
        break;
      }
      runs.push_back(run);
      // The run is already stored here, so a chain that reaches the board or breaks off keeps its
      // last run.
      if (cur == 0 || yKind == LineKind::Board || yKind == LineKind::None) break;
      if (yKind == LineKind::Box) {
        // With three links leaving a box, the first two walks stop here and the third goes on with
        // the merged need, so the feed is collected once.
        CCalcBox& box = boxes[cur];
        CalcMerge(box.carry, carry);
        ++box.arrived;
        // Every branch leaving the box must have arrived before its feed is counted.
        if (box.arrived < static_cast<int>(ReadAttrRows(cur, attrtype::kEndLinks, 3).size())) break;
        carry = box.carry;
        x = cur;
        continue;
      }
      // An object in mid-chain passes on the larger of its own need and the one behind it: a
      // one-group switch (2) ahead of 1/1/1 passes on 1/1/1. The next run then starts from this
      // object.
      CCalcCarry own = CalcOwn(cur, cr);
      const int sum = carry.Sum();
      CalcMerge(own, carry);
      if (own.Sum() < sum) own.l += sum - own.Sum();
      carry = own;
      x = cur;
    }
  }
  return runs;
}

// The group number is zeroed as well, so releasing the same runs twice does nothing the second
// time.
void ReleaseRuns(std::vector<CCableRunRecord>& runs) {
  for (CCableRunRecord& run : runs) {
    if (run.runGroup != 0 && dt::ExistObj(run.runGroup)) dt::ClearGroup(run.runGroup);
    run.runGroup = 0;
  }
}

// The resolved text is also written into the caller's string, which therefore keeps it for later
// calls.
std::string CableNamePrefix(std::string& prefix) {
  if (prefix == kUnsetPrefix) prefix = LibraryString(kCalcTextPrefix);
  return prefix;
}

// Expects the runs to have their rows assigned and their groups filled. A run without a group
// still adds its metres but moves no segments.
void PlaceCableLengths(std::vector<CCableRunRecord>& runs, CGroupCables& cables, double additional, double factor,
                       const std::string& boardNumber) {
  std::vector<double> metres(cables.rows.size(), 0.0);
  // Kept apart from the metres so that a used row of zero length shows "0.00" while an unused one
  // is blank.
  std::vector<bool> used(cables.rows.size(), false);
  std::vector<CCableGroup> groups = FindCableGroups();
  for (CCableRunRecord& run : runs) {
    if (run.assignedRow < 0 || run.assignedRow >= static_cast<int>(cables.rows.size())) continue;
    const std::size_t row = static_cast<std::size_t>(run.assignedRow);
    metres[row] += CableRunLengthM(run.length, run.verticalRuns, additional, factor);
    used[row] = true;
    if (run.runGroup == 0 || !dt::ExistObj(run.runGroup)) continue;
    const std::string& mark = cables.rows[row][cablecol::kMark];
    // Each board lays its own cable of a mark: another board's (a copy's among them) is left as it is.
    dt::reference cable = 0;
    // The first match wins. Comparing the board number as well finds a cable created for an
    // earlier run in this same loop.
    for (const CCableGroup& g : groups)
      if (cable == 0 && g.mark == mark && (CableOfBoard(g.group, boardNumber) || g.board == boardNumber)) cable = g.group;
    if (cable == 0) {
      dt::NewGroup(0);
      cable = dt::EndGroup();
      groups.push_back({mark, cable, boardNumber});
    }
    // Taken as a list beforehand, since the groups are changed while it is gone through.
    const std::vector<dt::reference> segments = dt::GroupObjects(run.runGroup);
    // A segment laid anew leaves the cable it belonged to.
    for (const CCableGroup& other : groups)
      for (const dt::reference s : segments) dt::RemoveObjGroup(other.group, s);
    // Must follow the removal, which goes over every cable including this one.
    for (const dt::reference s : segments) dt::AddObjGroup(cable, s);
    // The drops' additional length goes to the first object of the run, in mm.
    if (!segments.empty())
      SetSegmentLength(segments.front(), SegmentLength(segments.front()) + 2.0 * additional * run.verticalRuns * 1000.0);
    WriteCableMark(cable, mark);
  }
  for (std::size_t r = 0; r < cables.rows.size(); ++r)
    cables.rows[r][cablecol::kLength] = used[r] ? CableLengthText(metres[r]) : "";
  // Moving segments may have left other cables with none.
  DropEmptyCableGroups();
}

// Runs the steps in a fixed order, since each builds on the one before. On every return the runs'
// groups are cleared, so callers get the figures of the runs but no segments.
CCableCalcResult RunCableCalculation(const CCableCalcInput& input) {
  CCableCalcResult result;
  // Results of an earlier calculation go first, on the whole plan and not just in this group, so
  // they cannot mix with the new ones.
  for (const double type : {attrtype::kWires, attrtype::kSwitchTriples, attrtype::kBoxCounter, attrtype::kBoxFlag})
    DeleteAttrEverywhere(type);
  CGroupState state;
  state.read = input.read;
  state.Classify(input.group, input.board, input.boardValue);
  // A single unreached object stops the calculation before progress starts or any run exists.
  if (!state.Category(groupcat::kConsumerUnreached).empty() || !state.Category(groupcat::kBoxUnreached).empty() ||
      !state.Category(groupcat::kSwitchUnreached).empty()) {
    appbase::ShowHostMessage(kCalcTextUnconnected);
    result.status = CableCalcStatus::Unconnected;
    return result;
  }
  const int range = static_cast<int>(1.4 * state.Total() + state.Category(groupcat::kSwitchReached).size() +
                                     state.Category(groupcat::kConsumerReached).size() + 2);
  appbase::BeginProgress(range, kCalcTextTitle);
  result.marks = MarkSwitchingGroups(state, input.markSwitching && input.countFirst, input.dimC, input.viewScale);
  result.runs = CollectGroupRuns(state);
  // Cleared again so that the chain walk below starts without counters.
  DeleteAttrEverywhere(attrtype::kBoxCounter);
  // Stands in when the caller passes no prefix, so the name still gets the library's own.
  std::string localPrefix = kUnsetPrefix;
  result.cableName = CableNamePrefix(input.prefix ? *input.prefix : localPrefix) + input.groupNumber;
  // Without a cable table the marks, runs and name are the whole result.
  if (result.runs.empty() || !input.cables) {
    appbase::EndProgress();
    ReleaseRuns(result.runs);
    return result;
  }
  result.assignment =
      AssignCableRows(result.runs, *input.cables, input.secondFlag, input.level, result.cableName, input.findRecord);
  if (!result.assignment.Ok()) {
    result.status = CableCalcStatus::MissingCores;
    appbase::EndProgress();
    // Remembered so that exactly the objects lit here are put out afterwards. They are checked
    // again then, as one may be gone once the message has been shown.
    std::vector<dt::reference> lit;
    for (const CCableRunRecord& run : result.runs)
      if (run.assignedRow < 0 && run.referenceObject != 0) lit.push_back(run.referenceObject);
    for (const dt::reference object : lit) dt::LightObj(object, 1);
    if (input.showMissing) input.showMissing(MissingCoresMessage(result.assignment.missingCores));
    for (const dt::reference object : lit)
      if (dt::ExistObj(object)) dt::LightObj(object, 0);
    ReleaseRuns(result.runs);
    return result;
  }
  // The result walk: from every chain end back to the board, each object's wires naming the cable kind
  // its segments take; the lengths and drops are measured anew along the way.
  for (const CCableRunRecord& run : result.runs)
    WriteAttrRow(run.referenceObject, attrtype::kWires, {double(run.l), double(run.n), double(run.pe), double(run.switched)}, false);
  // The collected segment groups are dropped before the chain walker receives the runs.
  ReleaseRuns(result.runs);
  CChainWalker walker;
  walker.countSwitched = input.countFirst;
  walker.cables = input.cables;
  for (const dt::reference end : state.Category(groupcat::kChainEnds)) walker.CalculateCables(end, result.runs);
  DeleteAttrEverywhere(attrtype::kBoxCounter);
  char boardNumber[64];
  // Printed without fraction or exponent, because cables are matched to their board by this text.
  std::snprintf(boardNumber, sizeof boardNumber, "%.0f", state.BoardId());
  // The allowance is a fraction on top: 0.1 gives a factor of 1.1.
  PlaceCableLengths(result.runs, *input.cables, input.additional, 1.0 + input.allowance, boardNumber);
  ReleaseRuns(result.runs);
  appbase::EndProgress();
  result.status = CableCalcStatus::Done;
  return result;
}

}  // namespace dadezuvo

/*
 * Sorts the macros of a group line into categories by their kind and by whether links lead into
 * and out of them, and derives from these which objects may start, end or lose a cable. Classify
 * has to run first, since the candidate methods read nothing but its categories and the objects'
 * attributes. After a cable is laid, RecordConnection moves the two ends between categories
 * without a new pass. The candidates category is mirrored in the host's selection, and end marks
 * are kept as attributes on the objects themselves.
 */
#include "dadezuvo/grouplines/group_state.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/grouplines/chain_walker.h"
#include "dadezuvo/grouplines/deleted_ends.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "appbase/text/unique_key.h"

namespace dadezuvo {

namespace {
constexpr int kTextNoConnectedCable = 9309;
constexpr double kChainEndMark = 1.0;
constexpr double kBoxEndMark = 3.0;
// Object numbers are doubles, so they are compared with this tolerance and must lie further apart
// than it.
constexpr double kStateSameId = 0.01;

bool StateHasId(const std::vector<double>& ids, double id) {
  return std::any_of(ids.begin(), ids.end(), [&](double v) { return std::fabs(v - id) < kStateSameId; });
}
}  // namespace

// The order of the tests matters: a box code of 2.001 also lies within 0.1 of 2.0 and would pass
// as a consumer if that wide test came first. So 2.001 is a box, 2.05 a consumer and 2.3 nothing.
LineKind KindOf(double code) {
  if (IsChainKind(code, chainkind::kSegment)) return LineKind::Segment;
  if (IsChainKind(code, chainkind::kBox)) return LineKind::Box;
  if (IsSwitchKind(code)) return LineKind::Switch;
  if (std::fabs(code - 3.0) < 0.1 || std::fabs(code - 2.0) < 0.1) return LineKind::Consumer;
  if (IsBoardKind(code)) return LineKind::Board;
  return LineKind::None;
}

// Stands in for a catalogue lookup by handing back the stored record. Column 5 returns as the
// value, so Sort, which copies the value into that column, leaves it unchanged.
CCatalogueWord RecordOnlyReader(dt::reference, const ObjectRecord* stored) {
  CCatalogueWord word;
  if (stored) {
    word.recognised = true;
    word.value = (*stored)[5];
    word.record = *stored;
  }
  return word;
}

// Without a row, `record` keeps what the caller put in; Classify relies on this for its prepared
// board record.
bool ReadObjectRecord(dt::reference object, ObjectRecord& record) {
  const auto rows = ReadAttrRows(object, attrtype::kObjectRecord, 6);
  if (rows.empty()) return false;
  std::copy(rows[0].begin(), rows[0].end(), record.begin());
  return true;
}

void WriteObjectRecord(dt::reference object, const ObjectRecord& record) {
  WriteAttrRow(object, attrtype::kObjectRecord, AttrRow(record.begin(), record.end()), false);
}

std::vector<double> BoxListOf(dt::reference object) {
  std::vector<double> ids;
  for (const AttrRow& row : ReadAttrRows(object, attrtype::kSwitchBoxes, 3)) ids.push_back(row[0]);
  return ids;
}

bool CGroupState::Holds(int c, dt::reference object) const {
  const auto& v = cats_[static_cast<std::size_t>(c)];
  return std::find(v.begin(), v.end(), object) != v.end();
}

// Adding is idempotent within a category, so callers may offer the same object from several
// overlapping lists.
void CGroupState::Add(int c, dt::reference object) {
  if (object == 0 || Holds(c, object)) return;
  cats_[static_cast<std::size_t>(c)].push_back(object);
  ++total_;
  if (c == groupcat::kCandidates) dt::SelectObject(object, true);
}

void CGroupState::Remove(int c, dt::reference object) {
  auto& v = cats_[static_cast<std::size_t>(c)];
  const auto it = std::find(v.begin(), v.end(), object);
  if (it == v.end()) return;
  v.erase(it);
  // The host may have deleted the object meanwhile, so it is deselected only if it still exists.
  if (c == groupcat::kCandidates && dt::ExistObj(object)) dt::SelectObject(object, false);
}

void CGroupState::Clear(int c) {
  // This empties the host's whole selection, including objects selected by other means.
  if (c == groupcat::kCandidates) dt::ClearSelection();
  cats_[static_cast<std::size_t>(c)].clear();
}

// Rebuilds the categories from the attributes on the objects, so link changes must be written
// before the call. Without a group the categories stay empty, but the board is still taken over
// and gets its record.
void CGroupState::Classify(dt::reference group, dt::reference board, double boardValue) {
  for (int c = 0; c < groupcat::kCount; ++c) Clear(c);
  // What the host deleted takes its cable along before the ends of the chains are found.
  DropRunsToDeletedObjects();
  total_ = 0;
  group_ = group;
  board_ = board;
  firstSwitch_ = 0;
  if (board != 0) {
    // These values count only for a board without a record; an existing one replaces them all,
    // `boardValue` included.
    ObjectRecord record{0, kBoardKindCode, 0, 0, 0, boardValue};
    if (!ReadObjectRecord(board, record)) {
      record[0] = appbase::NewUniqueKey();
      WriteObjectRecord(board, record);
    }
    boardId_ = record[0];
  }
  if (group == 0 || !dt::ExistObj(group)) return;
  for (const dt::reference object : dt::GroupObjects(group))
    if (object != board && dt::ObjectType(object) == dt::MACRO_OBJ) Sort(object);
}

// Puts one macro into its categories and brings its stored record and end marks up to date. An
// object the reader does not recognise is left untouched and in no category.
void CGroupState::Sort(dt::reference object) {
  ObjectRecord record{};
  if (!ReadObjectRecord(object, record)) {
    const CCatalogueWord word = read(object, nullptr);
    if (!word.recognised) return;
    record = word.record;
    // Links and box lists refer to objects by this number, so a record fresh from the reader must
    // not keep 0.
    if (record[0] == 0) record[0] = appbase::NewUniqueKey();
  } else {
    const CCatalogueWord word = read(object, &record);
    if (!word.recognised) return;
    // Only the value is refreshed; number, kind and the other columns stay as stored, so links to
    // the object remain valid.
    record[5] = word.value;
  }
  const LineKind kind = KindOf(record[1]);
  const bool incoming = HasAttr(object, attrtype::kStartLinks);
  const bool outgoing = HasAttr(object, attrtype::kEndLinks);
  if (kind == LineKind::Box) {
    Add(incoming ? groupcat::kBoxReached : groupcat::kBoxUnreached, object);
    if (outgoing) {
      // A box with a cable going out no longer ends its chain, so it loses the mark that the
      // branch below writes.
      DeleteAttr(object, attrtype::kGroupLineData);
    } else if (incoming) {
      Add(groupcat::kBoxOpenEnd, object);
      WriteAttrRow(object, attrtype::kGroupLineData, {kBoxEndMark}, false);
    }
    Add(groupcat::kBoxAll, object);
    // Columns 2 to 4 of a box are reset on each pass, so nothing kept there outlasts a Classify.
    record[2] = record[3] = record[4] = 0;
    WriteObjectRecord(object, record);
    return;
  }
  if (kind != LineKind::Consumer && kind != LineKind::Switch) return;
  WriteObjectRecord(object, record);
  const bool isSwitch = kind == LineKind::Switch;
  if (isSwitch) {
    if (firstSwitch_ == 0) firstSwitch_ = object;
    // Written only when absent, so data already on the switch survives. A column 2 of 3 gives 2
    // groups; 0 or 1 still gives 1.
    if (!HasAttr(object, attrtype::kSwitch)) {
      // The catalogue's column 2 counts the switching groups plus one.
      const double groups = std::max(1.0, std::round(record[2]) - 1.0);
      WriteAttrRow(object, attrtype::kSwitch, {groups, 1.0}, false);
    }
  }
  if (incoming) {
    Add(isSwitch ? groupcat::kSwitchReached : groupcat::kConsumerReached, object);
    if (!outgoing) {
      Add(groupcat::kChainEnds, object);
      if (!isSwitch) Add(groupcat::kConsumerOpenEnd, object);
      WriteAttrRow(object, attrtype::kSumRestart, {kChainEndMark}, false);
    }
  } else {
    Add(isSwitch ? groupcat::kSwitchUnreached : groupcat::kConsumerUnreached, object);
  }
  // This is the exact opposite of the chain end case above: an object not reached, or with a cable
  // going on, must not keep an old end mark.
  if (!incoming || (incoming && outgoing)) DeleteAttr(object, attrtype::kSumRestart);
}

void CGroupState::OfferBoard() { Add(groupcat::kCandidates, board_); }

void CGroupState::StartCandidates() {
  Clear(groupcat::kCandidates);
  const auto& unreachedConsumers = Category(groupcat::kConsumerUnreached);
  if (!unreachedConsumers.empty() || !Category(groupcat::kBoxUnreached).empty()) OfferBoard();
  // While consumers or switches wait for a cable, a box that already has one may branch again, so
  // all boxes are offered; otherwise just the unreached ones.
  const bool allBoxes = !unreachedConsumers.empty() || !Category(groupcat::kSwitchUnreached).empty();
  for (const dt::reference box : Category(allBoxes ? groupcat::kBoxAll : groupcat::kBoxUnreached))
    Add(groupcat::kCandidates, box);
  const std::size_t open = unreachedConsumers.size();
  // Consumers at an open end are offered to be continued from only while an unreached consumer
  // remains to lead to; a single one also needs an existing chain end.
  if (open >= 2 || (open == 1 && !Category(groupcat::kChainEnds).empty()))
    for (const dt::reference end : Category(groupcat::kConsumerOpenEnd)) Add(groupcat::kCandidates, end);
}

// The start's kind decides which boxes are offered: unreached ones from a consumer or a box, all
// of them from any other start. Switches are offered from a box only.
void CGroupState::EndCandidates(dt::reference start, LineKind startKind) {
  Clear(groupcat::kCandidates);
  for (const dt::reference c : Category(groupcat::kConsumerUnreached)) Add(groupcat::kCandidates, c);
  if (startKind == LineKind::Consumer) {
    Clear(groupcat::kBoxFromConsumer);
    const std::vector<double> boxes = BoxListOf(start);
    for (const dt::reference box : Category(groupcat::kBoxUnreached)) {
      ObjectRecord record{};
      // Only the first number of the start's box list is compared: with a list of 12 and 15, box
      // 12 is skipped and an unreached box 15 is still offered.
      if (!boxes.empty() && ReadObjectRecord(box, record) && std::fabs(record[0] - boxes.front()) < kStateSameId)
        continue;
      Add(groupcat::kBoxFromConsumer, box);
    }
    for (const dt::reference box : Category(groupcat::kBoxFromConsumer)) Add(groupcat::kCandidates, box);
  } else if (startKind == LineKind::Box) {
    for (const dt::reference box : Category(groupcat::kBoxUnreached)) Add(groupcat::kCandidates, box);
    for (const dt::reference sw : Category(groupcat::kSwitchUnreached)) Add(groupcat::kCandidates, sw);
  } else {
    for (const dt::reference box : Category(groupcat::kBoxAll)) Add(groupcat::kCandidates, box);
  }
  // An unreached box used as start is in the lists just added, so it is taken out last to keep it
  // from being joined to itself.
  Remove(groupcat::kCandidates, start);
}

bool CGroupState::DeleteCandidates(bool report) {
  if (Category(groupcat::kConsumerReached).empty() && Category(groupcat::kSwitchReached).empty() &&
      Category(groupcat::kBoxReached).empty()) {
    if (report) appbase::ShowHostMessage(kTextNoConnectedCable);
    return false;
  }
  Clear(groupcat::kCandidates);
  // A switch ending a chain is in two of these categories; Add keeps it from appearing twice.
  for (const int c : {groupcat::kChainEnds, groupcat::kSwitchReached, groupcat::kBoxOpenEnd})
    for (const dt::reference object : Category(c)) Add(groupcat::kCandidates, object);
  return true;
}

// Updates categories and end marks for a new cable from `start` to `end`. It writes no link
// attributes, and the next Classify goes by those, so they have to be in place by then.
void CGroupState::RecordConnection(dt::reference start, LineKind startKind, dt::reference end, LineKind endKind) {
  DeleteAttr(start, attrtype::kSumRestart);
  if (endKind == LineKind::Consumer || endKind == LineKind::Switch) {
    Remove(groupcat::kChainEnds, start);
    if (startKind == LineKind::Consumer) Remove(groupcat::kConsumerOpenEnd, start);
    Add(groupcat::kChainEnds, end);
    if (endKind == LineKind::Consumer) Add(groupcat::kConsumerOpenEnd, end);
  }
  if (startKind == LineKind::Box && HasAttr(start, attrtype::kGroupLineData)) {
    DeleteAttr(start, attrtype::kGroupLineData);
    Remove(groupcat::kBoxOpenEnd, start);
  } else if (!HasAttr(end, attrtype::kSumRestart)) {
    WriteAttrRow(end, attrtype::kSumRestart, {kChainEndMark}, false);
  }
  switch (endKind) {
    case LineKind::Box:
      Remove(groupcat::kBoxUnreached, end);
      Add(groupcat::kBoxReached, end);
      break;
    case LineKind::Consumer:
      Remove(groupcat::kConsumerUnreached, end);
      Remove(groupcat::kCandidates, end);
      Add(groupcat::kConsumerReached, end);
      break;
    case LineKind::Switch:
      Remove(groupcat::kSwitchUnreached, end);
      Remove(groupcat::kCandidates, end);
      Add(groupcat::kSwitchReached, end);
      break;
    default:
      break;
  }
}

// Called object by object along a chain, with `first` set on the first one; chainBoxes_ holds the
// box numbers between calls. Starting at box 12 whose own list has 7, the carried list is 12, 7,
// and a following consumer with an empty list gets a row for each. A board empties the list, as no
// box lies before it.
void CGroupState::CarryBoxList(dt::reference object, double id, LineKind kind, bool first) {
  if (first) chainBoxes_.clear();
  if (kind == LineKind::Board) {
    chainBoxes_.clear();
    return;
  }
  const std::vector<double> own = BoxListOf(object);
  const auto add = [&](double v) {
    if (!StateHasId(chainBoxes_, v)) chainBoxes_.push_back(v);
  };
  if (kind == LineKind::Box) {
    add(id);
    if (first) {
      for (const double v : own) add(v);
      return;
    }
    // A single entry is the box's own number just added, so there is no earlier box to note on it.
    if (chainBoxes_.size() == 1) return;
  } else if (kind == LineKind::Consumer || kind == LineKind::Switch) {
    if (first)
      for (const double v : own) add(v);
  } else {
    return;
  }
  // `own` was read before any row is written, which suffices because the carried numbers are
  // distinct. A first consumer or switch gets no rows, since its own list is all that is carried.
  for (const double v : chainBoxes_)
    if (!StateHasId(own, v)) WriteAttrRow(object, attrtype::kSwitchBoxes, {v, 0, 0}, true);
}

}  // namespace dadezuvo

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "hostapi/types.h"
#include "dadezuvo/records/attr_handles.h"

namespace dadezuvo {

// Highlight categories of a group's objects while its line is built.
namespace groupcat {
inline constexpr int kCandidates = 0;
inline constexpr int kBoxUnreached = 1;
inline constexpr int kBoxOpenEnd = 2;  // reached, no segment leaves
inline constexpr int kBoxReached = 3;
inline constexpr int kBoxAll = 4;
inline constexpr int kBoxFromConsumer = 5;
inline constexpr int kConsumerUnreached = 6;
inline constexpr int kConsumerReached = 7;
inline constexpr int kConsumerOpenEnd = 8;
inline constexpr int kSwitchUnreached = 9;
inline constexpr int kSwitchReached = 10;
inline constexpr int kChainEnds = 11;
inline constexpr int kCount = 12;
}  // namespace groupcat

// What an object is by its kind code.
enum class LineKind { None, Segment, Box, Switch, Consumer, Board };
LineKind KindOf(double code);
inline constexpr double kBoardKindCode = 4.0;  // "004.000"

// The catalogue binding's word on an object: whether it is a library catalogue object, its current
// value (column 5 of its record) and, for one without a record, the record its catalogue data give.
struct CCatalogueWord {
  bool recognised = false;
  double value = 0;
  ObjectRecord record{};
};
using CatalogueReader = std::function<CCatalogueWord(dt::reference object, const ObjectRecord* stored)>;
// Without the catalogue binding: an object with a record is recognised and keeps its value.
CCatalogueWord RecordOnlyReader(dt::reference object, const ObjectRecord* stored);

// Reads the object record; false without one.
bool ReadObjectRecord(dt::reference object, ObjectRecord& record);
void WriteObjectRecord(dt::reference object, const ObjectRecord& record);

// The group state of one group line: its objects sorted into the twelve categories, category 0 kept
// as the host selection.
class CGroupState {
 public:
  CatalogueReader read = RecordOnlyReader;

  void Classify(dt::reference group, dt::reference board, double boardValue);
  const std::vector<dt::reference>& Category(int c) const { return cats_[static_cast<std::size_t>(c)]; }
  bool Holds(int c, dt::reference object) const;
  int Total() const { return total_; }
  dt::reference Board() const { return board_; }
  double BoardId() const { return boardId_; }
  dt::reference FirstSwitch() const { return firstSwitch_; }
  dt::reference Group() const { return group_; }

  void Add(int c, dt::reference object);
  void Remove(int c, dt::reference object);
  void Clear(int c);

  // Category 0 and the selection.
  void StartCandidates();
  void EndCandidates(dt::reference start, LineKind startKind);
  // False (message 9309 when `report`) when nothing of the group is connected.
  bool DeleteCandidates(bool report);
  // The board is offered too (a run from the board).
  void OfferBoard();

  // A run from `start` ended on `end`.
  void RecordConnection(dt::reference start, LineKind startKind, dt::reference end, LineKind endKind);

  // The chain's box list carried to an object (identifier, kind); `first` starts a chain.
  void CarryBoxList(dt::reference object, double id, LineKind kind, bool first);
  const std::vector<double>& ChainBoxes() const { return chainBoxes_; }

 private:
  void Sort(dt::reference object);
  std::array<std::vector<dt::reference>, groupcat::kCount> cats_;
  int total_ = 0;
  dt::reference group_ = 0, board_ = 0, firstSwitch_ = 0;
  double boardId_ = 0;
  std::vector<double> chainBoxes_;
};

// The identifiers of the boxes that feed an object (attribute 333936257258, one per row).
std::vector<double> BoxListOf(dt::reference object);

}  // namespace dadezuvo

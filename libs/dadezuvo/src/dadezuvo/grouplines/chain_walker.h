#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_line.h"
#include "dadezuvo/grouplines/cable_rows.h"
#include "dadezuvo/grouplines/route_geometry.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/types.h"

namespace dadezuvo {

// Kind codes of the electrical objects (column 1 of the object record), compared within 0.0005.
namespace chainkind {
inline constexpr double kSegment = 1.001;
inline constexpr double kBox = 2.001;
inline constexpr double kSwitch = 2.002;
inline constexpr double kSwitch2 = 2.003;
}  // namespace chainkind
bool IsChainKind(double code, double kind);
bool IsBoardKind(double code);  // whole part 4
bool IsSwitchKind(double code);

// One row of a link attribute: the record number of the next object and the point where it lies.
struct CChainLink {
  double number = 0, x = 0, y = 0;
};
std::vector<CChainLink> ReadChainLinks(dt::reference object, double linkType);
// Removes the row of a link attribute whose number is within 0.1 of `number`; an attribute left
// without rows goes.
void DropChainLink(dt::reference object, double type, double number);

// An object's record number and kind; false without an object record.
struct CChainRecord {
  dt::reference object = 0;
  double number = 0, kind = 0, height = 0;
  double values[3] = {0, 0, 0};  // L, N and PE of a consumer
};
bool ReadChainRecord(dt::reference object, CChainRecord& record);
// Every carrier of an object record in the 2D document, in the host's order.
std::vector<CChainRecord> ReadChainRecords();

// Follows a group line's chain of library objects through their link attributes, the next object looked
// for round the stored point, else among all carriers of an object record (indexed once per walk).
class CChainWalker : public appbase::CFilterWalker {
 public:
  static constexpr int kFind = 0, kConductors = 1, kCables = 3, kRun = 5, kBoxOf = 7, kTree = 6, kJoin = 8;
  static constexpr double kSearchHalfSize = 5.0;

  int mode = kFind;

  // The objects reached from `start`, put into a new temporary group (`outGroup`); their count.
  int FollowChain(double linkType, dt::reference start, dt::reference checkGroup, dt::reference& outGroup,
                  bool testStart, int objectType);
  bool Accept(dt::reference object) override;

  // Mode 8: the chain from `start` up to the first box or switching-group object, inside `within`; the
  // start object becomes that group when `ask` says yes.
  bool JoinChainGroup(dt::reference& start, dt::reference within, const std::function<bool()>& ask);
  // Modes 7 and 6: the objects below the box the start object leads to, boxes below it walked too and
  // switches ending a branch; 0 when there is no box or nothing below it.
  dt::reference CollectGroupTree(dt::reference start);
  // Mode 5: the wire segments of the cable run from `start` to the next box or the board, collected
  // into `collect` and lit; `ask` (when given) confirms; with `erase` the segments go and the end
  // object forgets the branch. False when the person said no.
  bool SelectOrDeleteRun(dt::reference start, const std::function<bool()>& ask, bool erase, dt::reference& collect);

  // Mode 1: the conductors of every object of the chain (wires attribute), each conductor count once in
  // `kinds`; false when the walk found nothing.
  bool CollectConductors(dt::reference start, std::vector<CCableRunRecord>& kinds);
  bool countSwitched = true;

  // Mode 3: from a chain end back to the board, each wire segment given the conductors of the kind whose
  // conductor sum its objects' wires attribute names, its length (mm) into its length attribute and the
  // kind's run length, and the vertical runs to boxes and consumers at the kind's laying level. With the
  // rows the kinds were assigned from, each segment is replaced by a cable object of its kind's fragment
  // (its records and links copied, the segment deleted after the walk); a kind whose fragment cannot be
  // read keeps its segments. Either joins the kind's run group. False when nothing was walked.
  bool CalculateCables(dt::reference start, std::vector<CCableRunRecord>& kinds);
  const CGroupCables* cables = nullptr;

  int Accepted() const { return accepted_; }
  // The last object found was found only among all object records, not round its point.
  bool SearchedAll() const { return searchedAll_; }
  dt::reference Box() const { return box_; }

 private:
  bool Matches(dt::reference object, CChainRecord& record);
  const std::vector<CChainRecord>& Index();
  dt::reference FindNext(double x, double y, int objectType);
  void WalkBranches(dt::reference box, int depth);
  void ForgetBranch(dt::reference end);
  bool AcceptConductorBox(dt::reference box);
  void AcceptConductorObject(dt::reference object, const CChainRecord& record);
  void AddKind(const CCableRunRecord& run);
  bool AcceptCableObject(dt::reference object, const CChainRecord& record);
  bool BoxCounterComplete(dt::reference box);
  void AddVertical(const CChainRecord& record);
  void AcceptCableSegment(dt::reference segment);
  dt::reference ReplaceSegment(dt::reference segment, CCableRunRecord& kind, const PointRec& a, const PointRec& b);

  double wanted_ = 0;
  bool stop_ = false;
  bool searchedAll_ = false;
  int accepted_ = 0;
  bool indexed_ = false;
  std::vector<CChainRecord> index_;
  dt::reference box_ = 0;
  dt::reference tree_ = 0;
  // Mode 5.
  bool erase_ = false;
  dt::reference run_ = 0;
  double lastSegment_ = 0, lastOther_ = 0;
  dt::reference lastOtherObject_ = 0;
  // Mode 1.
  std::vector<CCableRunRecord>* kinds_ = nullptr;
  std::vector<std::array<double, 3>> held_;
  int carried_ = 0;
  bool insideBox_ = false, markBox_ = false;
  // Mode 3.
  int current_ = -1;  // index of the current kind in kinds_
  CCableRunRecord record_;
  double carry_ = 0;  // length not yet written to a segment
  dt::reference lastCable_ = 0;
  int lastCableKind_ = -1;  // the kind lastCable_ was laid for
  std::vector<dt::reference> replaced_;
};

// The kind number of a cable kind's catalogue name: the integer after the first "_" from its fourth
// character on; -1 for a name of three characters or fewer or without such "_".
int CableKindNumber(const std::string& name);

}  // namespace dadezuvo

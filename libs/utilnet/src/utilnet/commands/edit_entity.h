#pragma once

#include <string>

#include "hostapi/processes.h"
#include "hostapi/types.h"
#include "utilnet/items/coord.h"

// The object behind the commands that rework drawn communications: picking a communication with the
// host's cursor, finding the piece under a point, splitting a communication into one per piece and
// breaking it at a point, joining two and merging a chain. The element command's insertion uses the
// same object to cut a pipe.

namespace utilnet {

class CSegment;

class CEditEntity {
 public:
  explicit CEditEntity(int command);
  ~CEditEntity();
  CEditEntity(const CEditEntity&) = delete;
  CEditEntity& operator=(const CEditEntity&) = delete;

  void Reset();
  // One pick with the prompt: the stored command of the object accepted, -1 when cancelled.
  int Find(const std::string& prompt);
  // The highest index of a piece whose outline holds pickPoint, -1 when none; `projected` gets the
  // point on that piece's axis.
  int FindPiece(coord& projected, const CSegment& communication) const;
  void SplitIntoSegments();
  // Interactive: picks until cancelled; otherwise once on foundObject at pickPoint.
  void BreakAtPoint(bool interactive, int connectKind);
  // Command 12: the picked end pieces of two communications brought to their axes' meeting point
  // and connected; repeated until a pick is cancelled.
  void JoinSections();
  // Command 13: a communication and the chain of connected ones of its parameter identity become one.
  void MergeSections();

  int OnPick(double x, double y, int dynamic);

  coord pickPoint;
  int command = 0;
  int foundKind = -1;
  int wantedKind = -1;
  dt::reference foundObject = 0;
  dt::reference firstNew = 0;
  dt::reference secondNew = 0;
  coord unusedA, unusedB;
  bool found = false;

 private:
  // One break of foundObject at pickPoint; false when nothing changed.
  bool BreakOnce(int connectKind);
};

// The exported pick callback: acts on the most recently built edit entity.
int EditEntityCallBackFind(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);

// Whether the closed outline c0-c1-c3-c2 holds the point (its edge counts as inside).
bool OutlineHolds(const coord corners[4], const coord& p);

}  // namespace utilnet

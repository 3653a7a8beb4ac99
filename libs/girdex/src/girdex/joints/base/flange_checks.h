#pragma once

#include "girdex/base/records.h"
#include "hostapi/types.h"
#include "girdex/joints/base/joint_errors.h"
#include "girdex/joints/base/marking_lines.h"

// Whether the flanges of members meeting at a joint run into each other.
namespace girdex {

struct FlangeOverlap {
  ProfileStruct middle;        // an angle
  Segment middleSegment;       // its marking segment at the joint
  ProfileStruct end;
  Segment endSegment;          // the end member's marking segment
  dt::reference endDrawing;    // the end member's macro, or its preview group
  Pt attach;
  double m;                    // the middle flange's line across its marking line
  int i;                       // the end member's index in the joint
  int middleNumber = 1;        // the middle member's number in the messages
  bool endFirst = false;       // both messages name the end member first (the cross joint's order)
};
// Adds 10016 when the end member runs to the side away from the middle's flange and 10022 when the
// middle's flange line crosses the end member's drawing. 10016 names (middle, end) and 10022 (end,
// middle), unless endFirst: then both name (end, middle).
void CheckFlangeOverlap(const FlangeOverlap& c, JointErrors& errors);

// One flange edge (0 the inner, 1 the marking side) of an end member in document coordinates: its
// block, its marking segment and offset, the joint's cut size for it.
Segment FlangeEdge(const ProfileStruct& member, const Segment& line, double lineOffset, double cutSize, Pt attach,
                   int edge);

}  // namespace girdex

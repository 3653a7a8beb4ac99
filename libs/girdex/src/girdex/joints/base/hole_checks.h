#pragma once

#include "girdex/base/records.h"
#include "girdex/joints/base/joint_errors.h"

// The common check of one member's bolt holes in a joint: pitch, edge and row distances.
namespace girdex {

struct HoleCheck {
  double d = 0;          // bolt diameter
  int layout = 1;        // 1 one row; 2, 3, 4 two rows
  double pitch = -1;     // -1: none to check
  double a1 = 0, a2 = 0;
  double t = 0;          // the joint's thickness that counts for an I-beam seen from the side
  int n = 1;             // the member's number in the joint
  bool useA1 = false;    // one row at a1 rather than at the line's offset
  double lineOffset = 0;  // the marking line's offset ("Риска, мм" unless an extra line's)
  bool cutEdgeTooClose = false;
};

// Adds 10062, 10060, 10058 and 10059 as the member's holes need.
void CheckHoles(const ProfileStruct& member, const HoleCheck& c, JointErrors& errors);

}  // namespace girdex

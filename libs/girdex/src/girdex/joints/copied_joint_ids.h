#pragma once

#include <utility>
#include <vector>

// The ids a copy of the host's gives: a copied joint and the requests its copied members carry
// take one new id for each source joint, whatever order the copies are told in. Members copied
// after their joint's copy (by another use of the tool) take the id of the joint's copy standing
// where they went.
namespace girdex {

class CopiedJointIds {
 public:
  // The copy's id for the source joint's, the copy lying (dx, dy) off its source: the id this copy
  // gave it before, else that of a joint of its own of the source's kind standing at the source's
  // point moved so, else a new one no joint holds.
  double For(double sourceId, double dx, double dy);

 private:
  std::vector<std::pair<double, double>> ids_;  // source id, the copy's
};

}  // namespace girdex

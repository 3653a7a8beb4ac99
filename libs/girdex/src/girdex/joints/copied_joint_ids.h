#pragma once

#include <utility>
#include <vector>

// The ids one copy of the host's gives: a copied joint and the requests its copied members carry
// take one new id for each source joint, whatever order the copies are told in.
namespace girdex {

class CopiedJointIds {
 public:
  // The copy's id for the source joint's: a new one no joint holds, the same for the whole copy.
  double For(double sourceId);

 private:
  std::vector<std::pair<double, double>> ids_;  // source id, the copy's
};

}  // namespace girdex

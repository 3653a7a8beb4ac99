#pragma once

#include "zavizadu/base/element_records.h"

// How far the opening's reinforcement reaches beyond the opening (integer sums returned as reals).
namespace zavizadu {

inline double AmbrBindingExtra(const CAmbrasureParam& r) { return r.nAddArmBinder ? r.arm[3].nOutPut : 0; }
inline double AmbrCoverExtra(const CAmbrasureParam& r) { return r.dProtectArm + AmbrBindingExtra(r); }
inline double AmbrCoverLongStep(const CAmbrasureParam& r) { return AmbrCoverExtra(r) + r.arm[0].nStep; }
inline double AmbrCoverTransStep(const CAmbrasureParam& r) { return AmbrCoverExtra(r) + r.arm[1].nStep; }
inline double AmbrLongExtent(const CAmbrasureParam& r) {
  return r.arm[1].nStep + r.dProtectArm + r.arm[0].nOutPut + AmbrBindingExtra(r);
}
inline double AmbrTransExtent(const CAmbrasureParam& r) {
  return r.arm[0].nStep + r.dProtectArm + r.arm[1].nOutPut + AmbrBindingExtra(r);
}

}  // namespace zavizadu

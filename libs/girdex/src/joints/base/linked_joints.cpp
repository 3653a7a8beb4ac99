/*
 * Recognises joint keys and ids stored as doubles by comparing them within a tolerance, through
 * plain linear searches.
 */
#include "joints/base/linked_joints.h"

#include <array>
#include <cmath>

namespace girdex {
namespace {

// A key missing from this list makes IsJointRequestKey answer false for that joint's rows. The
// shoe joint's two keys are among them.
constexpr std::array<double, 13> kJointRequestKeys{
    282387141478.0, 187018413690.0, 154637231086.0, 229933316204.0, 228162694399.0, 150048224830.0, 110544020172.0,
    174221554441.0, 111275411453.0, 297978854768.0, 249427001750.0, 115970417007.0, 214084816552.0};
constexpr double kKeyMatch = 0.1;
constexpr double kIdMatch = 0.001;

}  // namespace

bool IsJointRequestKey(double key) {
  for (double k : kJointRequestKeys)
    if (std::fabs(k - key) < kKeyMatch) return true;
  return false;
}

bool ContainsId(const SArray<double>& ids, double x) {
  for (std::uint32_t i = 0; i < ids.Count(); ++i)
    if (std::fabs(ids[i] - x) < kIdMatch) return true;
  return false;
}

}  // namespace girdex

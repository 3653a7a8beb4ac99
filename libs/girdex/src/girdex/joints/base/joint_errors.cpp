#include "girdex/joints/base/joint_errors.h"

#include <cstdio>

#include "girdex/base/strings.h"

namespace girdex {
namespace {

// The patterns are our own string table's, each with at most two %i.
std::string Printf(const std::string& pattern, int a, int b) {
  const int size = std::snprintf(nullptr, 0, pattern.c_str(), a, b);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(out.data(), out.size(), pattern.c_str(), a, b);
  out.resize(static_cast<std::size_t>(size));
  return out;
}

}  // namespace

std::string FormatJointError(const std::string& pattern, int a, int b) {
  if (a > 0) return Printf(pattern, a, b > 0 ? b : 0);
  if (a < 0 && b < 0) return pattern;
  return {};
}

void JointErrors::Add(int id, int a, int b) { lines_.push_back(FormatJointError(Text(id), a, b)); }

}  // namespace girdex

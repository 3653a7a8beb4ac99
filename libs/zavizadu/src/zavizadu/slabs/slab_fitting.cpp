/*
 * Searches for the slab groups that leave the smallest remainder of a section. The search fills a
 * group to its capacity, scores it, then lowers its count step by step to make room for the next
 * group, recursively. Joint counting, capacity and remainder must follow the same joint rules, or
 * the search would lay groups that its own scoring measures differently. Scoring also decides when
 * to stop, through the budget or a remainder that cannot be beaten.
 */
#include "zavizadu/slabs/slab_fitting.h"

#include <algorithm>
#include <cmath>

namespace zavizadu {
namespace {

constexpr double kFitTolerance = 0.1;
// Lets a remainder that is a hair below zero from floating-point arithmetic still count as an
// exact fit.
constexpr double kNegativeRemainder = -0.0001;
constexpr double kNoWidth = 0.01;
// Widths, joints and counts are whole millimetres, so two remainders differ by a whole one: a best
// below 1 mm (less what a non-negative remainder may lack) can never be beaten.
constexpr double kUnbeaten = 1.0 + kNegativeRemainder - 1e-6;

bool UsedByAnother(const SlabGroups& groups, int k, std::int32_t width) {
  for (int i = 0; i < kSlabGroupCount; ++i)
    if (i != k && groups.widths[i] != 0 && groups.widths[i] == width) return true;
  return false;
}

// The joint before the first slab of group k: none for the second group of a centred layout whose
// first group is a single slab (or none).
std::int32_t JointTerm(const SlabSection& section, const SlabGroups& groups, int k) {
  return k == 1 && section.centred && groups.counts[0] <= 1 ? 0 : section.joint;
}

// Clears what deeper levels left behind, so stale groups neither enter the remainder nor block
// their widths as already used.
void EmptyAfter(SlabGroups& groups, int k) {
  for (int i = k + 1; i < kSlabGroupCount; ++i) groups.widths[i] = groups.counts[i] = 0;
}

class SlabSearch {
 public:
  SlabSearch(const SlabSection& section, const std::vector<std::int32_t>& candidates, std::int32_t slabLength)
      : section_(section), candidates_(candidates) {
    // When nothing is accepted, the result keeps this starting remainder with found false. A slab
    // length of 6000 gives 12000.1.
    best_.remainder = 2.0 * slabLength + kFitTolerance;
  }

  SlabFit Run() {
    for (const std::int32_t v : candidates_) {
      if (Stopped()) break;
      SlabGroups groups;
      groups.widths[0] = v;
      groups.counts[0] = Capacity(section_, groups, section_.length, 0).count;
      Evaluate(groups);
      Explore(groups, 0);
    }
    return best_;
  }

 private:
  void Explore(SlabGroups& groups, int k) {
    if (k >= kSlabGroupCount - 1 || groups.counts[k] <= 1 || Stopped()) return;
    const std::int32_t most = groups.counts[k];
    // The caller has already scored the full count, so only smaller ones are tried; each frees
    // length for group k + 1.
    for (std::int32_t count = 1; count < most && !Stopped(); ++count) {
      groups.counts[k] = count;
      EmptyAfter(groups, k);
      Evaluate(groups);
      for (const std::int32_t v : Candidates(section_, candidates_, groups, k + 1)) {
        EmptyAfter(groups, k + 1);
        groups.widths[k + 1] = v;
        groups.counts[k + 1] = 0;
        groups.counts[k + 1] = Capacity(section_, groups, section_.length - Occupied(section_, groups, k + 1), k + 1).count;
        Evaluate(groups);
        Explore(groups, k + 1);
      }
    }
    // Restores the caller's count; groups after k may still hold values, which the caller clears
    // before using them again.
    groups.counts[k] = most;
  }

  void Evaluate(const SlabGroups& groups) {
    // The combination that reaches the budget is still scored before the search stops.
    if (++best_.evaluations >= kSlabFitBudget) best_.cut = true;
    const double r = Remainder(section_, groups);
    // The strict comparison keeps the first of equal remainders, and its negated form also rejects
    // NaN.
    if (r < kNegativeRemainder || !(r < best_.remainder)) return;
    best_.remainder = r;
    best_.found = true;
    unbeaten_ = r < kUnbeaten;
    best_.groups = SlabGroups{};
    // Packs groups with a width to the front, so the result has no empty group between used ones.
    int to = 0;
    for (int i = 0; i < kSlabGroupCount; ++i) {
      if (groups.widths[i] == 0) continue;
      best_.groups.widths[to] = groups.widths[i];
      best_.groups.counts[to] = groups.counts[i];
      ++to;
    }
  }

  bool Stopped() const { return best_.cut || unbeaten_; }

  const SlabSection& section_;
  const std::vector<std::int32_t>& candidates_;
  SlabFit best_;
  bool unbeaten_ = false;
};

}  // namespace

std::int32_t JointCount(const SlabSection& section, const SlabGroups& groups, int k) {
  const std::int32_t c = groups.counts[k];
  if (c == 0) return 0;
  if (k == 0) {
    // The infill strip replaces one gap in the middle: five slabs have four gaps, one of them the
    // strip, leaving three joints.
    if (section.centred) return c == 1 ? 0 : c - 2;
    return c - 1;
  }
  if (k == 1) return section.centred && groups.counts[0] == 1 ? c - 1 : c;
  return c;
}

double Occupied(const SlabSection& section, const SlabGroups& groups, int k) {
  double sum = 0;
  for (int i = 0; i < k && i < kSlabGroupCount; ++i) {
    if (groups.counts[i] == 0) continue;
    sum += static_cast<double>(JointCount(section, groups, i)) * section.joint +
           static_cast<double>(groups.counts[i]) * groups.widths[i];
  }
  return sum;
}

double Remainder(const SlabSection& section, const SlabGroups& groups) {
  double sum = 0;
  for (int i = 0; i < kSlabGroupCount; ++i) {
    if (groups.widths[i] == 0) continue;
    sum += static_cast<double>(JointCount(section, groups, i)) * section.joint +
           static_cast<double>(groups.counts[i]) * groups.widths[i];
  }
  return section.length - sum;
}

// Adding the joints the layout saves to x lets the length be divided by width plus joint. For x
// 6000, width 1200 and joint 10 in group 0, not centred, 6010 / 1210 gives 4 slabs and a rest of
// 6010 - 4840 = 1170.
SlabCapacity Capacity(const SlabSection& section, const SlabGroups& groups, double x, int k) {
  const double w = groups.widths[k];
  const double j = section.joint;
  if (w < kNoWidth || w > x + kFitTolerance) return {0, x};
  double d = x;
  if (k == 0 && section.centred) {
    // A single slab saves no joints, so the formula below would be wrong for it: x 1200, width
    // 1200 and joint 10 would give a rest of 10 instead of 0.
    if (2.0 * w > x + kFitTolerance) return {1, x - w};
    d = x + 2.0 * j;
  } else if (k == 0) {
    d = x + j;
  } else if (k == 1 && section.centred && groups.counts[0] == 1) {
    if (std::fabs(x - w) < w) return {1, x - w};
    d = x + j;
  }
  const double pitch = w + j;
  if (pitch <= 0) return {0, x};
  const double whole = std::trunc(d / pitch);
  if (std::isnan(whole)) return {0, x};
  // Capping before the cast matters, as converting a double outside the integer's range is
  // undefined.
  if (whole >= kMostSlabs) return {kMostSlabs, d - kMostSlabs * pitch};
  auto count = static_cast<std::int32_t>(whole);
  // Takes one more slab when it misses by less than the tolerance; the rest can then be slightly
  // negative.
  if (std::fabs((count + 1) * pitch - d) < kFitTolerance) ++count;
  return {count, d - count * pitch};
}

// With 6000 long, four slabs of 1200 and three joints of 10 before it, 1170 is left: width 1160
// plus its joint fits, 1161 does not.
bool FitsAfterEarlier(const SlabSection& section, const SlabGroups& groups, int k, std::int32_t width) {
  return section.length - Occupied(section, groups, k) + kFitTolerance >
         static_cast<double>(width) + JointTerm(section, groups, k);
}

std::vector<std::int32_t> Candidates(const SlabSection& section, const std::vector<std::int32_t>& candidates,
                                     const SlabGroups& groups, int k) {
  std::vector<std::int32_t> out;
  for (const std::int32_t v : candidates) {
    if (UsedByAnother(groups, k, v)) continue;
    if (k > 0 && !FitsAfterEarlier(section, groups, k, v)) continue;
    out.push_back(v);
  }
  return out;
}

SlabFit FitSlabs(const SlabSection& section, const std::vector<std::int32_t>& candidates, std::int32_t slabLength) {
  return SlabSearch(section, candidates, slabLength).Run();
}

}  // namespace zavizadu

#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zavizadu {

// Up to four groups of slabs of one width each, laid side by side along a section with a joint between
// neighbours; what is left is the cast-in-place infill strip. Groups are counted from 0 here.
inline constexpr int kSlabGroupCount = 4;

struct SlabGroups {
  std::array<std::int32_t, kSlabGroupCount> widths{};
  std::array<std::int32_t, kSlabGroupCount> counts{};
};

// The section the groups fill: its length, the joint and whether the slabs are centred (laid from both
// ends, the infill strip in the middle).
struct SlabSection {
  double length = 0;
  std::int32_t joint = 0;
  bool centred = false;
};

// The joints group k brings: between its own slabs (group 0) or one before each slab (the others), less
// those a centred layout saves at the ends.
std::int32_t JointCount(const SlabSection& section, const SlabGroups& groups, int k);
// The length the groups before k take.
double Occupied(const SlabSection& section, const SlabGroups& groups, int k);
// The section length less every group with a width.
double Remainder(const SlabSection& section, const SlabGroups& groups);

struct SlabCapacity {
  std::int32_t count = 0;
  double rest = 0;
};
// The largest count of group k's width in the length x (one more when it fits within 0.1 mm), at most
// kMostSlabs: 100 m (the dialog's longest section) of slabs 100 mm wide. The layout helper measures a
// section between any two points and a catalogue may list any width, while the count list offers every
// count and the helper lays every slab.
inline constexpr std::int32_t kMostSlabs = 1'000;
SlabCapacity Capacity(const SlabSection& section, const SlabGroups& groups, double x, int k);
// Whether group k (above 0) still fits what the groups before it leave: its width plus the joint that
// comes before it.
bool FitsAfterEarlier(const SlabSection& section, const SlabGroups& groups, int k, std::int32_t width);
// The candidate widths group k may take: none used by another group and, after group 0, each fitting.
std::vector<std::int32_t> Candidates(const SlabSection& section, const std::vector<std::int32_t>& candidates,
                                     const SlabGroups& groups, int k);

struct SlabFit {
  bool found = false;
  SlabGroups groups;
  double remainder = 0;
  std::int64_t evaluations = 0;  // combinations looked at
  bool cut = false;              // the search stopped at its budget
};
// Combinations the search looks at before it stops with the best found so far: the realistic sections
// and series take a few thousand, but narrow widths on a long section would take billions.
inline constexpr std::int64_t kSlabFitBudget = 1'000'000;
// The exhaustive search for the smallest non-negative remainder over the candidate widths (ascending);
// the first combination found with a remainder wins over later equal ones. It ends as soon as the best
// is below 1 mm: every sum is whole millimetres, so nothing later could be smaller. The start is twice the slab
// length, so a remainder not below it is no result.
SlabFit FitSlabs(const SlabSection& section, const std::vector<std::int32_t>& candidates, std::int32_t slabLength);

}  // namespace zavizadu

/*
 * Links section ends that meet in space without comparing every pair. LinkByPosition files both
 * ends of each section in a grid of tolerance-sized cells, collects candidates from the cells
 * around each end, and passes them in list order to LinkPair, which does the exact test and writes
 * the links. It is included at the end of section_links.h, whose Section and OtherEnd it needs.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace vent::aero::detail {

struct Point {
  double x, y, z;
};

inline Point EndPoint(const Section& s, int end) {
  return end == 1 ? Point{s.X1, s.Y1, s.Z1} : Point{s.X2, s.Y2, s.Z2};
}

inline bool Near(const Point& a, const Point& b, double t) {
  // The comparison is strict and made axis by axis, so the reach is a box, not a sphere.
  return std::fabs(a.x - b.x) < t && std::fabs(a.y - b.y) < t && std::fabs(a.z - b.z) < t;
}

inline std::int32_t* FirstSlot(Section& s, int end, int which) {
  // which: 0 number, 1 part, 2 far end
  if (end == 1) return which == 0 ? s.LinkNumber1 : which == 1 ? s.LinkPart1 : s.LinkFarEnd1;
  return which == 0 ? s.LinkNumber2 : which == 1 ? s.LinkPart2 : s.LinkFarEnd2;
}

inline void SetFirstLink(Section& s, int end, int number, int part, int farEnd) {
  FirstSlot(s, end, 0)[0] = number;
  FirstSlot(s, end, 1)[0] = part;
  FirstSlot(s, end, 2)[0] = farEnd;
}

// The pair step of the scan: i's ends with an empty first slot against both ends of j.
inline void LinkPair(Section& i, Section& j, double t) {
  for (int e = 1; e <= 2; ++e) {
    // Only i's end has to be free; a match overwrites the first slot of j's end. The outcome thus
    // depends on the order of the pairs, which the grid scan must preserve.
    if (FirstSlot(i, e, 0)[0] != 0) continue;
    const Point p = EndPoint(i, e);
    for (int f = 1; f <= 2; ++f) {
      if (!Near(p, EndPoint(j, f), t)) continue;
      SetFirstLink(i, e, j.Number, j.Part, OtherEnd(f));
      SetFirstLink(j, f, i.Number, i.Part, OtherEnd(e));
    }
  }
}

struct CellKey {
  std::int64_t x, y, z;
  bool operator==(const CellKey&) const = default;
};

struct CellHash {
  std::size_t operator()(const CellKey& k) const {
    // Mixes the three coordinates; colliding cells are still told apart by operator==.
    return static_cast<std::size_t>(k.x * 73856093) ^ static_cast<std::size_t>(k.y * 19349663) ^
           static_cast<std::size_t>(k.z * 83492791);
  }
};

inline CellKey CellOf(const Point& p, double t) {
  // Rounding down keeps cells equally wide across zero: with a tolerance of 5, -1 falls in cell -1
  // and 1 in cell 0. The tolerance must be above zero.
  return {static_cast<std::int64_t>(std::floor(p.x / t)), static_cast<std::int64_t>(std::floor(p.y / t)),
          static_cast<std::int64_t>(std::floor(p.z / t))};
}

}  // namespace vent::aero::detail

namespace vent::aero {

template <class Visit>
void LinkByPosition(std::vector<Section>& sections, double tolerance, Visit&& visit) {
  using namespace detail;
  // Points move only through the scan's links, never their coordinates: the grid is built once.
  std::unordered_map<CellKey, std::vector<std::size_t>, CellHash> grid;
  for (std::size_t k = 0; k < sections.size(); ++k) {
    for (int end = 1; end <= 2; ++end) grid[CellOf(EndPoint(sections[k], end), tolerance)].push_back(k);
  }
  std::vector<std::size_t> near;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    near.clear();
    for (int e = 1; e <= 2; ++e) {
      const CellKey c = CellOf(EndPoint(sections[i], e), tolerance);
      // Points closer than one cell width lie at most one cell apart on each axis, such as 4.9 in
      // cell 0 and 5.1 in cell 1 for a tolerance of 5, so these 27 cells hold every match.
      for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy)
          for (std::int64_t dz = -1; dz <= 1; ++dz) {
            const auto it = grid.find({c.x + dx, c.y + dy, c.z + dz});
            if (it != grid.end()) near.insert(near.end(), it->second.begin(), it->second.end());
          }
    }
    // A section can turn up several times, through both of its ends or overlapping neighbourhoods;
    // sorting restores list order and lets duplicates be dropped.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (const std::size_t j : near) {
      if (j == i || sections[j].Number == sections[i].Number) continue;
      LinkPair(sections[i], sections[j], tolerance);
    }
    // The visitor must not move, reorder or remove sections, since the grid holds indices and
    // cells computed beforehand.
    visit(i);
  }
}

}  // namespace vent::aero

#include "manway/assembly/hatch_apart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace manway {
namespace {

constexpr double kOnLine = 1e-3;
constexpr double kShared = 0.01;  // boundaries meet along more than this
constexpr double kSame = 1e-6;
constexpr int kChoices = 3;

// The length of boundary two hatches share; 0 when they do not meet.
double Shared(const LoggedHatch& a, const LoggedHatch& b) {
  double shared = 0;
  for (const auto& s : a.segments)
    for (const auto& t : b.segments) shared += SharedLength(s, t);
  return shared > kShared ? shared : 0;
}

// The hatch's lines' direction, 0 to 180 degrees, drawn with the part's angle.
double Direction(const LoggedHatch& h, double partAngle) {
  const double a = std::fmod(h.sign * partAngle + h.offset, 180.0);
  return a < 0 ? a + 180 : a;
}

bool Alike(const LoggedHatch& a, double angleA, const LoggedHatch& b, double angleB) {
  double d = std::fabs(Direction(a, angleA) - Direction(b, angleB));
  d = std::min(d, 180 - d);
  return d < kSame && std::fabs(a.step - b.step) < kSame;
}

bool Offers(const PartSection& p, int choice) {
  return choice != static_cast<int>(HatchChoice::kFiner) || !p.finer.empty();
}

// The hatches a choice draws, and the hatch angle they are drawn with.
const std::vector<LoggedHatch>& HatchesOf(const PartSection& p, int choice) {
  return choice == static_cast<int>(HatchChoice::kFiner) ? p.finer : p.hatches;
}
double AngleOf(const PartSection& p, int choice) {
  return choice == static_cast<int>(HatchChoice::kNegated) ? -p.angle : p.angle;
}

// The boundary that hatches of part i, drawn as choice a, share with those of part j drawn as choice
// b that run like them.
double Clashes(const PartSection& i, int a, const PartSection& j, int b) {
  double n = 0;
  for (const LoggedHatch& x : HatchesOf(i, a))
    for (const LoggedHatch& y : HatchesOf(j, b))
      if (Alike(x, AngleOf(i, a), y, AngleOf(j, b))) n += Shared(x, y);
  return n;
}

// The room a part's hatches take, by their boxes: of the parts that could take the finer spacing, the
// smallest does (a thin gasket before the flange and the cover it lies between).
double HatchedRoom(const PartSection& p) {
  double area = 0;
  for (const LoggedHatch& h : p.hatches) {
    if (h.segments.empty()) continue;
    double x0 = h.segments[0][0], x1 = x0, y0 = h.segments[0][1], y1 = y0;
    for (const auto& g : h.segments)
      for (int k : {0, 2}) {
        x0 = std::min(x0, g[k]), x1 = std::max(x1, g[k]);
        y0 = std::min(y0, g[k + 1]), y1 = std::max(y1, g[k + 1]);
      }
    area += (x1 - x0) * (y1 - y0);
  }
  return area;
}

}  // namespace

double SharedLength(const std::array<double, 4>& s, const std::array<double, 4>& t) {
  const double dx = s[2] - s[0], dy = s[3] - s[1], length = std::hypot(dx, dy);
  if (length < kOnLine) return 0;
  const double ux = dx / length, uy = dy / length;
  const auto off = [&](double x, double y) { return std::fabs((x - s[0]) * uy - (y - s[1]) * ux); };
  if (off(t[0], t[1]) > kOnLine || off(t[2], t[3]) > kOnLine) return 0;
  const auto along = [&](double x, double y) { return (x - s[0]) * ux + (y - s[1]) * uy; };
  const double a = along(t[0], t[1]), b = along(t[2], t[3]);
  return std::max(0.0, std::min(length, std::max(a, b)) - std::max(0.0, std::min(a, b)));
}

std::vector<HatchChoice> HatchesApart(const std::vector<PartSection>& parts) {
  const std::size_t n = parts.size();
  // The clashes of each pair of neighbours for each of their choices.
  struct Pair {
    std::size_t i, j;
    double clashes[kChoices][kChoices];
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (parts[i].part == parts[j].part || parts[i].hatches.empty() || parts[j].hatches.empty()) continue;
      Pair p{i, j, {}};
      bool near = false;
      for (int ci = 0; ci < kChoices; ++ci)
        for (int cj = 0; cj < kChoices; ++cj) {
          p.clashes[ci][cj] = Offers(parts[i], ci) && Offers(parts[j], cj) ? Clashes(parts[i], ci, parts[j], cj) : 0;
          near = near || p.clashes[ci][cj] > 0;
        }
      if (near) pairs.push_back(p);
    }
  std::vector<std::size_t> free;
  for (const Pair& p : pairs)
    for (std::size_t k : {p.i, p.j})
      if (std::find(free.begin(), free.end(), k) == free.end()) free.push_back(k);
  // Ranked by the boundary left alike, then by the parts at a finer spacing (the smaller first), then
  // by the angles negated.
  struct Cost {
    double clashes = 0;
    int finer = 0;
    double finerSize = 0;
    int negated = 0;
    bool operator<(const Cost& o) const {
      if (std::fabs(clashes - o.clashes) > kShared) return clashes < o.clashes;
      if (finer != o.finer) return finer < o.finer;
      if (std::fabs(finerSize - o.finerSize) > kShared) return finerSize < o.finerSize;
      return negated < o.negated;
    }
  };
  const auto cost = [&](const std::vector<int>& c) {
    Cost total;
    for (const Pair& p : pairs) total.clashes += p.clashes[c[p.i]][c[p.j]];
    for (std::size_t k : free) {
      if (c[k] == static_cast<int>(HatchChoice::kNegated)) ++total.negated;
      if (c[k] == static_cast<int>(HatchChoice::kFiner)) ++total.finer, total.finerSize += HatchedRoom(parts[k]);
    }
    return total;
  };
  // A section holds a few dozen parts at most, of which few meet: every pair of directions of those is
  // tried, first with no part at a finer spacing, then, while some still meet alike, with each one.
  constexpr std::size_t kTried = 14;
  if (free.size() > kTried) free.resize(kTried);
  std::vector<int> best(n, 0);
  Cost bestCost = cost(best);
  const auto tryDirections = [&](std::size_t finer) {
    std::vector<int> choice(n, 0);
    if (finer < free.size()) choice[free[finer]] = static_cast<int>(HatchChoice::kFiner);
    for (std::uint32_t mask = 0; mask < (1u << free.size()); ++mask) {
      if (finer < free.size() && ((mask >> finer) & 1u)) continue;
      for (std::size_t b = 0; b < free.size(); ++b)
        if (b != finer) choice[free[b]] = static_cast<int>((mask >> b) & 1u);
      if (const Cost c = cost(choice); c < bestCost) best = choice, bestCost = c;
    }
  };
  tryDirections(free.size());
  if (bestCost.clashes > 0)
    for (std::size_t f = 0; f < free.size(); ++f)
      if (Offers(parts[free[f]], static_cast<int>(HatchChoice::kFiner))) tryDirections(f);
  std::vector<HatchChoice> out(n, HatchChoice::kAsGiven);
  for (std::size_t k = 0; k < n; ++k) out[k] = static_cast<HatchChoice>(best[k]);
  return out;
}

}  // namespace manway

#include "manway/assembly/hatch_apart.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace manway {
namespace {

constexpr double kOnLine = 1e-3;
constexpr double kShared = 0.01;  // boundaries meet along more than this
constexpr double kSame = 1e-6;

// The length two segments share lying on one line.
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

// The boundary that hatches of part i, drawn with angle a, share with hatches of part j drawn with
// angle b that run like them.
double Clashes(const PartSection& i, double a, const PartSection& j, double b) {
  double n = 0;
  for (const LoggedHatch& x : i.hatches)
    for (const LoggedHatch& y : j.hatches)
      if (Alike(x, a, y, b)) n += Shared(x, y);
  return n;
}

}  // namespace

std::vector<bool> HatchesApart(const std::vector<PartSection>& parts) {
  const std::size_t n = parts.size();
  // The clashes of each pair of neighbours for each of their four choices.
  struct Pair {
    std::size_t i, j;
    double clashes[2][2];
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (parts[i].part == parts[j].part || parts[i].hatches.empty() || parts[j].hatches.empty()) continue;
      Pair p{i, j, {{0, 0}, {0, 0}}};
      bool near = false;
      for (int fi = 0; fi < 2; ++fi)
        for (int fj = 0; fj < 2; ++fj) {
          p.clashes[fi][fj] = Clashes(parts[i], fi ? -parts[i].angle : parts[i].angle, parts[j],
                                      fj ? -parts[j].angle : parts[j].angle);
          near = near || p.clashes[fi][fj] > 0;
        }
      if (near) pairs.push_back(p);
    }
  std::vector<std::size_t> free;
  for (const Pair& p : pairs)
    for (std::size_t k : {p.i, p.j})
      if (!parts[k].fixed && std::find(free.begin(), free.end(), k) == free.end()) free.push_back(k);
  std::vector<bool> flip(n, false), best = flip;
  const auto cost = [&](const std::vector<bool>& f) {
    double c = 0;
    for (const Pair& p : pairs) c += p.clashes[f[p.i]][f[p.j]];
    return c;
  };
  double bestCost = cost(best);
  int bestFlips = 0;
  // A section holds a few dozen parts at most, of which few meet: every choice of those is tried.
  constexpr std::size_t kTried = 16;
  if (free.size() > kTried) free.resize(kTried);
  for (std::uint32_t mask = 1; mask < (1u << free.size()); ++mask) {
    for (std::size_t b = 0; b < free.size(); ++b) flip[free[b]] = (mask >> b) & 1u;
    const double c = cost(flip);
    const int flips = std::popcount(mask);
    if (c < bestCost - kShared || (c < bestCost + kShared && flips < bestFlips)) best = flip, bestCost = c, bestFlips = flips;
  }
  return best;
}

}  // namespace manway

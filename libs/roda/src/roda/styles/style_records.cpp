#include "roda/styles/style_records.h"

#include <cmath>

#include "libkit/archive.h"

namespace roda {
double CWallStyle::Thickness() const {
  double total = 0.0;
  for (const CWallLayer& layer : layers) total += layer.thickness;
  return total;
}

void CWallStyle::Serialize(libkit::ArchiveWriter& out) const {
  out.Int(Count());
  for (const CWallLayer& layer : layers) {
    out.Int(layer.hatch);
    out.Real(layer.hatchAngle);
    out.Real(layer.hatchStep);
    out.Real(layer.thickness);
  }
}

bool CWallStyle::Load(libkit::ArchiveReader& in) {
  std::int32_t count = 0;
  if (!in.Int(count) || count < 0) return false;
  // Each layer takes 28 bytes: a count the data cannot hold is damage, not a size to allocate.
  constexpr std::size_t kLayerBytes = 28;
  if (static_cast<std::size_t>(count) > in.Left() / kLayerBytes) return false;
  std::vector<CWallLayer> read(static_cast<std::size_t>(count));
  for (CWallLayer& layer : read) {
    if (!in.Int(layer.hatch) || !in.Real(layer.hatchAngle) || !in.Real(layer.hatchStep) || !in.Real(layer.thickness)) {
      return false;
    }
  }
  layers = std::move(read);
  return true;
}

void SerializeWallStyles(libkit::ArchiveWriter& out, const CWallStyle* styles, int n) {
  for (int i = 0; i < n; ++i) styles[i].Serialize(out);
}

int CLadderStyle::StepCount(double riseOf, double runOf, int target) const {
  const double goal = target == 0 ? ruleMin : target == 1 ? (ruleMin + ruleMax) / 2.0 : ruleMax;
  double best = ruleMax;
  int found = 0;
  bool admitted = false;
  for (int n = kMinSteps; n <= kMaxSteps; ++n) {
    const double q = (2.0 * riseOf + runOf) / n, r = riseOf / n, s = runOf / n;
    const bool ok = ruleMin <= q && q <= ruleMax && IsRiserValid(r) && IsTreadValid(s);
    if (!ok) {
      if (admitted) break;
      continue;
    }
    admitted = true;
    if (std::abs(goal - q) < best) {
      best = std::abs(goal - q);
      found = n;
    }
  }
  return found;
}

PlanPoint CLadderStyle::AnchorPoint(int anchor, int view, bool mirrored) const {
  const int n = stepCount != 0 ? stepCount : 1;
  const double r = rise / n;
  const bool full = option2 != 0;
  const double L = full ? run : run - run / n;
  const double R = full ? rise : rise - r;
  const double J = full ? joint2 : joint2 - r;
  const double h = full ? landing1 : 0.0;
  const double P = landing2;
  PlanPoint p;
  if (anchor < 1 || anchor > 4) return p;
  const bool far = anchor >= 3, top = anchor % 2 == 0;
  const double nearX = mirrored ? -h : -P;
  const double farX = mirrored ? L + P : h + L;
  p.x = far ? farX : nearX;
  if (view == kStairSideView) {
    // The landing end sits at the upper floor, the first step end at the lower.
    const bool upperEnd = far != mirrored;
    const double level = upperEnd ? R : r;
    const double below = upperEnd ? J : joint3;
    p.y = top ? level : level - below;
  } else {
    p.y = top ? width : 0.0;
  }
  return p;
}

}  // namespace roda

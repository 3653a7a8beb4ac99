#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "roda/geometry/plan_point.h"

namespace libkit {
class ArchiveWriter;
class ArchiveReader;
}  // namespace libkit

namespace roda {

// Hatch codes of wall layers and column styles: 0..14 a host hatch, 15 none, 16 + RGB a colour fill.
inline constexpr std::int32_t kHatchNone = 15;
inline constexpr std::int32_t kHatchFill = 16;

// One layer of a wall style, across the wall in order.
struct CWallLayer {
  std::int32_t hatch = 0;
  double thickness = 0.0;
  double hatchStep = 2.0;
  double hatchAngle = 45.0;
  void Set(std::int32_t h, double t, double step, double angle) {
    hatch = h;
    thickness = t;
    hatchStep = step;
    hatchAngle = angle;
  }
  bool operator==(const CWallLayer&) const = default;
};

class CWallStyle {
 public:
  int Count() const { return static_cast<int>(layers.size()); }
  // New layers get hatch 0, thickness 0, step 2, angle 45.
  void Resize(int n) { layers.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
  double Thickness() const;
  void Serialize(libkit::ArchiveWriter& out) const;
  // False when the data ends inside the style; the style is then left as it was.
  bool Load(libkit::ArchiveReader& in);
  bool operator==(const CWallStyle&) const = default;

  std::vector<CWallLayer> layers;
};

void SerializeWallStyles(libkit::ArchiveWriter& out, const CWallStyle* styles, int n);

// A column style; kept in its file as the 40 raw bytes of this record.
struct CPoleStyle {
  std::int32_t hatch = 1;
  double hatchStep = 2.0;
  double hatchAngle = 45.0;
  double depth = 50.0;  // along the local Y axis; the diameter of a round column
  double width = 50.0;  // along X; below the tolerance the column is round
  bool operator==(const CPoleStyle&) const = default;
};

inline constexpr int kStairSideView = 3;
// The bounds of the stair rule, mm: steps, the least riser and tread, and the margin of the pace's
// upper bound that bounds the riser and the tread from above.
inline constexpr int kMinSteps = 2, kMaxSteps = 500;
inline constexpr double kMinRiser = 50.0, kMinTread = 100.0, kRuleMargin = 100.0;

// The stair dialog's locks of the step rule, for the library's life: "Hom" rise height, "Lom" rise
// length, "N" step count, "S" tread, "H" riser; a key read for the first time is added unlocked.
std::map<std::string, std::int32_t>& StairLocks();

// What a stair's drawing adds to its style, drawing units: the nosing of a tread over the riser below
// and the thickness of a tread.
inline constexpr double kStairNosing = 25, kStairTreadThickness = 35;

// A stair style; kept in its file as the 96 raw bytes of this record.
struct CLadderStyle {
  double rise = 1200.0;
  double run = 2400.0;
  double width = 1000.0;
  double landing1 = 500.0;
  double landing2 = 500.0;
  std::int32_t stepCount = 8;
  double ruleMin = 600.0;
  double ruleMax = 650.0;
  double joint1 = 200.0;
  double joint2 = 300.0;
  double joint3 = 300.0;
  std::int32_t option1 = 0;
  std::int32_t option2 = 0;
  bool operator==(const CLadderStyle&) const = default;

  // Steps 2..500 that best meet the stair rule for target 0 (lower bound), 1 (middle), 2 (upper); 0 when none.
  int StepCount(double riseOf, double runOf, int target) const;
  // The step rule: each change of one of the five coupled quantities adjusts the others within the
  // rule and the locks, or is refused (with a message when `show` is set) leaving the style as it was.
  bool SetRiser(double h, bool show);
  bool SetTread(double s, bool show);
  bool SetRiseHeight(double hr, bool show);
  bool SetRiseLength(double lr, bool show);
  bool SetStepCount(int n, bool show);
  bool AdjustToPace(double& h, double& s, bool adjustTread, bool show) const;
  bool SearchStepCount(int& n, double& h, double& s, bool recomputeTread, bool show) const;
  bool IsTreadValid(double s) const { return kMinTread <= s && s <= ruleMax - kRuleMargin; }
  bool IsRiserValid(double h) const { return kMinRiser <= h && h <= (ruleMax - kRuleMargin) / 2.0; }
  static bool IsStepCountValid(int n) { return kMinSteps <= n && n <= kMaxSteps; }
  bool IsPaceValid(double h, double s) const { return ruleMin <= 2.0 * h + s && 2.0 * h + s <= ruleMax; }

  // The outline point anchor 1..4 names, in the stair's local frame; (0, 0) for any other anchor.
  PlanPoint AnchorPoint(int anchor, int view, bool mirrored) const;
};

}  // namespace roda

// The common check of a member's bolt holes in a joint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/joints/base/hole_checks.h"

namespace girdex {
namespace {

// The braces zero the fields not set here, so the checks see an equal-leg angle with nothing else
// filled in.
ProfileStruct Angle(float side, float thickness, float radius) {
  ProfileStruct b{};
  b.gost = 8509;
  b.height = b.width = side;
  b.thickness = thickness;
  b.radius = radius;
  return b;
}

// The 2 equals the n = 2 that the angle checks set; the beam check with n = 1 expects a 1 in its
// place.
std::vector<std::string> Expected(std::initializer_list<int> ids) {
  std::vector<std::string> out;
  for (int id : ids) out.push_back(FormatJointError(Text(id), 2, -1));
  return out;
}

TEST(HoleChecks, PitchEdgeAndRowDistancesOfAnAngle) {
  struct Case {
    const char* what;
    ProfileStruct member;
    HoleCheck check;
    std::vector<std::string> errors;
  };
  // On the angle 5 thick this line lies 35 − 5 = 30 from the flange, above the 20 needed.
  HoleCheck oneRow;
  oneRow.d = 16, oneRow.n = 2, oneRow.lineOffset = 35;
  // A failing variant copies a passing check and changes one field, so its case expects exactly
  // one message. Here the limit is 2.5 · 16 = 40.
  HoleCheck tightPitch = oneRow;
  tightPitch.pitch = 30;  // below 2.5·d
  HoleCheck nearBack = oneRow;
  nearBack.lineOffset = 24;  // 19 from the flange, 20 needed
  HoleCheck cut = oneRow;
  cut.cutEdgeTooClose = true;
  // At pitch 60 the limit is √(1600 − 900) ≈ 26.5, so a2 = 30 passes.
  HoleCheck twoRows;
  twoRows.d = 16, twoRows.n = 2, twoRows.layout = 3, twoRows.a1 = 35, twoRows.a2 = 30, twoRows.pitch = 60;
  HoleCheck closeRows = twoRows;
  closeRows.a2 = 25;  // below √(6.25·d² − 0.25·p²) = 26.5
  const Case cases[] = {
      {"one row fits", Angle(63, 5, 7), oneRow, {}},
      {"tight pitch", Angle(63, 5, 7), tightPitch, Expected({ids::kStrPitchTooSmall})},
      {"near the back", Angle(63, 5, 7), nearBack, Expected({ids::kStrEdgeTooClose})},
      {"cut edge", Angle(63, 5, 7), cut, Expected({ids::kStrCutEdgeTooClose})},
      {"two rows fit", Angle(100, 8, 12), twoRows, {}},
      {"rows too close", Angle(100, 8, 12), closeRows, Expected({ids::kStrRowsTooClose})},
  };
  for (const Case& c : cases) {
    // A new list per case keeps earlier messages out of the comparison.
    JointErrors errors;
    CheckHoles(c.member, c.check, errors);
    EXPECT_EQ(errors.Lines(), c.errors) << c.what;
  }
}

TEST(HoleChecks, AnIBeamFromTheSideCountsTheJointsThickness) {
  ProfileStruct beam{};
  beam.gost = 8239;
  beam.height = 200, beam.width = 100, beam.thickness = 8.4f, beam.radius = 9.5f;
  HoleCheck c;
  c.d = 20, c.n = 1, c.lineOffset = 40, c.t = 10;
  JointErrors errors;
  // X is 40 − 8.4 = 31.6. A starts from 17 while t is 10, but from t itself once t is 30.
  CheckHoles(beam, c, errors);
  EXPECT_TRUE(errors.Empty());  // A = 17 + 9.5 − 1 = 25.5 against X = 31.6
  c.t = 30;                      // A = 30 + 9.5 − 1 = 38.5
  // The list can be reused because the first call left it empty.
  CheckHoles(beam, c, errors);
  EXPECT_EQ(errors.Lines(), std::vector<std::string>{FormatJointError(Text(ids::kStrEdgeTooClose), 1, -1)});
}

}  // namespace
}  // namespace girdex

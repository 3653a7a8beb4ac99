// The conical shell: outline, mass, tilt refusals, the development record.

#include <cmath>
#include <cstring>
#include <numbers>

#include <gtest/gtest.h>

#include "ziru/forms/shells/obech_con_dlg.h"
#include "platform/module.h"
#include "rizizi/external_records.h"
#include "ziru/shells/obech_con.h"
#include "test_support.h"

namespace ziru {
namespace {

class ConicalShell : public testing::HostTest {};

// The apex formula: the outer cone less its cut-off top, less the same for the inner surface.
double ApexMass(const Obech_con& shell) {
  const auto o = shell.GetOutline(true);
  const double h = shell.p.h;
  auto apex = [](double l0, double r0, double lh, double rh, double height) {
    // Heights where the two generatrices meet, each through its lower point.
    const double dl = (lh - l0) / height, dr = (rh - r0) / height;
    // The width r0 - l0 shrinks by dl - dr per unit of height. A base from 0 to 40 and a top from
    // 10 to 30 at height 15 give 40 / (4 / 3) = 30. Parallel sides would divide by zero.
    return (r0 - l0) / (dl - dr);
  };
  auto volume = [&](double l0, double r0, double lh, double rh) {
    // A sideways shift of the apex does not change a cone's volume, so this holds for a tilted
    // shell too. In the example above H is 30, R 20 and r 10, giving pi / 3 * (12000 - 1500),
    // about 10996.
    const double H = apex(l0, r0, lh, rh, h), R = (r0 - l0) / 2, r = (rh - lh) / 2;
    return std::numbers::pi / 3 * H * R * R - std::numbers::pi / 3 * (H - h) * r * r;
  };
  return (volume(o.oL0, o.oR0, o.oLh, o.oRh) - volume(o.iL0, o.iR0, o.iLh, o.iRh)) * 1e-9 * 7850;
}

TEST_F(ConicalShell, MassAgreesWithTheApexFormulaAndNeedsNoApex) {
  Obech_con shell;
  EXPECT_EQ(shell.GetBlockSize(), 9 + 290);
  EXPECT_NEAR(shell.Mass(), ApexMass(shell), 1e-12);
  shell.p.e = 0;
  shell.p.outerDiam = 0;
  EXPECT_NEAR(shell.Mass(), ApexMass(shell), 1e-12);
  // Parallel generatrices: a leaning cylinder has a mass too.
  shell.p.d = shell.p.D;
  shell.p.e = 10;
  // Equal diameters make the generatrices parallel, where ApexMass has no apex to work from, so
  // just the sign and finiteness are checked.
  EXPECT_GT(shell.Mass(), 0);
  EXPECT_TRUE(std::isfinite(shell.Mass()));
}

TEST_F(ConicalShell, OutlineWallsAreNormalInTheDocument) {
  Obech_con shell;
  shell.p.e = 0;
  // The flag chooses how the wall is measured: false sets the thickness along the horizontal, true
  // at right angles to the generatrix.
  const auto across = shell.GetOutline(false), normal = shell.GetOutline(true);
  EXPECT_DOUBLE_EQ(across.iL0 - across.oL0, 5);
  const double slope = std::atan2(15.0, 20.0);  // the left generatrix: 20 across, 15 up
  // The slope's sine is 15 / 25 = 0.6, so a wall of 5 takes up 5 / 0.6, about 8.33, along the
  // base.
  EXPECT_NEAR(normal.iL0 - normal.oL0, 5 / std::sin(slope), 1e-9);
  BasePos pos;
  shell.p.e = 15;
  shell.GetBasePos(0, pos);
  // Base point 0 moves with the axis: x is the offset e, y the height, here both 15.
  EXPECT_DOUBLE_EQ(pos.x, 15);
  EXPECT_DOUBLE_EQ(pos.y, 15);
}

TEST_F(ConicalShell, AngleModeDimensionsTheTilt) {
  Obech_con shell;
  shell.p.byAngle = 1;
  ASSERT_TRUE(shell.SetView(14));
  testing::RecordingCanvas canvas;
  shell.Draw(canvas, 14);
  const auto angles = canvas.Of("angle", false);
  ASSERT_EQ(angles.size(), 2u);  // the preview's marks (" a") and the drawing's measured one
  EXPECT_EQ(angles[0].text, " a");
  EXPECT_TRUE(angles[1].text.empty());
  const double axis = std::atan2(double(shell.p.h), double(shell.p.e)) * 180 / std::numbers::pi;
  // The dimension lies between the axis and the vertical at 90 degrees. min and max keep the
  // angles in order for either lean: an axis at 45 gives 45 to 90, one at 135 gives 90 to 135.
  EXPECT_NEAR(angles[1].arc.angle1, std::min(axis, 90.0), 1e-9);
  EXPECT_NEAR(angles[1].arc.angle2, std::max(axis, 90.0), 1e-9);
  shell.p.byAngle = 0;
  // A second canvas keeps the angles recorded above out of this check.
  testing::RecordingCanvas byOffset;
  shell.Draw(byOffset, 14);
  EXPECT_TRUE(byOffset.Of("angle", false).empty());
}

TEST_F(ConicalShell, TiltWithoutOffsetIsRefused) {
  Obech_con shell;
  // The offset is the height times tan(a), which has no finite value at 90 degrees.
  shell.p.a = 90;
  EXPECT_FALSE(shell.SizesDrawable());
  shell.p.a = 45;
  EXPECT_TRUE(shell.SizesDrawable());
  TObech_conDlg dialog(nullptr, shell);
  // -270 and 270 lay the axis flat just as 90 does, so a test for 90 alone would let them through.
  for (const char* text : {"90", "-270", "270"}) {
    dialog.AngleValidEdit->SetText(text);
    EXPECT_FALSE(dialog.AngleValidEdit->IsValid(false)) << text;
  }
  dialog.AngleValidEdit->SetText("30");
  EXPECT_TRUE(dialog.AngleValidEdit->IsValid(false));
  // A valid angle also fills the offset field: 15 * tan(30°) is about 8.6603.
  EXPECT_NEAR(dialog.EValidEdit->GetValue(), 15 * std::tan(std::numbers::pi / 6), 1e-4);
}

TEST_F(ConicalShell, DevelopmentCarriesRiziziAngle) {
  // DRAFTON_ROOT must be set, since a std::string cannot be built from a null pointer.
  const std::string probe = std::string(std::getenv("DRAFTON_ROOT")) + "/libs/Unwrapprobe/Unwrapprobe.dtw";
  // Held open for the whole test, so the probe is not unloaded between Develop and the PROBELAST
  // call that reads its last record.
  platform::Module keep(probe);
  ASSERT_TRUE(keep.IsOpen());
  Obech_con shell;
  ASSERT_TRUE(shell.SetRiziziPath(probe));
  shell.p.e = 0;
  ASSERT_TRUE(shell.Develop());
  using Getter = const void* (*)(int*, int*, const void**);
  int size = 0, materials = 0;
  const void* material = nullptr;
  rizizi::CutConicSkewAxisEx r{};
  // Copied into a local struct, so r does not follow later developments and must be fetched again
  // after the next Develop.
  std::memcpy(&r, keep.Function<Getter>("PROBELAST")(&size, &materials, &material), sizeof r);
  EXPECT_EQ(size, 32);
  EXPECT_EQ(materials, 1);
  EXPECT_FLOAT_EQ(r.H, 15);
  EXPECT_FLOAT_EQ(r.X, 0);
  // C is the axis angle from the horizontal: 90 with no offset, and 45 further down, where offset
  // and height are both 15.
  EXPECT_FLOAT_EQ(r.C, 90);
  EXPECT_EQ(r.Qn, 10);
  EXPECT_FLOAT_EQ(r.B, 180);
  EXPECT_FLOAT_EQ(r.D, 60);
  shell.p.e = 15;
  ASSERT_TRUE(shell.Develop());
  std::memcpy(&r, keep.Function<Getter>("PROBELAST")(&size, &materials, &material), sizeof r);
  EXPECT_FLOAT_EQ(r.C, 45);
}

}  // namespace
}  // namespace ziru

#include <string>

#include "valvia/base/number_text.h"
#include "valvia/fittings/bend01.h"
#include "valvia/fittings/bend30753.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

class SteepBendMass : public ConfiguredTest {};

struct MassCase {
  int n, angle;
  const char* mass3d;  // "kept": the mass text stays as it was
  const char* mass2d;
};

// Each kind's row weighs the 90° bend in m3 (0.44 here); the 3D bend's type 1 rows weigh 45° in m1
// and 180° in m4 besides. Type 2 scales the 90° mass; an angle without a rule keeps the text.
TEST_F(SteepBendMass, EachKindWeighsTheChosenAngleFromItsRow) {
  const MassCase cases[] = {
      {1, 45, "0.21", "kept"}, {1, 60, "kept", "kept"}, {1, 90, "0.44", "0.44"}, {1, 180, "0.9", "0.88"},
      {2, 45, "0.22", "0.22"}, {2, 60, "0.29", "0.29"}, {2, 90, "0.44", "0.44"}, {2, 180, "0.88", "0.88"},
  };
  for (const MassCase& c : cases) {
    COtvod_01 bend3d;
    Otvod01Params row3d = bend3d.Rec();
    row3d.pass = 50, row3d.n = static_cast<float>(c.n);
    CopyFixed(row3d.m1, sizeof row3d.m1, "0.21");
    CopyFixed(row3d.m3, sizeof row3d.m3, "0.44");
    CopyFixed(row3d.m4, sizeof row3d.m4, "0.9");
    bend3d.Rec().n = row3d.n;
    CopyFixed(bend3d.Rec().mass, sizeof bend3d.Rec().mass, "kept");
    bend3d.SetMassText(c.angle, row3d);
    EXPECT_EQ(bend3d.MassText(), c.mass3d) << "3D, type " << c.n << ", " << c.angle << "°";

    COtvod30753_01 bend2d;
    Otvod30753Params row2d = bend2d.Rec();
    row2d.n = static_cast<float>(c.n);
    CopyFixed(row2d.m3, sizeof row2d.m3, "0.44");
    bend2d.Rec().n = row2d.n;
    CopyFixed(bend2d.Rec().mass, sizeof bend2d.Rec().mass, "kept");
    bend2d.SetMassText(c.angle, row2d);
    EXPECT_EQ(bend2d.MassText(), c.mass2d) << "2D, type " << c.n << ", " << c.angle << "°";
  }
}

// A row without the 90° mass (2D) or of a type 1 bore of 700 and more (3D) weighs nothing.
TEST_F(SteepBendMass, RowsWithoutAMassShowADash) {
  COtvod_01 bend3d;
  Otvod01Params large = bend3d.Rec();
  large.pass = 700, large.n = 1;
  bend3d.SetMassText(90, large);
  EXPECT_EQ(bend3d.MassText(), "-");
  COtvod30753_01 bend2d;
  Otvod30753Params none = bend2d.Rec();
  CopyFixed(none.m3, sizeof none.m3, "-");
  bend2d.SetMassText(90, none);
  EXPECT_EQ(bend2d.MassText(), "-");
}

}  // namespace
}  // namespace valvia::testing

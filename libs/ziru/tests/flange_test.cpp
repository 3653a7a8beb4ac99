// The vessel flange: block, defaults, tables, lookups and their faults, drawing, dialog, placement.

#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/flanges/flng_vess.h"
#include "ziru/forms/flanges/flng_dialog.h"
#include "ziru/frame/library_command.h"
#include "host/model/document.h"
#include "hostapi/objects.h"
#include "platform/codepage.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;
using testing::RecordingCanvas;

// Records the hatch-by-points requests too.
class FlangeCanvas : public RecordingCanvas {
 public:
  // Each call overwrites the three fields, so a test sees the arguments of the last request.
  // Nothing is passed on to RecordingCanvas, and the points are copied because the reference
  // belongs to the caller.
  void HatchAround(const std::vector<Pt>& points, double angle, double step) override {
    hatchPoints = points;
    hatchAngle = angle;
    hatchStep = step;
  }
  std::vector<Pt> hatchPoints;
  double hatchAngle = 0, hatchStep = 0;
};

// The 1e-6 tolerance applies to each coordinate separately and is strict. A NaN coordinate fails
// the comparison, so it gives false.
bool Near(Pt p, double x, double y) { return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6; }

class Flange : public testing::HostTest {
 protected:
  static std::vector<Pt> CircleCentres(const RecordingCanvas& c, double r) {
    std::vector<Pt> out;
    for (const auto& i : c.items)
      if (i.kind == "circle" && std::fabs(i.arc.a - r) < 1e-9 && i.style == kStyleMain) out.push_back(i.points[0]);
    return out;
  }
  // Row13620 is read into a local copy, so the change takes effect only through SetRow13620. The
  // buffer is cleared first, so no tail of a longer old text stays behind the new one. The
  // converted text must fit into gost, since memcpy takes its length from the text; code page 1251
  // needs one byte per character.
  static void SetText(CFlngVess& f, const char* text) {
    FlngRow13620 r = f.Row13620();
    const std::string cp = platform::ToCp1251(text);
    std::memset(r.gost, 0, sizeof r.gost);
    std::memcpy(r.gost, cp.data(), cp.size());
    f.SetRow13620(r);
  }
};

TEST_F(Flange, NewFlangeOfCommand20) {
  CFlngVess f(kFlangeKind28759);
  f.SetCommand(cmd::kFlange28759);
  f.AfterLoad();
  const FlngRow28759 r = f.Row28759();
  EXPECT_FLOAT_EQ(r.gost, 28759.3f);
  EXPECT_EQ(r.perform, 1);
  EXPECT_FLOAT_EQ(r.pressure, 1.0f);
  EXPECT_FLOAT_EQ(r.dDuct, 400);
  EXPECT_FLOAT_EQ(f.p.hatchAngle, 45);
  EXPECT_FLOAT_EQ(f.p.hatchStep, 1);
  EXPECT_EQ(f.p.dimensions, 0);
  EXPECT_EQ(f.Material(), "20");
  EXPECT_EQ(f.p.version, 2);
  // The first 9 bytes come before the class part, which takes 106, giving 115 in all. The offsets
  // below are counted from the start of the class part, hence the 9 added to each.
  EXPECT_EQ(f.GetBlockSize(), 9 + 106);
  EXPECT_EQ(f.GetName(), "Фланцы ГОСТ28759...-90");
  // The row sits at 13 of the class part, the material at 86.
  const std::vector<std::uint8_t> block = f.GetBlock();
  float gost = 0;
  // The float starts at byte 9 + 13 = 22, which is not a multiple of four, so it is copied out
  // with memcpy and not read through a float pointer.
  std::memcpy(&gost, block.data() + 9 + 13, 4);
  EXPECT_FLOAT_EQ(gost, 28759.3f);
  EXPECT_EQ(block[9 + 86], '2');
}

TEST_F(Flange, AfterLoadVersionRules) {
  CFlngVess old(kFlangeKind11);
  FlngRow13620 r = old.Row13620();
  // A version 1 block with S = 8 comes out of AfterLoad with 416, which is 2·8 + 400, and with its
  // version raised to 2. The version is set by hand because it selects the rule AfterLoad applies.
  r.S = 8;
  old.SetRow13620(r);
  old.p.version = 1;
  old.AfterLoad();
  EXPECT_FLOAT_EQ(old.Row13620().S, 416);
  EXPECT_EQ(old.p.version, 2);

  CFlngVess unset(kFlangeKind13620);
  r = unset.Row13620();
  // A D1 of 1 serves as a marker: finding 720 afterwards proves that AfterLoad replaced the row
  // and did not just keep it.
  r.D1 = 1;
  unset.SetRow13620(r);
  unset.AfterLoad();  // version 0: the kind's default row again
  EXPECT_FLOAT_EQ(unset.Row13620().D1, 720);

  CFlngVess target(kFlangeKind28759);
  // The two versions must differ here, otherwise a copied version could not be told from a kept
  // one.
  target.p.version = 1;
  CFlngVess source(kFlangeKind28759);
  source.p.version = 2;
  target.Assign(source);
  EXPECT_EQ(target.p.version, 1) << "Assign leaves the version";
}

// The steps form a chain: each one edits the row left by the lookup before it, so moving a step
// changes the starting values of those after it. The tables must be open first, which is why
// OpenTables is an ASSERT.
TEST_F(Flange, LookupTakesTheNextPressureClassAndCorrectsRows) {
  CFlngVess f(kFlangeKind28759);
  ASSERT_TRUE(f.OpenTables());
  FlngRow28759 r = f.Row28759();
  r.pressure = 0.5f;
  f.SetRow28759(r);
  EXPECT_TRUE(f.LookupFlange(false));
  EXPECT_FLOAT_EQ(f.Row28759().pressure, 0.6f);

  r = f.Row28759();
  r.pressure = 1.0f;
  r.perform = 2;
  f.SetRow28759(r);
  ASSERT_TRUE(f.LookupFlange(false));
  EXPECT_EQ(f.Row28759().perform, 2);
  // For execution 2 the lookup leaves D4 equal to R, here 456. The steps below check the like
  // corrections: a equals h for execution 4, and for 28759.2 with execution 3 also D3 equals D6.
  EXPECT_FLOAT_EQ(f.Row28759().D4, f.Row28759().R);
  EXPECT_FLOAT_EQ(f.Row28759().R, 456);

  r = f.Row28759();
  r.perform = 4;
  f.SetRow28759(r);
  ASSERT_TRUE(f.LookupFlange(false));
  EXPECT_FLOAT_EQ(f.Row28759().a, f.Row28759().h);

  r = f.Row28759();
  r.gost = 28759.2f;
  r.perform = 3;
  f.SetRow28759(r);
  ASSERT_TRUE(f.LookupFlange(false));
  EXPECT_FLOAT_EQ(f.Row28759().a, f.Row28759().h);
  EXPECT_FLOAT_EQ(f.Row28759().D3, f.Row28759().D6);

  // No row: the row stays whole.
  const FlngRow28759 before = f.Row28759();
  r = before;
  // The copy in before is taken ahead of this change of key, so D1 can show that a failed lookup
  // did not overwrite the sizes with blanks or with another row.
  r.dDuct = 450;
  f.SetRow28759(r);
  EXPECT_FALSE(f.LookupFlange(false));
  EXPECT_FALSE(f.MainRowFound());
  EXPECT_FLOAT_EQ(f.Row28759().D1, before.D1);
}

// These kinds keep their standard as text in gost, not as a number like 28759.3. The same lookup
// call therefore succeeds with the default text and fails once the text is replaced.
TEST_F(Flange, StandaloneKindsLookUpByText) {
  CFlngVess h(kFlangeKind11);
  ASSERT_TRUE(h.OpenTables());
  FlngRow13620 r = h.Row13620();
  r.pressure = 1.0f;
  r.dDuct = 400;
  h.SetRow13620(r);
  ASSERT_TRUE(h.LookupFlange(false));
  EXPECT_FLOAT_EQ(h.Row13620().S, 416);  // 2·8 + 400
  EXPECT_FLOAT_EQ(h.Row13620().mass, 9);  // the row's own mass
  // Only the text changes; the sizes are still those of the successful lookup. The refusals by
  // SizesDrawable and FillSpc thus come from the standard and not from bad dimensions.
  SetText(h, "XX");
  EXPECT_FALSE(h.LookupFlange(false));
  EXPECT_FALSE(h.SizesDrawable()) << "a text row of no known standard is refused";
  SpcTexts spc;
  EXPECT_FALSE(h.FillSpc(spc));
}

TEST_F(Flange, ListsOfTheDialog) {
  CFlngVess f(kFlangeKind28759);
  ASSERT_TRUE(f.OpenTables());
  ui::TComboBox combo(nullptr);
  f.FillPerformList(combo);
  EXPECT_EQ(combo.Items().Count(), 4);
  FlngRow28759 r = f.Row28759();
  r.gost = 28759.4f;
  // Execution 3 does not exist in the list for 28759.4, which holds just "1". The refill must
  // still leave a valid selection, so the index is expected at 0 and not at -1.
  r.perform = 3;
  f.SetRow28759(r);
  f.FillPerformList(combo);
  ASSERT_EQ(combo.Items().Count(), 1);
  EXPECT_EQ(combo.Items()[0], "1");
  EXPECT_EQ(combo.ItemIndex(), 0);
  // Filling the list can change the flange itself. The pressure is still the default 1.0 here, the
  // list starts at 1.6, and the row takes over 1.6 so that list and flange agree.
  ASSERT_TRUE(f.FillValueList(combo, true));
  EXPECT_EQ(combo.Items()[0], "1.6");
  EXPECT_FLOAT_EQ(f.Row28759().pressure, 1.6f) << "a pressure the list lacks becomes its first";
  ASSERT_TRUE(f.FillMaterialList(combo));
  EXPECT_EQ(combo.Items()[combo.ItemIndex()], "20");
}

TEST_F(Flange, BasePointsAndRefusedBlocks) {
  CFlngVess f(kFlangeKind28759);
  f.SetView(0);
  ASSERT_TRUE(f.SetBase(1));
  BasePos pos;
  ASSERT_TRUE(f.GetBasePos(1, pos));
  EXPECT_DOUBLE_EQ(pos.x, 65);
  // These views refuse base point 1 while base point 0 stays available. The view is streamed into
  // the message because one failing pass of the loop would otherwise not say which view it was.
  for (int view : {4, 6, 14}) {
    f.SetView(view);
    EXPECT_FALSE(f.CanBase(1)) << view;
    EXPECT_TRUE(f.CanBase(0));
  }
  EXPECT_TRUE(f.SizesDrawable());
  FlngRow28759 r = f.Row28759();
  r.n = 0;
  f.SetRow28759(r);
  EXPECT_FALSE(f.SizesDrawable());
  // Each field is put back before the next one is spoiled, n to 20 here and D2 to 495 below. Every
  // refusal then has a single cause: no holes, a zero diameter, or an unknown standard number.
  r.n = 20;
  r.D2 = 0;
  f.SetRow28759(r);
  EXPECT_FALSE(f.SizesDrawable());
  r.D2 = 495;
  r.gost = 28759.9f;
  f.SetRow28759(r);
  EXPECT_FALSE(f.SizesDrawable());
  CFlngVess odd(7);
  EXPECT_FALSE(odd.SizesDrawable());
}

TEST_F(Flange, HoleLayoutOfTheDrawingShowsTheThirdHoleOfTheLeftHalf) {
  NewFragment();
  CFlngVess f(kFlangeKind28759);
  f.SetCommand(cmd::kFlange28759);
  f.SetView(14);
  FlngRow28759 r = f.Row28759();
  // Each call places the flange again in the same document, so circles of earlier calls are still
  // there. Matching the owner with the current MacroObject keeps them out, and the radius r.d / 2
  // picks the holes from the other circles. The row r is captured by reference, so its n and D2
  // carry over between calls.
  auto holes = [&](int n) {
    r.n = static_cast<std::int16_t>(n);
    r.D2 = 200;
    f.SetRow28759(r);
    // EXPECT is used since ASSERT returns without a value, which does not compile in a lambda that
    // returns a vector.
    EXPECT_NE(f.Place(0, 0, 0), 0);
    std::vector<host::Pt> out;
    for (const host::Object& o : host::inspect::ActiveDocument()->objects) {
      const auto* circle = std::get_if<host::CircleData>(&o.data);
      if (circle != nullptr && o.owner.value() == f.MacroObject() && std::fabs(circle->r - r.d / 2.0) < 1e-9)
        out.push_back(circle->c);
    }
    return out;
  };
  // n = 4: the left half holds the holes at 135° and 225° only, so the drawing shows none.
  EXPECT_TRUE(holes(4).empty());
  const auto eight = holes(8);
  ASSERT_EQ(eight.size(), 1u);
  // With 8 holes the step is 45° and the first lies at half a step, 22.5°. The left half, from 90°
  // to 270°, begins with 112.5°, 157.5° and 202.5°, so the third is at 202.5°. D2 = 200 puts it on
  // a radius of 100.
  const double a = 202.5 * M_PI / 180;
  EXPECT_NEAR(eight[0].x, 100 * std::cos(a), 1e-6);
  EXPECT_NEAR(eight[0].y, 100 * std::sin(a), 1e-6);
}

TEST_F(Flange, PreviewOfTheHoleLayoutDrawsTheSecondHole) {
  NewFragment();
  CFlngVess f(kFlangeKind28759);
  f.SetView(14);
  FlngRow28759 r = f.Row28759();
  f.SetRow28759(r);
  // The preview row has n = 8 (holes at 112.5, 157.5, 202.5, 247.5 in the left half): the second.
  const dt::reference group = f.MakePreviewGroup();
  ASSERT_NE(group, 0);
  int holes = 0;
  for (dt::reference o : dt::GroupObjects(group)) {
    const host::Object* obj = host::inspect::FindObject(o);
    const auto* circle = obj ? std::get_if<host::CircleData>(&obj->data) : nullptr;
    // Holes are recognised by their radius of 11.5, half of a diameter of 23. The pointer is null
    // both for a reference that finds no object and for an object that is no circle, so either is
    // skipped.
    if (circle != nullptr && std::fabs(circle->r - 11.5) < 1e-9) {
      ++holes;
      // The hole circle has radius 97.5 and cos 157.5° is about -0.924, so x is about -90.08, on
      // the left half.
      EXPECT_NEAR(circle->c.x, 97.5 * std::cos(157.5 * M_PI / 180), 1e-6);
    }
  }
  EXPECT_EQ(holes, 1);
}

TEST_F(Flange, SectionIsHatchedAroundFourPoints) {
  CFlngVess f(kFlangeKind28759);
  f.SetView(1);
  FlangeCanvas c;
  f.Draw(c, 1);
  ASSERT_EQ(c.hatchPoints.size(), 4u);
  // The numbers fit points one unit inside the outline: 535/2 - 1 = 266.5 at the rim, 400/2 + 1 =
  // 201 at the bore, and 35 - 1 = 34 from the plate's face. The negative y values mirror them into
  // the lower half.
  EXPECT_TRUE(Near(c.hatchPoints[0], 34, 266.5));
  EXPECT_TRUE(Near(c.hatchPoints[1], 34, -266.5));
  EXPECT_TRUE(Near(c.hatchPoints[2], 34, 201));
  EXPECT_TRUE(Near(c.hatchPoints[3], 34, -201));
  EXPECT_DOUBLE_EQ(c.hatchAngle, 45);
  // The fillet lies on the neck's side of the plate.
  EXPECT_GT(f.LastFillet().cx, 35);
  // The first tangent point lies on the plate's face at x = 35, while the centre must be beyond
  // it. A centre below 35 would mean a fillet turned into the plate.
  EXPECT_NEAR(f.LastFillet().t1x, 35, 1e-6);
}

TEST_F(Flange, PlacedSectionKeepsItsHatchInsideTheMacro) {
  NewFragment();
  CFlngVess f(kFlangeKind28759);
  f.SetCommand(cmd::kFlange28759);
  f.SetView(1);
  ASSERT_NE(f.Place(100, 100, 0), 0);
  const dt::reference macro = f.MacroObject();
  int hatches = 0, outside = 0;
  // The whole document is walked, not just the macro, because a hatch left beside the macro is
  // exactly what the outside counter has to catch.
  for (const host::Object& o : host::inspect::ActiveDocument()->objects) {
    if (o.type != dt::HATCH_OBJ) continue;
    (o.owner.value() == macro ? hatches : outside) += 1;
  }
  EXPECT_EQ(hatches, 1);
  EXPECT_EQ(outside, 0);
  // Only the flange's own curves are left: the contours searched for the hatch are gone.
  for (const host::Object& o : host::inspect::ActiveDocument()->objects) {
    if (o.type == dt::LINESEG_OBJ || o.type == dt::ARC_OBJ) {
      EXPECT_EQ(o.owner.value(), macro);
    }
  }
}

TEST_F(Flange, GridOfExecution4ShowsD5AndD4) {
  NewFragment();
  CFlngVess f(kFlangeKind28759);
  ASSERT_TRUE(f.OpenTables());
  FlngRow28759 r = f.Row28759();
  r.perform = 4;
  f.SetRow28759(r);
  // The lookup runs before the dialog is made, so the grid is filled from a complete row of
  // execution 4 and not from the default sizes with a changed execution number.
  ASSERT_TRUE(f.LookupFlange(false));
  TFlngDialog dialog(nullptr, f);
  const auto& grid = *dialog.pStringGridParam;
  // The columns are found by their captions in row 0, with -1 for a missing one. The ASSERTs below
  // stop the test before -1 could be used as a column; the values stand in row 1.
  int d5 = -1, d4 = -1;
  for (int col = 0; col < grid.ColCount(); ++col) {
    if (grid.Cell(col, 0) == "D5, мм") d5 = col;
    if (grid.Cell(col, 0) == "D4, мм") d4 = col;
  }
  ASSERT_GE(d5, 0);
  ASSERT_GE(d4, 0);
  EXPECT_EQ(grid.Cell(d5, 1), grid.Cell(d4, 1));
}

TEST_F(Flange, DialogStandardAndViewRules) {
  NewFragment();
  CFlngVess f(kFlangeKind28759);
  ASSERT_TRUE(f.OpenTables());
  FlngRow28759 r = f.Row28759();
  // Execution 3 is set on purpose: 28759.4 has execution 1 alone, so choosing that standard must
  // bring the flange back to 1 and still find a row.
  r.perform = 3;
  f.SetRow28759(r);
  TFlngDialog dialog(nullptr, f);
  dialog.pGOST->SelectByUser(dialog.pGOST->Items().IndexOf("28759.4-90"));
  ASSERT_EQ(dialog.pPerform->Items().Count(), 1);
  EXPECT_EQ(f.Row28759().perform, 1);
  EXPECT_FLOAT_EQ(f.Row28759().gost, 28759.4f);
  EXPECT_TRUE(f.MainRowFound());

  // Base point 1 is chosen while the view still allows it. The switch to view 14, which has no
  // such point, must then set it back to 0 as well as disable its button.
  f.SetBase(1);
  dialog.pHallView->UserClick();
  EXPECT_EQ(f.GetView(), 14);
  EXPECT_FALSE(dialog.pAxis->Enabled());
  EXPECT_TRUE(dialog.pAxis->Checked());
  EXPECT_FALSE(dialog.pSec->Enabled());
  EXPECT_FALSE(dialog.pPoint2->Enabled());
  EXPECT_FALSE(dialog.pAngle->Enabled());
  EXPECT_EQ(f.GetBasePoint(), 0);
  EXPECT_TRUE(dialog.pDimension->Enabled());

  // The text 400 is not taken over as a hatch angle: the flange keeps 45.
  dialog.pAngle->SetText("400");
  EXPECT_FLOAT_EQ(f.p.hatchAngle, 45);
}

TEST_F(Flange, DialogReturnsAKeyWithoutARow) {
  NewFragment();
  CFlngVess f(kFlangeKind28759);
  ASSERT_TRUE(f.OpenTables());
  TFlngDialog dialog(nullptr, f);
  // A bore the table lacks for this standard and pressure: the flange keeps Dy 400 with its sizes.
  dialog.pDiam->Items().Add("450");
  // The added "450" lets the user choice reach a key without a row. The dialog must then undo it
  // on both sides, in the flange (400 with D1 = 535) and in the list, whose selection returns to
  // "400".
  dialog.pDiam->SelectByUser(dialog.pDiam->Items().Count() - 1);
  EXPECT_FLOAT_EQ(f.Row28759().dDuct, 400);
  EXPECT_FLOAT_EQ(f.Row28759().D1, 535);
  EXPECT_EQ(dialog.pDiam->Items()[dialog.pDiam->ItemIndex()], "400");
  // A pressure between classes moves up to the next class, the list follows it.
  dialog.pPressure->SelectByUser(dialog.pPressure->Items().IndexOf("1.6"));
  EXPECT_FLOAT_EQ(f.Row28759().pressure, 1.6f);
  // The thickness b shows that the sizes were read for the new pressure, not just the key changed.
  EXPECT_FLOAT_EQ(f.Row28759().b, 45);
}

TEST_F(Flange, KindsWithoutListsOpenWithTheirRow) {
  NewFragment();
  CFlngVess f(kFlangeKind13620);
  ASSERT_TRUE(f.OpenTables());
  TFlngDialog dialog(nullptr, f);
  EXPECT_EQ(dialog.pGOST->Items().Count(), 0);
  EXPECT_EQ(dialog.pPressure->Items().Count(), 0);
  EXPECT_FALSE(dialog.pMaterial->Visible());
  // The 720 is the D1 of this kind's default row, so the grid shows the row even though there are
  // no lists to choose from.
  EXPECT_EQ(dialog.pStringGridParam->Cell(0, 1), "720");
}

}  // namespace
}  // namespace ziru

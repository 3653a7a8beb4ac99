#include <algorithm>
#include <cmath>
#include <filesystem>

#include "roda/app/image_lists.h"
#include "roda/forms/door_dialog.h"
#include "hostapi/curve_styles.h"
#include "roda/forms/slot_dialog.h"
#include "nlohmann/json.hpp"
#include "roda/openings/door.h"
#include "roda/openings/slot.h"
#include "platform/beep.h"
#include "roda/rebuild/wall_network.h"
#include "ui/combobox.h"
#include "ui/mfc/combo_box_ex.h"
#include "ui/toolbar.h"
#include "ui/driver.h"
#include "wall_network_support.h"

namespace roda {
namespace {

using testing::WallNetworkTest;

class OpeningTest : public WallNetworkTest {
 protected:
  // The lines the element draws at the local origin.
  static std::vector<Line> Drawn(CDrawElement& e, double viewScale) {
    GetVoreApp().context.settings.viewScale = viewScale;
    const std::size_t before = Lines().size();
    appbase::GetDocument2D()->FixGroup(e.Draw(false, false, 0));
    std::vector<Line> lines = Lines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    return lines;
  }
  static bool Has(const std::vector<Line>& lines, double x1, double y1, double x2, double y2, int style) {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
      return std::fabs(l.x1 - x1) < 1e-3 && std::fabs(l.y1 - y1) < 1e-3 && std::fabs(l.x2 - x2) < 1e-3 &&
             std::fabs(l.y2 - y2) < 1e-3 && l.style == style;
    });
  }
  static std::size_t Count(const std::vector<Line>& lines, int style) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.style == style; }));
  }
};

TEST_F(OpeningTest, AWindowDrawsItsQuarterAndGlazingByScaleAndChoice) {
  struct Case {
    double scale, depth, quarter;
    int glazing;
    std::size_t outline, thin;
    std::vector<double> glazingLines;  // heights of the lines across between the faces
  } cases[] = {
      {0.01, 640, 1.0, 1, 6, 3, {}},                  // quarters, the three lines across, no glazing line
      {0.005, 640, 1.0, 1, 2, 2, {}},                 // no quarter, no glazing at a small scale
      {0.01, 640, 0.0, 1, 2, 3, {320}},               // one line in the middle of the depth
      {0.01, 100, 0.0, 2, 2, 4, {49.5, 50.5}},        // spacing 25 is under a paper millimetre: 1.0 about the middle
      {0.01, 640, 0.0, 3, 2, 5, {192, 320, 448}},     // triple: T/5 apart
  };
  for (const Case& c : cases) {
    CSlot slot(testing::LibraryContext());
    CSlotData& r = slot.Slot();
    r.depth = c.depth;
    r.value = c.quarter;
    r.glazing = c.glazing;
    r.flipped = 0;
    const std::vector<Line> lines = Drawn(slot, c.scale);
    EXPECT_EQ(Count(lines, 1), c.outline) << c.scale << " " << c.glazing;
    EXPECT_EQ(Count(lines, 11), c.thin) << c.scale << " " << c.glazing;
    for (const double y : c.glazingLines) EXPECT_TRUE(Has(lines, 0, y, 1200, y, 11)) << y;
  }
  // The default window at 0.01 (flipped): the quarter lies at the face y = 0.
  CSlot slot(testing::LibraryContext());
  const std::vector<Line> lines = Drawn(slot, 0.01);
  EXPECT_TRUE(Has(lines, 0, 640, 0, 120, 1));
  EXPECT_TRUE(Has(lines, 0, 120, 60, 120, 1));
  EXPECT_TRUE(Has(lines, 60, 120, 60, 0, 1));
  EXPECT_TRUE(Has(lines, 60, 120, 1140, 120, 11));
}

TEST_F(OpeningTest, DoubleGlazingWithAQuarterStandsBetweenTheQuarterAndTheFace) {
  CSlot slot(testing::LibraryContext());
  slot.Slot().flipped = 0;
  slot.Slot().glazing = 2;
  const std::vector<Line> lines = Drawn(slot, 0.01);  // g = 160 from the quarter line at 520
  EXPECT_TRUE(Has(lines, 0, 360, 1200, 360, 11));
  slot.Slot().flipped = 1;
  EXPECT_TRUE(Has(Drawn(slot, 0.01), 0, 280, 1200, 280, 11));
}

TEST_F(OpeningTest, OpeningsFindTheWallUnderThePointAndSnapToTheFaceOfTheirAnchor) {
  AddWallStyle("W", {{1, 200}});
  PlaceWall(0, 0, 4000, 0, "W", 0.5);  // faces at y = -100 and 100
  PlaceWall(6000, 0, 6000, 4000, "W", 0.5);
  CSlot slot(testing::LibraryContext());
  ASSERT_TRUE(Browser().Network().CollectElements());
  EXPECT_EQ(slot.FindWall({2000, 50}), 0);
  EXPECT_EQ(slot.FindWall({2000, 109}), 0);  // within 5 % of the thickness outside the body
  EXPECT_EQ(slot.FindWall({2000, 111}), -1);
  EXPECT_EQ(slot.FindWall({6050, 3000}), 1);
  EXPECT_DOUBLE_EQ(slot.SnapToFace({2000, 50}, 1).y, 0);  // no wall followed yet
  slot.wallIndex = 0;
  for (int k = 1; k <= 6; ++k) {
    const PlanPoint d = slot.SnapToFace({2000, 50}, k);
    EXPECT_NEAR(d.x, 0, 1e-9);
    EXPECT_NEAR(50 + d.y, k % 2 == 1 ? -100 : 100, 1e-9) << k;
  }
}

TEST_F(OpeningTest, APickedWindowFollowsTheWallAndIsStoredOnItsFace) {
  AddWallStyle("Thick", {{1, 380}});
  PlaceWall(0, 0, 0, 5000, "Thick", 0.5);  // along y: the faces are x = 190 and x = -190
  CSlot slot(testing::LibraryContext());
  ASSERT_TRUE(Browser().Network().CollectElements());
  const auto phantom = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kPhantom);
  phantom->Init();
  double x = 100, y = 2000;
  slot.OnCursor(0, &x, &y, nullptr, phantom.get(), 1);
  EXPECT_EQ(slot.wallIndex, 0);
  EXPECT_DOUBLE_EQ(slot.Slot().depth, 380);
  EXPECT_DOUBLE_EQ(slot.Slot().angle, 90);
  slot.OnCursor(-1, &x, &y, nullptr, phantom.get(), 0);
  CSlotData stored;
  const auto params = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kUserParams);
  params->Init();
  bool found = false;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (appbase::GetDocument2D()->UserParamsSize(o.ref.value()) != CSlotData::kBlockSize) continue;
    ASSERT_TRUE(stored.ReadParams(testing::LibraryContext().Document(), *params, o.ref.value(), true, kCmdWindow));
    found = true;
  }
  ASSERT_TRUE(found);
  // Anchor 1 lies on the face c0-c3 of the wall's body, which runs along x = 190 for this direction.
  EXPECT_NEAR(stored.x, 190, 1e-9);
  EXPECT_NEAR(stored.y, 2000, 1e-9);
  EXPECT_DOUBLE_EQ(stored.depth, 380);
  EXPECT_DOUBLE_EQ(slot.Slot().x, 0);  // the phantom goes back to the cursor
  // Away from every wall the opening is unturned and unsnapped.
  double fx = 3000, fy = 3000;
  slot.OnCursor(0, &fx, &fy, nullptr, phantom.get(), 1);
  EXPECT_EQ(slot.wallIndex, -1);
  EXPECT_DOUBLE_EQ(slot.Slot().angle, 0);
}

TEST_F(OpeningTest, TheHotPointsAreTheSixAnchorsAndTheCurrentOneCarriesTheMark) {
  CDoor door(testing::LibraryContext());
  door.Door().anchor = 4;
  HotPointRecord r;
  ASSERT_TRUE(door.GetHotPoint(&r, 0));
  EXPECT_DOUBLE_EQ(r.x, -450);
  EXPECT_DOUBLE_EQ(r.y, -640);
  EXPECT_EQ(r.name, nullptr);
  ASSERT_TRUE(door.GetHotPoint(&r, 3));
  EXPECT_STREQ(r.name, "Д1");
  EXPECT_FALSE(door.GetHotPoint(&r, 6));
  EXPECT_FALSE(door.GetHotPoint(nullptr, 0));
}

TEST_F(OpeningTest, TheDefaultDoorDrawsItsJambsFacesAndOneLeaf) {
  CDoor door(testing::LibraryContext());
  door.openingLineStyle = 1001;
  const std::vector<Line> lines = Drawn(door, 0.01);
  const double jambs[][4] = {{0, 640, 0, 120},   {0, 120, 60, 120},    {60, 120, 60, 0},
                             {900, 640, 900, 120}, {900, 120, 840, 120}, {840, 120, 840, 0}};
  for (const auto& j : jambs) EXPECT_TRUE(Has(lines, j[0], j[1], j[2], j[3], 1)) << j[0] << " " << j[1];
  EXPECT_TRUE(Has(lines, 0, 640, 900, 640, 1001));
  EXPECT_TRUE(Has(lines, 60, 0, 840, 0, 1001));
  EXPECT_TRUE(Has(lines, 60, 120, 735.4998, -270, 7));
  EXPECT_EQ(lines.size(), 9u);
  // At a small scale the jambs are straight and the leaf hinges on the face line.
  const std::vector<Line> small = Drawn(door, 0.005);
  EXPECT_TRUE(Has(small, 0, 640, 0, 0, 1));
  EXPECT_TRUE(Has(small, 900, 640, 900, 0, 1));
  EXPECT_EQ(Count(small, 1), 2u);
}

TEST_F(OpeningTest, DoorSymbolsFollowTypeOrientationPanelsAndThreshold) {
  CDoor door(testing::LibraryContext());
  door.openingLineStyle = 1001;
  CDoorData& r = door.Door();
  r.orientation = 0;
  r.doorType = 12;
  std::vector<Line> lines = Drawn(door, 0.01);
  EXPECT_TRUE(Has(lines, 60, 718, 840, 718, 7));
  EXPECT_TRUE(Has(lines, 60, 796, 840, 796, 7));
  EXPECT_TRUE(Has(lines, 60, 874, 840, 874, 8));
  EXPECT_TRUE(Has(lines, 60, -234, 840, -234, 8));
  EXPECT_TRUE(Has(lines, 60, -234, 60, 874, 2));
  EXPECT_TRUE(Has(lines, 840, -234, 840, 874, 2));

  // Panels as wide as the opening leave no leaf span: the panels, no symbol.
  r.doorType = 0;
  r.sidePanel1 = r.sidePanel2 = 400;
  lines = Drawn(door, 0.01);
  EXPECT_TRUE(Has(lines, 60, 520, 460, 520, 7));
  EXPECT_TRUE(Has(lines, 840, 520, 440, 520, 7));
  EXPECT_EQ(Count(lines, 7), 2u);

  // A stored type outside the fifteen draws jambs and faces only; both thresholds are thin lines.
  r.sidePanel1 = r.sidePanel2 = 0;
  r.threshold = 3;
  for (const int type : {13, 15, -1, 1000000}) {
    r.doorType = type;
    lines = Drawn(door, 0.01);
    EXPECT_EQ(lines.size(), 8u) << type;
    EXPECT_EQ(Count(lines, 11), 2u) << type;
  }

  // A revolving door with a thin outline: the crossing leaves in 11, the circle in 7.
  r.doorType = 11;
  r.thickOutline = 0;
  r.threshold = 0;
  lines = Drawn(door, 0.01);
  const auto circles = All<host::CircleData>();
  ASSERT_FALSE(circles.empty());
  EXPECT_DOUBLE_EQ(circles.back().r, 390);
  EXPECT_EQ(Count(lines, 11), 6u + 2u);
}

TEST_F(OpeningTest, TheDoorFaceLinesTakeTheStyleTheHostLendsElseTheThinOutline) {
  EXPECT_EQ(CDoor(testing::LibraryContext()).openingLineStyle, 11);  // no "Graphic.lcs" in the host's folder
  const std::filesystem::path folder = appbase::GetDraftonObject()->AttributeTypeFolder(0);
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/Graphic.lcs", folder / "Graphic.lcs");
  CDoor door(testing::LibraryContext());
  EXPECT_GE(door.openingLineStyle, dt::kFirstLibraryCurveStyle);
  EXPECT_EQ(CDoor(testing::LibraryContext()).openingLineStyle, door.openingLineStyle);  // lent once
}

TEST_F(OpeningTest, TheRebuildRedrawsADoorFittedToItsWall) {
  AddWallStyle("Thick", {{1, 380}});
  PlaceWall(0, 0, 5000, 0, "Thick");
  CDoorData record;
  record.x = 1000, record.y = 50;
  PlaceOpening(record, kCmdDoor);
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  ASSERT_EQ(Browser().Network().doors.size(), 1u);
  const dt::reference object = Browser().Network().doors[0].data.objectRef;
  std::size_t parts = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) parts += o.owner.value() == object ? 1 : 0;
  EXPECT_EQ(parts, 9u);  // six jamb lines, two faces, one leaf
}

TEST_F(OpeningTest, TheDoorDialogHoldsTypedSizesAndItsChoices) {
  CDoor door(testing::LibraryContext());
  door.Door().inputType = kInputCursor;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogDoor"},
      {"type": "#1253", "text": "900.6"}, {"type": "#1255", "text": "-5"}, {"type": "#1254", "text": "0"},
      {"click": "#1156"}, {"click": "#1157"}, {"click": "#1153"}, {"click": "#1"}])"));
  ASSERT_TRUE(door.EditParams());
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  const CDoorData& r = door.Door();
  EXPECT_DOUBLE_EQ(r.width, 900.6);
  EXPECT_DOUBLE_EQ(r.quarter1, 0);
  EXPECT_DOUBLE_EQ(r.depth, 1);
  EXPECT_EQ(r.threshold, 3);
  EXPECT_EQ(r.doorHand, 0);  // the ticked "Левая дверь" stays ticked

  CDialogDoor dialog(testing::LibraryContext().settings, door, false);
  dialog.width = 900.6;
  dialog.quarter = 1;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogDoor"}, {"type": "#1253", "text": "900.6"},
      {"type": "#1255", "text": "-5"}, {"type": "#1254", "text": "0"}, {"click": "#1154"}, {"click": "#1"}])"));
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(dialog.GetDlgItemText(kCmbOpeningWidth), "901");
  EXPECT_EQ(dialog.GetDlgItemText(kCmbQuarter1), "0");
  EXPECT_EQ(dialog.GetDlgItemText(kCmbOpeningDepth), "1");
  EXPECT_EQ(dialog.doorHand, 1);
  // The types show the application's door-type pictures, item i picture i.
  const auto* types = dialog.Item<ui::mfc::CComboBoxEx>(kCmbDoorType);
  ASSERT_TRUE(types);
  EXPECT_EQ(types->ImageList(), &DoorTypeImageList());
  EXPECT_EQ(types->Items().Count(), 15);
  EXPECT_EQ(types->ItemImage(14), 14);
  EXPECT_EQ(dialog.IsDlgButtonChecked(kChkLeftDoor), 0);
  EXPECT_EQ(dialog.Item<ui::TComboBox>(kCmbInputType)->Items().Count(), 1);  // a new door: no redefinition
}

TEST_F(OpeningTest, ACancelledDialogChangesNothingThePreviewDrew) {
  CSlot slot(testing::LibraryContext());
  slot.mode = kModeEdit;
  slot.Slot().x = 500;
  slot.Slot().thickOutline = 0;
  slot.Slot().inputType = kInputRedefine;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogSlot"}, {"type": "#1253", "text": "2000"},
      {"click": "#1155"}, {"click": "#2"}])"));
  const int previews = Messages("draw group in window");
  EXPECT_FALSE(slot.EditParams());
  EXPECT_GT(Messages("draw group in window"), previews);  // the flip box redrew the preview
  EXPECT_DOUBLE_EQ(slot.Slot().width, 1200);
  EXPECT_DOUBLE_EQ(slot.Slot().x, 500);
  EXPECT_EQ(slot.Slot().thickOutline, 0);
  // Confirmed, the glazing and the redefinition come back in the record's terms.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogSlot"}, {"choose": "#1070", "item": "Тройное остекление"},
      {"type": "#1134", "text": " ОК2 "}, {"click": "#1"}])"));
  ASSERT_TRUE(slot.EditParams());
  EXPECT_EQ(slot.Slot().glazing, 3);
  EXPECT_EQ(slot.Slot().inputType, kInputRedefine);
  EXPECT_EQ(slot.Slot().mark, "ОК2");
  EXPECT_DOUBLE_EQ(slot.Slot().x, 500);
}

}  // namespace
}  // namespace roda

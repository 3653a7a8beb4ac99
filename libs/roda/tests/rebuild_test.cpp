#include <algorithm>
#include <cmath>

#include "roda/axes/coord_axe.h"
#include "roda/grids/coord_mesh.h"
#include "roda/forms/rebuild_dialog.h"
#include "nlohmann/json.hpp"
#include "roda/rebuild/wall_network.h"
#include "ui/driver.h"
#include "wall_network_support.h"

namespace roda {
namespace {

using testing::WallNetworkTest;

class RebuildTest : public WallNetworkTest {
 protected:
  void SetUp() override {
    WallNetworkTest::SetUp();
    AddWallStyle("Two", {{1, 120}, {9, 250}});
    AddWallStyle("Thicker", {{1, 250}, {9, 120}});
    AddWallStyle("Reversed", {{9, 250}, {1, 120}});
  }
  WallNetwork& Net() { return Browser().Network(); }
  // The sections wall a is cut into, each joined.
  std::vector<WallSection> Sections(int a) {
    EXPECT_TRUE(Net().CollectElements());
    Net().SectionWall(a);
    for (WallSection& s : Net().sections) EXPECT_TRUE(Net().JoinEnds(s));
    return Net().sections;
  }
  static bool Slanted(const Line& l) { return std::fabs(l.x1 - l.x2) > 1e-6 && std::fabs(l.y1 - l.y2) > 1e-6; }
};

TEST_F(RebuildTest, WallsMeetingAtTheirEndsJoinLayerByLayerOrByAMitre) {
  struct Case {
    const char* second;
    std::vector<double> endX;
  } cases[] = {
      {"Two", {5000, 4880, 4630}},       // each boundary ends where the matching boundaries meet
      {"Thicker", {5000, 4750, 4630}},   // the same materials: layer by layer
      {"Reversed", {5000, 4880, 4630}},  // other materials: a mitre from the outer to the inner corner
  };
  for (const Case& c : cases) {
    host::inspect::Reset();
    BindToSheet();
    SetUp();
    PlaceWall(0, 0, 5000, 0, "Two");
    PlaceWall(5000, 0, 5000, 4000, c.second);
    const std::vector<WallSection> s = Sections(0);
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(s[0].endEdge.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(s[0].endEdge[k].x, c.endX[k], 1e-6) << c.second << k;
    EXPECT_NEAR(s[0].startEdge[1].x, 0, 1e-9);
  }
}

TEST_F(RebuildTest, AWallIsSplitWhereAnotherMeetsItFarEnoughFromItsEnds) {
  struct Case {
    double at;
    std::size_t sections;
  } cases[] = {{2500, 2}, {5000 - 1.5, 1}, {5000 - 2.5, 2}, {1.5, 1}};
  for (const Case& c : cases) {
    host::inspect::Reset();
    BindToSheet();
    SetUp();
    PlaceWall(0, 0, 5000, 0, "Two");
    PlaceWall(c.at, -2000, c.at, 2000, "Two");
    EXPECT_EQ(Sections(0).size(), c.sections) << c.at;
  }
  // Crossed in its middle, the other wall is split too.
  EXPECT_EQ(Sections(1).size(), 2u);
}

TEST_F(RebuildTest, ABaseLineStoppingShortStillMeetsWithinTheExtension) {
  PlaceWall(0, 0, 5000, 0, "Two");
  PlaceWall(2500, 0.8, 2500, 3000, "Two");
  PlaceWall(4000, 1.2, 4000, 3000, "Two");
  ASSERT_TRUE(Net().CollectElements());
  Junction j;
  EXPECT_EQ(Net().JunctionOf(0, 1, j), kAtOtherEnd);
  EXPECT_NEAR(j.position.x, 2500, 1e-9);
  EXPECT_EQ(j.endOfOther, kAtOtherStart);
  EXPECT_EQ(Net().JunctionOf(1, 0, j), kThroughOther);
  EXPECT_EQ(Net().JunctionOf(0, 2, j), kNoMeeting);
}

TEST_F(RebuildTest, TheRedrawnWallsShowNoJointOrCutLines) {
  PlaceWall(0, 0, 5000, 0, "Two");
  PlaceWall(5000, 0, 5000, 4000, "Reversed");
  PlaceWall(5000, 0, 9000, 0, "Two");  // end to end with the first: square ends
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  const std::vector<Line> lines = Lines();
  for (const Line& l : lines) EXPECT_FALSE(Slanted(l)) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
  // Three walls, each stored once more with its parameters.
  EXPECT_EQ(All<host::MacroData>().size(), 3u);
  for (const auto& m : All<host::MacroData>()) ASSERT_TRUE(m.userParams && m.userParams->command == kCmdWall);
}

TEST_F(RebuildTest, CollinearWallsKeepSquareEndsAndAShortWallBetweenThickOnesIsDropped) {
  PlaceWall(0, 0, 5000, 0, "Two");
  PlaceWall(5000, 0, 9000, 0, "Two");
  AddWallStyle("Thick", {{1, 380}});
  PlaceWall(20000, -2000, 20000, 2000, "Thick");
  PlaceWall(20100, -2000, 20100, 2000, "Thick");
  const dt::reference shortWall = PlaceWall(20000, 0, 20100, 0, "Two");
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  double ends = 0;
  dt::reference redrawnShort = 0;
  for (const auto& m : Net().walls) {
    if (std::fabs(m.data.x - 20000) < 1e-9 && std::fabs(m.data.y) < 1e-9) redrawnShort = m.data.objectRef;
  }
  ASSERT_NE(redrawnShort, 0);
  EXPECT_NE(redrawnShort, shortWall);
  int shortLines = 0;
  for (const Line& l : Lines()) {
    if (l.style == 1 && std::fabs(l.x1 - 5000) < 1e-6 && std::fabs(l.x2 - 5000) < 1e-6) ends += std::fabs(l.y2 - l.y1);
    if (l.owner == redrawnShort) {
      ++shortLines;
      EXPECT_EQ(l.style, 3);  // its base line alone
    }
  }
  EXPECT_NEAR(ends, 2 * 370, 1e-6);  // both walls closed across their whole thickness, layer by layer
  EXPECT_EQ(shortLines, 1);
}

TEST_F(RebuildTest, AColumnOfAnotherMaterialStopsTheWallsLines) {
  AddWallStyle("One", {{1, 250}});
  AddColumnStyle("Concrete", 6, 400, 400);
  AddColumnStyle("Same", 1, 400, 400);
  for (const char* column : {"Concrete", "Same"}) {
    host::inspect::Reset();
    BindToSheet();
    SetUp();
    AddWallStyle("One", {{1, 250}});
    AddColumnStyle("Concrete", 6, 400, 400);
    AddColumnStyle("Same", 1, 400, 400);
    PlaceWall(0, 0, 5000, 0, "One");
    PlaceColumn(2500, 125, column);
    Browser().RebuildWalls(-1, -1, -1, -1, -1);
    int columnLines = 0, facesInside = 0;
    for (const Line& l : Lines()) {
      const bool face = std::fabs(l.y1 - l.y2) < 1e-6 && (std::fabs(l.y1) < 1e-6 || std::fabs(l.y1 - 250) < 1e-6);
      if (face && l.style == 1 && std::max(l.x1, l.x2) > 2300 + 1e-6 && std::min(l.x1, l.x2) < 2700 - 1e-6) ++facesInside;
      if ((std::fabs(l.x1 - 2300) < 1e-6 || std::fabs(l.x1 - 2700) < 1e-6) && std::fabs(l.x1 - l.x2) < 1e-6) ++columnLines;
    }
    EXPECT_EQ(facesInside, 0) << column;
    // Another material keeps the column's full sides; the same one loses them inside the wall.
    const std::string name = column;
    if (name == "Concrete") {
      EXPECT_EQ(columnLines, 2);
    } else {
      EXPECT_EQ(columnLines, 4);  // each side cut in two at the faces, the part inside the wall gone
    }
  }
}

TEST_F(RebuildTest, ARoundColumnCutsTheWallByItsCircle) {
  AddWallStyle("One", {{1, 250}});
  AddColumnStyle("Round", 6, 400, 0);
  PlaceWall(0, 0, 5000, 0, "One");
  PlaceColumn(2500, 125, "Round");
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  int faces = 0;
  for (const Line& l : Lines()) {
    const bool face = l.style == 1 && std::fabs(l.y1 - l.y2) < 1e-6 &&
                      (std::fabs(l.y1) < 1e-6 || std::fabs(l.y1 - 250) < 1e-6);
    // The faces stop where they meet the circle.
    if (face) {
      ++faces;
      EXPECT_FALSE(std::max(l.x1, l.x2) > 2500 - 150 + 1e-3 && std::min(l.x1, l.x2) < 2500 + 150 - 1e-3)
          << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2 << " style " << l.style;
    }
  }
  EXPECT_EQ(faces, 4);  // each face in two, on either side of the column
  const auto arcs = All<host::ArcData>();
  const auto circles = All<host::CircleData>();
  ASSERT_EQ(arcs.size() + circles.size(), 1u);  // the column's own outline, whole
  EXPECT_NEAR(arcs.empty() ? circles[0].r : arcs[0].r, 200, 1e-9);
}

TEST_F(RebuildTest, TheDialogStoresItsValuesAndRedrawsEachWallWithItsOwnWhenNoKindIsTicked) {
  PlaceWall(0, 0, 5000, 0, "Two", 0, 2);
  const std::size_t hatches = All<host::HatchData>().size();
  // 1130 is disabled until columns are ticked: tick them for it, and untick again.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWallRebuild"},
      {"click": "#1203"}, {"click": "#1072"}, {"click": "#1203"}, {"click": "#1204"}, {"click": "#1130"},
      {"click": "#1204"}, {"click": "#1"}])"));
  ASSERT_TRUE(Browser().Rebuild());
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  const RebuildSettings& kept = GetVoreApp().context.settings.rebuildSettings;
  EXPECT_EQ(kept.wallBaseLineMode, 2);
  EXPECT_EQ(kept.columnThin, 1);
  ASSERT_EQ(Net().walls.size(), 1u);
  EXPECT_EQ(Net().walls[0].data.drawMode, 2);      // its own: the outline only
  EXPECT_EQ(Net().walls[0].data.baseLineMode, 0);  // not the dialog's 2
  EXPECT_EQ(All<host::HatchData>().size(), hatches);

  // A cancelled dialog changes nothing.
  const auto before = host::inspect::ActiveDocument()->objects;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWallRebuild"}, {"click": "#1203"},
      {"click": "#1070"}, {"click": "#2"}])"));
  EXPECT_FALSE(Browser().Rebuild());
  EXPECT_EQ(kept.wallBaseLineMode, 2);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects, before);
}

TEST_F(RebuildTest, TickingWallsOnlyTheBaseLineKeepsTheBodyLocked) {
  CDialogWallRebuild dialog(testing::LibraryContext().settings);
  dialog.wallBaseLineMode = 2;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWallRebuild"}, {"click": "#1203"},
      {"click": "#1204"}, {"click": "#1139"}, {"click": "#1139"}, {"click": "#1"}])"));
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  for (int id : {kChkShowBaseLine, kChkHideBaseLine, kChkOnlyBaseLine}) EXPECT_TRUE(dialog.GetDlgItem(id)->Enabled());
  for (int id : {kChkDrawFully, kChkNoHatch, kChkOutlineOnly, kChkWallThin}) {
    EXPECT_FALSE(dialog.GetDlgItem(id)->Enabled());
  }
  EXPECT_FALSE(dialog.GetDlgItem(kChkStairFull)->Enabled());
  EXPECT_EQ(dialog.columnDrawMode, 0);  // the ticked box clicked again stays the choice
  EXPECT_EQ(dialog.IsDlgButtonChecked(kChkColumnPlain), 1);
}

TEST_F(RebuildTest, TickedKindsTakeTheDialogsDisplayValues) {
  PlaceWall(0, 0, 5000, 0, "Two");
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogWallRebuild"},
      {"click": "#1203"}, {"click": "#1063"}, {"click": "#1206"}, {"click": "#1"}])"));
  ASSERT_TRUE(Browser().Rebuild());
  ASSERT_EQ(Net().walls.size(), 1u);
  EXPECT_EQ(Net().walls[0].data.drawMode, 2);
  EXPECT_EQ(Net().walls[0].data.thickOutline, 0);
  for (const Line& l : Lines()) EXPECT_NE(l.style, 1);  // thin outline
  EXPECT_TRUE(All<host::HatchData>().empty());
}

TEST_F(RebuildTest, AMissingStyleIsAskedForAndAnUnreadableWallIsLeftAlone) {
  const dt::reference gone = PlaceWall(0, 0, 5000, 0, "Gone");
  // No: the wall is left out, untouched.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "No", "text": "Стиль Gone не найден"}])"));
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_TRUE(Net().walls.empty());
  EXPECT_TRUE(appbase::GetDocument2D()->Exists(gone));
  // Yes: it takes the drawing's first style and is redrawn with it.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "Yes"}])"));
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  ASSERT_EQ(Net().walls.size(), 1u);
  EXPECT_EQ(Net().walls[0].data.styleName, Browser().wallStyles.documentStyles.First());
  EXPECT_FALSE(appbase::GetDocument2D()->Exists(gone));

  // A block whose values no dialog gives is not drawn from.
  host::inspect::Reset();
  BindToSheet();
  SetUp();
  CWall odd(testing::LibraryContext());
  odd.Wall().styleName = "Two";
  odd.Wall().baseLineMode = 7;
  odd.SetPosition(0, 0);
  odd.SetEnd(1000, 0);
  odd.Draw(false, false, 0);
  odd.StoreParams(0);
  const dt::reference kept = odd.Data().objectRef;
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  EXPECT_TRUE(Net().walls.empty());
  EXPECT_TRUE(appbase::GetDocument2D()->Exists(kept));
}

// A wall's layers, thickness and hatches come from the style its name resolved to, found once: the
// drawing's, the common file's (taken into the drawing), or the drawing's first when the person agrees.
TEST_F(RebuildTest, AWallIsDrawnFromTheStyleItsNameResolvedTo) {
  CWallStyle common;
  common.layers = {CWallLayer{3, 200, 20.0, 45.0}, CWallLayer{5, 100, 20.0, 45.0}};
  Browser().wallStyles.fileStyles.Set("Common", common);
  const std::string first = Browser().wallStyles.documentStyles.First();
  const CWallStyle replacement = *Browser().wallStyles.documentStyles.Find(first);
  PlaceWall(0, 0, 5000, 0, "Two");
  PlaceWall(0, 10000, 5000, 10000, "Common");
  PlaceWall(0, 20000, 5000, 20000, "Gone");
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "Yes", "text": "Стиль Gone не найден"}])"));
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_TRUE(Browser().wallStyles.documentStyles.Contains("Common"));

  const std::vector<std::pair<std::string, const CWallStyle*>> expected{
      {"Two", Browser().wallStyles.documentStyles.Find("Two")}, {"Common", &common}, {first, &replacement}};
  ASSERT_EQ(Net().walls.size(), expected.size());
  std::vector<int> hatches;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const NetWall& w = Net().walls[i];
    const CWallStyle& style = *expected[i].second;
    EXPECT_EQ(w.data.styleName, expected[i].first);
    EXPECT_DOUBLE_EQ(w.thickness, style.Thickness()) << expected[i].first;
    ASSERT_EQ(w.layers.size(), style.layers.size()) << expected[i].first;
    for (const CWallLayer& l : style.layers) hatches.push_back(l.hatch);
  }
  // The rebuild drew every wall again: the drawing's hatches are the rebuild's.
  std::vector<int> drawn;
  for (const host::HatchData& h : All<host::HatchData>()) drawn.push_back(h.style);
  std::sort(drawn.begin(), drawn.end());
  std::sort(hatches.begin(), hatches.end());
  EXPECT_EQ(drawn, hatches);
}

TEST_F(RebuildTest, ANewerWallCrossingAnOlderOneRunsItsInnerLayersOnToTheOldersMiddle) {
  PlaceWall(2500, -2000, 2500, 2000, "Two");  // B: faces at x 2130 and 2500
  PlaceWall(0, 0, 5000, 0, "Two");            // A, the newer: faces at y 0 and 370
  ASSERT_TRUE(Net().CollectElements());
  Net().walls[0].data.stamp = 5;
  Net().walls[1].data.stamp = 10;
  Net().SectionWall(1);
  ASSERT_EQ(Net().sections.size(), 2u);
  WallSection before = Net().sections[0], after = Net().sections[1];
  ASSERT_TRUE(Net().JoinEnds(before));
  ASSERT_TRUE(Net().JoinEnds(after));
  const double endX[] = {2130, 2315, 2130}, startX[] = {2500, 2315, 2500};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(before.endEdge[k].x, endX[k], 1e-6) << k;
    EXPECT_NEAR(after.startEdge[k].x, startX[k], 1e-6) << k;
  }
  EXPECT_NEAR(before.endFirstJoint.x, 2315, 1e-6);
  EXPECT_NEAR(before.endLastJoint.y, 370, 1e-6);
  // The older wall stops at the newer one's faces.
  Net().SectionWall(0);
  ASSERT_EQ(Net().sections.size(), 2u);
  before = Net().sections[0];
  after = Net().sections[1];
  ASSERT_TRUE(Net().JoinEnds(before));
  ASSERT_TRUE(Net().JoinEnds(after));
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(before.endEdge[k].x, 2000, 1e-6) << k;
    EXPECT_NEAR(after.startEdge[k].x, 2370, 1e-6) << k;
  }
  EXPECT_FALSE(IsSet(before.endFirstJoint));
}

// A wall ending on A from one side and one leaving it to the other at the same point: A is drawn
// whole across the crossing (hatched without a gap), its faces open only where the two walls meet it.
TEST_F(RebuildTest, AWallCrossedByTwoWallsMeetingItAtOnePointIsHatchedAcrossTheCrossing) {
  AddWallStyle("Thin", {{1, 120}});
  const double slant = std::sqrt(3.0) / 2;  // sin 60
  struct Case {
    const char* name;
    const char *below, *above;
    double baseOffset;
    double aboveX, aboveY;  // the far end of the wall leaving A upwards, from (2500, 0)
    double faceGaps;        // how much of A's two faces the two walls take
  } cases[] = {
      {"one layer each side, A's base line on its face", "Thin", "Thin", 0, 2500, 2000, 120 + 120},
      {"walls of other thicknesses about their middles", "Thin", "Two", 0.5, 2500, 2000, 120 + 370},
      {"the wall above slanting", "Two", "Thin", 0.5, 2500 + 1000, 2000 * slant, 370 + 120 / slant},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::inspect::Reset();
    BindToSheet();
    SetUp();
    AddWallStyle("Thin", {{1, 120}});
    PlaceWall(0, 0, 5000, 0, "Two", c.baseOffset);
    PlaceWall(2500, -2000, 2500, 0, c.below, c.baseOffset);
    PlaceWall(2500, 0, c.aboveX, c.aboveY, c.above, c.baseOffset);
    Browser().RebuildWalls(-1, -1, -1, -1, -1);
    dt::reference a = 0;
    for (const host::Object& o : host::inspect::ActiveDocument()->objects)
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && !o.owner && m->placement.x == 0)
        a = o.ref.value();
    ASSERT_NE(a, 0);
    double area = 0, faces = 0;
    for (const host::Object& o : host::inspect::ActiveDocument()->objects) {
      if (o.owner.value() != a) continue;
      if (const auto* h = std::get_if<host::HatchData>(&o.data)) {
        double twice = 0;
        for (const host::BoundaryPiece& b : h->boundary)
          twice += b.segment.a.x * b.segment.b.y - b.segment.b.x * b.segment.a.y;
        area += std::fabs(twice) / 2;
      }
      const auto* s = std::get_if<host::SegmentData>(&o.data);
      if (s && o.style == 1 && std::fabs(s->a.y - s->b.y) < 1e-6) faces += std::fabs(s->a.x - s->b.x);
    }
    EXPECT_NEAR(area, 5000 * 370, 1e-3);
    EXPECT_NEAR(faces, 2 * 5000 - c.faceGaps, 1e-3);
  }
}

TEST_F(RebuildTest, AWallShownAsItsBaseLineTakesNoPartInJoints) {
  PlaceWall(0, 0, 5000, 0, "Two");
  CWall line(testing::LibraryContext());
  line.Wall().styleName = "Two";
  line.Wall().baseLineMode = 2;
  line.SetPosition(2500, -2000);
  line.SetEnd(2500, 2000);
  line.Draw(false, false, 0);
  line.StoreParams(0);
  EXPECT_EQ(Sections(0).size(), 1u);
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  int lines = 0;
  for (const Line& l : Lines()) {
    if (std::fabs(l.x1 - 2500) < 1e-6 && std::fabs(l.x2 - 2500) < 1e-6) {
      ++lines;
      EXPECT_EQ(l.style, 3);
    }
  }
  EXPECT_EQ(lines, 1);
}

TEST_F(RebuildTest, AnOpeningInAWallTakesItsThicknessAndFaceOnce) {
  AddWallStyle("Thick", {{1, 380}});
  PlaceWall(0, 0, 5000, 0, "Thick");
  CSlotData window;
  window.anchor = 1;
  window.x = 1000, window.y = 50;  // its centre (1600, 370) lies inside the wall
  const dt::reference old = PlaceOpening(window, kCmdWindow);
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  ASSERT_EQ(Net().windows.size(), 1u);
  EXPECT_DOUBLE_EQ(Net().windows[0].data.depth, 380);
  EXPECT_DOUBLE_EQ(Net().windows[0].data.y, 0);
  // Redrawn by the window element as a new object in the old one's place.
  auto& doc = appbase::GetDocument2D();
  const dt::reference object = Net().windows[0].data.objectRef;
  EXPECT_FALSE(doc->Exists(old));
  double x = 0, y = 0, a = 0;
  ASSERT_TRUE(doc->ReadPlacement(object, x, y, a));
  EXPECT_DOUBLE_EQ(x, 1000);
  EXPECT_DOUBLE_EQ(y, 0);
  CSlotData stored;
  const auto params = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kUserParams);
  params->Init();
  ASSERT_TRUE(stored.ReadParams(testing::LibraryContext().Document(), *params, object, true, kCmdWindow));
  EXPECT_DOUBLE_EQ(stored.depth, 380);
  // Fitted once: the next rebuild finds it fitted and leaves its object alone.
  const auto kept = host::inspect::ActiveDocument()->objects;
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  EXPECT_EQ(Net().windows[0].data.objectRef, object);
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.ref.value() != object) continue;
    for (const auto& k : kept) {
      if (k.ref.value() == object) {
        EXPECT_EQ(o, k);
      }
    }
  }
}

TEST_F(RebuildTest, AxesAreRedrawnWhenTheViewScaleChanged) {
  CCoordAxe axis(testing::LibraryContext());
  axis.Axis().value = 1000;
  axis.Draw(false, false, 0);
  axis.StoreParams(0);
  const dt::reference first = axis.Data().objectRef;
  GetVoreApp().context.settings.viewScale = 1;
  Browser().RebuildWalls(-1, -1, -1, -1, -1);  // the first rebuild finds the scale new
  ASSERT_FALSE(appbase::GetDocument2D()->Exists(first));
  ASSERT_EQ(All<host::MacroData>().size(), 1u);
  const auto redrawn = host::inspect::ActiveDocument()->objects;
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects, redrawn);
  GetVoreApp().context.settings.viewScale = 0.5;
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  EXPECT_NE(host::inspect::ActiveDocument()->objects, redrawn);
}

TEST_F(RebuildTest, GridsAreRedrawnAtTheNewScaleOfTheirMarkers) {
  GetVoreApp().context.settings.viewScale = 1;
  Browser().RebuildWalls(-1, -1, -1, -1, -1);  // the scale is known before the grids come
  for (int command : {kCmdGrid, kCmdConcentricGrid}) {
    CCoordMesh grid(testing::LibraryContext());
    grid.command = command;
    if (command == kCmdConcentricGrid) grid.Mesh().NormaliseConcentric();
    grid.Mesh().x = 100;
    grid.Draw(false, false, 0);
    grid.StoreParams(0);
  }
  ASSERT_EQ(All<host::CircleData>().size(), 4u);  // straight: two markers; concentric: radial and arc
  GetVoreApp().context.settings.viewScale = 0.5;
  Browser().RebuildWalls(-1, -1, -1, -1, -1);
  ASSERT_EQ(Net().grids.size(), 2u);
  EXPECT_EQ(Net().gridCommands, (std::vector<int>{kCmdGrid, kCmdConcentricGrid}));
  EXPECT_EQ(All<host::MacroData>().size(), 2u);
  const auto circles = All<host::CircleData>();
  ASSERT_EQ(circles.size(), 4u);
  for (const auto& c : circles) EXPECT_EQ(c.r, 8);
}

}  // namespace
}  // namespace roda

// The expansion chamber: its table rows by execution, its stored block, its connection points by
// execution and anchor, rotation and the lookup a grille uses.
#include "fitting_fixture.h"

#include "vediruvavor/equipment/chamber.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/vent_services.h"

namespace {

using vent::CElemData;
using vent::equip::CamRecord;
using vent::equip::CCamera;
using vent::equip::CSHCam;

class ChamberTest : public FittingFixture {
 protected:
  void SampleTable() {
    const auto shipped = std::filesystem::path(__FILE__).parent_path() / ".." / "data" / "DBase" / "Sample.l22";
    std::filesystem::copy_file(shipped, folder_ / "db" / "T.l22");
  }
  static CamRecord Record(double s1, double h1, double s2, double h2, double L, double C, double H) {
    CamRecord r{};
    std::strcpy(r.Marka, "K");
    r.s1 = s1, r.h1 = h1, r.s2 = s2, r.h2 = h2, r.dL = L, r.s3 = C, r.h3 = H;
    std::strcpy(r.Isp1, "1"), std::strcpy(r.Isp2, "1"), std::strcpy(r.Isp3, "1");
    std::strcpy(r.JPG_P1, "p1.jpg"), std::strcpy(r.JPG_V1, "v1.jpg");
    std::strcpy(r.idMarka, "2");
    return r;
  }
  static std::string Cp(const std::string& utf8) { return platform::ToCp1251(utf8); }
  // A chamber of the sample row with its execution, anchored and built in its own frame.
  static CCamera& Built(CCamera& c, std::int16_t execution, std::int16_t anchor) {
    c.data.variant = execution;
    c.data.anchor = anchor;
    c.DrawShape(-1);
    return c;
  }
  static void Sizes(CCamera& c) {
    CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
    c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
  }
};

TEST_F(ChamberTest, ARecordGivesOneRowPerExecutionThatFitsItsFace) {
  CSHCam side, top, back;
  // The outlet 600 wide fits the top and the back (C 700) but not the side (L 500).
  CamRecord r = Record(300, 150, 600, 300, 500, 700, 400);
  ASSERT_TRUE(CCamera::SplitRecord(r, side, top, back, 1));
  EXPECT_EQ(side.execution, -1);
  EXPECT_EQ(side.Designation(), "-");
  EXPECT_EQ(top.execution, 2);
  EXPECT_EQ(back.execution, 0);
  EXPECT_EQ(back.Designation(), "K");
  EXPECT_EQ(back.material, 2);
  // Supply takes the first chart column of the pair, anything else the second.
  CCamera::RowFromRecord(Record(200, 0, 250, 0, 500, 400, 400), side, 1, 1);
  EXPECT_STREQ(side.chart, "p1.jpg");
  CCamera::RowFromRecord(Record(200, 0, 250, 0, 500, 400, 400), side, -1, 1);
  EXPECT_STREQ(side.chart, "v1.jpg");
  // The switch column must read 1; 0.1 of slack in the fit.
  std::strcpy(r.Isp2, "0");
  r.s2 = 700.1;
  ASSERT_TRUE(CCamera::SplitRecord(r, side, top, back, 0));
  EXPECT_EQ(top.execution, -1);
  EXPECT_EQ(back.execution, 0);
  r.s2 = 700.2;
  EXPECT_FALSE(CCamera::SplitRecord(r, side, top, back, 0));
}

TEST_F(ChamberTest, TheSampleTableHasEveryExecutionAndSectionKind) {
  SampleTable();
  std::vector<CamRecord> records;
  ASSERT_TRUE(CCamera::ReadTable(records));
  bool seen[3][4] = {};
  for (const CamRecord& r : records) {
    CSHCam rows[3];
    CCamera::SplitRecord(r, rows[0], rows[1], rows[2], 1);
    for (const CSHCam& row : rows) {
      if (!row.Usable()) continue;
      EXPECT_LT(row.qmin, row.qmax) << row.Designation();
      seen[row.execution][(row.h1 >= 0.1 ? 2 : 0) + (row.h2 >= 0.1 ? 1 : 0)] = true;
    }
  }
  for (int e = 0; e < 3; ++e)
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(seen[e][k]) << e << " " << k;
  CSHCam row;
  ASSERT_TRUE(vent::equip::FindChamberRow(Cp("КР-400х200/400х200"), 1, row));
  EXPECT_EQ(row.execution, 1);
  EXPECT_EQ(row.s2, 400);
  EXPECT_EQ(row.qmax, 1800);
  EXPECT_FALSE(vent::equip::FindChamberRow(Cp("КР-нет"), 1, row));
}

TEST_F(ChamberTest, ItsOwnDesignationLoadsWithoutTheTable) {
  CCamera c;
  std::strcpy(c.data.text1, Cp("КР-200/250").c_str());
  // No list file at all: only the own designation answers true.
  EXPECT_TRUE(c.LoadByDesignation(Cp("КР-200/250")));
  EXPECT_FALSE(c.LoadByDesignation(Cp("КР-160/200")));
  SampleTable();
  ASSERT_TRUE(c.LoadByDesignation(Cp("КР-160/200")));
  EXPECT_EQ(c.data.variant, 1);
  EXPECT_EQ(c.data.conn1.width, 160);
  EXPECT_EQ(c.data.length, 400);
  EXPECT_EQ(c.data.dimension3, 120);
  EXPECT_FLOAT_EQ(c.data.massPerMetre, 8.5f);
}

TEST_F(ChamberTest, APlacedChamberKeepsItsRowInA156ByteBlock) {
  CCamera c;
  Sizes(c);
  c.data.variant = 2;
  c.data.orientation = 1;  // the block holds the sizes turned
  CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
  std::strcpy(c.data.text1, Cp("КР-250/300х150").c_str());
  c.data.thickness = 750;
  c.data.density = 42.5f;
  c.data.materialIndex = 0x10003;
  c.data.conn3.axisCode = 7;
  const std::int32_t object = c.PlaceFinal(100, 200, 30);
  ASSERT_NE(object, 0);
  EXPECT_EQ(dt::GetMacroParamSize(object), 156);
  std::vector<std::uint8_t> bytes(156);
  ASSERT_EQ(dt::GetMacroParam(object, bytes.data(), 156), 156);
  vent::equip::ChamberBlock block;
  std::memcpy(&block, bytes.data(), sizeof block);
  EXPECT_EQ(platform::FromCp1251(block.designation), "КР-250/300х150");
  EXPECT_EQ(block.execution, 2);
  EXPECT_EQ(block.outletWidth, 150);
  EXPECT_EQ(block.bodyWidth, 300);
  EXPECT_EQ(block.airFlow, 750);
  EXPECT_EQ(block.material, 3);

  CCamera back;
  ASSERT_TRUE(back.ReadStored(object));
  EXPECT_EQ(back.Designation(), c.Designation());
  EXPECT_EQ(back.data.variant, 2);
  EXPECT_EQ(back.data.conn2.width, 150);
  EXPECT_EQ(back.data.conn2.height, 300);
  EXPECT_EQ(back.data.length, 500);
  EXPECT_EQ(back.data.dimension2, 100);
  EXPECT_EQ(back.data.dimension3, 120);
  EXPECT_FLOAT_EQ(back.data.density, 42.5f);
  EXPECT_FLOAT_EQ(back.data.thickness, 750);
  EXPECT_EQ(back.data.materialIndex, 3);
  EXPECT_EQ(back.data.conn3.axisCode, 7);
  EXPECT_EQ(back.data.orientation, 1);
}

TEST_F(ChamberTest, ABlockOfAnotherSizeIsRefused) {
  for (const int size : {155, 157, 84}) {
    CCamera c;
    const std::int32_t object = c.PlaceFinal(0, 0, 0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size), 0x41);
    ASSERT_TRUE(dt::SetMacroParam(object, bytes.data(), size, "Vediruvavor\\Vediruvavor.dtw", "t", 22));
    CCamera back;
    EXPECT_FALSE(back.ReadStored(object)) << size;
    EXPECT_TRUE(back.Designation().empty()) << size;
  }
}

TEST_F(ChamberTest, ConnectionPointsByExecutionAndAnchor) {
  struct Case {
    std::int16_t execution, anchor;
    double x1, y1, z1, x2, y2, z2, x3, y3;
  };
  // L 500, C 400, H 300, spigots 100 and 120.
  const Case cases[] = {
      {0, 1, 0, 0, 0, 720, 0, 0, 350, 0},        {0, 2, -720, 0, 0, 0, 0, 0, -370, 0},
      {1, 1, 0, 0, 0, 350, -320, 0, 350, 0},     {1, 2, -350, 320, 0, 0, 0, 0, 0, 320},
      {2, 1, 0, 0, 0, 350, 0, 270, 350, 0},      {2, 2, -350, 0, -270, 0, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    CCamera c;
    Sizes(c);
    Built(c, k.execution, k.anchor);
    const auto& d = c.data;
    EXPECT_NEAR(d.conn1.x, k.x1, 1e-6) << k.execution << k.anchor;
    EXPECT_NEAR(d.conn1.y, k.y1, 1e-6) << k.execution << k.anchor;
    EXPECT_NEAR(d.conn1.z, k.z1, 1e-6) << k.execution << k.anchor;
    EXPECT_NEAR(d.conn2.x, k.x2, 1e-6) << k.execution << k.anchor;
    EXPECT_NEAR(d.conn2.y, k.y2, 1e-6) << k.execution << k.anchor;
    EXPECT_NEAR(d.conn2.z, k.z2, 1e-6) << k.execution << k.anchor;
    EXPECT_NEAR(d.conn3.x, k.x3, 1e-6) << k.execution << k.anchor;
    EXPECT_NEAR(d.conn3.y, k.y3, 1e-6) << k.execution << k.anchor;
  }
  // The top outlet rises: link word +1 at connection 2, 0 at the level inlet.
  CCamera c;
  Sizes(c);
  Built(c, 2, 1);
  EXPECT_EQ(c.data.conn1.axisCode, 0);
  EXPECT_EQ(c.data.conn2.axisCode, 1);
  EXPECT_NEAR(c.data.conn1.direction, 180, 1e-6);
}

TEST_F(ChamberTest, LinkWordsOfSpigotsOverTheCentreWaitForTheLayout) {
  // A block just read: every point still at the origin. The layout comes first.
  CCamera c;
  Sizes(c);
  c.data.variant = 0;
  c.data.x = 1000;
  c.SetAxisCodes();
  EXPECT_NEAR(c.data.conn2.x, 1720, 1e-9);
  EXPECT_EQ(c.data.conn1.axisCode, 0);
  EXPECT_EQ(c.data.conn2.axisCode, 0);
  EXPECT_NEAR(c.data.conn1.direction, 180, 1e-9);
  EXPECT_NEAR(c.data.conn2.direction, 0, 1e-9);
  // A vertical through-chamber keeps its spigots over the centre: one rises, one falls.
  c.data.axis = 1;
  c.DrawShape(-1);
  c.SetAxisCodes();
  EXPECT_EQ(std::abs(c.data.conn1.axisCode), 1);
  EXPECT_EQ(c.data.conn1.axisCode, -c.data.conn2.axisCode);
}

TEST_F(ChamberTest, RotateTogglesBetweenZeroAndOneAndTurnsTheSizes) {
  CCamera c;
  Sizes(c);
  c.data.variant = 0;
  c.Rotate();
  EXPECT_EQ(c.data.orientation, 1);
  // The round inlet stays, the outlet and the body turn.
  EXPECT_EQ(c.data.conn1.width, 250);
  EXPECT_EQ(c.data.conn1.height, 0);
  EXPECT_EQ(c.data.conn2.width, 150);
  EXPECT_EQ(c.data.conn3.width, 300);
  c.Rotate();
  EXPECT_EQ(c.data.orientation, 0);
  EXPECT_EQ(c.data.conn2.width, 300);
  c.data.orientation = 3;
  c.Rotate();
  EXPECT_EQ(c.data.orientation, 1);
  c.Rotate();
  EXPECT_EQ(c.data.orientation, 0);
}

TEST_F(ChamberTest, AGrillePlacesAChamberAndFindsItsOutlet) {
  SampleTable();
  CCamera c;
  ASSERT_TRUE(c.LoadByDesignation(Cp("КР-300х150/300х150")));
  c.data.x = 1000, c.data.y = 500, c.data.angle = 90;
  vent::equip::AnchorChamber(c, 1);
  const vent::CElemConn outlet = vent::equip::ChamberOutlet(c);
  // Side execution: the outlet lies C/2 + R2 to the right of the axis, turned by 90 degrees.
  EXPECT_NEAR(outlet.x, 1000 + 200 + 120, 1e-6);
  EXPECT_NEAR(outlet.y, 500 + 250 + 100, 1e-6);
  EXPECT_EQ(vent::equip::ChamberRequestCode(1), 4002);
  EXPECT_EQ(vent::equip::ChamberRequestCode(2), 4003);
  EXPECT_NE(vent::equip::PlaceChamber(c), 0);
}

}  // namespace

namespace {

using vent::equip::CCamera;

int PartsOf(std::int32_t macro) {
  const dt::reference it = dt::CreateIterator(0, macro);
  int count = 0;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    ++count;
  dt::DeleteIterator(it);
  return count;
}

class ChamberDrawing : public FittingFixture {
 protected:
  // A side chamber turned by rotation code 2: the outlet leaves the plane, the general case.
  static CCamera& Turned(CCamera& c, double inletHeight) {
    CCamera::SetSections(c.data, 250, inletHeight, 300, 150, 400, 300);
    c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
    c.data.variant = 1;
    c.data.orientation = 2;
    return c;
  }
};

TEST_F(ChamberDrawing, TheGeneralCaseAttachesItsAxonometricPiecesToTheMacro) {
  CCamera round;
  Turned(round, 0);
  const std::int32_t withPieces = round.PlaceFinal(0, 0, 0);
  ASSERT_NE(withPieces, 0);
  EXPECT_EQ(round.drawingCase, 1);
  EXPECT_TRUE(round.piecesReady);
  int pieces = 0;
  for (const std::int32_t p : round.pieces) pieces += p != 0 ? 1 : 0;
  EXPECT_EQ(pieces, 3);  // one piece in the first pass, the spigot and the body in the second
  // A rectangular level inlet prepares no work points: no piece is drawn.
  CCamera rect;
  Turned(rect, 150);
  const std::int32_t plain = rect.PlaceFinal(0, 0, 0);
  EXPECT_EQ(rect.drawingCase, 1);
  EXPECT_FALSE(rect.piecesReady);
  EXPECT_EQ(rect.pieces[0], 0);
  EXPECT_GT(PartsOf(withPieces), PartsOf(plain) + 5);
}

TEST_F(ChamberDrawing, PlanCasesByWhereTheConnectionsLie) {
  struct Case {
    std::int16_t execution, axis, rotation, direction;
    int drawingCase;
  };
  // Level (back and side), rising outlet (top), rising inlet and vertical through-chamber.
  const Case cases[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {1, 1, 1, 0, 0}, {0, 1, 0, 0, 0},
                        {1, 0, 2, 0, 1}};
  for (const Case& k : cases) {
    CCamera c;
    CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
    c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
    c.data.variant = k.execution, c.data.axis = k.axis, c.data.orientation = k.rotation;
    c.data.direction = k.direction;
    const std::int32_t group = c.DrawGroup(0);
    EXPECT_EQ(c.drawingCase, k.drawingCase) << k.execution << k.axis << k.rotation;
    EXPECT_GT(dt::GroupObjects(group).size(), 3u) << k.execution << k.axis << k.rotation;
  }
}

TEST_F(ChamberDrawing, ADistributorLeavesTheOutletEndOpen) {
  const auto lines = [](bool distributor) {
    CCamera c;
    CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
    c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
    c.data.variant = 0;
    c.distributor = distributor;
    return dt::GroupObjects(c.DrawGroup(0)).size();
  };
  EXPECT_EQ(lines(false), lines(true) + 2);
}

TEST_F(ChamberDrawing, AStoredChamberIsFoundAgainFromItsPoints) {
  struct Case {
    std::int16_t execution, axis, rotation, direction;
    double angle;
  };
  const Case cases[] = {{0, 0, 0, 0, 30}, {1, 0, 0, 0, 120}, {1, 0, 1, 1, 0}, {2, 0, 0, 0, 270}, {2, 1, 0, 1, 45}};
  for (const Case& k : cases) {
    CCamera placed;
    CCamera::SetSections(placed.data, 250, 0, 300, 150, 400, 300);
    placed.data.length = 500, placed.data.dimension2 = 100, placed.data.dimension3 = 120;
    placed.data.variant = k.execution, placed.data.axis = k.axis, placed.data.orientation = k.rotation;
    placed.data.direction = k.direction, placed.data.angle = k.angle;
    placed.data.x = 1000, placed.data.y = 2000;
    placed.UpdateGeometry(-1);
    const vent::CElemData record = placed.data;
    CCamera found;
    found.data = record;
    // The codes come back from the points; the angle is searched.
    found.data.angle = 0;
    EXPECT_TRUE(found.MatchRecord(record)) << k.execution << k.axis << k.rotation << k.direction;
    EXPECT_NEAR(found.data.conn2.x, record.conn2.x, 10) << k.execution;
    EXPECT_NEAR(found.data.conn2.z, record.conn2.z, 10) << k.execution;
  }
}

TEST_F(ChamberDrawing, TakingADuctEndSetsTheAngleAndTheCodes) {
  CCamera c;
  CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
  c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
  c.data.variant = 0;
  c.backup = c.data;
  vent::ParamTest end{};
  end.direction = 90, end.axisCode = 0, end.a = 250;
  EXPECT_EQ(c.FitGeometry(end), 1);
  EXPECT_EQ(c.data.angle, 90);
  EXPECT_EQ(c.data.axis, 0);
  // A vertical end going down (-1), anchored at 1: axis 1, direction 1.
  end.axisCode = -1;
  c.FitGeometry(end);
  EXPECT_EQ(c.data.axis, 1);
  EXPECT_EQ(c.data.direction, 1);
  // The side execution anchored at 2 turns by 270 on a level end.
  c.data.variant = 1, c.data.anchor = 2, c.data.axis = 0, c.data.orientation = 0;
  c.backup = c.data;
  end.axisCode = 0;
  c.FitGeometry(end);
  EXPECT_EQ(c.data.angle, 360);
  // The connection kind must be the anchored end's: a round chamber end refuses a rectangular duct.
  c.data.anchor = 1;
  end.b = 150;
  EXPECT_FALSE(c.ConnectionAccepted(end));
  end.b = 0;
  EXPECT_TRUE(c.ConnectionAccepted(end));
  end.type = 15;
  EXPECT_FALSE(c.ConnectionAccepted(end));
}

TEST_F(ChamberDrawing, TheMenuOfANewChamberAndOfOneCarryingADistributor) {
  CCamera c;
  CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
  c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
  c.data.variant = 0;
  c.SetRequestMenu();
  // A back chamber with a square body and plain ends cannot rotate; the direction needs axis 1.
  EXPECT_EQ(c.menu, 850);
  c.distributor = true;
  c.SetRequestMenu();
  EXPECT_EQ(c.menu, 910);
  EXPECT_EQ(c.OnMenuCommand(6), 1);
  EXPECT_EQ(c.data.orientation, 1);
}

TEST_F(ChamberDrawing, TheAxisToggleSwapsInTheRememberedCodesAndBack) {
  CCamera c;
  c.data.variant = 1;
  c.data.orientation = 1, c.data.direction = 1;
  CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
  c.rememberedRotation = 0, c.rememberedDirection = 0;
  c.ToggleAxis();
  EXPECT_EQ(c.data.axis, 1);
  EXPECT_EQ(c.data.direction, 0);
  // A side chamber seen along its axis always has rotation code 1.
  EXPECT_EQ(c.data.orientation, 1);
  c.ToggleAxis();
  EXPECT_EQ(c.data.axis, 0);
  EXPECT_EQ(c.data.orientation, 1);
  EXPECT_EQ(c.data.direction, 1);
  EXPECT_EQ(c.data.conn2.width, 150);  // the sizes follow the rotation code
}

}  // namespace

namespace {

using vent::equip::CCamera;

class ChamberPreview : public FittingFixture {};

TEST_F(ChamberPreview, TheSymbolHasFixedProportionsWhateverTheRow) {
  struct Case {
    double outletWidth, outletHeight;
    double drawnWidth, drawnHeight;
  };
  // Square, rectangular and round outlets of any size become 300 x 300, 300 x 150 and 300.
  for (const Case& k : {Case{640, 640, 300, 300}, Case{800, 200, 300, 150}, Case{125, 0, 300, 0}}) {
    CCamera row;
    row.data.variant = 0;
    CCamera::SetSections(row.data, 900, 0, k.outletWidth, k.outletHeight, 1200, 700);
    row.data.length = 3000, row.data.dimension2 = 400, row.data.dimension3 = 400;
    CCamera preview;
    ASSERT_NE(preview.BuildPreview(row.data), 0);
    EXPECT_EQ(preview.data.conn2.width, k.drawnWidth);
    EXPECT_EQ(preview.data.conn2.height, k.drawnHeight);
    EXPECT_EQ(preview.data.conn1.width, 200);
    EXPECT_EQ(preview.data.length, 450);
    EXPECT_EQ(preview.data.conn3.height, 300);
  }
}

TEST_F(ChamberPreview, TheFirstChamberOfASystemStandsOnItsConnectionsMiddle) {
  CCamera c;
  CCamera::SetSections(c.data, 300, 150, 300, 150, 400, 300);
  c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
  c.data.variant = 1;
  // Anchored at the level inlet: the mounting height is the inlet's bottom, so half B goes on.
  EXPECT_DOUBLE_EQ(c.AnchorHeight(1000), 1075);
  // A back chamber with an air distributor: half the outlet's height.
  c.data.variant = 0;
  c.distributor = true;
  EXPECT_DOUBLE_EQ(c.AnchorHeight(1000), 1075);
}

}  // namespace

namespace {

using vent::equip::CCamera;

class ChamberSnap : public FittingFixture {};

TEST_F(ChamberSnap, TheRequestCodeTellsWhichConnectionTheChamberHangsOn) {
  vent::CMainVent* command = vent::CurrentCommand(vent::Frame::Instance());
  ASSERT_NE(command, nullptr);
  command->usesConnections = true;
  vent::CElemData duct = vent::EmptyElemData();
  duct.conn1.width = duct.conn2.width = 250;
  duct.conn2.x = 1000;
  duct.conn1.direction = 180;
  duct.buildResult = 2;
  command->AddConnections(6, duct);
  ASSERT_NE(vent::SystemHasElements(), 0);
  for (const std::int16_t anchor : {1, 2}) {
    CCamera c;
    CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
    c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
    c.data.variant = 0;
    c.data.anchor = anchor;
    dt::RequestInfo request;
    double x = 1001, y = 1;
    c.OnCursorStep(0, &x, &y, &request, nullptr, 1);
    // Anchored at 2 the round inlet's duct does not fit the rectangular outlet: the chamber stays free.
    EXPECT_EQ(request.code, anchor == 1 ? 4002 : 4000) << anchor;
    x = 3000, y = 3000;
    c.OnCursorStep(0, &x, &y, &request, nullptr, 1);
    EXPECT_EQ(request.code, 4000);
  }
}

}  // namespace

namespace {

using vent::equip::CCamera;

class ChamberPlacement : public FittingFixture {};

TEST_F(ChamberPlacement, TheFirstChamberIsPlacedAtTheAngleItsPhantomShowed) {
  struct Case {
    std::int16_t execution, anchor;
    double angle;
  };
  // Picked along +x: a side chamber anchored at its outlet turns back by a quarter.
  for (const Case& k : {Case{0, 1, 0}, Case{0, 2, 180}, Case{1, 1, 0}, Case{1, 2, 270}}) {
    CCamera c;
    CCamera::SetSections(c.data, 250, 0, 300, 150, 400, 300);
    c.data.length = 500, c.data.dimension2 = 100, c.data.dimension3 = 120;
    c.data.variant = k.execution, c.data.anchor = k.anchor;
    c.step = 1;
    c.cursorX = 100, c.cursorY = 100;
    double x = 300, y = 100, angle = 0;
    dt::RequestInfo request;
    c.OnPlacementStep(dt::kCommandPick, &x, &y, &angle, &request, nullptr, 0);
    // Only the first one is free: the later ones need a connection of the system it began.
    if (k.execution == 0 && k.anchor == 1) {
      EXPECT_NE(c.placedObject, 0);
    }
    EXPECT_NEAR(c.data.angle, k.angle, 1e-9) << k.execution << k.anchor;
  }
}

}  // namespace

// The expansion chamber: its table rows by execution, its stored block, its connection points by
// execution and anchor, rotation and the lookup a grille uses.
#include "fitting_fixture.h"

#include "chamber.h"
#include "hostapi/objects.h"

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

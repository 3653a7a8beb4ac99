/*
 * Builds single parts through the factory, gives each the kind, view, material, sizes or table
 * rows its case needs, and reads back what the part answers: its children, the place and
 * parameters it gives what it carries, its version, its specification data and its grid rows.
 * Order counts within a case: a library of its own is set up before the part that reads it is
 * made, and innerPart is set before the answers that depend on it are read.
 */
#include "manway/part/part_factory.h"
#include "manway/part/thing.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using PartModelTest = ManwayTest;

// Ownership passes from the factory's pointer to the returned one. The cast is unchecked, so the
// id must belong to a TThing; a null from the factory stays null.
std::unique_ptr<TThing> NewPart(int id, double diameter, double pressure) {
  auto made = CreatePart(id, nullptr, diameter, pressure, 200);
  return std::unique_ptr<TThing>(static_cast<TThing*>(made.release()));
}

// Asks for points 0, 1, 2 and on until the part answers false, so the list ends at the first point
// without a child and one beyond such a gap would not show.
std::vector<std::int32_t> Children(TThing& part, std::int32_t kind, std::int32_t variant = 1) {
  std::vector<std::int32_t> ids;
  std::int32_t child = 0, attach = 0;
  for (std::int32_t point = 0; part.GetChildType(point, 0, kind, variant, child, attach); ++point) ids.push_back(child);
  return ids;
}

TEST_F(PartModelTest, ThePartTreeFollowsTheAssemblyKind) {
  auto bracket = NewPart(1034, 0, 0);
  EXPECT_EQ(Children(*bracket, 12), (std::vector<std::int32_t>{1011, 1039, 1033, 1037, 4015}));
  EXPECT_EQ(Children(*bracket, 10), (std::vector<std::int32_t>{1011, 1037, 1038, 4015}));
  auto gasket = NewPart(1016, 0, 0);
  EXPECT_EQ(Children(*gasket, 3), (std::vector<std::int32_t>{4018}));
  EXPECT_TRUE(Children(*gasket, 4).empty());
  auto nozzle = NewPart(1015, 0, 0);
  EXPECT_TRUE(Children(*nozzle, 5, 1).empty());
  EXPECT_EQ(Children(*nozzle, 5, 2), (std::vector<std::int32_t>{1016}));
  auto flange = NewPart(1023, 0, 0);
  std::int32_t child = 0, attach = 0;
  // The helper drops the attach number, so this point is asked for directly.
  ASSERT_TRUE(flange->GetChildType(2, 0, 4, 1, child, attach));
  EXPECT_EQ(child, 1026);
  EXPECT_EQ(attach, 2);
}

TEST_F(PartModelTest, AGasketCarriesItsCoverByItsThickness) {
  auto gasket = NewPart(1016, 0, 0);
  gasket->Common().x = 100;
  // The expected place is the gasket's x of 100 plus its thickness: 3 for rubber, 4 for paronite,
  // 2 for cardboard.
  const std::pair<std::int32_t, double> cases[] = {{kMaterialRubber, 103}, {kMaterialParonite, 104},
                                                   {kMaterialCardboard, 102}};
  for (const auto& [material, x] : cases) {
    gasket->FMaterial() = material;
    double cx = 0, cy = 0, angle = 0;
    bool front = false;
    gasket->GetHostPointPlace(2, 0, cx, cy, angle, front);
    EXPECT_EQ(cx, x) << material;
    EXPECT_FALSE(front) << "in the main view the cover lies behind";
  }
  gasket->SetView(boltset::kViewTop);
  // Starting from 5 proves that the call writes both coordinates: from above the cover sits at 0,
  // 0 although x was set to 100.
  double cx = 5, cy = 5, angle = 0;
  bool front = false;
  gasket->GetHostPointPlace(2, 0, cx, cy, angle, front);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  EXPECT_TRUE(front);
}

TEST_F(PartModelTest, SeenFromAboveTheHandlesBoltStandsAtTheHandleWhereverItWasBefore) {
  // 1003: its row by the bolt's diameter (c5 12); the bolt goes c8 (20) along the handle.
  OwnLibrary({{"_2001_28.loa", "0.6 150 0 60 70 12 12 30 20 10\n"}});
  auto handle = NewPart(1003, 12, 0.6);
  handle->Common().jointDiameter = 12;
  handle->Common().x = 312;
  handle->Common().y = 60;
  double cx = 0, cy = 0, angle = 0;
  bool front = false;
  handle->GetHostPointPlace(1, 0, cx, cy, angle, front);
  // 312 of the handle plus 20 of c8.
  ASSERT_EQ(cx, 332) << "in the main view the bolt goes along the handle";
  handle->SetView(boltset::kViewTop);
  handle->Common().x = 0;
  // The second pass starts from the 332 left by the main view, so a top view that kept the
  // caller's x, or added to it, would fail.
  for (const double before : {0.0, cx}) {
    double x = before, y = before;
    handle->GetHostPointPlace(1, 0, x, y, angle, front);
    EXPECT_EQ(x, 0) << before;
    EXPECT_EQ(y, 60) << before;
  }
}

TEST_F(PartModelTest, AdaptationSetsTheVariantByKind) {
  struct Case {
    // The version is not the host's variant copied: with variant 3, part 1015 becomes 2 in kind 2
    // but 7 in kind 5.
    int id, kind, variant, expected;
  } const cases[] = {{1007, 1, 1, 1}, {1007, 4, 1, 2}, {1015, 2, 3, 2}, {1015, 5, 3, 7}, {1016, 2, 3, 1},
                     {1016, 5, 2, 2}, {1020, 7, 1, 3},  {1034, 11, 1, 2}, {1025, 4, 2, 2}};
  for (const Case& c : cases) {
    auto part = NewPart(c.id, 0, 0);
    part->AdaptToHost(c.kind, c.variant);
    EXPECT_EQ(part->Version(), c.expected) << c.id << " in kind " << c.kind;
  }
}

TEST_F(PartModelTest, TheRingCorrectionIsZeroWhereTheLinesMiss) {
  // 1021: c9 60, c10 20, the flank rises 0.42 c10 from y = c4/2 + c11/2.
  OwnLibrary({{"28759_4.loa", "6.3 0 400 0 500 0 0 0 0 60 20 40 0 0 0\n"}});
  auto flange = NewPart(1021, 400, 6.3);
  // Without a row the checks below would not be measuring the flank of this table.
  ASSERT_GE(flange->SizeRow(), 0);
  const double y0 = 250 + 20;
  // The flank rises 0.42 * 20 = 8.4 in all; 4.2 above y0 = 270 is half of it, so the correction is
  // half of c10, 10.
  EXPECT_NEAR(flange->GetHostPointAngle(0, y0 + 0.42 * 10), 10, 1e-9);
  EXPECT_EQ(flange->GetHostPointAngle(0, y0 + 100), 0) << "above the flank";
  auto nozzle = NewPart(1001, 0, 0);
  EXPECT_EQ(nozzle->GetHostPointAngle(0, 0), 0);
}

TEST_F(PartModelTest, TheNozzleMakesTwoSpecificationObjectsAlone) {
  auto nozzle = NewPart(1001, 0, 0);
  EXPECT_TRUE(nozzle->HasSpcObject());
  EXPECT_EQ(nozzle->GetSpcObjectCount(), 2);
  EXPECT_EQ(nozzle->GetSpcSection(), 20);
  // Inside an assembly the nozzle gives one object instead of two, and its section changes from 20
  // to 15.
  nozzle->Common().innerPart = 1;
  EXPECT_EQ(nozzle->GetSpcObjectCount(), 1);
  EXPECT_EQ(nozzle->GetSpcSection(), 15);
  auto pin = NewPart(1011, 0, 0);
  EXPECT_EQ(pin->GetSpcSection(), 25);
  EXPECT_EQ(pin->GetSpcAttrType(), config_.attrNumbers[boltset::kAttrPart]);
}

struct GridRow {
  std::string caption, value;
};

// Rows are asked for in order from 0 with one cursor string handed from call to call, until the
// part answers false. The call gives the value before the caption, the reverse of GridRow.
std::vector<GridRow> Rows(TThing& part) {
  std::vector<GridRow> rows;
  std::string cursor = "0", value, caption;
  for (int n = 0; part.GetGridRow(n, cursor, value, caption); ++n) rows.push_back({caption, value});
  return rows;
}

TEST_F(PartModelTest, TheGridRowsOfAPart) {
  auto plate = NewPart(1002, 0, 0);
  plate->SetGridValue(0, -1, "0.6");
  plate->SetGridValue(1, -1, "150");
  auto rows = Rows(*plate);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].caption, "Давление, МПа");
  EXPECT_EQ(rows[1].caption, "Условный проход, мм");
  EXPECT_EQ(rows[2].caption, "Тип отображения");
  EXPECT_EQ(rows[2].value, "Вид");
  plate->SetGridValue(2, -1, "Разрез");
  EXPECT_EQ(plate->View(), boltset::kViewSection);
  // The caption of this row depends on the size: 150 gave the nominal bore, 400 gives Dv, so the
  // rows are read afresh.
  plate->SetGridValue(1, -1, "400");
  EXPECT_EQ(plate->Diameter(), 400);
  EXPECT_EQ(Rows(*plate)[1].caption, "Диаметр Dv, мм");

  auto gasket = NewPart(1016, 0, 0);
  rows = Rows(*gasket);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].caption, "Материал прокладки");
  EXPECT_EQ(rows[3].value, "картон");
  gasket->SetGridValue(3, -1, "паронит");
  EXPECT_EQ(gasket->FMaterial(), kMaterialParonite);
  // The three rows before the material go, which moves it from row 3 to row 0: a row number holds
  // only for the state it was read in.
  gasket->Common().innerPart = 1;
  rows = Rows(*gasket);
  ASSERT_EQ(rows.size(), 1u) << "inside an assembly only the material";
  EXPECT_EQ(rows[0].value, "фт.пласт");

  auto bolt = NewPart(1035, 0, 0);
  bolt->Common().variant = 2;
  // The grid does not show this field as it stands: 180 here reads 130 in the row, and 130 is also
  // the single choice offered.
  bolt->FLength() = 180;
  rows = Rows(*bolt);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].value, "130");
  std::vector<std::string> choices;
  EXPECT_TRUE(bolt->GetGridChoices(1, "-1", choices));
  EXPECT_EQ(choices, (std::vector<std::string>{"130"}));
}

// A bracket in a device whose shell thickness its table does not key keeps the bracket of its own
// pressure and diameter (bar 40 at 2.5 MPa, Dy 600), never the table's first row (bar 30): its
// bushes are bored for its bar and its split pin stands in its own arm's end.
TEST_F(PartModelTest, ABracketKeepsItsOwnRowForAThicknessItsTableLacks) {
  auto bracket = NewPart(1034, 600, 2.5);
  bracket->Common().innerPart = 1;
  bracket->AdaptToHost(10, 1);
  // Both thicknesses go to the same bracket, so a row lost at the first would still show at the
  // second.
  for (double thickness : {25.0, 99.0}) {
    SCOPED_TRACE(thickness);
    bracket->SetThickness(thickness);
    double d = 0, length = 0, p = 0, t = 0, s5 = 0, s6 = 0;
    std::int32_t count = 0;
    bracket->GetHostPointParams(10, 1, d, length, p, t, s5, s6, count);
    EXPECT_EQ(d, 40) << "the bush's bar";
    double x = 0, y = 0, angle = 0;
    bool front = false;
    bracket->GetHostPointPlace(10, 0, x, y, angle, front);
    // The arm of this row is 340 long and ends at x = -340; the pin stands 10 short of that, at
    // -330.
    EXPECT_EQ(x, 10 - 340) << "the split pin in the arm's end";
  }
}

}  // namespace
}  // namespace manway

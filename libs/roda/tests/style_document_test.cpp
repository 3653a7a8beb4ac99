/*
 * Checks how styles travel between memory, the attributes of the active drawing and the common
 * style file. CStyles holds a map for each side; Save and Load move the chosen part, and the
 * drawing side means whichever drawing is active at the call. Numbers come back from the drawing
 * in single precision but from the file unchanged. The tests read through a second CStyles or
 * count attributes where they must see what was really stored.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "roda/browser/browser.h"
#include "appbase/host/lib_attr.h"
#include "roda_test_support.h"
#include "roda/styles/style_rows.h"
#include "ui/driver.h"

namespace roda {
namespace {

class StyleDocumentTest : public testing::RodaTest {
 protected:
  // copy_file throws when its target exists, so the settings folder must not hold a Roda.lat yet
  // when a test starts.
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
    // The host's system folder of a test is its settings folder: it gets the installed types.
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/Roda.lat", Settings() / "Roda.lat");
    // File names are appended to this as plain text, so it has to end in a slash.
    folder_ = (Settings() / "lib").string() + "/";
  }
  // The 2.5 and 30 are exact in single precision, so of these values only a thickness such as 0.1
  // can change on its way through the drawing.
  static CWallStyle Layers(std::initializer_list<double> thicknesses) {
    CWallStyle style;
    for (double t : thicknesses) style.layers.push_back(CWallLayer{3, t, 2.5, 30.0});
    return style;
  }
  static int Attributes(double type) { return appbase::CLibAttr().Count(ActiveDrawing(), type, 0, 0, 0); }
  // Builds a new object at each call, with the same key and file but empty of the styles another
  // one holds in memory.
  CStyles<CWallStyle> Walls() const { return {kWallStyleKey, kStyleTypeFile, folder_ + "Sys/WallStyles.vore"}; }
  std::string folder_;
};

TEST_F(StyleDocumentTest, StylesGoIntoTheDrawingAndComeBackInSinglePrecision) {
  CStyles<CWallStyle> walls = Walls();
  walls.documentStyles.Set("A", Layers({0.1, 250}));
  walls.documentStyles.Set("Empty", CWallStyle{});
  walls.fileStyles.Set("A", Layers({0.1}));
  walls.Save(kBothParts);
  EXPECT_EQ(Attributes(kWallStyleKey), 1);  // a style without layers gets none

  CStyles<CPoleStyle> columns(kColumnStyleKey, kStyleTypeFile, folder_ + "Sys/ColumnStyles.vore");
  columns.documentStyles.Set("K", CPoleStyle{16 + 255, 2.0, 45.0, 600.0, 300.0});
  columns.Save(kDocumentPart);
  CStyles<CLadderStyle> stairs(kStairStyleKey, kStyleTypeFile, folder_ + "Sys/StairStyles.vore");
  CLadderStyle stair;
  stair.stepCount = 7;
  stair.option2 = 1;
  stair.joint1 = 0.3;
  stairs.documentStyles.Set("L", stair);
  stairs.Save(kDocumentPart);

  CStyles<CWallStyle> readWalls = Walls();
  readWalls.Load(kBothParts);
  const CWallStyle* a = readWalls.documentStyles.Find("A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Count(), 2);
  // This is 0.1 rounded to float and widened again. The 250 below is exact in float, so that layer
  // compares equal as a whole.
  EXPECT_EQ(a->layers[0].thickness, 0.100000001490116119384765625);
  EXPECT_EQ(a->layers[1], (CWallLayer{3, 250.0, 2.5, 30.0}));
  EXPECT_EQ(readWalls.fileStyles.Find("A")->layers[0].thickness, 0.1);
  EXPECT_EQ(readWalls.documentStyles.Size(), 1u);

  columns.Load(kDocumentPart);
  EXPECT_EQ(*columns.documentStyles.Find("K"), (CPoleStyle{16 + 255, 2.0, 45.0, 600.0, 300.0}));
  stairs.Load(kDocumentPart);
  // The expected stair differs from the saved one in joint1 alone; its other fields must survive
  // single precision as they are.
  CLadderStyle single = stair;
  single.joint1 = static_cast<float>(0.3);
  EXPECT_EQ(*stairs.documentStyles.Find("L"), single);

  // Saving again replaces the kind's attributes; clearing takes them all.
  walls.Save(kDocumentPart);
  EXPECT_EQ(Attributes(kWallStyleKey), 1);
  // Clearing goes by the kind's key, so the column attribute in the same drawing has to stay.
  walls.ClearDocument();
  EXPECT_EQ(Attributes(kWallStyleKey), 0);
  EXPECT_EQ(Attributes(kColumnStyleKey), 1);
}

TEST_F(StyleDocumentTest, RowsThatAreNotTheKindsAreSkippedAndTheLastOfANameWins) {
  CStyles<CWallStyle> walls = Walls();
  // Carries the walls' attribute type but cells of another layout, so Load must pass over it
  // without making a style "A".
  appbase::CLibAttr bad;
  bad.SetText("A", -1);
  bad.SetInt(1, -1);
  bad.SetFloat(2.0, -1);
  ASSERT_NE(bad.Create(0, walls.AttributeLibrary().c_str(), kWallStyleKey, "", 0, 0, 0), 0);
  // The attributes are created directly, past Save, to get two under one name. The result must be
  // 20, the later one; 30 would mean that their layers were joined.
  for (double t : {10.0, 20.0}) {
    appbase::CLibAttr row;
    PutWallLayer(-1, {}, "", row);
    PutWallLayer(0, Layers({t}), "B", row);
    ASSERT_NE(row.Create(0, walls.AttributeLibrary().c_str(), kWallStyleKey, "", 0, 0, 0), 0);
  }
  walls.Load(kDocumentPart);
  EXPECT_EQ(walls.documentStyles.Names(), std::vector<std::string>{"B"});
  EXPECT_EQ(walls.documentStyles.Find("B")->Thickness(), 20.0);
}

TEST_F(StyleDocumentTest, AFirstRunWritesTheDefaultsIntoTheDrawing) {
  CBrowser browser(testing::LibraryContext(), folder_);
  browser.LoadStyles();
  browser.wallStyles.Save(kBothParts);
  browser.columnStyles.Save(kBothParts);
  browser.stairStyles.Save(kBothParts);
  for (double type : {kWallStyleKey, kColumnStyleKey, kStairStyleKey}) EXPECT_EQ(Attributes(type), 1) << type;

  // A second browser has to find what the first one saved. Exact comparison works because 10, 2
  // and 45 are exact in single precision.
  CBrowser again(testing::LibraryContext(), folder_);
  again.LoadStyles();
  EXPECT_EQ(again.wallStyles.documentStyles.Find("Default")->layers, (std::vector<CWallLayer>{{1, 10.0, 2.0, 45.0}}));
  EXPECT_EQ(*again.stairStyles.documentStyles.Find("Default"), CLadderStyle{});
}

TEST_F(StyleDocumentTest, EachDrawingKeepsItsOwnStyles) {
  CStyles<CWallStyle> seed = Walls();
  seed.documentStyles.Set("First", Layers({10}));
  seed.Save(kDocumentPart);
  NewSheet();
  // Empties only the map in memory; the first drawing keeps its attribute. Without this, "First"
  // would be saved into the second drawing as well.
  seed.documentStyles.Clear();
  seed.documentStyles.Set("Second", Layers({20}));
  seed.Save(kDocumentPart);

  CBrowser browser(testing::LibraryContext(), folder_);
  browser.LoadStyles();  // the second drawing is active
  std::vector<std::string> names;
  browser.FillStyleNames(names, true, kWallKind);
  EXPECT_EQ(names, std::vector<std::string>{"Second"});
  const dt::reference third = NewSheet();
  // The browser still holds the second drawing's styles while the third is active. Saving must
  // neither write "Second" into the third drawing nor switch back to the second.
  browser.wallStyles.Save(kDocumentPart);
  EXPECT_EQ(ActiveDrawing(), third);
  // A drawing without styles gets the fallback, never the styles of the one before.
  browser.FillStyleNames(names, true, kWallKind);
  EXPECT_EQ(names, std::vector<std::string>{"Default"});
  CStyles<CWallStyle> check = Walls();
  check.Load(kDocumentPart);
  EXPECT_EQ(check.documentStyles.Names(), std::vector<std::string>{"Default"});
}

TEST_F(StyleDocumentTest, ResolveTakesTheFileStyleOrAsksForTheFirstOne) {
  CStyles<CWallStyle> walls = Walls();
  walls.documentStyles.Set("B", Layers({10}));
  walls.documentStyles.Set("Default", Layers({5}));
  walls.fileStyles.Set("A", Layers({30}));
  std::string name = "A";
  EXPECT_TRUE(walls.Resolve(name));
  EXPECT_EQ(name, "A");
  // Nothing was saved before, so the three attributes, for A, B and Default, were written by
  // Resolve itself after it took A from the file.
  EXPECT_EQ(Attributes(kWallStyleKey), 3);

  // One answer for each of the two calls below: Yes puts the replacement into name and returns
  // true, No returns false and leaves name as it was.
  ui::TheDriver().Load(nlohmann::json::array({{{"message", "Yes"}}, {{"message", "No"}}}));
  name = "Z";
  EXPECT_TRUE(walls.Resolve(name));
  EXPECT_EQ(name, "Default");  // bucket 8 comes first
  EXPECT_TRUE(Traced("Стиль Z не найден. Заменить его стилем по умолчанию Default."));
  name = "Z";
  EXPECT_FALSE(walls.Resolve(name));
  EXPECT_EQ(name, "Z");
  EXPECT_FALSE(walls.documentStyles.Contains("Z"));
}

TEST(StyleRowsTest, LongNamesAreCutAtACharacterBoundary) {
  std::string longName;
  // The letter takes two bytes in UTF-8, so this makes 600 bytes, and the cut name holds
  // kStyleNameCell whole letters.
  for (int i = 0; i < 300; ++i) longName += "Ж";
  const std::string cut = NameForCell(longName);
  EXPECT_EQ(cut.size(), 2 * kStyleNameCell);
  // What stays is 2 + 254 = 256 bytes; the next letter is dropped whole, with no half of it left
  // at the end.
  EXPECT_EQ(NameForCell("Ж" + std::string(254, 'x') + "ЖЖ"), "Ж" + std::string(254, 'x'));
  EXPECT_EQ(NameForCell("Короткое"), "Короткое");
}

}  // namespace
}  // namespace roda

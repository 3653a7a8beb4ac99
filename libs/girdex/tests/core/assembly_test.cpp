// Command 9: the construction copied onto a sheet of its own, scaled to fill it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "girdex/base/ids.h"
#include "girdex/documents/assembly.h"
#include "girdex_fixture.h"
#include "member_blocks.h"
#include "hostapi/draw.h"
#include "hostapi/object_extent.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

// Checks command 9 in two ways: the scale arithmetic is called directly with plain numbers, and
// the command itself is run on a drawn construction. A run draws marking lines, turns them into
// members with kCmdNewProfile, runs kCmdAssembly, then opens the saved sheet and measures what
// stands on it. The dialog and cursor answers are queued with Play before the command that uses
// them. The output folder and project name sit in the shared CfgFile::cfgFile, so a test sets both
// before the command runs.
TEST(AssemblyScale, TheConstructionFills550MillimetresEachWay) {
  const AssemblyScale s = AssemblyScaleFor(11000, 5500, {});
  // 550 / 11000 = 0.05 and 550 / 5500 = 0.1: the two directions are fitted separately, so
  // proportions are not kept.
  EXPECT_DOUBLE_EQ(s.x, 0.05);
  EXPECT_DOUBLE_EQ(s.y, 0.1);
  ScaleFactors half;
  half.x = 0.5f;
  // The user's factor multiplies the fitted scale: 0.05 × 0.5 = 0.025, and 0.025 × 11000 = 275.
  EXPECT_DOUBLE_EQ(AssemblyScaleFor(11000, 5500, half).x * 11000, 275);
  EXPECT_DOUBLE_EQ(AssemblyScaleFor(11000, 0.0005, {}).y, 1);  // degenerate: not scaled
  EXPECT_DOUBLE_EQ(s.profile, 0.1);
  // A drawn member's length over its length in the construction, by its direction.
  EXPECT_DOUBLE_EQ(AssemblyLengthRatio(10, 0, s), 0.05);
  EXPECT_DOUBLE_EQ(AssemblyLengthRatio(0, 10, s), 0.1);
  // The drawn vector (3, 4) is taken back to the construction first: 3 / 0.05 = 60 and 4 / 0.1 =
  // 40, so 5 on the sheet stands for about 72.1 there, a ratio of about 0.069.
  EXPECT_NEAR(AssemblyLengthRatio(3, 4, s), 5 / std::hypot(60.0, 40.0), 1e-12);
  // A zero vector would give 0 / 0, so the ratio falls back to 1.
  EXPECT_DOUBLE_EQ(AssemblyLengthRatio(0, 0, s), 1);
  dt::DocumentRecord c{};
  c.type = dt::kDocSheetStandard;
  std::strcpy(c.fileName, "/x/construction.hdw");
  const dt::DocumentRecord r = AssemblySheet(c);
  EXPECT_EQ(r.fileName[0], 0);
  EXPECT_EQ(r.sheet.format.standard.format, 1);
  EXPECT_EQ(r.sheet.format.standard.orientation, 1);
  EXPECT_EQ(r.sheet.styleNumber, 1);
}

class Assembly : public GirdexTest {};

TEST_F(Assembly, TheSheetIsSavedUnderTheProjectWithoutAttributes) {
  const dt::reference construction = NewSheet();
  const std::string work = (folder_ / "work").string();
  fs::create_directories(work);
  girdex1::CfgFile::cfgFile.SetDirectoryName(work);
  std::strcpy(girdex1::CfgFile::cfgFile.projectData.projectName, "12-KM");
  dt::LineSeg(0, 100, 11000, 100, dt::kStyleMain);
  // One script serves both commands: the first three steps make the member, the rest answer the
  // scale dialog of kCmdAssembly.
  Play(R"([{"request": "cursor", "value": {"pick": [5000, 100]}}, {"form": "Профиль", "click": "#1"},
           {"request": "cursor", "cancel": true},
           {"form": "Коэффициенты  масштабирования", "type": "#8002", "text": "0.5"}, {"click": "#8005"},
           {"form": "Коэффициенты  масштабирования", "click": "#1"}, {"message": "Yes"}])");
  library->Run(ids::kCmdNewProfile);
  library->Run(ids::kCmdAssembly);
  EXPECT_EQ(dt::ActiveDocument(), construction);
  // The file name is the project name with a fixed suffix directly after it, no separator between.
  const fs::path file = fs::path(work) / "12-KMМС.hdw";
  ASSERT_TRUE(fs::exists(file));
  const dt::reference doc = dt::OpenDocument(file.string(), true);
  ASSERT_NE(doc, 0);
  EXPECT_EQ(dt::GetStampCell(doc, 2), "12-KM");
  double xmin = 1e9, xmax = -1e9;
  int attributes = 0;
  const dt::reference it = dt::CreateIterator(0, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    const dt::reference ai = dt::CreateAttrIterator(o, 0);
    // Adds at most 1 per object, since just the first attribute is looked for; the total is the
    // number of objects that carry an attribute.
    attributes += dt::MoveAttrIterator(ai, dt::kFirstObject) != 0;
    dt::DeleteAttrIterator(ai);
    dt::LineSegParam p{};
    if (dt::ObjectType(o) != dt::LINESEG_OBJ || dt::GetObjParam(o, &p, sizeof p, 0) == 0) continue;
    xmin = std::min({xmin, p.x1, p.x2});
    xmax = std::max({xmax, p.x1, p.x2});
  }
  dt::DeleteIterator(it);
  EXPECT_EQ(attributes, 0);
  // The fitted 0.05 halved is 0.025, so the line of 11000 runs from 50 to 325 on the sheet.
  EXPECT_NEAR(xmin, 50, 1e-6);
  EXPECT_NEAR(xmax - xmin, 275, 1e-6);  // "Применить" with X 0.5 made the sheet again
}

// The members are redrawn on the sheet with its factors: the profile factor narrows them across,
// bent members as straight ones.
TEST_F(Assembly, TheProfileFactorRedrawsTheMembersAcross) {
  for (const bool bent : {false, true}) {
    const dt::reference construction = NewSheet();
    // A folder per case keeps the bent run from reading the sheet the straight run saved under the
    // same project name.
    const std::string work = (folder_ / (bent ? "bent" : "straight")).string();
    fs::create_directories(work);
    girdex1::CfgFile::cfgFile.SetDirectoryName(work);
    std::strcpy(girdex1::CfgFile::cfgFile.projectData.projectName, "P");
    if (bent) {
      dt::Polyline(0, dt::kStyleMain);
      // The three points lie on one straight line, so both cases have the same extent and the pick
      // at x = 2500 hits either of them.
      for (double x : {0.0, 5000.0, 11000.0}) dt::Point(x, 100, dt::kStyleMain);
      dt::EndObj();
    } else {
      dt::LineSeg(0, 100, 11000, 100, dt::kStyleMain);
    }
    Play(R"([{"request": "cursor", "value": {"pick": [2500, 100]}}, {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])");
    library->Run(ids::kCmdNewProfile);
    // Runs the command with the given profile factor and returns the height of the member's macro
    // on the saved sheet, or 0 if no macro is found there.
    auto memberHeight = [&](const char* factor) {
      const std::string steps = std::string(R"([{"form": "Коэффициенты  масштабирования", "type": "#8003", "text": ")") +
                                factor + R"("}, {"click": "#8005"},
                                {"form": "Коэффициенты  масштабирования", "click": "#1"}, {"message": "Yes"}])";
      Play(steps.c_str());
      library->Run(ids::kCmdAssembly);
      EXPECT_EQ(dt::ActiveDocument(), construction);
      const dt::reference doc = dt::OpenDocument((fs::path(work) / "PМС.hdw").string(), true);
      double height = 0;
      for (dt::reference o : ObjectsOfType(dt::MACRO_OBJ)) {
        double x0, y0, x1, y1;
        if (dt::GetObjGabaritRect(o, x0, y0, x1, y1)) height = y1 - y0;
      }
      dt::CloseDocument(doc);
      // The next call runs the command on the active document, so the construction has to be
      // active again.
      dt::SetActiveDocument(construction);
      return height;
    };
    const double half = memberHeight("0.5"), quarter = memberHeight("0.25");
    // Without this guard two heights of 0, from a sheet with no macro, would satisfy the
    // comparison below.
    ASSERT_GT(half, 1) << bent;
    EXPECT_NEAR(quarter, half / 2, 1e-6) << bent;
  }
}

// Before the sheet is scaled each member's holes are drawn on it, laid out from its requests; the
// sheet draws them again where the scale puts them on the member.
TEST_F(Assembly, TheMembersHolesAreDrawnAndScaledWithTheSheet) {
  const dt::reference construction = NewSheet();
  const std::string work = (folder_ / "work").string();
  fs::create_directories(work);
  girdex1::CfgFile::cfgFile.SetDirectoryName(work);
  std::strcpy(girdex1::CfgFile::cfgFile.projectData.projectName, "P");
  const dt::reference line = dt::LineSeg(0, 100, 11000, 100, dt::kStyleMain);
  Play(R"([{"request": "cursor", "value": {"pick": [2500, 100]}}, {"form": "Профиль", "click": "#1"},
           {"request": "cursor", "cancel": true}])");
  library->Run(ids::kCmdNewProfile);
  EXPECT_EQ(DrawProfileHoles(line), 0u);  // no requests, no holes
  // The line starts at x = 0, so the distances 1000 and 6000 along the member are also the x of
  // the hole centres checked below.
  for (float at : {1000.0f, 6000.0f}) WriteRequest(line, 154637231086.0, 1, Row().D(77).F(at).F(16).Bytes());
  const dt::reference holes = DrawProfileHoles(line);
  ASSERT_NE(holes, 0u);
  std::vector<double> xs;
  for (dt::reference o : dt::GroupObjects(holes)) {
    ASSERT_EQ(dt::ObjectType(o), dt::CIRCLE_OBJ);
    double x0, y0, x1, y1;
    ASSERT_TRUE(dt::GetObjGabaritRect(o, x0, y0, x1, y1));
    xs.push_back((x0 + x1) / 2);
  }
  EXPECT_EQ(xs, (std::vector<double>{1000, 6000}));
  // These circles must go before the command runs, or the construction would hold loose holes of
  // its own beside the ones the sheet gets.
  dt::DeleteGroup(holes);

  Play(R"([{"form": "Коэффициенты  масштабирования", "click": "#1"}, {"message": "Yes"}])");
  library->Run(ids::kCmdAssembly);
  ASSERT_EQ(dt::ActiveDocument(), construction);
  const dt::reference doc = dt::OpenDocument((fs::path(work) / "PМС.hdw").string(), true);
  ASSERT_NE(doc, 0u);
  // The holes stand on the sheet beside the members' macros, which draw none of their own: 250 mm
  // apart on the 550 mm the construction's 11000 fill.
  std::vector<dt::reference> scaled = ObjectsOfType(dt::CIRCLE_OBJ);
  // With unequal scales in x and y a circle becomes an ellipse, so both object types are counted
  // as holes.
  for (dt::reference o : ObjectsOfType(dt::ELLIPSE_OBJ)) scaled.push_back(o);
  std::vector<double> loose;
  for (dt::reference o : scaled) {
    double x0, y0, x1, y1;
    if (dt::GetObjGabaritRect(o, x0, y0, x1, y1)) loose.push_back((x0 + x1) / 2);
  }
  ASSERT_EQ(loose.size(), 2u);
  std::sort(loose.begin(), loose.end());
  // The holes are 5000 apart in the construction, and 5000 × 0.05 = 250.
  EXPECT_NEAR(loose.back() - loose.front(), 250, 1);
  dt::CloseDocument(doc);
}

TEST_F(Assembly, AnEmptyConstructionIsTold) {
  NewSheet();
  dt::LineSeg(0, 0, 100, 0, dt::kStyleMain);
  // The marking line has no member on it, so the script holds nothing but the answer to the
  // message; no scale dialog is expected.
  Play(R"([{"message": "OK"}])");
  library->Run(ids::kCmdAssembly);
  EXPECT_TRUE(Traced("Не найдено ни одного объекта"));
}

}  // namespace
}  // namespace girdex::testing

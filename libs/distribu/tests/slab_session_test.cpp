// PLATE as the concrete library calls it: an area given by three points, the record's dialog choosing
// the slabs, button 123 placing each one through the record.
#include <gtest/gtest.h>

#include <vector>

#include "distribu_session_test.h"
#include "fake_caller/fake_caller_calls.h"
#include "host/inspect.h"
#include "hostapi/automation.h"

namespace distribu {
namespace {

using distribu_fake::SlabCall;

class SlabSessionTest : public testing::SessionTest {
 protected:
  std::vector<SlabCall> Slabs() const {
    std::vector<SlabCall> out;
    const int n = Caller<distribu_fake::SlabCallCountFn>("FakeCallerSlabCount")();
    for (int i = 0; i < n; ++i) out.push_back(*Caller<distribu_fake::SlabCallAtFn>("FakeCallerSlab")(i));
    return out;
  }
  int Macros() const {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::MacroData>(o.data);
    return n;
  }
};

// The area from (0, 0) along x, 6000 long and 3000 wide; the dialog opens with the third point.
constexpr const char* kArea = R"(
  {"request": "cursor", "value": {"pick": [0, 0]}},
  {"request": "cursor", "value": {"move": [6000, 0]}},
  {"request": "cursor", "value": {"pick": [6000, 0]}},
  {"request": "cursor", "value": {"move": [6000, 3000]}},
  {"request": "cursor", "value": {"pick": [6000, 3000]}})";

std::string AreaSteps(const std::string& after) { return "[" + std::string(kArea) + "," + after + "]"; }

TEST_F(SlabSessionTest, ButtonCreateLaysEachSlabThroughTheRecord) {
  struct Case {
    const char* name;
    unsigned command;
    std::vector<double> x;
    std::vector<int> widths;
  };
  // Slabs reach 121 past the first long side; each is given by its far edge along the area.
  const std::vector<Case> cases{
      {"from the start", distribu_fake::kCmdPlate, {1000, 2010, 3220, 4430, 5940}, {1000, 1000, 1200, 1200, 1500}},
      {"both ends: 3 + 2", distribu_fake::kCmdPlateBothEnds, {1000, 2010, 3020, 6000, 4990}, {1000, 1000, 1000, 1000, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = static_cast<int>(Slabs().size());
    Run(c.command, AreaSteps(R"({"panel": 123, "click": true}, {"panel": "cancel"})").c_str());
    const std::vector<SlabCall> all = Slabs();
    ASSERT_EQ(all.size(), before + c.x.size());
    const std::vector<SlabCall> slabs(all.begin() + before, all.end());
    for (std::size_t i = 0; i < slabs.size(); ++i) {
      EXPECT_NEAR(slabs[i].x, c.x[i], 1e-6) << i;
      EXPECT_NEAR(slabs[i].y, -121, 1e-6) << i;
      EXPECT_EQ(slabs[i].width, c.widths[i]) << i;
    }
    EXPECT_EQ(slabs[0].slabIn, 0) << "each width's run starts with no slab";
    EXPECT_NE(slabs[1].slabIn, 0) << "the next slab of the width gets the reference the last one left";
    EXPECT_EQ(Macros(), 0) << "the preview does not outlive the process";
  }
  EXPECT_TRUE(Traced("form TForm \"Раскладка плит\" shown"));
}

TEST_F(SlabSessionTest, TheEndGripDraggedPastTheStartLaysTheSlabsBeforeIt) {
  // Grip 3 (the end's midpoint) dragged from x 6000 to x -2000: the area becomes -2000..0, the drag going
  // on with the start grip. The drag clears the chosen widths: the dialog chooses them again.
  Run(distribu_fake::kCmdPlate, AreaSteps(R"(
    {"request": "cursor", "value": {"pick": [6000, 1500]}},
    {"request": "cursor", "value": {"move": [-2000, 1500]}},
    {"request": "cursor", "value": {"pick": [-2000, 1500]}},
    {"panel": 122, "click": true},
    {"panel": 123, "click": true}, {"panel": "cancel"})").c_str());
  const std::vector<SlabCall> slabs = Slabs();
  ASSERT_FALSE(slabs.empty()) << "the dragged area still offers its widths";
  // The fake's dialog lays its widths whatever the length: the first slab starts at the new start.
  EXPECT_NEAR(slabs[0].x - slabs[0].width, -2000, 1e-6);
  EXPECT_NEAR(slabs[0].y, -121, 1e-6);
}

TEST_F(SlabSessionTest, AClickBesideTheGripsEndsWithoutSlabsAndAGripClickDrags) {
  // (3000, 1500) is the centre grip: a drag, ended by the next click; (1000, 1000) is beside them.
  Run(distribu_fake::kCmdPlate, AreaSteps(R"(
    {"request": "cursor", "value": {"pick": [3000, 1500]}},
    {"request": "cursor", "value": {"move": [3100, 1500]}},
    {"request": "cursor", "value": {"pick": [3100, 1500]}},
    {"request": "cursor", "value": {"pick": [1000, 1000]}})").c_str());
  EXPECT_TRUE(Slabs().empty());
  EXPECT_EQ(Caller<distribu_fake::EditCountFn>("FakeCallerEdits")(), 1);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u) << "the click beside the grips ended the loop";
  EXPECT_EQ(Macros(), 0);
}

TEST_F(SlabSessionTest, ASegmentOrRectangleUnderTheCursorGivesTheAngleAndTheAreaRunsAlongIt) {
  // A segment up the y axis, or a rectangle whose first side runs there: the area starts on it, runs
  // along it for 6000 and reaches 3000 to its left.
  for (const bool rectangle : {false, true}) {
    SCOPED_TRACE(rectangle ? "a rectangle" : "a segment");
    NewSheet();
    const auto root = dt::automation::CreateDraftonObject();
    if (rectangle) {
      const auto record = root->NewParamStruct(dt::automation::param::kRectangle);
      record->Init();
      record->SetProperty(3, 90.0);
      record->SetProperty(4, 500.0);
      record->SetProperty(5, 10000.0);
      record->SetProperty(6, std::int32_t{1});
      root->ActiveDocument2D()->DrawRectangle(*record, 0);
    } else {
      root->ActiveDocument2D()->DrawLine(0, 0, 0, 10000, 1);
    }
    const std::size_t before = Slabs().size();
    Run(distribu_fake::kCmdPlate, R"([
      {"request": "cursor", "value": {"move": [0, 500]}},
      {"request": "cursor", "value": {"pick": [0, 0]}},
      {"request": "cursor", "value": {"move": [-3000, 6000]}},
      {"request": "cursor", "value": {"pick": [-3000, 6000]}},
      {"panel": 123, "click": true}, {"panel": "cancel"}])");
    EXPECT_TRUE(Traced("Укажите вторую точку для определение ширины раскладки"));
    const std::vector<SlabCall> all = Slabs();
    const std::vector<SlabCall> slabs(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    ASSERT_EQ(slabs.size(), 5u);
    // Along the line (angle 90), 121 past the long side on its right.
    EXPECT_NEAR(slabs[0].x, 121, 1e-6);
    EXPECT_NEAR(slabs[0].y, 1000, 1e-6);
    EXPECT_NEAR(slabs[4].y, 5940, 1e-6);
  }
}

}  // namespace
}  // namespace distribu

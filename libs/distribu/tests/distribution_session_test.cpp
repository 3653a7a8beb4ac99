// DISTRIBUTION as the concrete library calls it: a macro picked, the panel's distance, the cursor
// reaching along x, and the fixed copies gathered in the drawing; the block carries the settings back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "distribu_session_test.h"
#include "fake_caller/fake_caller_calls.h"
#include "host/inspect.h"
#include "hostapi/automation.h"

namespace distribu {
namespace {

class DistributionSessionTest : public testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    NewSource();
  }
  // A new sheet with a macro 200 x 100 whose lower left corner is at (1000, 1000).
  void NewSource() {
    NewSheet();
    DrawSource();
  }
  void DrawSource() {
    const auto root = dt::automation::CreateDraftonObject();
    const auto document = root->ActiveDocument2D();
    ASSERT_TRUE(document);
    document->BeginMacro(0);
    document->DrawLine(1000, 1000, 1200, 1000, 1);
    document->DrawLine(1200, 1000, 1200, 1100, 1);
    document->DrawLine(1200, 1100, 1000, 1100, 1);
    document->DrawLine(1000, 1100, 1000, 1000, 1);
    source_ = document->EndText();
    ASSERT_NE(source_, 0);
  }
  zavizadu::DistribParam& Block() const { return *Caller<zavizadu::DistribParam* (*)()>("FakeCallerBlock")(); }
  // The centres of the top-level macros, in x order.
  std::vector<double> MacroCentres() const {
    std::vector<double> xs;
    const auto root = dt::automation::CreateDraftonObject();
    const auto document = root->ActiveDocument2D();
    const auto box = root->NewParamStruct(dt::automation::param::kBox);
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (!std::holds_alternative<host::MacroData>(o.data) || o.owner) continue;
      document->ReadBox(o.ref.value(), *box);
      const auto x1 = std::get<double>(box->Property(1)), x2 = std::get<double>(box->Property(3));
      xs.push_back(std::round((x1 + x2) / 2));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  dt::reference source_ = 0;
};

// The macro picked on its left side; the distance 100 as the gap gives a step of 300.
constexpr const char* kPick = R"(
  {"request": "cursor", "value": {"move": [1000, 1050]}},
  {"request": "cursor", "value": {"pick": [1000, 1050]}},
  {"panel": 105, "value": 100})";

std::string Cursor(const char* kind, double x, double y) {
  return std::string(R"({"request": "cursor", "value": {")") + kind + R"(": [)" + std::to_string(x) + ", " +
         std::to_string(y) + "]}}";
}

std::string PickSteps(const std::string& after) { return "[" + std::string(kPick) + "," + after + "]"; }

TEST_F(DistributionSessionTest, FixedCopiesAlongTheAxisReplaceOrJoinTheSource) {
  struct Case {
    const char* name;
    const char* steps;
    std::vector<double> centres;
  };
  // Up to 1400 beyond the centre: trunc((1400 - 100) / 300) + 1 = 5 copies besides the source's own.
  const std::vector<Case> cases{
      {"the source deleted", R"({"request": "cursor", "value": {"move": [2500, 1050]}},
         {"request": "cursor", "value": {"pick": [2500, 1050]}})",
       {1100, 1400, 1700, 2000, 2300, 2600}},
      {"the source kept: a copy on top of it", R"({"panel": 118, "click": true},
         {"request": "cursor", "value": {"move": [2500, 1050]}}, {"request": "cursor", "value": {"pick": [2500, 1050]}})",
       {1100, 1100, 1400, 1700, 2000, 2300, 2600}},
      {"the last dropped", R"({"panel": 112, "click": true},
         {"request": "cursor", "value": {"move": [2500, 1050]}}, {"request": "cursor", "value": {"pick": [2500, 1050]}})",
       {1100, 1400, 1700, 2000, 2300}},
      {"towards -x in both directions", R"({"panel": 111, "click": true},
         {"request": "cursor", "value": {"move": [500, 1050]}}, {"request": "cursor", "value": {"pick": [500, 1050]}})",
       {500, 800, 1100, 1400, 1700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewSource();
    Block() = zavizadu::DistribParam{};
    Run(distribu_fake::kCmdDistribution, PickSteps(c.steps).c_str());
    EXPECT_EQ(MacroCentres(), c.centres);
    EXPECT_EQ(Block().dDistBeetwenObjX, 100.0) << "the block carries the distance back";
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
}

TEST_F(DistributionSessionTest, CopiesOfATurnedMacroFollowItsOwnAxis) {
  // The macro turned by 30 degrees about its corner (1000, 1000): the row runs along its own x axis and
  // every copy is turned as it is.
  NewSheet();
  const auto root = dt::automation::CreateDraftonObject();
  const auto document = root->ActiveDocument2D();
  document->BeginMacro(0);
  document->DrawLine(0, 0, 200, 0, 1);
  document->DrawLine(200, 0, 200, 100, 1);
  document->DrawLine(200, 100, 0, 100, 1);
  document->DrawLine(0, 100, 0, 0, 1);
  const dt::reference macro = document->EndText();
  document->SetMacroPlacement(macro, 1000, 1000, 30, 0);
  const double a = 30 * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const auto at = [&](double u, double v) { return std::pair{1000 + u * c - v * s, 1000 + u * s + v * c}; };
  const auto [px, py] = at(0, 50);
  const auto [fx, fy] = at(850, 50);
  Block() = zavizadu::DistribParam{};
  const std::string steps = "[" + Cursor("move", px, py) + "," + Cursor("pick", px, py) + R"(, {"panel": 105, "value": 100},)" +
                            Cursor("move", fx, fy) + "," + Cursor("pick", fx, fy) + "]";
  Run(distribu_fake::kCmdDistribution, steps.c_str());
  std::vector<std::pair<double, double>> placements;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (!std::holds_alternative<host::MacroData>(o.data) || o.owner) continue;
    double x = 0, y = 0, angle = 0;
    ASSERT_TRUE(document->ReadPlacement(o.ref.value(), x, y, angle));
    EXPECT_NEAR(angle, 30, 1e-6);
    placements.emplace_back(x, y);
  }
  // Up to 850 along the axis, 750 from the centre: trunc((750 - 100) / 300) + 1 = 3 besides the source.
  ASSERT_EQ(placements.size(), 4u);
  std::sort(placements.begin(), placements.end());
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const auto [x, y] = at(300.0 * static_cast<double>(i), 0);
    EXPECT_NEAR(placements[i].first, x, 1e-6);
    EXPECT_NEAR(placements[i].second, y, 1e-6);
  }
}

TEST_F(DistributionSessionTest, ACancelWritesTheSettingsBackAndLaysNothing) {
  Run(distribu_fake::kCmdDistribution, PickSteps(R"({"panel": 110, "click": true}, {"panel": "cancel"})").c_str());
  EXPECT_EQ(MacroCentres(), std::vector<double>{1100}) << "the source stays alone";
  EXPECT_EQ(Block().dDistBeetwenObjX, 100.0);
  EXPECT_EQ(Block().bDistByPoint, 1);
  // Without a block the process's own defaults run and nothing is written anywhere.
  const zavizadu::DistribParam before = Block();
  Run(distribu_fake::kCmdDistributionNullBlock, PickSteps(R"({"panel": "cancel"})").c_str());
  EXPECT_EQ(std::memcmp(&before, &Block(), sizeof before), 0);
  EXPECT_EQ(MacroCentres(), std::vector<double>{1100});
}

TEST_F(DistributionSessionTest, TheDistanceListDeliversWholeMillimetres) {
  // 250.7 typed into the list of whole distances is 251: the copies step by 451 and 251 is written back.
  const std::string steps = "[" + Cursor("move", 1000, 1050) + "," + Cursor("pick", 1000, 1050) +
                            R"(, {"panel": 105, "value": 250.7}, )" + Cursor("move", 2150, 1050) + "," +
                            Cursor("pick", 2150, 1050) + "]";
  Run(distribu_fake::kCmdDistribution, steps.c_str());
  EXPECT_EQ(Block().dDistBeetwenObjX, 251.0);
  const std::vector<double> centres = MacroCentres();
  ASSERT_GE(centres.size(), 2u);
  EXPECT_EQ(centres[1] - centres[0], 451.0);
}

TEST_F(DistributionSessionTest, ASegmentPickedAfterButton107TurnsTheLayout) {
  // An upright segment away from the macro: the layout turns to 90, the row grows upwards, the copies
  // turned with it about their centres.
  dt::automation::CreateDraftonObject()->ActiveDocument2D()->DrawLine(5000, 0, 5000, 5000, 1);
  Run(distribu_fake::kCmdDistribution, PickSteps(R"({"panel": 107, "click": true},
    {"request": "cursor", "value": {"move": [5000, 2000]}}, {"request": "cursor", "value": {"pick": [5000, 2000]}},
    {"request": "cursor", "value": {"move": [1100, 2450]}}, {"request": "cursor", "value": {"pick": [1100, 2450]}})")
                                             .c_str());
  EXPECT_TRUE(Traced("Укажите отрезок или прямую для определения угла раскладки"));
  EXPECT_EQ(MacroCentres(), std::vector<double>(6, 1100));
}

TEST_F(DistributionSessionTest, AnAngleTypedBeforeThePickIsKeptByIt) {
  // Typed 90 before the macro is picked: the row grows upwards from the unturned macro's centre.
  Run(distribu_fake::kCmdDistribution, ("[" + std::string(R"({"panel": 106, "value": 90},)") + kPick + R"(,
    {"request": "cursor", "value": {"move": [1100, 2450]}}, {"request": "cursor", "value": {"pick": [1100, 2450]}}])")
                                           .c_str());
  EXPECT_EQ(MacroCentres(), std::vector<double>(6, 1100));
}

TEST_F(DistributionSessionTest, AClickOnNoMacroKeepsThePrompt) {
  Run(distribu_fake::kCmdDistribution, R"([
    {"request": "cursor", "value": {"pick": [5000, 5000]}},
    {"message": "OK", "text": "Макрообъект для раскладки не указан"},
    {"request": "cursor", "value": {"pick": [5000, 5000]}},
    {"message": "OK", "text": "Макрообъект для раскладки не указан"},
    {"panel": "cancel"}])");
  EXPECT_EQ(std::count_if(trace_.begin(), trace_.end(),
                          [](const std::string& l) { return l.find("\"Укажите макрообъект для раскладки\"") != l.npos; }),
            2);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

TEST_F(DistributionSessionTest, TheFixedCopiesCarryTheSourcesHatchWhateverThePreviewShowed) {
  // A macro with a hatch in it, the flag asking for fills in the preview cleared once the master is made.
  NewSheet();
  const auto document = dt::automation::CreateDraftonObject()->ActiveDocument2D();
  document->BeginMacro(0);
  document->DrawLine(1000, 1000, 1200, 1000, 1);
  document->DrawLine(1200, 1000, 1200, 1100, 1);
  document->DrawLine(1200, 1100, 1000, 1100, 1);
  document->DrawLine(1000, 1100, 1000, 1000, 1);
  document->BeginHatch(1, 45, 3, 0, 0, 0);
  document->DrawLine(1010, 1010, 1190, 1010, 1);
  document->DrawLine(1190, 1010, 1190, 1090, 1);
  document->DrawLine(1190, 1090, 1010, 1090, 1);
  document->DrawLine(1010, 1090, 1010, 1010, 1);
  document->EndText();
  document->EndText();
  Block() = zavizadu::DistribParam{};
  Block().bUseColoringContur = 1;
  Run(distribu_fake::kCmdDistribution, PickSteps(R"({"request": "cursor", "value": {"move": [1700, 1050]}},
    {"request": "cursor", "value": {"pick": [1700, 1050]}})")
                                           .c_str());
  EXPECT_EQ(MacroCentres(), (std::vector<double>{1100, 1400, 1700}));
  int hatches = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) hatches += std::holds_alternative<host::HatchData>(o.data);
  EXPECT_EQ(hatches, 3);
  EXPECT_EQ(Block().bUseColoringContur, 0);
}

// A contour of four segments round the macro, its right side touching the last copies of the rows:
// x 700 to 1600, y 890 to 1230. The gap 0 steps by 200 along the rows and by 100 between them.
class ContourSessionTest : public DistributionSessionTest {
 protected:
  void DrawContour() {
    const auto document = dt::automation::CreateDraftonObject()->ActiveDocument2D();
    document->DrawLine(700, 890, 1600, 890, 1);
    document->DrawLine(1600, 890, 1600, 1230, 1);
    document->DrawLine(1600, 1230, 700, 1230, 1);
    document->DrawLine(700, 1230, 700, 890, 1);
  }
};

constexpr const char* kContourPick = R"(
  {"request": "cursor", "value": {"move": [1000, 1050]}},
  {"request": "cursor", "value": {"pick": [1000, 1050]}},
  {"panel": 105, "value": 0})";

TEST_F(ContourSessionTest, TheContourHoldsCopiesWhollyInsideAndThoseCrossingOrTouchingIt) {
  struct Case {
    const char* name;
    bool contourInBlock;
    const char* steps;
    std::size_t copies;
  };
  // Rows at y 850 to 1250; in each the copies from x 700 to 1700 (the one at 500 lies outside). Inside:
  // x 900 to 1500 of the rows at 950, 1050 and 1150 (12); the rest cross or touch the contour (18).
  const std::vector<Case> cases{
      {"inside and crossing", true, R"({"panel": 116, "click": true})", 30},
      {"inside only", true, R"({"panel": 115, "click": true})", 12},
      {"switched on from the axis layout", false, R"({"panel": 5008, "value": 1}, {"panel": 116, "click": true})", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewSource();
    DrawContour();
    Block() = zavizadu::DistribParam{};
    Block().bUseContur = c.contourInBlock ? 1 : 0;
    const std::string steps = "[" + std::string(kContourPick) + "," + c.steps +
                              R"(, {"request": "cursor", "value": {"pick": [3000, 3000]}}])";
    Run(distribu_fake::kCmdDistribution, steps.c_str());
    // The source went, and so did the contour the search made: only the copies are macros.
    const std::vector<double> centres = MacroCentres();
    EXPECT_EQ(centres.size(), c.copies);
    if (!centres.empty()) {
      EXPECT_EQ(centres.front(), c.copies == 12 ? 900 : 700);
      EXPECT_EQ(centres.back(), c.copies == 12 ? 1500 : 1700);
    }
    EXPECT_EQ(Block().bUseContur, 1);
    EXPECT_EQ(Block().dDistBeetwenObjY, 0.0) << "the row step takes the distance";
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
}

TEST_F(ContourSessionTest, SwitchedOffTheContourShowsNoCopiesUntilTheCursorMoves) {
  struct Case {
    const char* name;
    const char* steps;
    std::vector<double> centres;
  };
  // Back on the axis the gap 0 steps by 200: up to 1700, trunc((600 - 100) / 200) + 1 = 3 copies.
  const std::vector<Case> cases{
      {"a click before any movement fixes nothing", R"({"request": "cursor", "value": {"pick": [1700, 1050]}})",
       {1100}},
      {"a movement lays the axis layout out", R"({"request": "cursor", "value": {"move": [1700, 1050]}},
         {"request": "cursor", "value": {"pick": [1700, 1050]}})",
       {1100, 1300, 1500, 1700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewSource();
    DrawContour();
    Block() = zavizadu::DistribParam{};
    Block().bUseContur = 1;
    const std::string steps =
        "[" + std::string(kContourPick) + R"(, {"panel": 5008, "value": 0}, )" + c.steps + "]";
    Run(distribu_fake::kCmdDistribution, steps.c_str());
    EXPECT_EQ(MacroCentres(), c.centres);
    EXPECT_EQ(Block().bUseContur, 0);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
}

TEST_F(ContourSessionTest, AScaledMovedViewIsFilledAsTheSheetIs) {
  // The contour's box is read in the drawing: in a view at 1:2 away from the sheet's origin it must
  // still hold the object, and the rows come out as they do on the sheet.
  NewSheet();
  const auto root = dt::automation::CreateDraftonObject();
  const auto document = root->ActiveDocument2D();
  const auto view = root->NewParamStruct(dt::automation::param::kView);
  ASSERT_TRUE(view);
  view->Init();
  view->SetProperty(1, 5000.0);
  view->SetProperty(2, 3000.0);
  view->SetProperty(3, 0.0);
  view->SetProperty(4, 0.5);
  view->SetProperty(7, std::string("2"));
  int number = document->FreeViewNumber();
  ASSERT_TRUE(document->NewView(*view, number));
  ASSERT_TRUE(document->MakeViewCurrent(number));
  DrawSource();
  DrawContour();
  const auto* sheet = host::inspect::ActiveDocument();
  const auto scaled = std::find_if(sheet->views.begin(), sheet->views.end(), [](const auto& v) { return v.scale == 0.5; });
  ASSERT_NE(scaled, sheet->views.end());
  for (const auto& o : sheet->objects) ASSERT_EQ(o.view, scaled->ref) << "drawn into the view";
  Block() = zavizadu::DistribParam{};
  Block().bUseContur = 1;
  const std::string steps = "[" + std::string(kContourPick) +
                            R"(, {"panel": 116, "click": true}, {"request": "cursor", "value": {"pick": [3000, 3000]}}])";
  Run(distribu_fake::kCmdDistribution, steps.c_str());
  const std::vector<double> centres = MacroCentres();
  ASSERT_EQ(centres.size(), 30u);
  EXPECT_EQ(centres.front(), 700);
  EXPECT_EQ(centres.back(), 1700);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

TEST_F(ContourSessionTest, NoContourOrOneTooSmallSendsThePickBack) {
  const auto document = dt::automation::CreateDraftonObject()->ActiveDocument2D();
  Block() = zavizadu::DistribParam{};
  Block().bUseContur = 1;
  // First no contour at all, then a square round the base point narrower than the macro.
  const char* steps = R"([
    {"request": "cursor", "value": {"move": [1000, 1050]}},
    {"request": "cursor", "value": {"pick": [1000, 1050]}},
    {"message": "OK", "text": "Контур не определен или  мал для раскладки"},
    {"panel": "cancel"}])";
  Run(distribu_fake::kCmdDistribution, steps);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(MacroCentres(), std::vector<double>{1100});
  document->DrawLine(1050, 950, 1150, 950, 1);
  document->DrawLine(1150, 950, 1150, 1150, 1);
  document->DrawLine(1150, 1150, 1050, 1150, 1);
  document->DrawLine(1050, 1150, 1050, 950, 1);
  Run(distribu_fake::kCmdDistribution, steps);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(MacroCentres(), std::vector<double>{1100}) << "no contour object is left behind";
}

TEST_F(DistributionSessionTest, AnInfiniteLineOrAMacroPartGivesTheAngle) {
  const auto document = dt::automation::CreateDraftonObject()->ActiveDocument2D();
  struct Case {
    const char* name;
    double angle;
  };
  for (const Case& c : {Case{"an infinite line", 90.0}, Case{"a rectangle", 90.0}, Case{"a segment inside a macro", 90.0}}) {
    SCOPED_TRACE(c.name);
    NewSource();
    if (std::string(c.name) == "an infinite line") {
      document->DrawInfiniteLine(5000, 0, c.angle + 180.0);
    } else if (std::string(c.name) == "a rectangle") {
      // Its first side runs up x = 5000, the rest lies to the left of it.
      const auto rectangle = dt::automation::CreateDraftonObject()->NewParamStruct(dt::automation::param::kRectangle);
      rectangle->Init();
      rectangle->SetProperty(1, 5000.0);
      rectangle->SetProperty(2, 0.0);
      rectangle->SetProperty(3, c.angle);
      rectangle->SetProperty(4, 1000.0);
      rectangle->SetProperty(5, 5000.0);
      rectangle->SetProperty(6, std::int32_t{1});
      document->DrawRectangle(*rectangle, 0);
    } else {
      document->BeginMacro(0);
      document->DrawLine(5000, 0, 5000, 5000, 1);
      document->DrawLine(5000, 5000, 6000, 5000, 1);
      document->EndText();
    }
    // Upright: the row grows upwards from the macro's centre, as in the segment's case.
    Run(distribu_fake::kCmdDistribution, PickSteps(R"({"panel": 107, "click": true},
      {"request": "cursor", "value": {"move": [5000, 2000]}}, {"request": "cursor", "value": {"pick": [5000, 2000]}},
      {"request": "cursor", "value": {"move": [1100, 2450]}}, {"request": "cursor", "value": {"pick": [1100, 2450]}})")
                                                  .c_str());
    std::vector<double> centres = MacroCentres();
    std::erase_if(centres, [](double x) { return x > 4000; });
    EXPECT_EQ(centres, std::vector<double>(6, 1100));
  }
}

}  // namespace
}  // namespace distribu

// DISTRIBUTION as the concrete library calls it: a macro picked, the panel's distance, the cursor
// reaching along x, and the fixed copies gathered in the drawing; the block carries the settings back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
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

}  // namespace
}  // namespace distribu

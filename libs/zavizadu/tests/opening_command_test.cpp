// Command 108: the framing bars round an opening, with binding and side bars when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "zavizadu/forms/commands/opening_command.h"
#include "zavizadu/forms/bar_page.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/opening_options_page.h"
#include "zavizadu/drawing/opening_extents.h"
#include "zavizadu/base/commands.h"
#include "zavizadu/base/lib_strings.h"
#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;
using ui::mfc::Kind;

// Checks the opening reinforcement on three levels: the options page with its binding and side bar
// pages, the extents computed from the record, and command 108 run through the loaded library. The
// option tests build the pages by hand and share one record, so a click on one page shows in the
// others and in the record's flags. The command tests feed a JSON script to the dialog driver,
// then read the result out of the active document as segments, hatches and points. A new fragment
// before each run keeps the counts of one run apart from the next.
class OpeningOptionsTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
    Cfg();
  }
  ArmPageArgs Args(CArmParam& bar) {
    ArmPageArgs args;
    args.parent = &frame_;
    args.record = &bar;
    args.working = false;
    return args;
  }
  CDlgBaseLib frame_{{8049, "Проём", 700, 500, {{ui::mfc::IDCANCEL, Kind::Button, ui::Rect(10, 460, 90, 485), "Выход", 0}}}};
};

TEST_F(OpeningOptionsTest, SideBarsFollowTheBindingBarsAndComeBackAsTheyWere) {
  CAmbrasureParam record;
  CDlgChSetArmBinder binding;
  CDlgChSetArmSide side;
  ASSERT_TRUE(binding.CreateShown(Args(record.arm[3])));
  side.opening = &record;
  // The side page must be known to the binding page and created on the same record before the
  // options page is made, because Create is handed both and refuses without the side page.
  binding.SetFollower(&side);
  ASSERT_TRUE(side.CreateHidden(Args(record.arm[2])));

  CDlgChAsSetArmAmbr missing;
  EXPECT_EQ(missing.Create(frame_, &record, &binding, nullptr), 0);
  EXPECT_EQ(missing.ChildWindow(), nullptr) << "no window without the side page";

  CDlgChAsSetArmAmbr page;
  ASSERT_EQ(page.Create(frame_, &record, &binding, &side), CDlgChAsSetArmAmbr::kTemplateId);
  EXPECT_TRUE(page.IsDlgButtonChecked(CDlgChAsSetArmAmbr::kSide));
  // Switching the binding bars off clears and disables the side box, zeroes nAddArmSide and
  // disables the step boxes of both pages. The earlier choice has to survive somewhere, since the
  // next call brings it back.
  page.SetBindingBars(false, false);
  EXPECT_FALSE(page.IsDlgButtonChecked(CDlgChAsSetArmAmbr::kSide));
  EXPECT_FALSE(page.GetDlgItem(CDlgChAsSetArmAmbr::kSide)->Enabled());
  EXPECT_EQ(record.nAddArmSide, 0);
  EXPECT_FALSE(side.StepBox()->Enabled());
  EXPECT_FALSE(binding.StepBox()->Enabled());
  page.SetBindingBars(true, false);
  EXPECT_TRUE(page.IsDlgButtonChecked(CDlgChAsSetArmAmbr::kSide));
  EXPECT_EQ(record.nAddArmSide, 1);
  EXPECT_TRUE(side.StepBox()->Enabled());

  // Side bars off first: off and on again, they stay off.
  page.CheckDlgButton(CDlgChAsSetArmAmbr::kSide, 0);
  // The handler is called by hand after the box is cleared, so that the cleared state becomes the
  // user's remembered choice. The off and on calls below must then restore "off" and not simply
  // tick the box.
  page.OnSideClicked();
  page.SetBindingBars(false, false);
  page.SetBindingBars(true, false);
  EXPECT_FALSE(page.IsDlgButtonChecked(CDlgChAsSetArmAmbr::kSide));
  EXPECT_EQ(record.nAddArmSide, 0);
  EXPECT_FALSE(side.StepBox()->Enabled());
}

TEST(OpeningExtents, BindingBarsWidenEveryExtentByTheirOutlet) {
  CAmbrasureParam r;
  r.arm[0].nStep = 100;
  r.arm[1].nStep = 150;
  r.arm[0].nOutPut = 200;
  r.arm[3].nOutPut = 10;
  r.nAddArmBinder = 0;
  // The binding bars add arm[3].nOutPut to this figure only while nAddArmBinder is set: 25 without
  // them, 25 + 10 = 35 with them. The long extent follows by the same 10, from 150 + 25 + 200 =
  // 375 to 385.
  EXPECT_EQ(AmbrCoverExtra(r), 25);
  EXPECT_EQ(AmbrLongExtent(r), 150 + 25 + 200);
  r.nAddArmBinder = 1;
  EXPECT_EQ(AmbrCoverExtra(r), 35);
  EXPECT_EQ(AmbrLongExtent(r), 385);
  CAmbrasureParam other;
  other.Assign(r);
  other.nView = 2;
  other.nAddArmSideKept = 0;
  other.strArmText[0] = "А-III\n";
  // The view, the kept side choice and this bar text do not make two openings differ, while a
  // change of one unit in a bar's outlet does. The copy is made with Assign first, so the changes
  // listed here are the sole differences.
  EXPECT_TRUE(SameOpening(r, other));
  other.arm[3].nOutPut = 11;
  EXPECT_FALSE(SameOpening(r, other));
}

class OpeningCommandTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    // The style library goes into the test's own folder before the fragment is made and the
    // library loaded.
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.lyt", folder_ / "graphic.lyt");
    NewFragment();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  void Run(const std::string& steps) {
    ui::TheDriver().Load(json::parse(steps));
    library_->Run(kCmdOpening);
    // A step left over means the command ended before it had used the whole script, so the drawing
    // would not be the one the test describes.
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  std::vector<host::SegmentData> Lines() const {
    std::vector<host::SegmentData> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) out.push_back(*s);
    }
    return out;
  }
  std::size_t Sections() const {
    std::size_t n = 0;
    // holds_alternative yields a bool, which adds 1 for each hatch and 0 for other objects.
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::HatchData>(o.data);
    return n;
  }
  static double Longest(const std::vector<host::SegmentData>& lines) {
    double longest = 0;
    for (const auto& s : lines) longest = std::max(longest, std::hypot(s.b.x - s.a.x, s.b.y - s.a.y));
    return longest;
  }
  std::unique_ptr<host::testing::Library> library_;
};

// The side box is set only together with the binding box, because the options page disables it
// while the binding bars are off. The script then presses the insert button, picks the origin and
// closes the dialog.
std::string InsertSteps(bool binding) {
  std::string steps = R"([{"form": "Армирование проёмов в монолитных конструкциях"},)";
  // Set either way: the first run's Выход saved its choice as the default.
  steps += binding ? R"({"check": "#8055/#8051", "value": true}, {"check": "#8055/#8052", "value": true},)"
                   : R"({"check": "#8055/#8051", "value": false},)";
  return steps + R"({"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}])";
}

TEST_F(OpeningCommandTest, WithoutBindingBarsThePlanHoldsTheEightFramingBars) {
  Run(InsertSteps(false));
  const auto framing = Lines();
  EXPECT_EQ(framing.size(), 8u);
  EXPECT_EQ(Sections(), 1u) << "the opening's symbol alone: no side bars without binding bars";
  // The corner points take in the zone of the bars around the opening.
  double left = 1e9, right = -1e9, pointsLeft = 1e9, pointsRight = -1e9;
  for (const auto& s : framing) {
    left = std::min({left, s.a.x, s.b.x});
    right = std::max({right, s.a.x, s.b.x});
  }
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* p = std::get_if<host::PointData>(&o.data)) {
      pointsLeft = std::min(pointsLeft, p->p.x);
      pointsRight = std::max(pointsRight, p->p.x);
    }
  }
  // The bounds start at opposite extremes, so a drawing without points would give a hugely
  // negative width here and fail.
  EXPECT_NEAR(pointsRight - pointsLeft, right - left, 1e-6);
  // The longitudinal bars: the opening's 1000 and the extent beyond it at both ends.
  const double without = Longest(framing);
  EXPECT_NEAR(without, 1000 + 2 * 150.0, 1e-6);

  NewFragment();
  Run(InsertSteps(true));
  const auto all = Lines();
  EXPECT_GT(all.size(), 8u);
  // More than the one hatch of the opening's symbol: the side bars add their own sections.
  EXPECT_GT(Sections(), 1u);
  // Every framing bar moves outward by the binding bar's outlet (the settings' 25).
  EXPECT_NEAR(Longest(all) - without, 2 * 25.0, 1e-6);
  std::size_t specs = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) specs += std::holds_alternative<host::SpcObjectData>(o.data);
  EXPECT_GE(specs, 1u);
}

TEST_F(OpeningCommandTest, TheLowerLeftCornerPointLandsOnThePointGivenTurnedOrNot) {
  // The default opening of 1000 x 1000 with its bars' zone of 175 on each side.
  for (const double angle : {0.0, 30.0}) {
    NewFragment();
    // The two insertion modes ask for different input: by point the command requests a cursor
    // pick, by point and angle a placement that carries both. The answer must match the mode or
    // the script stalls.
    const std::string mode = angle == 0 ? "Создать по точке" : "Создать по точке и углу";
    const json answer = angle == 0 ? json{{"request", "cursor"}, {"value", {{"pick", {1000, 500}}}}}
                                   : json{{"request", "placement"}, {"value", {{"pick", {1000, 500}}, {"angle", angle}}}};
    Run(json::array({{{"form", "Армирование проёмов в монолитных конструкциях"}},
                     {{"choose", "#8044/#8038"}, {"item", mode}}, {{"click", "#9002"}}, answer, {{"click", "#2"}}})
            .dump());
    const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
    // Turns a position given along the opening's own axes into document coordinates about the
    // picked point. At 30 degrees at(175, 175) is 1000 + 151.55 - 87.5 = 1064.05 and 500 + 87.5 +
    // 151.55 = 739.05.
    const auto at = [&](double u, double v) { return host::Pt{1000 + u * c - v * s, 500 + u * s + v * c}; };
    const auto near = [](host::Pt a, host::Pt b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
    std::vector<host::Pt> points, opening;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* p = std::get_if<host::PointData>(&o.data)) points.push_back(p->p);
      if (const auto* r = std::get_if<host::CurveData>(&o.data); r && r->closed) opening = r->points;
    }
    ASSERT_EQ(points.size(), 4u) << angle;
    // The corner may come anywhere among the four points, whereas the opening's outline below is
    // expected to start at its lower left corner.
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](host::Pt p) { return near(p, at(0, 0)); })) << angle;
    ASSERT_FALSE(opening.empty()) << angle;
    EXPECT_TRUE(near(opening[0], at(175, 175))) << angle << ": the opening inside the bars' zone";
    // Every bar lies in the corner points' square.
    for (const auto& l : Lines()) {
      for (const host::Pt e : {l.a, l.b}) {
        // The inverse of at(): the bar's end goes back into the opening's axes, where the zone is
        // an upright square of 1000 + 2 x 175 = 1350 at either angle.
        const double u = (e.x - 1000) * c + (e.y - 500) * s, v = -(e.x - 1000) * s + (e.y - 500) * c;
        EXPECT_TRUE(u > -1e-6 && v > -1e-6 && u < 1350 + 1e-6 && v < 1350 + 1e-6) << angle << ": " << u << ", " << v;
      }
    }
  }
}

}  // namespace
}  // namespace zavizadu

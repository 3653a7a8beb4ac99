#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/selection_editing.h"
#include "hostapi/object_notify.h"
#include "hostapi/selection.h"
#include "sheet_fixture.h"

// The host's tools take a step's numbers in the current view; what another view holds takes the same
// change on the sheet.

namespace {

using host::Pt;

dt::reference NewView(double x, double y, double scale, double angle) {
  dt::ViewRecord v;
  dt::ZeroRecord(v);
  v.x = x, v.y = y, v.scale = scale, v.angle = angle;
  std::strcpy(v.name, "Вид");
  return dt::CreateSheetView(v);
}

// A segment's ends on the sheet.
std::vector<Pt> OnSheet(dt::reference segment) {
  const host::Object* o = host::inspect::FindObject(segment);
  const auto& s = std::get<host::SegmentData>(o->data);
  host::View view;
  for (const host::View& v : host::inspect::ActiveDocument()->views)
    if (v.ref == o->view && v.number != 0) view = v;
  const double c = std::cos(view.angle * M_PI / 180), n = std::sin(view.angle * M_PI / 180);
  const auto map = [&](Pt p) { return Pt{view.x + view.scale * (p.x * c - p.y * n), view.y + view.scale * (p.x * n + p.y * c)}; };
  return {map(s.a), map(s.b)};
}

void ExpectNear(const std::vector<Pt>& got, const std::vector<Pt>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << ", end " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << ", end " << i;
  }
}

Pt Turned(Pt p, Pt about, double degrees) {
  const double a = degrees * M_PI / 180, x = p.x - about.x, y = p.y - about.y;
  return {about.x + x * std::cos(a) - y * std::sin(a), about.y + x * std::sin(a) + y * std::cos(a)};
}

struct Heard final : dt::IObject2DNotify {
  std::vector<dt::Object2DNotifyResult> after;
  bool Notify(dt::reference, const dt::Object2DNotifyResult& r) override {
    if (r.type % 2 == 1) after.push_back(r);
    return true;
  }
};

// A main view at the sheet's origin, a 2:1 detail at (300, 235) and a 1:2 view at (60, 40) turned a
// quarter, a segment in each; `current` is made the current view.
class ViewsFrame : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    main_ = dt::CurrentView();
    inMain_ = dt::LineSeg(60, 150, 160, 150, 1);
    detail_ = NewView(300, 235, 2, 0);
    inDetail_ = dt::LineSeg(-45, -15, 45, 23, 1);
    turned_ = NewView(60, 40, 0.5, 90);
    inTurned_ = dt::LineSeg(0, 0, 20, 10, 1);
  }

  std::vector<dt::reference> Segments() const { return {inMain_, inDetail_, inTurned_}; }

  // Runs the tool on every segment, the view `current` current, and checks each segment's ends on the
  // sheet against `sheet` applied to where they stood.
  void Check(dt::reference current, const std::string& what, const std::function<void()>& tool,
             const std::function<Pt(Pt)>& sheet) {
    ASSERT_TRUE(dt::MakeViewCurrent(current));
    std::vector<std::vector<Pt>> want;
    dt::ClearSelection();
    for (const dt::reference s : Segments()) {
      want.push_back({});
      for (const Pt p : OnSheet(s)) want.back().push_back(sheet(p));
      dt::SelectObject(s, true);
    }
    tool();
    for (std::size_t i = 0; i < want.size(); ++i) ExpectNear(OnSheet(Segments()[i]), want[i], what + ", segment " + std::to_string(i));
  }

  dt::reference main_ = 0, detail_ = 0, turned_ = 0;
  dt::reference inMain_ = 0, inDetail_ = 0, inTurned_ = 0;
};

TEST_F(ViewsFrame, EveryToolChangesTheSheetAsOne) {
  struct Case {
    const char* what;
    std::function<void()> tool;
    std::function<Pt(Pt)> sheet;  // the change on the sheet, the main view current
  };
  const double c60 = std::cos(M_PI / 3), s60 = std::sin(M_PI / 3);
  const std::vector<Case> cases = {
      {"move", [] { host::MoveSelection(20, 0); }, [](Pt p) { return Pt{p.x + 20, p.y}; }},
      {"mirror in x = 100", [] { host::MirrorSelection(100, 0, 100, 1); }, [](Pt p) { return Pt{200 - p.x, p.y}; }},
      {"mirror in y = 150", [] { host::MirrorSelection(0, 150, 1, 150); }, [](Pt p) { return Pt{p.x, 300 - p.y}; }},
      {"mirror slanted", [] { host::MirrorSelection(0, 0, 100 * std::cos(M_PI / 6), 50); },
       [&](Pt p) { return Pt{p.x * c60 + p.y * s60, p.x * s60 - p.y * c60}; }},
      {"scale", [] { host::ScaleSelection(0.5, 0.5, 100, 150); },
       [](Pt p) { return Pt{100 + (p.x - 100) / 2, 150 + (p.y - 150) / 2}; }},
      {"turn", [] { host::RotateSelection(300, 275, 90); }, [](Pt p) { return Turned(p, {300, 275}, 90); }},
  };
  for (const Case& c : cases) Check(main_, c.what, c.tool, c.sheet);
}

TEST_F(ViewsFrame, AStepsNumbersAreInTheCurrentView) {
  // In the turned 1:2 view x runs up the sheet at half size: (10, 0) there is (0, 5) on the sheet, its
  // origin (60, 40), its x axis the sheet's vertical through it.
  Check(turned_, "move", [] { host::MoveSelection(10, 0); }, [](Pt p) { return Pt{p.x, p.y + 5}; });
  Check(turned_, "mirror", [] { host::MirrorSelection(0, 0, 10, 0); }, [](Pt p) { return Pt{120 - p.x, p.y}; });
  Check(turned_, "turn", [] { host::RotateSelection(0, 0, 30); }, [](Pt p) { return Turned(p, {60, 40}, 30); });
  Check(turned_, "scale", [] { host::ScaleSelection(2, 2, 20, 0); },
        [](Pt p) { return Pt{60 + (p.x - 60) * 2, 50 + (p.y - 50) * 2}; });
  // Unequal factors along the turned view's axes are the sheet's y and x.
  Check(detail_, "stretch", [] { EXPECT_EQ(host::ScaleSelection(2, 1, 0, 0), 3); },
        [](Pt p) { return Pt{300 + (p.x - 300) * 2, p.y}; });
}

TEST_F(ViewsFrame, ACopyTakesTheSameShiftOnTheSheetAndStaysInItsView) {
  ASSERT_TRUE(dt::MakeViewCurrent(main_));
  dt::ClearSelection();
  for (const dt::reference s : Segments()) dt::SelectObject(s, true);
  ASSERT_EQ(host::CopySelection(0, -100), 3);
  std::size_t copies = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.ref.value() <= inTurned_ || o.type != dt::LINESEG_OBJ) continue;
    const dt::reference source = Segments()[copies++];
    EXPECT_EQ(o.view, host::inspect::FindObject(source)->view);
    std::vector<Pt> want = OnSheet(source);
    for (Pt& p : want) p.y -= 100;
    ExpectNear(OnSheet(o.ref.value()), want, "copy " + std::to_string(copies));
  }
  EXPECT_EQ(copies, 3u);
}

// The sinks hear one notice for the whole sheet: the step's numbers on the sheet.
TEST_F(ViewsFrame, TheSinksHearTheStepOnTheSheet) {
  Heard heard;
  dt::NotifyAdviseRecord record{};
  record.sinkKind = dt::kNotifyObject2D;
  const std::uint32_t cookie = dt::AdviseNotify(record, &heard);
  ASSERT_TRUE(dt::MakeViewCurrent(turned_));
  dt::ClearSelection();
  dt::SelectObject(inDetail_, true);
  host::MoveSelection(10, 0);
  host::RotateSelection(0, 0, 90);
  host::MirrorSelection(0, 0, 10, 0);
  host::ScaleSelection(3, 1, 20, 0);
  dt::UnadviseNotify(cookie);
  ASSERT_EQ(heard.after.size(), 4u);
  const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
  const dt::Object2DNotifyResult &move = heard.after[0], &turn = heard.after[1], &mirror = heard.after[2],
                                 &scale = heard.after[3];
  EXPECT_TRUE(near(move.x0, 0) && near(move.y0, 5)) << move.x0 << ", " << move.y0;
  EXPECT_TRUE(near(turn.x1, 60) && near(turn.y1, 40) && near(turn.angle, M_PI / 2));
  EXPECT_TRUE(near(mirror.x1, 60) && near(mirror.y1, 40) && near(mirror.x0, 60) && near(mirror.y0, 45));
  EXPECT_TRUE(near(scale.x1, 60) && near(scale.y1, 50) && scale.pairX == 1 && scale.pairY == 3);
}

TEST_F(ViewsFrame, UnequalFactorsAcrossATurnedViewLeaveItsObjects) {
  NewView(200, 100, 1, 45);
  const dt::reference slanted = dt::LineSeg(0, 0, 10, 0, 1);
  const std::vector<Pt> before = OnSheet(slanted);
  ASSERT_TRUE(dt::MakeViewCurrent(main_));
  dt::ClearSelection();
  dt::SelectObject(inMain_, true);
  dt::SelectObject(slanted, true);
  EXPECT_EQ(host::ScaleSelection(2, 1, 0, 0), 1) << "a stretch across its axes would shear it";
  ExpectNear(OnSheet(slanted), before, "the slanted view's segment");
  EXPECT_EQ(host::ScaleSelection(2, 2, 0, 0), 2) << "equal factors scale it";
}

// A plain text turned with the selection reads from the bottom or the right of the sheet.
TEST_F(ViewsFrame, ATextTurnedHalfRoundStillReads) {
  ASSERT_TRUE(dt::MakeViewCurrent(main_));
  const dt::reference text = dt::Text(100, 100, 0, 5, 1, 0, "Надпись");
  ASSERT_NE(text, 0);
  dt::ClearSelection();
  dt::SelectObject(text, true);
  ASSERT_EQ(host::RotateSelection(150, 100, 180), 1);
  const auto& t = std::get<host::TextData>(host::inspect::FindObject(text)->data);
  const double reading = std::fmod(std::fmod(t.angle, 360) + 360, 360);
  EXPECT_TRUE(reading < 90 + 1e-9 || reading > 270 - 1e-9) << t.angle;
}

}  // namespace

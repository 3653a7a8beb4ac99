// Command 108: floor plans by system view and by building level, with the air-flow marks switched first.
#include <algorithm>
#include <filesystem>

#include "vediruvavor/base/doc_kind.h"
#include "documents_fixture.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/documents/floor_plans.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "vediruvavor/documents/plan_names.h"
#include "vediruvavor/moves/move_vent.h"

namespace {

constexpr int kLevelView = 1, kExhaustView = 2, kSupplyView = 3;
constexpr int kDocumentTitleCell = 700;  // the title cell of a library other than "ventilation.lyt"

// A model sheet with the level "Этаж1" at 3000 (a line drawn on it as its underlay) and the systems
// В1 (a marked and an unmarked duct) and П2 (one duct) standing on it.
class FloorPlansTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    vent::DocKindRow row{};
    ASSERT_TRUE(vent::CreateDocKindAttr(dt::ActiveDocument(), Dic()));
    vent::DocKindAttr(row, false, Dic());
    vent::Host().CreateView(kLevelView);
    WriteRecord(kLevelView, vent::kNoSystem, -1, 0, -1);
    vent::Host().SetCurrentView(kLevelView);
    dt::LineSeg(-1000, -1000, 5000, -1000, dt::kStyleMain);
    vent::Host().CreateView(kExhaustView);
    WriteRecord(kExhaustView, vent::kWithSystem, 0, 1, kLevelView);
    vent::Host().SetCurrentView(kExhaustView);
    marked_ = Mark(Duct(500, 300, 2400, 0, 0, 3000), 1);
    unmarked_ = Duct(400, 200, 1000, 3000, 1000, 3000);
    vent::Host().CreateView(kSupplyView);
    WriteRecord(kSupplyView, vent::kWithSystem, 1, 2, kLevelView);
    vent::Host().SetCurrentView(kSupplyView);
    Duct(315, 0, 1500, 0, 2000, 3000);
    vent::Host().SetCurrentView(kExhaustView);
    Config().record.switches[0] = 0;
    Config().record.switches[1] = 0;  // plans are saved and closed
  }
  static vent::Dictionary& Dic() { return vent::Frame::Instance().Dic(); }
  static void WriteRecord(int view, int state, int kind, int number, int underlay) {
    vent::ViewRecord r{};
    std::strcpy(r.systemText, "Этаж1");
    r.systemKind = kind;
    r.systemNumber = number;
    r.firstValue = 3000;
    r.baseView = underlay;
    vent::WriteViewRecord(view, state, r, Dic());
  }
  static vent::CElemData Params(dt::reference object) {
    vent::CElemData r = vent::EmptyElemData();
    vent::ElementParamsOfObject(vent::VentObjectType(object), object, r, 1);
    return r;
  }
  static dt::reference Mark(dt::reference duct, int on) {
    vent::CElemData r = Params(duct);
    r.optionFlag = static_cast<std::uint8_t>(on);
    const dt::reference rebuilt = vent::RebuildElement(vent::VentObjectType(duct), duct, r, true);
    return rebuilt != 0 ? rebuilt : duct;
  }
  // The ducts' marks from left to right (a duct whose mark changed is drawn anew).
  static std::vector<int> Marks(int view) {
    std::vector<std::pair<double, int>> marks;
    for (const dt::reference o : vent::docs::MacrosOfView(view))
      if (vent::VentObjectType(o) > 0) marks.emplace_back(Params(o).x, Params(o).optionFlag);
    std::sort(marks.begin(), marks.end());
    std::vector<int> out;
    for (const auto& m : marks) out.push_back(m.second);
    return out;
  }
  static std::vector<std::int16_t> ViewStates() {
    std::vector<std::int16_t> out;
    for (const int view : vent::Host().ViewNumbers()) {
      vent::ViewParams p{};
      vent::Host().ReadViewParams(view, p);
      out.push_back(p.state);
    }
    return out;
  }
  static int Count(int type) {
    const dt::reference it = dt::CreateIterator(type, 0);
    int n = 0;
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      ++n;
    dt::DeleteIterator(it);
    return n;
  }
  struct PlanContents {
    int elements = 0, callouts = 0, lines = 0, kind = -1;
    std::string title;
  };
  // What a saved plan holds; the model is active again afterwards.
  PlanContents Open(const std::string& name) {
    PlanContents c;
    const dt::reference plan = dt::OpenDocument(Project(name), true);
    if (plan == 0) return c;
    for (const dt::reference o : vent::docs::MacrosOfView(-1))
      if (vent::VentObjectType(o) > 0) ++c.elements;
    c.callouts = Count(dt::LEADER_OBJ);
    c.lines = Count(dt::LINESEG_OBJ);
    vent::DocKindRow row{};
    c.kind = vent::DocKindAttr(row, true, Dic());
    c.title = dt::GetStampCell(plan, kDocumentTitleCell);
    dt::CloseDocument(plan);
    dt::SetActiveDocument(model_);
    return c;
  }
  int Run() { return vent::FloorPlans(*doc_).Run(); }

  dt::reference marked_ = 0, unmarked_ = 0;
};

TEST_F(FloorPlansTest, TheCurrentSystemViewGetsItsPlanWithTheUnderlayAndTheMarkedDuctsCallout) {
  Steps(R"([{"form": "TBuilCadDlg"}, {"click": "pButtonOk"}, {"request": "cursor", "cancel": true}])");
  ASSERT_EQ(Run(), 1);
  EXPECT_EQ(Failure(), "");
  const PlanContents plan = Open("План_системы_В1_на_отметке_3.000_(Этаж1).hdw");
  EXPECT_EQ(plan.elements, 2);
  EXPECT_EQ(plan.callouts, 1);  // the marked duct's only
  EXPECT_EQ(plan.lines, 1);     // the underlay
  EXPECT_EQ(plan.kind, vent::kPlan);
  EXPECT_NE(plan.title.find("План системы вентиляции В1"), std::string::npos) << plan.title;
  // The model keeps its objects and gains no callouts.
  EXPECT_EQ(Count(dt::LEADER_OBJ), 0);
  EXPECT_EQ(vent::docs::MacrosOfView(kExhaustView).size(), 2u);
  EXPECT_EQ(Count(dt::LINESEG_OBJ), 1);
  EXPECT_FALSE(std::filesystem::exists(Project("План_системы_П2_на_отметке_3.000_(Этаж1).hdw")));
}

TEST_F(FloorPlansTest, PointingAndAFrameSwitchTheMarksBeforeThePlan) {
  Steps(R"([{"form": "TBuilCadDlg"}, {"click": "pButtonOk"},
            {"request": "cursor", "value": {"pick": [3500, 1200]}},
            {"request": "cursor", "value": {"menu": 2}},
            {"request": "cursor", "value": {"pick": [-100, -400]}},
            {"request": "cursor", "value": {"pick": [2500, 400]}},
            {"message": true, "button": "No", "text": "Проставлять у элементов расход воздуха?"},
            {"request": "cursor", "cancel": true}])");
  ASSERT_EQ(Run(), 1);
  EXPECT_EQ(Failure(), "");
  EXPECT_EQ(Marks(kExhaustView), (std::vector<int>{0, 1}));
  // Each corner is asked with its commands text; the second with the rectangle drawn from the first.
  EXPECT_TRUE(Traced("[Укажите первую точку] Укажите начальную точку прямоугольной рамки"));
  EXPECT_TRUE(Traced("[Укажите вторую точку] Укажите конечную точку прямоугольной рамки (rectangle from -100 -400)"));
  // The frame's selection is released with its group.
  EXPECT_EQ(dt::SelectionCount(), 0);
  EXPECT_EQ(Open("План_системы_В1_на_отметке_3.000_(Этаж1).hdw").callouts, 1);
}

TEST_F(FloorPlansTest, ALevelWithTwoSystemsGetsOnePlanAndTheViewStatesComeBack) {
  // An open-connection mark left in a system view; a plain point beside it.
  vent::Host().SetCurrentView(kSupplyView);
  dt::ConnectionMark(1500, 2000, 1);
  const dt::reference point = dt::Point(1500, 2100, 1);
  vent::Host().SetCurrentView(kExhaustView);
  const std::vector<int> views = vent::Host().ViewNumbers();
  Steps(R"([{"form": "TBuilCadDlg"}, {"choose": "pPageControl", "item": "Выборка систем"},
            {"check": "pCheckListBoxVent", "item": "В1"}, {"check": "pCheckListBoxVent", "item": "П2"},
            {"click": "pButtonOk"}, {"request": "cursor", "value": {"pick": [700, 2157.5]}},
            {"request": "cursor", "cancel": true}])");
  ASSERT_EQ(Run(), 1);
  EXPECT_EQ(Failure(), "");
  EXPECT_EQ(Marks(kSupplyView), (std::vector<int>{1}));  // picked in an active view of the level
  // The marking's scratch view is gone and no view keeps the working state of the plan.
  EXPECT_EQ(vent::Host().ViewNumbers(), views);
  for (const std::int16_t state : ViewStates()) EXPECT_NE(state, 0);
  const PlanContents plan = Open("Этаж1_План_системы_В1_П2.hdw");
  EXPECT_EQ(plan.elements, 3);
  EXPECT_EQ(plan.callouts, 2);
  EXPECT_EQ(plan.lines, 1);
  EXPECT_NE(plan.title.find("Этаж1. План систем вентиляции В1, П2."), std::string::npos) << plan.title;
  EXPECT_EQ(Count(dt::LEADER_OBJ), 0);
  // The model's marks are gone once the plan has its copy; its points stay.
  EXPECT_EQ(Count(dt::CONNECTION_MARK_OBJ), 0);
  EXPECT_TRUE(dt::ExistObj(point));
}

// The parts of a placed object.
std::size_t Parts(dt::reference object) {
  std::size_t n = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.owner.value() == object;
  return n;
}

TEST_F(FloorPlansTest, OnlyABendTurnedUpIsDrawnOverAgainBeforeThePlan) {
  const auto bend = [](std::int16_t orientation) {
    vent::CTurn90Cir b;
    vent::CElemData d = vent::EmptyElemData();
    d.variant = 90;
    d.conn1.width = d.conn2.width = 315;
    d.dimension2 = 315;
    d.orientation = orientation;
    d.direction = 1;
    d.anchor = 1;
    d.x = 4000, d.z = 3000;
    return b.DrawFromRecord(d);
  };
  const dt::reference up = bend(1), flat = bend(0);
  ASSERT_NE(up, 0);
  ASSERT_NE(flat, 0);
  const std::size_t upParts = Parts(up), flatParts = Parts(flat), markedParts = Parts(marked_);
  EXPECT_TRUE(vent::FloorPlans::RefreshPlanFittings(kExhaustView));
  EXPECT_GT(Parts(up), upParts);  // the outline drawn again joins its parts
  EXPECT_EQ(Parts(flat), flatParts);
  EXPECT_EQ(Parts(marked_), markedParts);  // a rectangular duct is not a fitting of the plan
  EXPECT_FALSE(vent::FloorPlans::RefreshPlanFittings(kLevelView));
}

TEST_F(FloorPlansTest, BadViewsAreRefusedAndNothingIsWritten) {
  // A view without a system record: 568 before the dialog.
  vent::Host().SetCurrentView(kLevelView);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(Traced("Система вентиляции не определена!"));
  // A system view without underlay: 607, no plan.
  WriteRecord(kExhaustView, vent::kWithSystem, 0, 1, -1);
  vent::Host().SetCurrentView(kExhaustView);
  Steps(R"([{"form": "TBuilCadDlg"}, {"click": "pButtonOk"}])");
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Failure(), "");
  EXPECT_TRUE(Traced("Система вентиляции не построена!"));
  EXPECT_TRUE(std::filesystem::is_empty(Project("")));
}

TEST_F(FloorPlansTest, NamesAndTitlesFollowTheSystemsOfTheLevel) {
  EXPECT_EQ(vent::PlanOfViewFileName(*doc_, "В1", 3000, "Этаж1", false), "План_системы_В1_на_отметке_3.000_(Этаж1).hdw");
  EXPECT_EQ(vent::PlanOfViewFileName(*doc_, "П2", -2500, "Подвал", true), "План_системы_П2_на_отметке_-2.500_(Подвал).hfr");
  EXPECT_EQ(vent::PlanOfLevelFileName(*doc_, "Этаж 2", 3000, {"В1"}), "План_системы_В1_на_отметке_3.000_(Этаж 2).hdw");
  EXPECT_EQ(vent::PlanOfLevelFileName(*doc_, "Этаж 2", 3000, {"В1", "П2"}), "Этаж 2_План_системы_В1_П2.hdw");
  // Names from the drawing stay inside the project folder.
  EXPECT_EQ(vent::PlanOfLevelFileName(*doc_, "..\\..\\x/y", 0, {"В1", "П2"}), ".._.._x_y_План_системы_В1_П2.hdw");
  EXPECT_EQ(vent::FileNamePart(".."), "__");
  const vent::PlanTitle one = vent::PlanOfLevelTitle(*doc_, "Этаж 2", {"В1"});
  EXPECT_EQ(one.text, "Этаж 2. План системы вентиляции В1.");
  EXPECT_EQ(one.kind, vent::TitleKind::kPlan);
  const vent::PlanTitle two = vent::PlanOfLevelTitle(*doc_, "Этаж 2", {"В1", "П2"});
  EXPECT_EQ(two.text, "Этаж 2. План систем вентиляции В1, П2.");
  EXPECT_EQ(two.kind, vent::TitleKind::kOther);
}

}  // namespace

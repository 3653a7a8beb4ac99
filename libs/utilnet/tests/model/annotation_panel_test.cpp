// Commands 21 and 22: the annotation panel's methods, its processes and the leaders they make.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "utilnet/commands/annotation_panel.h"
#include "utilnet/commands/specification_command.h"
#include "documentation_fixture.h"
#include "hostapi/documents.h"
#include "hostapi/spc_document.h"
#include "hostapi/specification.h"
#include "platform/host_executable.h"
#include "ui/driver.h"

namespace utilnet {
namespace {

using testing::DocCommunication;
using testing::DocItem;
using testing::DocValve;

// Plays scripted answers into the annotation command and checks the leaders it leaves in the
// active document. A test builds its geometry on the sheet opened in the setup, queues the answers
// with Steps and then calls RunAnnotationCommand, which takes them from the shared driver, so the
// queue must be loaded before the call. The command's flag decides between plain leaders (true)
// and position leaders (false). The last test needs no drawing and feeds control changes straight
// to the panel.
class AnnotationPanel : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    UseInstalledHost();
    document_ = NewSheet();
    // A fatal failure in SetUp makes gtest skip the test body, so no test of this fixture runs on
    // settings that did not load.
    ASSERT_TRUE(utilnet::Settings().Load());
  }
  void TearDown() override {
    platform::SetHostExecutablePath("");
    UtilnetTest::TearDown();
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // The type asked for must be one stored as LeaderData, as std::get throws on another
  // alternative.
  static std::vector<const host::LeaderData*> Leaders(int type) {
    std::vector<const host::LeaderData*> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.type == type) found.push_back(&std::get<host::LeaderData>(o.data));
    return found;
  }
  static void ExpectLeader(const host::LeaderData& l, coord s, coord e) {
    EXPECT_EQ(coord(l.origin.x, l.origin.y), s) << l.origin.x << "," << l.origin.y;
    ASSERT_EQ(l.points.size(), 1u);
    EXPECT_EQ(coord(l.points[0].x, l.points[0].y), e) << l.points[0].x << "," << l.points[0].y;
  }
  dt::reference document_ = 0;
};

TEST_F(AnnotationPanel, AFrameAnnotatesWhatItMeetsAndAsksForTheNextFrame) {
  DocCommunication({{100, 100}, {300, 100}, {300, 200}});
  DocValve({200, 250}, [](CElemPar& e) {
    CQvbParam p;
    p.value = ShortText("Задвижка");
    e.paramMap.params[ShortText("Комментарий1")] = p;
  });
  DocValve({600, 600});  // outside the frame
  // The frame runs from (50,50) to (400,300) and takes in the pipe and the valve at (200,250). The
  // closing cancel answers the request for the next frame's first corner and ends the command.
  Steps(R"([{"request": "cursor", "value": {"pick": [50, 50]}},
            {"request": "cursor", "value": {"move": [350, 300]}},
            {"request": "cursor", "value": {"pick": [400, 300]}},
            {"request": "cursor", "cancel": true}])");
  RunAnnotationCommand(true, DocItem);
  const auto leaders = Leaders(dt::LEADER_OBJ);
  ASSERT_EQ(leaders.size(), 2u);
  // The pipe has two pieces yet gets one leader, whose end lies 30 away on both axes: (200+30,
  // 100+30).
  ExpectLeader(*leaders[0], {200, 100}, {230, 130});  // the middle of the first piece
  ExpectLeader(*leaders[1], {200, 250}, {230, 280});
  EXPECT_EQ(leaders[1]->onShelf.at(0).items.at(0).text, "Задвижка");
  EXPECT_EQ(CountTraced("Создано 2 аннотаций"), 1);
  EXPECT_TRUE(Traced("Укажите конечную точку прямоугольной рамки"));
  EXPECT_GE(CountTraced("Укажите начальную точку прямоугольной рамки"), 2) << "the next frame is asked for";
}

TEST_F(AnnotationPanel, APickedElementGetsAPositionTiedToItsSpecificationObject) {
  ASSERT_TRUE(dt::SetDocSpcStyle(document_, 700, ""));
  const dt::reference valve = DocValve({200, 200}, [](CElemPar& e) { e.specMap.bySpecStyle[700].texts = {"Задвижка"}; });
  // Must come before the command: it makes the specification object whose position number the
  // leader shows and to which it is tied.
  ASSERT_TRUE(UpdateSpecification(DocItem));
  // A text is no library object: the pick goes on.
  dt::Text(500, 500, 0, 5, 1, 0, "label");
  // The pick at (205,200) hits the valve off its base point, on the middle line of its square from
  // x 190 to 210; the leader starts at the pick, not at (200,200).
  Steps(R"([{"panel": 15084, "click": true},
            {"request": "cursor", "value": {"pick": [500, 500]}},
            {"request": "cursor", "value": {"pick": [205, 200]}},
            {"request": "cursor", "value": {"pick": [150, 260]}},
            {"request": "cursor", "cancel": true}])");
  RunAnnotationCommand(false, DocItem);
  const auto leaders = Leaders(dt::POSLEADER_OBJ);
  ASSERT_EQ(leaders.size(), 1u);
  ExpectLeader(*leaders[0], {205, 200}, {150, 260});
  EXPECT_EQ(leaders[0]->onShelf.at(0).items.at(0).text, "1") << "the specification object's position";
  const dt::reference spc = dt::GetSpcObjForGeom(utilnet::Settings().libProp.specStyleFile, 700, valve, 1, 1);
  EXPECT_EQ(std::get<host::SpcObjectData>(host::inspect::FindObject(spc)->data).leaders.size(), 1u);
  EXPECT_TRUE(Traced("(line from 205 200)")) << "the leader's end follows a rubber line from the pick";
  EXPECT_FALSE(Traced("Создано"));
  EXPECT_GE(CountTraced("Укажите объект для аннотирования"), 2);
}

TEST_F(AnnotationPanel, AllObjectsGetLeadersAtSheetDistanceOnCreateAndTheCommandEnds) {
  dt::ViewRecord record{};
  record.scale = 0.5;
  ASSERT_NE(dt::CreateSheetView(record), 0);
  DocValve({200, 200});
  DocValve({800, 200});
  // The last pick is there to be left over: nothing should ask for it after ok, so one answer
  // stays pending.
  Steps(R"([{"panel": 15086, "click": true},
            {"request": "cursor", "value": {"move": [0, 0]}},
            {"panel": "ok"},
            {"request": "cursor", "value": {"pick": [0, 0]}}])");
  RunAnnotationCommand(false, DocItem);
  const auto leaders = Leaders(dt::POSLEADER_OBJ);
  ASSERT_EQ(leaders.size(), 2u);
  // An offset of 20 on the sheet is divided by the view scale 0.5 and gives 40 in the drawing:
  // (200-40, 200+40).
  ExpectLeader(*leaders[0], {200, 200}, {160, 240});
  ExpectLeader(*leaders[1], {800, 200}, {760, 240});
  EXPECT_EQ(CountTraced("Создано 2 аннотаций"), 1);
  EXPECT_EQ(CountTraced("Подтвердите создание аннотаций"), 1);
  EXPECT_EQ(ui::TheDriver().Pending(), 1u) << "the command ended at the create button";
}

// Control 15080 holds x of the start and 15081 its y. The y of 20 alone gives no point; the x of
// 10 then completes (10,20), while the end stays ungiven until its own two controls are typed.
TEST(AnnotationPanelFields, BothTypedCoordinatesGiveThePointWhicheverCameLast) {
  CAnndPanel panel;
  panel.OnControlChange(15081, dt::app7::Variant{20.0});
  EXPECT_FALSE(panel.points.startGiven);
  panel.OnControlChange(15080, dt::app7::Variant{10.0});
  EXPECT_TRUE(panel.points.startGiven);
  EXPECT_EQ(panel.points.typedStart, coord(10, 20));
  EXPECT_FALSE(panel.points.endGiven);
  panel.OnControlChange(15082, dt::app7::Variant{1.0});
  panel.OnControlChange(15083, dt::app7::Variant{2.0});
  EXPECT_TRUE(panel.points.endGiven);
}

}  // namespace
}  // namespace utilnet

#pragma once

#include <map>
#include <vector>

#include "dadezuvo/boards/library_objects.h"
#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/grouplines/group_state.h"
#include "dadezuvo/grouplines/route_machine.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"

namespace dadezuvo::testing {

// A plan of one group: a board, a box, three luminaires and (when asked) a switch, each a library
// macro of 100 x 100 round its point with its object record, the consumers in one host group.
class GroupLineTest : public DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
  }
  void TearDown() override {
    // A finished route hands its segments to the library-wide collector.
    CompleteLibraryObjects();
    AttrHandles().FreeCommandObjects();
    DadezuvoHostTest::TearDown();
  }
  static dt::reference Object(double x, double y, double number, double kind, double v2 = 0, double v3 = 0,
                              double v4 = 0) {
    dt::Macro(0);
    dt::LineSeg(x - 50, y - 50, x + 50, y - 50, 1);
    dt::LineSeg(x + 50, y - 50, x + 50, y + 50, 1);
    dt::LineSeg(x + 50, y + 50, x - 50, y + 50, 1);
    dt::LineSeg(x - 50, y + 50, x - 50, y - 50, 1);
    const dt::reference object = dt::EndObj();
    WriteObjectRecord(object, {number, kind, v2, v3, v4, 0});
    return object;
  }
  void MakePlan(bool withSwitch) {
    board = Object(0, 0, 1, kBoardKindCode);
    box = Object(1000, 0, 2, 2.001);
    for (int i = 0; i < 3; ++i) lamps.push_back(Object(2000 + 1000.0 * i, 0, 3 + i, 3.001, 1, 1, 1));
    if (withSwitch) sw = Object(1000, 1000, 9, 2.002, 3.0);
    centres[board] = {0, 0};
    centres[box] = {1000, 0};
    for (int i = 0; i < 3; ++i) centres[lamps[static_cast<std::size_t>(i)]] = {2000 + 1000.0 * i, 0};
    if (sw != 0) centres[sw] = {1000, 1000};
    dt::NewGroup(0);
    group = dt::EndGroup();
    dt::AddObjGroup(group, box);
    for (const dt::reference lamp : lamps) dt::AddObjGroup(group, lamp);
    if (sw != 0) dt::AddObjGroup(group, sw);
  }
  CRouteContext Context(bool firstFlag) {
    CRouteContext ctx;
    ctx.group = group;
    ctx.board = board;
    ctx.firstFlag = [firstFlag] { return firstFlag; };
    return ctx;
  }
  void Click(CRouteMachine& m, dt::reference object) {
    const PointRec at = centres.at(object);
    m.OnPoint(at.x, at.y);
  }
  // The whole route: board, box, the three luminaires in a chain, then the box to the switch.
  void BuildRoute(CRouteMachine& m) {
    Click(m, board);
    Click(m, box);
    for (const dt::reference lamp : lamps) Click(m, lamp);
    if (sw == 0) return;
    Click(m, box);
    Click(m, sw);
  }
  dt::reference board = 0, box = 0, sw = 0, group = 0;
  std::map<dt::reference, PointRec> centres;
  std::vector<dt::reference> lamps;
};

}  // namespace dadezuvo::testing

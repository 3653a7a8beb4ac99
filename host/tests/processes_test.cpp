/*
 * Runs the host's cursor and placement requests on scripted user steps and checks the answer, the
 * point and the steps left over. Each test loads its steps into the driver first, since a request
 * with no step waiting counts as cancelled. Where a callback is given, the request's libraryObject
 * leads from the plain function back to the recorder in the test. The last test needs neither
 * script nor document: it checks at which bytes a phantom record keeps its group.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/processes.h"
#include "ui/driver.h"

namespace {

using nlohmann::json;

// One call of the callback. The point is copied in, as the pointers the callback gets may show
// another position by the next call.
struct Call {
  int command;
  double x, y;
  int dynamic;
};

struct Recorder {
  std::vector<Call> calls;
  // Counted from zero; -1 matches no call, so the callback then never ends the process.
  int endAfter = -1;  // answer 0 at this call
};

// A plain function with no state of its own: the recorder comes from libraryObject, which must be
// set whenever this callback is. It answers 1 to go on and 0 to end. With endAfter 3 the fourth
// call has index 4 - 1 = 3 and returns 0.
int Record(int command, double* x, double* y, dt::RequestInfo* request, void*, int dynamic) {
  auto* r = static_cast<Recorder*>(request->libraryObject);
  r->calls.push_back({command, *x, *y, dynamic});
  return static_cast<int>(r->calls.size()) - 1 == r->endAfter ? 0 : 1;
}

class Processes : public ::testing::Test {
 protected:
  // The driver is shared by all tests, so steps left by one would answer the next one's requests;
  // it is cleared before and after.
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override { ui::TheDriver().Reset(); }
};

// The move is used up without ending the first request, which answers at the pick with the point
// (10, -5). The second request takes the menu step and answers with the command's own number, 2.
TEST_F(Processes, WithoutCallbackTheFirstPickOrMenuCommandEndsTheProcessAndIsItsAnswer) {
  ui::TheDriver().Load(json::parse(R"([{"request":"cursor","value":{"move":[1,2]}},
                                       {"request":"cursor","value":{"pick":[10,-5]}},
                                       {"request":"cursor","value":{"menu":2}}])"));
  dt::RequestInfo request;
  request.menu = {{1, "Создать"}, {2, "Подключить"}};
  double x = 0, y = 0;
  EXPECT_EQ(dt::Cursor(request, x, y, nullptr), dt::kCommandPick);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, -5);
  EXPECT_EQ(dt::Cursor(request, x, y, nullptr), 2);
  EXPECT_EQ(x, 10) << "a menu command leaves the point";
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

TEST_F(Processes, CallbackSeesMovesPicksAndMenuCommandsUntilItEndsTheProcess) {
  ui::TheDriver().Load(json::parse(R"([{"request":"cursor","value":{"move":[1,2]}},
                                       {"request":"cursor","value":{"pick":[3,4]}},
                                       {"request":"cursor","value":{"menu":7}},
                                       {"request":"cursor","value":{"pick":[5,6]}},
                                       {"request":"cursor","value":{"pick":[9,9]}}])"));
  Recorder recorder;
  recorder.endAfter = 3;
  dt::RequestInfo request;
  // Command 7 has to be in the menu, because a step naming a command the menu lacks is a script
  // error.
  request.menu = {{7, "Хватит"}};
  request.callback = Record;
  request.libraryObject = &recorder;
  double x = 0, y = 0;
  // Four steps reach the callback: the move as command 0 with dynamic 1, then the pick, the menu
  // command and the second pick. The last returns 0, the request answers 1, and the pick at (9, 9)
  // stays in the queue.
  EXPECT_EQ(dt::Cursor(request, x, y, nullptr), 1);
  ASSERT_EQ(recorder.calls.size(), 4u);
  EXPECT_EQ(recorder.calls[0].command, 0);
  EXPECT_EQ(recorder.calls[0].dynamic, 1);
  EXPECT_EQ(recorder.calls[1].command, dt::kCommandPick);
  EXPECT_EQ(recorder.calls[1].dynamic, 0);
  EXPECT_EQ(recorder.calls[2].command, 7);
  EXPECT_EQ(recorder.calls[2].x, 3) << "a menu command keeps the last point";
  EXPECT_EQ(recorder.calls[3].x, 5);
  EXPECT_EQ(ui::TheDriver().Pending(), 1u) << "the step after the end is left for whoever asks next";
}

TEST_F(Processes, EscAndAnUnansweredRequestCancel) {
  ui::TheDriver().Load(json::parse(R"([{"request":"cursor","cancel":true}])"));
  dt::RequestInfo request;
  double x = 0, y = 0;
  EXPECT_EQ(dt::Cursor(request, x, y, nullptr), 0);
  // No step is left for this second request, and it ends as Esc does instead of waiting.
  EXPECT_EQ(dt::Cursor(request, x, y, nullptr), 0);
}

TEST_F(Processes, MalformedStepsAreScriptErrors) {
  // In order: a pick with one coordinate, a command missing from a menu that holds only 7, and a
  // kind of step that does not exist.
  const char* steps[] = {R"([{"request":"cursor","value":{"pick":[1]}}])",
                         R"([{"request":"cursor","value":{"menu":3}}])",
                         R"([{"request":"cursor","value":{"jump":[1,2]}}])"};
  for (const char* s : steps) {
    ui::TheDriver().Reset();
    ui::TheDriver().Load(json::parse(s));
    dt::RequestInfo request;
    request.menu = {{7, "Единственная"}};
    double x = 0, y = 0;
    EXPECT_THROW(dt::Cursor(request, x, y, nullptr), ui::DriverError) << s;
  }
}

TEST_F(Processes, PlacementTakesTheAngleOfItsSteps) {
  ui::TheDriver().Load(json::parse(R"([{"request":"placement","value":{"pick":[1,2],"angle":30}}])"));
  dt::RequestInfo request;
  double x = 0, y = 0, angle = 0;
  EXPECT_EQ(dt::Placement(request, x, y, angle, nullptr), dt::kCommandPick);
  EXPECT_EQ(angle, 30);
}

TEST_F(Processes, ViewObjectIsASegmentByTwoPicksAndNothingWhenCancelled) {
  ui::TheDriver().Load(json::parse(R"([{"request":"cursor","value":{"pick":[0,0]}},
                                       {"request":"cursor","value":{"pick":[30,40]}},
                                       {"request":"cursor","value":{"pick":[0,0]}},
                                       {"request":"cursor","cancel":true}])"));
  dt::Mtr(100, 100, 0, 1);  // the user's points are the view's own
  // The system opened above shifts by 100 in both directions. If the picks went through it, the
  // segment's end would read (130, 140) instead of (30, 40).
  const dt::reference seg = dt::CreateViewObject(1);
  dt::DeleteMtr();
  ASSERT_NE(seg, 0);
  dt::LineSegParam p;
  ASSERT_EQ(dt::GetObjParam(seg, &p, sizeof p, 0), dt::LINESEG_OBJ);
  EXPECT_EQ(p.x2, 30);
  EXPECT_EQ(p.y2, 40);
  // The third pick gives a first point, but the cancel comes before the second, so no segment is
  // made and the answer is 0.
  EXPECT_EQ(dt::CreateViewObject(1), 0);
  EXPECT_EQ(dt::CreateViewObject(2), 0);
}

TEST(PhantomRecord, GroupSitsWhereItsKindKeepsIt) {
  dt::PhantomRecord p = dt::PlacedGroupPhantom(77);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[34], 77);
  // Byte 26 is no multiple of 8, so the scale is copied out rather than read through a double
  // pointer.
  double scale;
  std::memcpy(&scale, bytes + 26, sizeof scale);
  EXPECT_EQ(scale, 1.0);
  p.kind = dt::kPhantomGroupOnly;
  // In this kind the group lies in bytes 2 to 5, low byte first: 0x01020304 puts 4 at byte 2 and 1
  // at byte 5. The kind must be set before the group, since it decides the place.
  dt::SetPhantomGroup(p, 0x01020304);
  EXPECT_EQ(bytes[2], 4);
  EXPECT_EQ(bytes[5], 1);
  EXPECT_EQ(dt::PhantomGroup(p), 0x01020304);
}

}  // namespace

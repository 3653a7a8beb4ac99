#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/element.h"
#include "element_fixture.h"
#include "vediruvavor/elements/tees.h"
#include "vediruvavor/base/frame.h"
#include "host/inspect.h"
#include "host/macro_editing.h"
#include "hostapi/api2d.h"
#include "hostapi/lib_external_object.h"
#include "hostapi/selection.h"
#include "vediruvavor/moves/macro_exp.h"
#include "vediruvavor/moves/move_vent.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

// A system drawn straight from records: a tee between two rectangular ducts, moved with the host's
// own tool and followed through the library object.
class MoveVentTest : public ElementFixture {
 protected:
  MoveVentTest() : ElementFixture("vent-move-") {}
  void SetUp() override {
    ElementFixture::SetUp();
    platform::SetFolder(3, folder_.string());
    ui::TheDriver().Reset();
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    vent::Frame::Instance().EnsureObjects();
  }
  void TearDown() override {
    vent::Frame::Unload();
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    platform::SetFolder(3, "");
    ElementFixture::TearDown();
  }

  static dt::reference Duct(double x, double y, double angle, double length) {
    vent::CConstRect duct;
    vent::CElemData d = vent::EmptyElemData();
    d.conn1.width = d.conn2.width = 200;
    d.conn1.height = d.conn2.height = 100;
    d.x = x, d.y = y, d.angle = angle, d.length = length, d.anchor = 1;
    return duct.DrawFromRecord(d);
  }
  static dt::reference Tee(double x, double y) {
    vent::CThreeCir tee;
    vent::CElemData d = vent::EmptyElemData();
    d.conn1.width = d.conn2.width = d.conn3.width = 200;
    d.length = 400, d.dimension2 = 250, d.anchor = 1;
    d.x = x, d.y = y;
    return tee.DrawFromRecord(d);
  }
  static vent::CElemData Read(dt::reference o) {
    vent::CElemData d = vent::EmptyElemData();
    vent::ElementParamsOfObject(vent::VentObjectType(o), o, d, 1);
    return d;
  }
  static std::vector<dt::reference> Macros() {
    std::vector<dt::reference> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.type == dt::MACRO_OBJ && !o.owner) out.push_back(o.ref.value());
    return out;
  }
  // What the host does on a move: the selection moves, then the library object is called once per
  // library macro of it, that macro under edit.
  static void MoveSelected(const std::vector<dt::reference>& objects, double dx, double dy) {
    dt::ClearSelection();
    for (dt::reference o : objects) dt::SelectObject(o, true);
    for (dt::reference o : objects) dt::MoveObj(o, dx, dy);
    void* out = nullptr;
    vent::LibObjectEntry(dt::kLibObjectExternal, 1, &out);
    ASSERT_NE(out, nullptr);
    auto* object = static_cast<dt::ILibExternalObject*>(out);
    for (dt::reference o : objects) host::EditMacro(o, [&] { object->SelectionChanged(); });
    object->Release();
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& line : trace_) n += line.find(text) != std::string::npos;
    return n;
  }

  std::vector<std::string> trace_;
};

TEST_F(MoveVentTest, ATeeMovedAlongItsDuctsTakesBothDuctsAlong) {
  const dt::reference tee = Tee(1000, 500);
  const vent::CElemData t = Read(tee);
  // Ducts leave the ends of the tee's run outwards, 300 long.
  Duct(t.conn1.x, t.conn1.y, t.conn1.direction, 300);
  Duct(t.conn3.x, t.conn3.y, t.conn3.direction, 300);
  const double along = t.conn1.direction;  // the run's axis
  const double dx = 40 * std::cos(along * M_PI / 180), dy = 40 * std::sin(along * M_PI / 180);
  MoveSelected({tee}, dx, dy);
  std::vector<double> lengths;
  for (dt::reference m : Macros())
    if (vent::VentObjectType(m) == 1) lengths.push_back(Read(m).length);
  ASSERT_EQ(lengths.size(), 2u);
  std::sort(lengths.begin(), lengths.end());
  // One duct is 40 shorter, the other 40 longer; each still ends where it did.
  EXPECT_NEAR(lengths[0], 260, 0.01);
  EXPECT_NEAR(lengths[1], 340, 0.01);
  EXPECT_EQ(Count("end of object edit"), 1);
  EXPECT_EQ(vent::MoveState().axis, vent::CMoveVent::kNoAxis);
}

TEST_F(MoveVentTest, ADuctMovedAwayFromItsFittingReachesBackToIt) {
  const dt::reference tee = Tee(1000, 500);
  const vent::CElemData t = Read(tee);
  const dt::reference duct = Duct(t.conn1.x, t.conn1.y, t.conn1.direction, 300);
  MoveSelected({duct}, -40, 0);  // the tee's first connection faces -x
  double length = 0;
  for (dt::reference m : Macros())
    if (vent::VentObjectType(m) == 1) length = Read(m).length;
  EXPECT_NEAR(length, 340, 0.01);
}

TEST_F(MoveVentTest, ADuctLeftShorterThanTheLimitGoes) {
  const dt::reference tee = Tee(1000, 500);
  const vent::CElemData t = Read(tee);
  Duct(t.conn1.x, t.conn1.y, t.conn1.direction, 300);
  MoveSelected({tee}, -299, 0);
  for (dt::reference m : Macros()) EXPECT_NE(vent::VentObjectType(m), 1);
  EXPECT_EQ(Macros().size(), 1u);
}

TEST_F(MoveVentTest, AFittingMovedOffItsDuctsIsOnlyRebuilt) {
  const dt::reference tee = Tee(1000, 500);
  const vent::CElemData t = Read(tee);
  const dt::reference duct = Duct(t.conn1.x + 50, t.conn1.y + 50, t.conn1.direction, 300);  // not joined
  MoveSelected({tee}, 0, 200);
  EXPECT_NEAR(Read(duct).length, 300, 1e-9);
  const auto macros = Macros();
  ASSERT_EQ(macros.size(), 2u);
  // The rebuilt tee keeps its place in the drawing order.
  const vent::CElemData moved = Read(macros.front() == duct ? macros.back() : macros.front());
  EXPECT_NEAR(moved.y, t.y + 200, 1e-9);
}

TEST_F(MoveVentTest, EveryCallOfASeriesCountsAndTheLastEndsIt) {
  std::vector<dt::reference> ducts = {Duct(0, 0, 0, 300), Duct(0, 1000, 0, 300), Duct(0, 2000, 0, 300)};
  dt::ClearSelection();
  for (dt::reference o : ducts) dt::SelectObject(o, true);
  void* out = nullptr;
  vent::LibObjectEntry(dt::kLibObjectExternal, 1, &out);
  auto* object = static_cast<dt::ILibExternalObject*>(out);
  vent::CMoveVent& series = vent::MoveState();
  host::EditMacro(ducts[0], [&] { object->SelectionChanged(); });
  EXPECT_EQ(series.objects, 3);
  EXPECT_EQ(series.calls, 1);
  host::EditMacro(ducts[1], [&] { object->SelectionChanged(); });
  EXPECT_EQ(series.calls, 2);
  EXPECT_EQ(Count("end of object edit"), 0);
  host::EditMacro(ducts[2], [&] { object->SelectionChanged(); });
  EXPECT_EQ(series.objects, 0);
  EXPECT_EQ(series.calls, 0);
  EXPECT_EQ(series.axis, -366.0);
  EXPECT_EQ(Count("end of object edit"), 1);
  object->Release();
}

TEST_F(MoveVentTest, ACallOutsideAShortSeriesStartsANewOne) {
  std::vector<dt::reference> ducts = {Duct(0, 0, 0, 300), Duct(0, 1000, 0, 300), Duct(0, 2000, 0, 300)};
  void* out = nullptr;
  vent::LibObjectEntry(dt::kLibObjectExternal, 1, &out);
  auto* object = static_cast<dt::ILibExternalObject*>(out);
  vent::CMoveVent& series = vent::MoveState();
  // The host calls once for a selection of two and never again.
  dt::ClearSelection();
  dt::SelectObject(ducts[0], true);
  dt::SelectObject(ducts[1], true);
  host::EditMacro(ducts[0], [&] { object->SelectionChanged(); });
  EXPECT_EQ(series.objects, 2);
  const double firstStamp = series.stamp1;
  // A later move of the third duct alone is a series of its own, ended by its one call.
  dt::ClearSelection();
  dt::SelectObject(ducts[2], true);
  host::EditMacro(ducts[2], [&] { object->SelectionChanged(); });
  EXPECT_EQ(series.objects, 0);
  EXPECT_EQ(series.calls, 0);
  EXPECT_NE(series.stamp1, firstStamp);
  EXPECT_EQ(Count("end of object edit"), 1);
  // A call on a member of a series under way still counts in it (a rebuilt object is a new one).
  const std::vector<dt::reference> more = {Duct(0, 3000, 0, 300), Duct(0, 4000, 0, 300)};
  dt::ClearSelection();
  dt::SelectObject(more[0], true);
  dt::SelectObject(more[1], true);
  host::EditMacro(more[0], [&] { object->SelectionChanged(); });
  EXPECT_EQ(series.objects, 2);
  EXPECT_EQ(series.calls, 1);
  EXPECT_EQ(Count("end of object edit"), 1);
  host::EditMacro(more[1], [&] { object->SelectionChanged(); });
  EXPECT_EQ(series.objects, 0);
  EXPECT_EQ(Count("end of object edit"), 2);
  object->Release();
}

struct AttachCase {
  dt::MathPoint p, q, o;
  double moved, axis;
  bool attached;
};

TEST(MoveVentAttach, AJointIsOnTheAxisAtTheMovedDistance) {
  const AttachCase cases[] = {
      {{0, 0}, {100, 0}, {-40, 0}, 40, 0, true},        // moved away along the axis
      {{0, 0}, {100, 0}, {-40, -1e-9}, 40, 0, true},    // a hair below 0 degrees is still the axis
      {{0, 0}, {100, 0}, {-40, 0}, 60, 0, false},       // not the moved distance
      {{0, 0}, {100, 0}, {0, 40}, 40, 0, false},        // across the axis
      {{0, 0}, {100, 0}, {-40, 0}, 40, 180, true},      // the opposite direction is the same axis
  };
  for (const AttachCase& c : cases)
    EXPECT_EQ(vent::CMoveVent::WasAttached(c.p, c.q, c.o, c.moved, c.axis), c.attached)
        << c.o.x << "," << c.o.y << " moved " << c.moved;
}

}  // namespace

/*
 * Checks how a room's contour is found on the drawing, measured as a rotated rectangle and owned
 * afterwards. The tests draw rectangles as a hatch or as plain lines, place a room macro inside
 * and search from its point. A hatch already in the drawing is used as the contour itself; bare
 * lines lead to a boundary object made for the purpose. The contourIsDrawing flag tells the two
 * apart and decides whether the object is deleted when the room list is destroyed.
 */
#include "dadezuvo/rooms/room_contour.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "appbase/geometry/object_frames.h"
#include "hostapi/boundary.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/rooms/room_records.h"
#include "dadezuvo/rooms/vore_room_param.h"

namespace dadezuvo {
namespace {

struct P {
  double x, y;
};

// The corners of a length × width rectangle from (x, y) whose length side points at the angle.
std::vector<P> Corners(double x, double y, double length, double width, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  // u runs along the length and v is u turned by +90 degrees. At 30 degrees u is about (0.866,
  // 0.5), so a length of 10000 from (1000, 500) ends near (9660, 5500).
  const P u{std::cos(a), std::sin(a)}, v{-std::sin(a), std::cos(a)};
  return {{x, y},
          {x + length * u.x, y + length * u.y},
          {x + length * u.x + width * v.x, y + length * u.y + width * v.y},
          {x + width * v.x, y + width * v.y}};
}

void Outline(const std::vector<P>& c) {
  for (std::size_t i = 0; i < c.size(); ++i) {
    const P& a = c[i];
    // The modulo joins the last corner back to the first, closing the outline.
    const P& b = c[(i + 1) % c.size()];
    dt::LineSeg(a.x, a.y, b.x, b.y, 1);
  }
}

dt::reference HatchOf(const std::vector<P>& c) {
  // Hatch opens an object that takes the following segments as its border, so the outline has to
  // be drawn before EndObj closes it and returns the reference.
  dt::Hatch(0, 45, 500, 0, c[0].x, c[0].y);
  Outline(c);
  return dt::EndObj();
}

class RoomContourTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    // Doc() returns the driver for the attached document, so the sheet must exist and be attached
    // before a test uses it.
    ASSERT_TRUE(appbase::AttachActiveDocument());
  }
  const appbase::DocumentDriver& Doc() const { return appbase::GetDocument2D(); }
  // A building-plan room macro standing at (x, y), drawn as a short mark on the point the host is
  // first asked at.
  static dt::reference RoomAt(double x, double y) {
    dt::Macro(0);
    // The mark passes through (x - 3, y - 3), halfway along its length, so a search near the room
    // point hits the macro before anything beneath it.
    dt::LineSeg(x - 8, y - 3, x + 2, y - 3, 1);
    const dt::reference macro = dt::EndObj();
    CVoreRoomParam block;
    block.height = 3;
    // The block carries the room command and library name, which lets RoomList recognise the macro
    // as a room.
    EXPECT_TRUE(block.WriteToMacroDoc(macro, kRoomCommand, kRoomLibraryWritten, "Помещение", true, false, false));
    EXPECT_TRUE(dt::RecordMacroPlacement(macro, x, y, 0));
    return macro;
  }
};

TEST_F(RoomContourTest, TheFillUnderTheRoomPointIsItsContourAndIsMeasuredUntouched) {
  const std::vector<P> corners = Corners(1000, 500, 10000, 3000, 30);
  const dt::reference fill = HatchOf(corners);
  double x1, y1, x2, y2, w, h;
  // The fill's extents are kept for comparison after the search and measurement.
  appbase::GetObjectGabarit(Doc(), fill, x1, y1, x2, y2, w, h, false);
  // The host first finds the room's own mark: the macro is moved aside to look under it.
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const dt::reference room = RoomAt(cx, cy);
  // Guards the premise of the test: if the mark were not hit first, the step of moving the macro
  // aside would go untested.
  ASSERT_EQ(Doc()->ObjectAtPoint(cx - 3, cy - 3, 0.5), room);

  const RoomContour contour = FindRoomContour(Doc(), room, cx, cy);
  EXPECT_EQ(contour.contourRef, fill);
  EXPECT_TRUE(contour.contourIsDrawing);

  const RoomRectangle r = MeasureRoomContour(Doc(), contour);
  EXPECT_NEAR(r.length, 10000, 1e-6);
  EXPECT_NEAR(r.width, 3000, 1e-6);
  EXPECT_NEAR(r.angle, 30, 1e-9);
  EXPECT_NEAR(r.x, 1000, 1e-6);
  EXPECT_NEAR(r.y, 500, 1e-6);
  // The fill stays where it was, and only the room's copy was made and removed.
  double a1, b1, a2, b2;
  appbase::GetObjectGabarit(Doc(), fill, a1, b1, a2, b2, w, h, false);
  // Compared exactly, without a tolerance, because the fill must not be moved at all, not even
  // there and back.
  EXPECT_EQ((std::vector<double>{a1, b1, a2, b2}), (std::vector<double>{x1, y1, x2, y2}));
  double mx, my, ma;
  // The macro was shifted during the search, so its placement has to be back at the room point.
  ASSERT_TRUE(Doc()->ReadPlacement(room, mx, my, ma));
  EXPECT_DOUBLE_EQ(mx, cx);
  EXPECT_DOUBLE_EQ(my, cy);
}

TEST_F(RoomContourTest, ARoomWithoutAFillGetsABoundaryThatGoesWithTheRoomList) {
  Outline(Corners(0, 0, 6000, 4000, 0));
  RoomAt(3000, 2000);
  // Declared outside the block so that the reference can still be queried after the list is gone.
  dt::reference boundary = 0;
  {
    const RoomList list({});
    ASSERT_EQ(list.rooms.size(), 1u);
    const CRoomRecord& room = list.rooms[0];
    // Zero marks the contour as made for the list, which therefore removes it on destruction.
    EXPECT_EQ(room.contourIsDrawing, 0);
    boundary = room.contourRef;
    ASSERT_NE(boundary, 0);
    EXPECT_TRUE(Doc()->Exists(boundary));
    EXPECT_NEAR(room.length, 6000, 1e-6);
    EXPECT_NEAR(room.width, 4000, 1e-6);
    EXPECT_NEAR(room.angle, 0, 1e-9);
  }
  EXPECT_FALSE(Doc()->Exists(boundary));
}

TEST_F(RoomContourTest, AFillOfTheDrawingOutlivesTheRoomList) {
  const dt::reference fill = HatchOf(Corners(0, 0, 6000, 4000, 0));
  RoomAt(3000, 2000);
  {
    const RoomList list({});
    ASSERT_EQ(list.rooms.size(), 1u);
    EXPECT_EQ(list.rooms[0].contourRef, fill);
    EXPECT_EQ(list.rooms[0].contourIsDrawing, 1);
  }
  // Same scope as with the boundary, opposite result: the contour belongs to the drawing, so the
  // list leaves it in place.
  EXPECT_TRUE(Doc()->Exists(fill));
}

TEST_F(RoomContourTest, NothingRoundThePointGivesNoContour) {
  const dt::reference room = RoomAt(3000, 2000);
  const RoomContour contour = FindRoomContour(Doc(), room, 3000, 2000);
  EXPECT_EQ(contour.contourRef, 0);
  // A missing contour can still be passed on to measuring; it gives a length of zero.
  EXPECT_EQ(MeasureRoomContour(Doc(), contour).length, 0);
}

}  // namespace
}  // namespace dadezuvo

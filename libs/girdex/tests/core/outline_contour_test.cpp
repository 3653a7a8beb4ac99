// A member's outline as one contour, widened or narrowed for the joints' clearance checks.
#include <gtest/gtest.h>

#include <algorithm>

#include "girdex/base/ids.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "girdex/joints/base/profiles_overlap.h"
#include "girdex/members/outline_contour.h"
#include "girdex/members/profile.h"

namespace girdex::testing {
namespace {

class OutlineContour : public GirdexTest {
 protected:
  // The configuration's default member on the line, laid out from its (absent) requests.
  Profile Member(dt::reference line, double px, double py) {
    const std::string pick = "[" + std::to_string(px) + ", " + std::to_string(py) + "]";
    Play((R"([{"request": "cursor", "value": {"pick": )" + pick + R"(}},
             {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(ids::kCmdNewProfile);
    Profile p(line, false, 0);
    p.CollectExtraLines();
    p.CollectAttrMarks(true);
    p.LayOut();
    return p;
  }
  struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  static Box BoxOf(dt::reference group) {
    Box b;
    EXPECT_TRUE(dt::GetObjGabaritRect(group, b.x0, b.y0, b.x1, b.y1));
    return b;
  }
};

TEST_F(OutlineContour, TheOutlineIsOneContourAndADistanceWidensOrNarrowsIt) {
  NewSheet();
  const Profile p = Member(dt::LineSeg(0, 0, 1000, 0, dt::kStyleMain), 500, 0);
  ASSERT_FALSE(p.invalid);
  const double H = (p.block.flags & 0x04) ? p.block.width : p.block.height, m = p.block.markOffset;
  // The inner thickness line is no part of it: the four sides alone.
  EXPECT_EQ(OutlinePolygon(p).size(), 4u);
  const dt::reference plain = ProfileOutlineOffset(p, 0);
  ASSERT_NE(plain, 0u);
  const std::vector<dt::reference> objects = dt::GroupObjects(plain);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(dt::ObjectType(objects[0]), dt::CONTOUR_OBJ);
  EXPECT_EQ(dt::MacroParts(objects[0]).size(), 4u);
  const Box b = BoxOf(plain);
  EXPECT_NEAR(b.x0, 0, 1e-6);
  EXPECT_NEAR(b.x1, 1000, 1e-6);
  EXPECT_NEAR(b.y1 - b.y0, H, 1e-4);
  EXPECT_NEAR(std::max(-b.y0, b.y1), std::max(m, H - m), 1e-4);
  struct Case {
    double d;
  };
  for (const Case c : {Case{14.9}, Case{-5}}) {
    const std::size_t before = ObjectsOfType(dt::ALL_OBJ).size();
    const dt::reference g = ProfileOutlineOffset(p, c.d);
    ASSERT_NE(g, 0u) << c.d;
    const std::vector<dt::reference> in = dt::GroupObjects(g);
    ASSERT_EQ(in.size(), 1u) << c.d;  // the outline itself and the line made for the call are gone
    EXPECT_EQ(dt::ObjectType(in[0]), dt::POLYLINE_OBJ);
    const Box w = BoxOf(g);
    EXPECT_NEAR(w.x0, b.x0 - c.d, 1e-4) << c.d;
    EXPECT_NEAR(w.x1, b.x1 + c.d, 1e-4) << c.d;
    EXPECT_NEAR(w.y0, b.y0 - c.d, 1e-4) << c.d;
    EXPECT_NEAR(w.y1, b.y1 + c.d, 1e-4) << c.d;
    dt::DeleteGroup(g);
    EXPECT_EQ(ObjectsOfType(dt::ALL_OBJ).size(), before) << c.d;
  }
}

TEST_F(OutlineContour, ABentMemberRunsAlongItsPolylineOnBothSides) {
  NewSheet();
  dt::Polyline(0, dt::kStyleMain);
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {500.0, 0.0}, {500.0, 500.0}}) dt::Point(x, y, dt::kStyleMain);
  const dt::reference line = dt::EndObj();
  Profile p = Member(line, 250, 0);
  ASSERT_FALSE(p.invalid);
  // The edge and the back, three points each.
  EXPECT_EQ(OutlinePolygon(p).size(), 6u);
  const Box b = BoxOf(ProfileOutlineOffset(p, 0));
  const Box w = BoxOf(ProfileOutlineOffset(p, 10));
  EXPECT_NEAR(w.x0, b.x0 - 10, 1e-4);
  EXPECT_NEAR(w.x1, b.x1 + 10, 1e-4);
  EXPECT_NEAR(w.y0, b.y0 - 10, 1e-4);
  EXPECT_NEAR(w.y1, b.y1 + 10, 1e-4);
  EXPECT_NEAR(b.y1, 500, 1e-4);  // the far end's face at the polyline's end
}


// Two members' outlines widened by gap/2 - 0.1 meet within gap - 0.2 of each other; a member's
// widened outline meets a line it crosses or holds.
TEST_F(OutlineContour, WidenedOutlinesMeetWithinTheirReach) {
  struct Case {
    double apart;  // between the first member's flange edge and the second's back
    bool meet;
  };
  for (const Case c : {Case{14.7, true}, Case{14.9, false}}) {
    NewSheet();
    const dt::reference first = dt::LineSeg(0, 0, 1000, 0, dt::kStyleMain);
    const Profile p = Member(first, 500, 0);
    const double H = (p.block.flags & 0x04) ? p.block.width : p.block.height, m = p.block.markOffset;
    const double edge = std::max(H - m, m), back = std::min(H - m, m);  // which side is up
    const double y = edge + back + c.apart;
    const dt::reference second = dt::LineSeg(0, y, 1000, y, dt::kStyleMain);
    Member(second, 500, y);
    EXPECT_EQ(ProfilesOverlap(first, second, 15, true), c.meet) << c.apart;
  }
  NewSheet();
  const dt::reference line = dt::LineSeg(0, 0, 1000, 0, dt::kStyleMain);
  const Profile p = Member(line, 500, 0);
  const double H = (p.block.flags & 0x04) ? p.block.width : p.block.height, m = p.block.markOffset;
  const double top = std::max(H - m, m);
  EXPECT_TRUE(MemberNearSegment(line, 100, top + 14.8, 200, top + 14.8, 14.9));
  EXPECT_FALSE(MemberNearSegment(line, 100, top + 15, 200, top + 15, 14.9));
  EXPECT_TRUE(MemberNearSegment(line, 100, 1, 200, 1, 14.9));  // wholly inside the outline
  const std::size_t left = ObjectsOfType(dt::ALL_OBJ).size();
  MemberNearSegment(line, 100, 1, 200, 1, 14.9);
  EXPECT_EQ(ObjectsOfType(dt::ALL_OBJ).size(), left);  // nothing of the test stays behind
}

}  // namespace
}  // namespace girdex::testing

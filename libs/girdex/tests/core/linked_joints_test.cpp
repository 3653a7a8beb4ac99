// Which joints hold a member, found through the requests on its marking line.
#include <gtest/gtest.h>

#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/macro_parts.h"
#include "girdex/joints/base/linked_joints.h"
#include "member_blocks.h"

namespace girdex::testing {
namespace {

namespace attr = girdex1::attr;

class LinkedJoints : public GirdexTest {
 protected:
  // A joint macro with its joint attribute {id, type}.
  dt::reference Joint(double id, int type, bool macro = true) {
    dt::reference object = 0;
    if (macro) {
      dt::Macro(0);
      dt::Circle(0, 0, 5, dt::kStyleMain);
      object = dt::EndObj();
    } else {
      object = dt::Circle(0, 0, 5, dt::kStyleMain);
    }
    const std::string row = Row().D(id).I(type).Bytes();
    dt::CreateAttrWithRow(object, dt::AttrKeys{{0, 0, 0, 0}}, attr::kJoint, TypeFile(), row.data(), 12, attr::kPassword);
    return object;
  }
};

TEST_F(LinkedJoints, EachJointWithARequestOnTheLineIsFoundOnce) {
  NewSheet();
  const dt::reference line = dt::LineSeg(0, 0, 1000, 0, dt::kStyleMain);
  const dt::reference other = dt::LineSeg(0, 100, 1000, 100, dt::kStyleMain);
  // The butt joint 77 wrote two requests, the simple joint 91 one; joint 55 holds another member.
  WriteRequest(line, 154637231086.0, 1, Row().D(77).F(20).Bytes());
  WriteRequest(line, 154637231086.0, 2, Row().D(77.0004).F(20).Bytes());
  WriteRequest(line, 282387141478.0, 3, Row().D(91).F(20).Bytes());
  WriteRequest(other, 282387141478.0, 3, Row().D(55).F(20).Bytes());
  const dt::reference j91 = Joint(91, 1);
  Joint(77, 2, false);  // not a macro: skipped
  const dt::reference j77 = Joint(77, 2);
  Joint(55, 1);

  const auto joints = LinkedJointsOf(line);
  ASSERT_EQ(joints.size(), 2u);
  EXPECT_EQ(joints[0].macro, j91);
  EXPECT_EQ(joints[0].unitType, 1);
  EXPECT_EQ(joints[1].macro, j77);
  EXPECT_EQ(joints[1].unitType, 2);
  EXPECT_EQ(JointIdsOnLine(line).Count(), 3u);  // duplicates stay in the id list

  EXPECT_TRUE(LinkedJointsOf(0).empty());
  EXPECT_TRUE(LinkedJointsOf(dt::LineSeg(0, 200, 1000, 200, dt::kStyleMain)).empty());
}

}  // namespace
}  // namespace girdex::testing

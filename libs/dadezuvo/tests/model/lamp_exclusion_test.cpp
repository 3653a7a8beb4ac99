/*
 * Checks that marking brings the drawing into line with a list of luminaires: one whose mark text
 * is "0" gets an attribute on its object, and one with "1" loses it.
 */
#include "dadezuvo/pointcalc/lamp_exclusion.h"

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace dadezuvo {
namespace {

class LampExclusionTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
  }
  static dt::reference NewLamp() {
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    return dt::EndObj();
  }
  const std::string lat_ = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
};

TEST_F(LampExclusionTest, LeftOutLuminairesCarryTheMarkAndTheOthersLoseIt) {
  // The first field is the mark text and the last the drawn object that carries the attribute.
  PointLamp out{"0", 0, 0, 0, nullptr, NewLamp()};
  PointLamp in{"1", 0, 0, 0, nullptr, NewLamp()};
  MarkExcludedLamps({out}, lat_);
  ASSERT_TRUE(IsLampMarkedExcluded(out.objectRef));
  appbase::CLibAttr attr(kExcludedLampAttr, appbase::kAttrDouble);
  EXPECT_EQ(attr.GetRealOf(static_cast<int>(out.objectRef), 0), 0.0);

  // Toggled back in and the other one left out: the marks follow, none twice.
  out.markText = "1";
  in.markText = "0";
  MarkExcludedLamps({out, in}, lat_);
  // The repeated call meets `in` already marked and must leave it with a single attribute, which
  // the count below checks.
  MarkExcludedLamps({out, in}, lat_);
  EXPECT_FALSE(IsLampMarkedExcluded(out.objectRef));
  EXPECT_TRUE(IsLampMarkedExcluded(in.objectRef));
  EXPECT_EQ(attr.Count(static_cast<int>(in.objectRef), kExcludedLampAttr, 0, 0, 0), 1);
}

}  // namespace
}  // namespace dadezuvo

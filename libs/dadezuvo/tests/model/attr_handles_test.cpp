/*
 * Checks, against a host document, how long the handles shared through AttrHandles() live and how
 * an object's record is made once and then read back. The fixture opens a sheet and sets the .lat
 * path before each test. The handles outlive a single call, so both tests end by freeing them.
 */
#include "dadezuvo/records/attr_handles.h"

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace dadezuvo {
namespace {

class AttrHandlesTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
  }
};

TEST_F(AttrHandlesTest, EveryHandleOfACommandGoesAfterItAndTheNextOneMakesNewOnes) {
  CAttrHandles& handles = AttrHandles();
  handles.EnsureAttrHandles(true);
  handles.Ensure(attrtype::kLength);
  EXPECT_EQ(handles.HandleCount(), 21u);
  EXPECT_NE(handles.RecordReader(), nullptr);
  EXPECT_EQ(handles.Handle(attrtype::kCable), nullptr);  // made by the cable code itself
  handles.FreeCommandObjects();
  EXPECT_EQ(handles.HandleCount(), 0u);
  EXPECT_EQ(handles.RecordReader(), nullptr);
  // The first call after a free makes the reader and returns true; the second finds it there and
  // returns false.
  EXPECT_TRUE(handles.EnsureRecordReader());
  EXPECT_FALSE(handles.EnsureRecordReader());
  EXPECT_NE(&handles.EnsureObjectRecordHandle(), nullptr);
  handles.FreeCommandObjects();
}

TEST_F(AttrHandlesTest, AnObjectKeepsItsRecordNumberWhenAskedAgain) {
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference object = dt::EndObj();
  ObjectRecord first{0, 2.001, 1, 2, 3, 1200};
  ASSERT_TRUE(GetOrCreateObjectRecord(object, first, true));
  EXPECT_GT(first[0], 0);
  // The nines must give way to the stored 2.001 and the 0 to the stored number, which shows that
  // the second call reads and does not write.
  ObjectRecord again{0, 9, 9, 9, 9, 800};
  ASSERT_TRUE(GetOrCreateObjectRecord(object, again, false));
  EXPECT_DOUBLE_EQ(again[0], first[0]);
  EXPECT_DOUBLE_EQ(again[1], 2.001);
  EXPECT_DOUBLE_EQ(again[5], 800);  // the caller's value stays
  ASSERT_TRUE(GetOrCreateObjectRecord(object, again, true));
  EXPECT_DOUBLE_EQ(again[5], 1200);
  AttrHandles().FreeCommandObjects();
}

}  // namespace
}  // namespace dadezuvo

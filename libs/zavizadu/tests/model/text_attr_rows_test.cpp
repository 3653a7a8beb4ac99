// Text rows of an object's attribute (the formwork's name): rows grown with empty texts, -1 the next
// free row, an existing row written without growing.
#include <gtest/gtest.h>

#include <string>

#include "zavizadu/base/text_attr_rows.h"
#include "hostapi/draw.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

// Writes rows with SetTextOf and SetTextAt into an attribute on a line segment, then reads them
// back through GetTextAt to see how many rows exist and what they hold. The fixture binds the host
// and attaches the active document before it makes the segment, and the tests start from a segment
// to which they have not yet written this attribute.
constexpr double kNameType = 170560895940.0;

class TextAttrRowsTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
    segment_ = dt::LineSeg(0, 0, 10, 0, 1);
  }
  std::string Row(appbase::CLibAttr& attr, int row) {
    std::string out;
    // Looked up again on each call, so the helper also works for a test that holds no reference
    // itself.
    int reference = attr.FindOwn(segment_);
    return attr.GetTextAt(out, segment_, reference, row);
  }
  const std::string lat_ = testing::InstalledRoot() + "/libs/Zavizadu/Sys/zavizadu.lat";
  dt::reference segment_ = 0;
};

TEST_F(TextAttrRowsTest, MissingRowsAreGrownWithEmptyTexts) {
  appbase::CLibAttr attr(kNameType);
  ASSERT_TRUE(SetTextOf(attr, segment_, 2, "Опалубка 1", true, lat_.c_str(), ""));
  const int reference = attr.FindOwn(segment_);
  ASSERT_NE(reference, 0);
  EXPECT_EQ(attr.GetRowCount(reference), 3);
  EXPECT_EQ(Row(attr, 0), "");
  EXPECT_EQ(Row(attr, 1), "");
  EXPECT_EQ(Row(attr, 2), "Опалубка 1");

  int next = -1;
  // SetTextAt takes the reference by a variable it can fill in, as the next test shows, so it gets
  // a copy and the const one stays usable.
  int held = reference;
  ASSERT_TRUE(SetTextAt(attr, segment_, held, "Опалубка 2", next, false, lat_.c_str(), ""));
  EXPECT_EQ(next, 3) << "row -1 is the next free row";
  EXPECT_EQ(attr.GetRowCount(reference), 4);
  EXPECT_EQ(Row(attr, 3), "Опалубка 2");

  EXPECT_TRUE(SetTextOf(attr, segment_, 1, "Опалубка 3", false, lat_.c_str(), "")) << "an existing row";
  EXPECT_EQ(Row(attr, 1), "Опалубка 3");
  EXPECT_FALSE(SetTextOf(attr, segment_, 9, "x", false, lat_.c_str(), "")) << "a missing row without growing";
  EXPECT_EQ(attr.GetRowCount(reference), 4);
}

TEST_F(TextAttrRowsTest, ANewAttributeTakesRowZeroAndNoTypeWritesNothing) {
  appbase::CLibAttr attr(kNameType);
  int reference = 0, row = -1;
  ASSERT_TRUE(SetTextAt(attr, segment_, reference, "Каркас", row, false, lat_.c_str(), ""));
  EXPECT_NE(reference, 0);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(attr.GetRowCount(reference), 1);
  EXPECT_EQ(Row(attr, 0), "Каркас");

  // Type 0.0 stands for no attribute type: even with growing allowed the write has to report
  // failure.
  appbase::CLibAttr none(0.0);
  EXPECT_FALSE(SetTextOf(none, segment_, 0, "x", true, lat_.c_str(), ""));
}

}  // namespace
}  // namespace zavizadu

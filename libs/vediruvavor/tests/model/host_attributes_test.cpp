/*
 * Checks attribute rows on a document and a time stamp on a single object against the fake host.
 * The fixture resets the host, puts a small attribute library into the fake host's folder and
 * creates the active document that both tests work on. One test writes two rows, saves, resets the
 * host and reads them back from the file. The other goes through the answers of the stamp before
 * creation, after writing and for a reference that is no object.
 */
#include "vediruvavor/base/host_attributes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "fake_host.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "vediruvavor/base/object_attr.h"
#include "vediruvavor/base/records.h"

namespace {

// The second number of a line equals the count of quoted names after the title, for example 12 for
// "a" to "l" and 13 for "a" to "m". Keep them in step when changing a type.
constexpr const char* kTypes =
    "122144853040 12 \"Настройки проекта\" \"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\" \"h\" \"i\" \"j\" \"k\" \"l\"\n"
    "245630801007 13 \"Записи видов\" \"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\" \"h\" \"i\" \"j\" \"k\" \"l\" \"m\"\n"
    "109618999521 1 \"Метка времени\" \"Время\"\n";

// The real host's attributes, with the attribute library in the fake host's library folder.
class HostAttributesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    library_ = host_.Put("kind1/Vediruvavor/Vediruvavor.lat", kTypes);
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    doc_ = dt::CreateDocument(r);
    ASSERT_NE(doc_, 0);
  }
  void TearDown() override { host::inspect::Reset(); }
  FakeHost host_;
  std::string library_;
  dt::reference doc_ = 0;
};

TEST_F(HostAttributesTest, RowsOfADocumentAttributeAreKeptAcrossSavingAndLoading) {
  vent::HostAttributes attrs;
  const vent::AttributeSpec& spec = vent::kViewRecordsAttr;
  EXPECT_FALSE(attrs.Exists(spec));
  // Nothing was put at this path, so creation fails; the next call shows that the failure does not
  // block a proper creation.
  EXPECT_FALSE(attrs.Create(spec, host_.Under("kind1/none.lat")));
  ASSERT_TRUE(attrs.Create(spec, library_));
  // A new attribute already has one row, so the first record is written at index 0 and only the
  // second is appended, which gives 2.
  EXPECT_EQ(attrs.RowCount(spec), 1);
  vent::ViewRecord row{};
  row.systemKind = -1;
  std::strcpy(row.systemText, "План 1");
  ASSERT_TRUE(attrs.WriteRow(spec, 0, &row));
  std::strcpy(row.systemText, "Разрез");
  ASSERT_TRUE(attrs.AppendRow(spec, &row));
  EXPECT_EQ(attrs.RowCount(spec), 2);
  // Another key set or type is another attribute.
  EXPECT_FALSE(attrs.Exists(vent::kProjectSettingsAttr));

  const std::string file = host_.Under("cwd/a.hdw");
  ASSERT_TRUE(dt::SaveDocument(doc_, file));
  // The reset comes between saving and opening, so the rows read below come from the file. The
  // reference in doc_ is not used after this.
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  ASSERT_EQ(attrs.RowCount(spec), 2);
  vent::ViewRecord back{};
  ASSERT_TRUE(attrs.ReadRow(spec, 0, &back));
  EXPECT_STREQ(back.systemText, "План 1");
  EXPECT_EQ(back.systemKind, -1);
  ASSERT_TRUE(attrs.ReadRow(spec, 1, &back));
  EXPECT_STREQ(back.systemText, "Разрез");
  // Rows count from 0, so with two rows index 2 is one past the end.
  EXPECT_FALSE(attrs.ReadRow(spec, 2, &back));
}

TEST_F(HostAttributesTest, AnObjectsTimeStampIsCreatedOnFirstUse) {
  const dt::reference line = dt::LineSeg(0, 0, 10, 0, 1);
  vent::CAttr stamp;
  // Open answers 0 for an existing object without a stamp and -2 for a reference to no object,
  // while GetValue answers -1 where there is no stamp.
  EXPECT_EQ(stamp.Open(line), 0);
  EXPECT_DOUBLE_EQ(stamp.GetValue(line), -1);
  EXPECT_EQ(stamp.SetValue(line, 10110000.0), 1);
  EXPECT_EQ(stamp.Library(), library_);
  EXPECT_DOUBLE_EQ(stamp.GetValue(line), 10110000.0);
  EXPECT_EQ(stamp.SetValue(line, 12.5), 1);
  EXPECT_DOUBLE_EQ(stamp.GetValue(line), 12.5);
  EXPECT_EQ(stamp.Open(987654), -2);
  EXPECT_EQ(stamp.SetValue(987654, 1.0), -2);
  // Another object has none.
  EXPECT_DOUBLE_EQ(stamp.GetValue(dt::LineSeg(0, 5, 10, 5, 1)), -1);
}

}  // namespace

/*
 * Checks the two damper elements: creation by type number, the choice of a catalogue row, the
 * 130-byte stored block and the drawn symbol. The catalogue tests write a small table through the
 * fixture, set a section and a variant on the element, and read back the fields that FitCatalogRow
 * fills from the row it picks. The drawing test counts circles in the active document, so it needs
 * a fresh document between its two shapes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "vediruvavor/elements/dampers.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "element_fixture.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

class DampersTest : public ElementFixture {
 protected:
  DampersTest() : ElementFixture("vent-dampers-") {}
  // Objects inside a macro are counted too, since the owner is not looked at; the circles drawn
  // between Macro and EndObj depend on that.
  static int Count(int type) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == type;
    return n;
  }
};

TEST_F(DampersTest, TheFactoryMakesBothDampers) {
  for (int t : {vent::types::kRectDamper, vent::types::kRoundDamper}) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(t));
    ASSERT_NE(e, nullptr) << t;
    EXPECT_EQ(e->type, t);
    EXPECT_EQ(e->BlockSize(), 130);
  }
}

TEST_F(DampersTest, ARoundDamperWithoutItsActuatorTakesTheFirstRowOfItsDiameter) {
  TabledElement<vent::CShiftCir> d;
  // The first columns after the designation are diameter, length, actuator, connection and mass.
  // The variant packs two of them as connection * 10 + actuator, so the second row is variant 11.
  d.file = Table("T.l12", "K-400-0N 400 350 0 0 9.5 0\nK-400-1F 400 350 1 1 12.5 0\nK-500-2F 500 350 2 1 14 0\n");
  d.data.conn1.width = 400;
  d.data.variant = 13;  // actuator 3, connection 1: no such row
  ASSERT_EQ(d.FitCatalogRow(0), 1);
  // The fallback rewrites the variant as well: 13 becomes 0, the actuator and connection of the
  // row taken, so the block agrees with its new designation.
  EXPECT_EQ(d.data.variant, 0);
  EXPECT_STREQ(d.data.text1, "K-400-0N");
  EXPECT_EQ(d.data.length, 350);
  EXPECT_FLOAT_EQ(d.data.massPerMetre, 9.5f);
  // A matching actuator and connection take their row and its diameter.
  d.data.conn1.width = 501;
  // 12 is actuator 2 with connection 1, the third row. Width 501 still matches diameter 500 and is
  // then set to it.
  d.data.variant = 12;
  ASSERT_EQ(d.FitCatalogRow(0), 1);
  EXPECT_EQ(d.data.conn1.width, 500);
  EXPECT_STREQ(d.data.text1, "K-500-2F");
  // No row of the diameter at all.
  d.data.conn1.width = 630;
  EXPECT_EQ(d.FitCatalogRow(0), 0);
  d.file.clear();
  EXPECT_EQ(d.FitCatalogRow(0), 0);
}

TEST_F(DampersTest, ARectangularDamperMatchesItsTurnedSectionAndActuator) {
  TabledElement<vent::CShiftRect> d;
  d.file = Table("T.l11", "KR-500x300-0 500 300 250 0 10 0\nKR-500x300-1 500 300 250 1 12.5 0\n");
  d.data.orientation = 1;
  d.data.conn1.width = 300;  // turned: A1 300 across, B1 500
  d.data.conn1.height = 500;
  d.data.variant = 1;
  ASSERT_EQ(d.FitCatalogRow(0), 1);
  EXPECT_STREQ(d.data.text1, "KR-500x300-1");
  EXPECT_EQ(d.data.length, 250);
  // The turned section is matched against 500x300, yet the element keeps 300 across and 500 high.
  EXPECT_EQ(d.data.conn1.width, 300);
  EXPECT_EQ(d.data.conn1.height, 500);
  // There is no fallback here as there is for the round damper: an actuator missing from the table
  // gives 0 even though the section matches.
  d.data.variant = 2;
  EXPECT_EQ(d.FitCatalogRow(0), 0);
}

TEST_F(DampersTest, TheStoredBlockKeepsDesignationVariantAndLength) {
  vent::CShiftCir d;
  d.data.conn1.width = 400;
  std::strcpy(d.data.text1, "K-400-1F");
  d.data.variant = 11;
  d.data.length = 350;
  const std::vector<std::uint8_t> bytes = d.WriteBlock();
  ASSERT_EQ(bytes.size(), 130u);
  vent::CShiftCir back;
  back.ReadBlock(bytes);
  back.UnpackTail();
  EXPECT_STREQ(back.data.text1, "K-400-1F");
  EXPECT_EQ(back.data.variant, 11);
  EXPECT_EQ(back.data.length, 350);
  // A short block reads as zeros.
  back.ReadBlock(std::span<const std::uint8_t>(bytes.data(), 90));
  back.UnpackTail();
  // Zero also shows that the 11 from the earlier read is overwritten, not left in place.
  EXPECT_EQ(back.data.variant, 0);
}

TEST_F(DampersTest, OnlyAHorizontalDamperShowsItsBlade) {
  vent::CShiftRect d;
  d.data.conn1.width = 500;
  d.data.conn1.height = 300;
  d.data.length = 250;
  dt::Macro(0);
  d.DrawShape(0);
  dt::EndObj();
  EXPECT_EQ(Count(dt::CIRCLE_OBJ), 1);  // the pivot
  // Drops the first drawing, so that its pivot is not added to the second count.
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  ASSERT_NE(dt::CreateDocument(r), 0);
  d.data.axis = 1;
  dt::Macro(0);
  d.DrawShape(0);
  dt::EndObj();
  EXPECT_EQ(Count(dt::CIRCLE_OBJ), 1);  // only the vertical duct's small circle
}

}  // namespace

/*
 * Checks that an element can be drawn again from its stored record. RebuildFromRecord looks for a
 * placement whose connection points agree with the record, even if the angle given is wrong, and
 * can keep the drawn macro on a chosen layer. If no placement fits, nothing stays in the drawing.
 * The tests build a record from a real duct, falsify one field and examine the document and the
 * element afterwards.
 */
#include <gtest/gtest.h>

#include "vediruvavor/elements/const_cir.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/object_layer.h"

namespace {

class ElementRebuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override { host::inspect::Reset(); }
  static int Macros() {
    int n = 0;
    // Macros nested in another object have an owner and are left out, so the number is that of
    // placed elements.
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == dt::MACRO_OBJ && !o.owner;
    return n;
  }
  static dt::reference LastMacro() {
    // Stays 0 when the document has no top-level macro.
    dt::reference last = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.type == dt::MACRO_OBJ && !o.owner) last = o.ref.value();
    return last;
  }
  // A round duct 1000 long from (100, 50), turned by `angle`, as its stored record reads.
  static vent::CElemData Record(double angle) {
    vent::CConstCir d;
    d.data.conn1.width = 400;
    d.data.length = 1000;
    d.data.anchor = 1;
    d.data.x = 100, d.data.y = 50, d.data.angle = angle;
    d.UpdateGeometry(-1);
    return d.data;
  }
};

TEST_F(ElementRebuildTest, AnElementTurnedByAQuarterIsFoundAndDrawnAgainOnItsLayer) {
  vent::CElemData record = Record(90);
  vent::CConstCir e;
  e.data = record;
  e.data.angle = 0;  // the element comes with another angle
  vent::CElemData wanted = record;
  // Both the element and the record now say 0, while the connection points still describe a duct
  // turned by 90; only the points can lead back to the right angle.
  wanted.angle = 0;
  ASSERT_TRUE(e.RebuildFromRecord(0, wanted, true, 3));
  EXPECT_NEAR(wanted.conn2.x, 100, 1e-6);
  // The duct runs upwards from (100, 50), so its end is at y = 50 + 1000.
  EXPECT_NEAR(wanted.conn2.y, 1050, 1e-6);
  EXPECT_EQ(Macros(), 1);
  const dt::reference placed = LastMacro();
  EXPECT_EQ(dt::ObjectLayer(placed), 3);
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (o.owner.value() == placed) {
      EXPECT_EQ(o.layer, 3);  // the parts go with their macro
    }
  // Without `keep` nothing stays.
  vent::CElemData again = record;
  ASSERT_TRUE(e.RebuildFromRecord(0, again, false, -1));
  // The one macro is that of the first call; the second call succeeds too but leaves none of its
  // own.
  EXPECT_EQ(Macros(), 1);
}

TEST_F(ElementRebuildTest, ARecordNoGeometryReproducesLeavesTheBlockAsTheRecord) {
  vent::CElemData record = Record(0);
  record.conn2.x += 500;  // 1500 apart: no duct of length 1000
  vent::CConstCir e;
  e.data = record;
  vent::CElemData wanted = record;
  EXPECT_FALSE(e.RebuildFromRecord(0, wanted, true, -1));
  EXPECT_EQ(Macros(), 0);
  // The attempts change the element's own data, so after a failure it must be put back to the
  // record.
  EXPECT_EQ(e.data.conn2.x, record.conn2.x);
  EXPECT_EQ(e.data.angle, record.angle);
  // No object has this reference: setting a layer reports false and reading one gives -1.
  EXPECT_FALSE(dt::SetObjectLayer(12345, 1));
  EXPECT_EQ(dt::ObjectLayer(12345), -1);
}

}  // namespace

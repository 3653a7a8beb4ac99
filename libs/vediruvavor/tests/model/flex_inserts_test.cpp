/*
 * Checks the flexible inserts between fan and duct: matching of fan numbers, catalogue fits,
 * accepted connections, the drawn outline and the stored block. Rectangular and round inserts run
 * through the same steps with list files written by the tests. Each test has its own document, and
 * the drawing is judged by looking for segments and counting arcs in it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/flex_inserts.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

// Replaces the catalogue of either insert class by a file of the test. An empty path means that
// there is no list.
template <class Base>
class TabledInsert : public Base {
 public:
  std::string file;

 protected:
  bool ListFile(std::string& path) const override {
    path = file;
    return !file.empty();
  }
};

class FlexInsertsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    folder_ = std::filesystem::temp_directory_path() /
              ("vent-inserts-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override {
    host::inspect::Reset();
    std::filesystem::remove_all(folder_);
  }
  // Writes a catalogue and returns its path. The stream closes within its statement, so the rows
  // are on disk when the fit reads them.
  std::string Table(const std::string& rows) {
    const auto path = folder_ / "T.l16";
    std::ofstream(path) << rows;
    return path.string();
  }
  // Whether a segment from a to b was drawn (either way round).
  static bool HasSegment(double ax, double ay, double bx, double by) {
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* s = std::get_if<host::SegmentData>(&o.data);
      if (!s) continue;
      const auto near = [](host::Pt p, double x, double y) { return std::hypot(p.x - x, p.y - y) < 1e-6; };
      if ((near(s->a, ax, ay) && near(s->b, bx, by)) || (near(s->a, bx, by) && near(s->b, ax, ay))) return true;
    }
    return false;
  }
  std::filesystem::path folder_;
};

TEST_F(FlexInsertsTest, FanNumbersAreMatchedInHundredths) {
  EXPECT_EQ(vent::FanNumberCode("3.15"), 315);
  // The decimals are filled up to two places: 3.1 is 310 and not 31, and thus stays distinct from
  // 3.15.
  EXPECT_EQ(vent::FanNumberCode("3.1"), 310);
  EXPECT_EQ(vent::FanNumberCode("2.5"), 250);
  TabledInsert<vent::CInsertCir> d;
  // Both rows have the diameter 315, so the fan number decides: 3.1 is 310 and is passed over,
  // 3.15 is the 315 asked for.
  d.file = Table("V-3.1 315 150 3.1 1.5 0\nV-3.15 315 160 3.15 1.8 0\n");
  // One off the row's diameter, which is still near enough. The fit then sets the width to the
  // row's 315.
  d.data.conn1.width = 316;
  d.data.variant = 315;
  ASSERT_EQ(d.FitCatalogRow(0), 1);
  EXPECT_STREQ(d.data.text1, "V-3.15");
  EXPECT_EQ(d.data.length, 160);
  EXPECT_EQ(d.data.conn1.width, 315);
  EXPECT_FLOAT_EQ(d.data.massPerMetre, 1.8f);
  d.data.variant = 400;
  EXPECT_EQ(d.FitCatalogRow(0), 0);
}

TEST_F(FlexInsertsTest, ARectangularInsertFitsItsSectionAndFanNumber) {
  TabledInsert<vent::CInsertRect> d;
  d.file = Table("R-5 350 300 150 5 3.2 0\nR-6.3 440 380 200 6.3 4 0\n");
  d.data.conn1.width = 440;
  d.data.conn1.height = 380;
  d.data.variant = 630;
  ASSERT_EQ(d.FitCatalogRow(0), 1);
  EXPECT_STREQ(d.data.text1, "R-6.3");
  EXPECT_EQ(d.data.length, 200);
  // Number 5 exists in the table but with the section 350 x 300, and the section 440 x 380 exists
  // but with number 6.3. Both have to agree in one row.
  d.data.variant = 500;
  EXPECT_EQ(d.FitCatalogRow(0), 0);
}

TEST_F(FlexInsertsTest, OnlyFanConnectionsOfTheSameNumberAndSectionAreAccepted) {
  vent::CInsertRect rect;
  vent::CInsertCir round;
  rect.data.variant = round.data.variant = 500;
  struct Case {
    int type;
    int variant;
    double b;
    bool rectAccepts, roundAccepts;
  };
  // Types 15 and 26 are taken as fans, 1 and 6 are not. A number may differ by 1 from 500 but not
  // by 2. The height tells the section: 300 suits the rectangular insert, 0 the round one, and 0.1
  // lies on the border where both accept it.
  for (const Case& c : {Case{15, 500, 300, true, false}, Case{15, 500, 0.1, true, true}, Case{15, 500, 0, false, true},
                        Case{26, 501, 0, false, true}, Case{15, 502, 300, false, false}, Case{1, 500, 300, false, false},
                        Case{6, 500, 0, false, false}}) {
    vent::ParamTest p{};
    p.type = c.type;
    p.variant = static_cast<std::int16_t>(c.variant);
    p.a = 350;
    p.b = c.b;
    EXPECT_EQ(rect.ConnectionAccepted(p), c.rectAccepts) << c.type << " " << c.variant << " " << c.b;
    EXPECT_EQ(round.ConnectionAccepted(p), c.roundAccepts) << c.type << " " << c.variant << " " << c.b;
  }
}

TEST_F(FlexInsertsTest, AnInsert300LongHasCollarsOf30AndWavesOf80) {
  vent::CElemData d = vent::EmptyElemData();
  d.conn1.width = 100;
  d.conn1.height = 80;
  // Both ends get the same section first, then the second one is moved away to give the length of
  // 300.
  d.conn2 = d.conn1;
  d.conn2.x = 300;
  vent::DrawInsertOutline(d, false, 0);
  EXPECT_TRUE(HasSegment(0, 50, 30, 50));     // the collar at connection 1
  EXPECT_TRUE(HasSegment(270, 50, 300, 50));  // 30 + 3 x 80 to 270, then the other collar
  EXPECT_TRUE(HasSegment(0, -50, 30, -50));
  EXPECT_TRUE(HasSegment(300, 50, 300, -50));  // the end line
  int arcs = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) arcs += o.type == dt::ARC_OBJ;
  // Three waves along each of the two long sides.
  EXPECT_EQ(arcs, 6);
}

TEST_F(FlexInsertsTest, TheBlockKeepsDesignationFanNumberAndLength) {
  vent::CInsertRect d;
  std::strcpy(d.data.text1, "R-6.3");
  d.data.variant = 630;
  d.data.length = 200;
  d.data.conn3.width = 12;
  const auto bytes = d.WriteBlock();
  // The block size is part of the stored format. Placed inserts can be read only while it stays
  // 134.
  ASSERT_EQ(bytes.size(), 134u);
  vent::CInsertRect back;
  back.ReadBlock(bytes);
  // A second step after ReadBlock, which must have filled the block before its tail can be spread
  // into the fields.
  back.UnpackTail();
  EXPECT_STREQ(back.data.text1, "R-6.3");
  EXPECT_EQ(back.data.variant, 630);
  EXPECT_EQ(back.data.length, 200);
  EXPECT_EQ(back.data.conn3.width, 12);
}

TEST_F(FlexInsertsTest, TheRoundInsertBreaksNoDuctAndARecordWithoutSectionPlacesNothing) {
  vent::CInsertCir round;
  // Asks for insertion into a duct. The round insert accepts its placement even so.
  round.data.insertIntoDuct = 1;
  EXPECT_TRUE(round.PlacementAccepted(0, 0));
  vent::CElemData none = vent::EmptyElemData();
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  // An empty record has no section to start from, so the insert must refuse before it draws
  // anything.
  EXPECT_FALSE(round.InitFromRecord(15, none));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
}

}  // namespace

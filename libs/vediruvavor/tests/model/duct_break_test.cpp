/*
 * Checks what happens when an element is inserted into a duct already drawn: the duct is replaced
 * by the pieces left on either side, or the insertion is refused and the drawing stays as it was.
 * Each test draws a duct, places an Insert with Pick and compares the lengths of the ducts that
 * remain. Messages are answered by steps loaded into the UI driver beforehand, and the driver's
 * trace, collected in the fixture, shows which of them appeared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "duct_pieces.h"
#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/base/frame.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

// An element put into a drawn duct: the straight duct's class with the insertion flag.
class Insert : public vent::CConstRect {
 public:
  // A height b of 0 makes the section round, so this one class serves for inserting into both
  // kinds of duct.
  Insert(double a, double b, double l) {
    data.conn1.width = a;
    data.conn1.height = b;
    data.length = l;
    data.anchor = 1;
    data.insertIntoDuct = 1;
  }
  // Reports a catalogue row for any size, so the tests need no table file and keep the sizes given
  // to the constructor.
  int FitCatalogRow(int) override { return 1; }
};

class DuctBreakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests running in parallel out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("vent-break-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    platform::SetFolder(3, folder_.string());
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override {
    vent::Frame::Unload();
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // Counts trace lines that contain the text, not its occurrences; one message may leave several
  // lines, so tests compare counts with each other or with 0.
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& line : trace_) n += line.find(text) != std::string::npos;
    return n;
  }
  static dt::reference DrawDuct(vent::CElement& duct, double a, double b, double l, double y = 0) {
    return duct_pieces::DrawDuct(duct, a, b, l, y);
  }
  static std::vector<double> DuctLengths(int type) { return duct_pieces::DuctLengths(type); }
  // Places the element at the point and computes its geometry before the break, which works on the
  // element's current position. The result is true only if the duct was broken.
  static bool Pick(vent::CElement& e, double x, double y) {
    e.data.x = x, e.data.y = y;
    e.cursorX = x, e.cursorY = y;
    e.UpdateGeometry(-1);
    return e.BreakDuctForInsert(x, y, 2, 0, e.data.length, 0, 0);
  }

  std::filesystem::path folder_;
  std::vector<std::string> trace_;
};

TEST_F(DuctBreakTest, AnElementPickedOnADuctLeavesThePiecesOnBothSides) {
  vent::CConstRect duct;
  ASSERT_NE(DrawDuct(duct, 500, 400, 2000), 0);
  Insert damper(500, 400, 300);
  ASSERT_TRUE(Pick(damper, 100, 5));
  // The insert takes 300 from x = 100 on, which leaves 100 before it and 2000 - 100 - 300 = 1600
  // after it.
  EXPECT_EQ(DuctLengths(1), (std::vector<double>{100, 1600}));
  EXPECT_NEAR(damper.cursorY, 0, 1e-9);  // seated on the duct's axis
  EXPECT_EQ(damper.ductUnderCursor, 0);
}

TEST_F(DuctBreakTest, ASectionOneTenthHighIsRectangularWhenFoundAndWhenRebuilt) {
  vent::CConstRect duct;
  // Height 0 stands for a round section, so a height of 0.1 must not be taken for zero, either
  // when the duct is found or when its pieces are drawn.
  ASSERT_NE(DrawDuct(duct, 500, 0.1, 2000), 0);
  Insert damper(500, 0.1, 300);
  ASSERT_TRUE(Pick(damper, 100, 0));
  EXPECT_EQ(DuctLengths(1), (std::vector<double>{100, 1600}));
  int round = 0;
  // Only top-level macros are examined; type 6 is the round duct, and none may have come out of
  // the rebuild.
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    round += o.type == dt::MACRO_OBJ && !o.owner && vent::VentObjectType(o.ref.value()) == 6;
  EXPECT_EQ(round, 0);
}

TEST_F(DuctBreakTest, ARemainderOfTwoLeavesOnePiece) {
  vent::CConstCir duct;
  ASSERT_NE(DrawDuct(duct, 400, 0, 2000), 0);
  Insert damper(400, 0, 300);
  ASSERT_TRUE(Pick(damper, 2, 0));
  // The pieces would be 2 and 2000 - 2 - 300 = 1698. The piece of 2 is too short to be drawn.
  EXPECT_EQ(DuctLengths(6), (std::vector<double>{1698}));
}

TEST_F(DuctBreakTest, SectionsMoreThanATenthApartAskFirst) {
  vent::CConstRect duct;
  const dt::reference d = DrawDuct(duct, 500, 400, 2000);
  Steps(R"([{"message": true, "button": "No", "text": "не соответствует присоединяемому элементу"}])");
  // The widths differ by 0.2, more than the tenth allowed, so the question is asked; the scripted
  // No refuses the insertion.
  Insert wider(500.2, 400, 300);
  EXPECT_FALSE(Pick(wider, 1000, 0));
  const int asked = Count("не соответствует");
  EXPECT_GT(asked, 0);
  EXPECT_TRUE(dt::ExistObj(d));  // nothing changed
  EXPECT_EQ(DuctLengths(1), (std::vector<double>{2000}));
  Insert near(500.1, 400, 300);
  EXPECT_TRUE(Pick(near, 1000, 0));
  EXPECT_EQ(Count("не соответствует"), asked);  // not asked again
  // 1000 is the piece before the insert and 2000 - 1000 - 300 = 700 the one after it; the lengths
  // are listed in ascending order.
  EXPECT_EQ(DuctLengths(1), (std::vector<double>{700, 1000}));
}

TEST_F(DuctBreakTest, WrongObjectsAreRefusedWithTheirMessages) {
  vent::CConstCir round;
  DrawDuct(round, 400, 0, 2000);
  vent::CConstCir shortDuct;
  DrawDuct(shortDuct, 400, 0, 250, 5000);
  // One answer for each refusal below, in the order in which they come. The first two share a
  // text, since a duct of the wrong kind and no duct at all are reported alike.
  Steps(R"([{"message": true, "button": "OK", "text": "Не удалось разорвать прямой прямоугольный"},
            {"message": true, "button": "OK", "text": "Не удалось разорвать прямой прямоугольный"},
            {"message": true, "button": "OK", "text": "Элемент не разорвать"}])");
  Insert rect(500, 400, 300);
  EXPECT_FALSE(Pick(rect, 100, 0));     // only a round duct there
  EXPECT_FALSE(Pick(rect, 100, 3000));  // nothing there
  Insert longer(400, 0, 300);           // longer than the duct it probes
  // The insert would run from -100 to 200, so it starts before the duct, which covers 0 to 250.
  EXPECT_FALSE(Pick(longer, -100, 5000));
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
  // Kept as the base for the last check, where a silent refusal must leave the count unchanged.
  const int messages = Count("message");
  EXPECT_GT(messages, 0);
  EXPECT_EQ(DuctLengths(6), (std::vector<double>{250, 2000}));
  // A vertical element is refused without a word.
  Insert vertical(400, 0, 300);
  vertical.data.axis = 1;
  EXPECT_FALSE(Pick(vertical, 100, 0));
  EXPECT_EQ(Count("message"), messages);
}

}  // namespace

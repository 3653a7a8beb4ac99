/*
 * Runs CTickList against a real sheet: steps are timed with Start and Stop, Save writes the
 * entries as rows of a drawing attribute, and Stored reads those rows back for comparison. The
 * attribute's type comes from a file that SetUp writes and TearDown removes.
 */
#include "dadezuvo/records/tick_list.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "appbase/host/lib_attr.h"
#include "dadezuvo/records/step_timing.h"

namespace dadezuvo {
namespace {

class TickListTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    // The process id in the name keeps test processes running side by side from overwriting or
    // removing each other's file.
    lat_ = std::filesystem::temp_directory_path() / ("dadezuvo-ticks-" + std::to_string(::getpid()) + ".lat");
    std::ofstream(lat_) << "266601082913 5 \"Время шагов\" \"Шаг\" \"Время 1\" \"Время 2\" \"Разность\" \"Шаг 2\" "
                           "kinds:tiiit\n";
  }
  void TearDown() override {
    std::filesystem::remove(lat_);
    DadezuvoHostTest::TearDown();
  }
  // The rows the drawing holds.
  static std::vector<TimingRow> Stored() {
    appbase::CLibAttr attr;
    // The columns are declared as text, three integers and text, the same order as the tiiit kinds
    // in the file; the indexes 0 to 4 below rely on it.
    attr.SetText("-", -1);
    for (int c = 0; c < 3; ++c) attr.SetInt(0, -1);
    attr.SetText("+", -1);
    const int a = attr.Find(appbase::GetDocument2D()->Reference(), kTimingAttrType, 0, 0, 0);
    std::vector<TimingRow> rows;
    // Without the attribute a is 0 and the loop never starts, so the result is empty; otherwise
    // reading ends at the first row that fails.
    for (int i = 0; a && attr.ReadRow(a, i); ++i) {
      TimingRow r;
      attr.GetText(r.olderName, 0);
      r.olderTime = attr.GetColumnInt(1);
      r.newerTime = attr.GetColumnInt(2);
      r.difference = attr.GetColumnInt(3);
      attr.GetText(r.newerName, 4);
      rows.push_back(r);
    }
    return rows;
  }
  std::filesystem::path lat_;
};

TEST_F(TickListTest, TheNewerHostsTimesGoIntoTheDrawingInItsColumns) {
  CTickList ticks(lat_.string());
  ASSERT_TRUE(ticks.Active());
  EXPECT_FALSE(ticks.OlderHost());  // this host reports version 10
  ticks.Stop(ticks.Start("Рельеф"));
  ticks.Stop(ticks.Start("Изолинии"));
  // Measured times vary from run to run, so fixed ones replace them before saving.
  ticks.entries = {{"Рельеф", 120}, {"Изолинии", 45}};
  ASSERT_TRUE(ticks.Save());
  EXPECT_EQ(Stored(), (std::vector<TimingRow>{{"", -1, -1, 120, "Рельеф"}, {"", -1, -1, 45, "Изолинии"}}));

  // The same steps again: rewritten in place; another number of steps replaces the rows.
  ticks.entries = {{"Рельеф", 100}, {"Изолинии", 40}};
  ASSERT_TRUE(ticks.Save());
  // The first save had put 120 in the difference column; with a stored row to match, 100 now goes
  // to the newer column and the difference is -1, as there is no older time.
  EXPECT_EQ(Stored()[0], (TimingRow{"", -1, 100, -1, "Рельеф"}));
  ticks.entries = {{"Рельеф", 90}};
  ASSERT_TRUE(ticks.Save());
  EXPECT_EQ(Stored(), (std::vector<TimingRow>{{"", -1, -1, 90, "Рельеф"}}));
}

TEST_F(TickListTest, NothingMeasuredWritesNothing) {
  CTickList ticks(lat_.string());
  EXPECT_FALSE(ticks.Save());
  EXPECT_TRUE(Stored().empty());
  // No step was started, so index 0 is already out of range.
  EXPECT_THROW(ticks.Stop(0), std::out_of_range);
}

TEST_F(TickListTest, WithoutItsFileTheLogIsInactive) {
  EXPECT_FALSE(CTickList("").Active());
}

}  // namespace
}  // namespace dadezuvo

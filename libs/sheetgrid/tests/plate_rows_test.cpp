#include <filesystem>
#include <unistd.h>

#include "hostapi/attributes.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "plate_fixture.h"

namespace sheetgrid::testing {
namespace {

class PlateRows : public PlateTest {
 protected:
  void SetUp() override {
    PlateTest::SetUp();
    plate = MakePlate("600", "25");
    Draw(*plate, 200, 100);
    out = std::filesystem::temp_directory_path() / ("hsg-report-" + std::to_string(::getpid()));
    std::filesystem::create_directories(out);
  }
  void TearDown() override {
    std::filesystem::remove_all(out);
    PlateTest::TearDown();
  }
  static std::vector<dt::reference> TopLevel(int type) {
    std::vector<dt::reference> refs;
    const dt::reference it = dt::CreateIterator(type, 0);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o; o = dt::MoveIterator(it, dt::kNextObject))
      refs.push_back(o);
    dt::DeleteIterator(it);
    return refs;
  }
  std::unique_ptr<TSheetgrid> plate;
  std::filesystem::path out;
};

TEST_F(PlateRows, LabelsEveryRowOnceTaggedWithThePlateNumber) {
  ASSERT_EQ(plate->DrawRowLabels(), 1);
  const auto leaders = TopLevel(dt::LEADER_OBJ);
  const auto chords = TopLevel(dt::LINESEG_OBJ);
  // Do 586 with rows 27.7 apart: rows from -277.1 to +277.1.
  EXPECT_EQ(leaders.size(), 21u);
  EXPECT_EQ(chords.size(), 21u);
  const auto* leader = std::get_if<host::LeaderData>(&host::inspect::FindObject(leaders[10])->data);
  ASSERT_NE(leader, nullptr);
  ASSERT_EQ(leader->onShelf.size(), 1u);
  EXPECT_EQ(leader->onShelf[0].items.at(0).text, "0 ряд - 17 отв.");
  EXPECT_NEAR(leader->origin.y, 100, 1e-9);
  const dt::reference attr = dt::MoveAttrIterator(dt::CreateAttrIterator(leaders[0], 320111540053LL), dt::kFirstObject);
  std::string value;
  ASSERT_TRUE(dt::GetAttrValue(attr, 0, 0, value));
  EXPECT_EQ(value, std::to_string(plate->Block.PlateId));
  EXPECT_FALSE(dt::DeleteAttr(leaders[0], attr, "")) << "the attribute is kept by its password";

  // A second run replaces the labels; another plate's labels stay.
  auto other = MakePlate("400", "25");
  Draw(*other, 1200, 100);
  ASSERT_EQ(other->DrawRowLabels(), 1);
  const std::size_t otherLeaders = TopLevel(dt::LEADER_OBJ).size() - 21;
  ASSERT_EQ(plate->DrawRowLabels(), 1);
  EXPECT_EQ(TopLevel(dt::LEADER_OBJ).size(), 21 + otherLeaders);
  EXPECT_EQ(TopLevel(dt::LINESEG_OBJ).size(), 21 + otherLeaders);
}

// Row-label heights that are no readable size are refused with a message; nothing is labelled.
TEST_F(PlateRows, OnlyAReadableLabelHeightIsTaken) {
  for (const char* height : {"1e10", "-5", "0", "abc", "0.1", "inf"}) {
    SCOPED_TRACE(height);
    messages.clear();
    plate->LabelHeightText = height;
    EXPECT_EQ(plate->DrawRowLabels(), 0);
    EXPECT_TRUE(Shown(kLabelHeightMessage));
    EXPECT_TRUE(TopLevel(dt::LEADER_OBJ).empty());
  }
  plate->LabelHeightText = "2,5";
  ASSERT_EQ(plate->DrawRowLabels(), 1);
  const auto leaders = TopLevel(dt::LEADER_OBJ);
  ASSERT_FALSE(leaders.empty());
  const auto* leader = std::get_if<host::LeaderData>(&host::inspect::FindObject(leaders[0])->data);
  ASSERT_NE(leader, nullptr);
  EXPECT_DOUBLE_EQ(leader->onShelf.at(0).items.at(0).height, 2.5);
}

TEST_F(PlateRows, EveryOldLabelGoesHoweverManyThereAre) {
  // More tagged objects than the thousand an older collector held.
  const std::string types = platform::JoinPath(Folder(), "Sheetgrid.lat");
  for (int i = 0; i < 1100; ++i) {
    const dt::reference line = dt::LineSeg(0, i, 10, i, 3);
    const dt::reference attr = dt::CreateAttr(line, 320111540053LL, types, "tirqelo");
    ASSERT_TRUE(dt::SetAttrValue(attr, 0, 0, std::to_string(plate->Block.PlateId), "tirqelo"));
  }
  ASSERT_EQ(plate->DrawRowLabels(), 1);
  EXPECT_EQ(TopLevel(dt::LINESEG_OBJ).size(), 21u);
}

TEST_F(PlateRows, APlateOfMoreThanTenThousandHolesIsReportedWhole) {
  auto large = MakePlate("2200", "16");
  large->PitchText = "17";
  large->StepFromText = 1;
  large->ReadPitchTable();
  Draw(*large, 0, 0);
  ASSERT_GT(large->Block.HolesLaidOut, 10001);
  large->Block.ReportMode = 1;
  const std::string file = (out / "large.txt").string();
  ASSERT_EQ(large->WriteCoordinates(file), 1);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(file, bytes));
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, static_cast<std::size_t>(large->Block.HolesLaidOut) + 1);
}

TEST_F(PlateRows, ReportByRowsHasOneEntryPerRowTopFirst) {
  const std::string file = (out / "rows.txt").string();
  platform::WriteFileAtomic(file, "[Старое]\r\nx=1\r\n");
  ASSERT_EQ(plate->WriteCoordinates(file), 1);
  platform::IniFile ini(file);
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Координаты центров отверстий трубной решётки"}));
  const auto keys = ini.Keys("Координаты центров отверстий трубной решётки");
  ASSERT_EQ(keys.size(), 21u);
  EXPECT_EQ(keys.front(), "10 ряд (0)");
  EXPECT_EQ(keys[10], "0 ряд (10)");
  const std::string middle = ini.ReadString("Координаты центров отверстий трубной решётки", "0 ряд (10)", "");
  EXPECT_EQ(middle.rfind("(-288 , 0 ) (-256 , 0 )", 0), std::string::npos) << "the row is inside the boundary";
  EXPECT_EQ(middle.rfind("(-256 , 0 ) (-224 , 0 )", 0), 0u) << middle.substr(0, 60);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(file, bytes));
  EXPECT_NE(bytes.find(platform::ToCp1251("Координаты")), std::string::npos) << "written in Windows-1251";
}

TEST_F(PlateRows, ReportByNumberCountsEveryHoleOnce) {
  plate->Block.ReportMode = 1;
  plate->Block.Notation = 2;
  plate->Block.WriteZ = 1;
  plate->ZText = "15";
  const std::string file = (out / "numbers.txt").string();
  ASSERT_EQ(plate->WriteCoordinates(file), 1);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(file, bytes));
  const std::string text = platform::FromCp1251(bytes);
  const std::string first = "Количество отверстий=" + std::to_string(plate->Block.HolesNow) + "\r\n";
  EXPECT_EQ(text.rfind(first, 0), 0u);
  EXPECT_NE(text.find("\r\n№1 X-32 Y277.13 Z15\r\n"), std::string::npos) << text.substr(0, 120);
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, static_cast<std::size_t>(plate->Block.HolesNow) + 1);
}

TEST_F(PlateRows, AGonePlateGetsNoLabelsAndNoReport) {
  dt::DeleteObj(plate->PlateMacro);
  EXPECT_EQ(plate->DrawRowLabels(), 0);
  EXPECT_TRUE(Shown("\"-\""));
  const std::string file = (out / "none.txt").string();
  EXPECT_EQ(plate->WriteCoordinates(file), 0);
  EXPECT_FALSE(platform::FileExists(file));
}

}  // namespace
}  // namespace sheetgrid::testing

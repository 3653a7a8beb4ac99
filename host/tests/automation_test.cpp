#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/automation.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class HostServices : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("host-services-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    platform::SetFolder(platform::kSysFolder, folder_.string());
    host::inspect::Reset();
    ui::TheDriver().Reset();
  }
  void TearDown() override {
    ui::TheDriver().Reset();
    platform::SetFolder(platform::kSysFolder, "");
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(HostServices, AutomationRootAnswersByDispatchId) {
  const auto root = dt::automation::CreateDraftonObject();
  EXPECT_EQ(root->ActiveDocument2D(), nullptr) << "no document";
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  const dt::reference doc = dt::CreateDocument(r);
  ASSERT_NE(root->ActiveDocument2D(), nullptr);
  EXPECT_EQ(root->ActiveDocument2D()->Reference(), doc);

  EXPECT_EQ(root->FullPathInFolder("", 0), folder_.string() + "/") << "the system folder ends in a separator";
  EXPECT_EQ(root->FullPathInFolder("FASTLIBCFG", 3), folder_.string() + "/FASTLIBCFG");
  EXPECT_EQ(root->FullPathInFolder("x", 9), "");

  double x = 0, y = 0;
  ASSERT_TRUE(root->Mathematic2D()->RotatePoint(10, 0, 0, 0, -60, x, y));
  EXPECT_NEAR(x, 5, 1e-9);
  EXPECT_NEAR(y, -8.660254037844386, 1e-9);

  dt::SetResultCode(3);
  root->ResetResult();
  EXPECT_EQ(dt::ResultCode(), 0);
  EXPECT_EQ(root->Call20(), "");
  root->Call44();
}

// A library's folder asked for during a run is the run's copy: its settings copied, its modules linked, a
// link inside it taken as a name of the folder.
TEST_F(HostServices, ALibraryFolderIsTheRunsCopyWithItsModulesLinked) {
  const fs::path installed = folder_ / "installed" / "Lib", elsewhere = folder_ / "elsewhere";
  fs::create_directories(installed / "Sys");
  fs::create_directories(elsewhere);
  std::ofstream(installed / "Sys" / "Lib.ini") << "[A]\nB=1\n";
  std::ofstream(installed / "Lib.dtw") << "module";
  std::ofstream(elsewhere / "table.txt") << "rows";
  fs::create_symlink(elsewhere / "table.txt", installed / "table.txt");
  platform::SetFolder(platform::kLibsFolder, (folder_ / "installed").string());
  const fs::path run = folder_ / "run";
  fs::create_directories(run);
  platform::SetFolder(platform::kSysFolder, run.string());
  const auto root = dt::automation::CreateDraftonObject();
  const fs::path copy = root->FullPathInFolder("Lib", 1);
  platform::SetFolder(platform::kLibsFolder, "");
  EXPECT_EQ(copy, fs::weakly_canonical(run / "libs" / "Lib"));
  EXPECT_TRUE(fs::is_regular_file(copy / "Sys" / "Lib.ini"));
  EXPECT_FALSE(fs::is_symlink(copy / "Sys" / "Lib.ini")) << "settings are the run's own to write";
  EXPECT_TRUE(fs::is_symlink(copy / "Lib.dtw")) << "a module is linked, not copied";
  EXPECT_TRUE(fs::exists(copy / "table.txt"));
}

TEST_F(HostServices, AttributeTypesAreReadIntoTheRecordAndCreatedUnderAFreeNumber) {
  std::ofstream(folder_ / "ost.lat") << "# types\n142518653349 3 \"Болт\" \"Обозначение\"\n7 1 \"Семь\"\n";
  const std::string ost = (folder_ / "ost.lat").string(), spc = (folder_ / "spc.lat").string();
  dt::AttrTypeRecord record;
  std::memset(&record, 0x55, sizeof record);
  EXPECT_FALSE(dt::GetAttrType(142518653349.0, spc, record)) << "spc.lat does not exist yet";
  EXPECT_EQ(reinterpret_cast<unsigned char*>(&record)[0], 0x55) << "untouched";
  ASSERT_TRUE(dt::GetAttrType(142518653349.0, ost, record));
  EXPECT_EQ(record.format, 100);
  EXPECT_EQ(record.valueKind, 5);
  EXPECT_EQ(record.rowCount, 1);
  EXPECT_EQ(record.columnCount, 3);
  EXPECT_EQ(platform::FromCp1251(record.name), "Болт");

  EXPECT_EQ(dt::CreateAttrType(record, spc), 142518653349.0) << "the number is free in spc.lat";
  EXPECT_EQ(dt::CreateAttrType(record, spc), 142518653350.0) << "taken: the next one";
  dt::AttrTypeRecord back;
  ASSERT_TRUE(dt::GetAttrType(142518653350.0, spc, back));
  EXPECT_EQ(platform::FromCp1251(back.name), "Болт");
  EXPECT_FALSE(dt::GetAttrType(0.5, ost, back));

  ui::TheDriver().Load(json::parse(R"([{"request":"attrtype","value":7},{"request":"attrtype","cancel":true}])"));
  EXPECT_EQ(dt::ChoiceAttrTypes(ost), 7.0);
  EXPECT_EQ(dt::ChoiceAttrTypes(ost), 0.0);
  EXPECT_EQ(dt::ChoiceAttrTypes((folder_ / "none.lat").string()), 0.0) << "nothing to choose from";
}

// A new type is added by writing the file whole: its lines stay, one without a line break gets one,
// and a link planted at its name is replaced, its target untouched.
TEST_F(HostServices, AnAddedAttributeTypeRewritesTheFileWhole) {
  std::ofstream(folder_ / "victim.lat") << "7 1 \"Семь\"";
  std::filesystem::create_symlink(folder_ / "victim.lat", folder_ / "linked.lat");
  const std::string linked = (folder_ / "linked.lat").string();
  dt::AttrTypeRecord record{};
  record.number = 9;
  record.columnCount = 2;
  std::strcpy(record.name, "Nine");
  EXPECT_EQ(dt::CreateAttrType(record, linked), 9.0);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(linked)));
  std::string text, victim;
  ASSERT_TRUE(platform::ReadFile(linked, text));
  EXPECT_EQ(text, "7 1 \"Семь\"\n9 2 \"Nine\"\n");
  ASSERT_TRUE(platform::ReadFile((folder_ / "victim.lat").string(), victim));
  EXPECT_EQ(victim, "7 1 \"Семь\"");
}

TEST_F(HostServices, OpenFileChoiceAndSlidesAskAndRecordThroughTheBackEnd) {
  std::ofstream(folder_ / "styles.lyt") << "{}";
  ui::TheDriver().SetFileFolder(folder_.string());
  ui::TheDriver().Load(json::parse(R"([{"request":"openfile","value":{"name":"styles.lyt"}},
                                       {"request":"openfile","cancel":true}])"));
  std::string path = "keep";
  ASSERT_TRUE(dt::ChoiceFile("*.lyt", "Стили спецификаций(*.lyt)|*.lyt|Все файлы (*.*)|*.*|", path));
  EXPECT_EQ(path, (folder_ / "styles.lyt").string());
  path = "keep";
  EXPECT_FALSE(dt::ChoiceFile("*.lat", "", path));
  EXPECT_EQ(path, "keep");
  ui::TheDriver().SetFileFolder("");
  EXPECT_TRUE(dt::DrawSlide(7, "Boltset", 4002));
}

}  // namespace

/*
 * Checks the report twice: called directly on a prepared record, and through the installed
 * library, whose trace must equal the direct result. The fixture writes a two-line exchange file
 * and fills a duct section linked to a fan section. Only the second test puts the sections into a
 * host array, because Report takes them as a vector.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aerocalc/exchange_records.h"
#include "aerocalc/aerocalc_report.h"
#include "hostapi/arrays.h"
#include "platform/codepage.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

class AerocalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder, which
    // TearDown deletes.
    folder_ = std::filesystem::temp_directory_path() / ("aerocalc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // The Cyrillic letter makes the name pass through Windows-1251 and back; the report must show
    // it unchanged.
    file_ = (folder_ / "Test_Aerocalc_П1.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(file_) << "1 line\n2 line\n";
    record_.ViewData[0] = 8, record_.ViewData[1] = 6, record_.ViewData[2] = 4;
    platform::PutFixedCp1251(record_.FileName, sizeof record_.FileName, file_);
    record_.SectionCount = 2;
    record_.FanNumber = 2;
    record_.FanObject = 77;
    duct_.Number = 1, duct_.Part = 1, duct_.Type = 1, duct_.SizeA = 500, duct_.SizeB = 300;
    duct_.X2 = 1000;
    duct_.LinkNumber2[0] = 2, duct_.LinkPart2[0] = 1, duct_.LinkFarEnd2[0] = 2;
    fan_.Number = 2, fan_.Part = 1, fan_.Type = 15, fan_.LinkCount2 = 0;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  std::string file_;
  aerocalc::CallAerocalc record_;
  aerocalc::CVentAerocalc duct_, fan_;
};

TEST_F(AerocalcTest, TheReportNamesTheRecordTheFileAndEverySection) {
  const auto lines = aerocalc::Report(record_, {duct_, fan_});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "aerocalc velocities 8.00 6.00 4.00");
  EXPECT_EQ(lines[1], "aerocalc file " + file_ + ": 2 lines");
  EXPECT_EQ(lines[2], "aerocalc sections 2 announced, 2 in the array; fan 2 object 77");
  EXPECT_EQ(lines[3],
            "aerocalc section 1.1 type 1 flow 0 material 0.00 500x300 (0.00 0.00 0.00)-(1000.00 0.00 0.00) view 0 "
            "object 0 links 1: - | 1: 2.1/2");
  EXPECT_NE(lines[4].find("type 15"), std::string::npos);
  // With an empty name and no sections the three opening lines remain, so index 1 still exists.
  record_.FileName[0] = '\0';
  EXPECT_EQ(aerocalc::Report(record_, {})[1], "aerocalc file : not found");
}

TEST_F(AerocalcTest, TheInstalledCalculationReadsTheSectionsThroughTheHostArray) {
  platform::Module module(platform::FullPath(platform::kLibsFolder, std::string("Vediruvavor\\") + aerocalc::kAerocalcFile));
  ASSERT_TRUE(module) << module.Error();
  const auto call = module.Function<int (*)(const aerocalc::CallAerocalc*)>(aerocalc::kAerocalcExport);
  ASSERT_NE(call, nullptr);
  // Static, because the release function below captures nothing and could not reach an ordinary
  // local.
  static int released = 0;
  record_.Sections = dt::CreateUserArray(sizeof(aerocalc::CVentAerocalc), [](void* item) {
    ++released;
    std::free(item);
  });
  ASSERT_TRUE(dt::AddArrayItem(record_.Sections, -1, &duct_, sizeof duct_));
  ASSERT_TRUE(dt::AddArrayItem(record_.Sections, -1, &fan_, sizeof fan_));
  std::vector<std::string> trace;
  ui::TheDriver().SetTraceSink([&trace](const std::string& line) { trace.push_back(line); });
  EXPECT_EQ(call(&record_), 1);
  // The sink holds a reference to the local trace, so it is taken out before that vector goes
  // away.
  ui::TheDriver().SetTraceSink(nullptr);
  EXPECT_EQ(trace, aerocalc::Report(record_, {duct_, fan_}));
  EXPECT_EQ(dt::ArrayCount(record_.Sections), 2) << "the calculation changes nothing";
  EXPECT_TRUE(dt::DeleteArray(record_.Sections));
  // Deleting the array runs the release function once per item, two in all.
  EXPECT_EQ(released, 2);
  EXPECT_EQ(call(nullptr), 0);
}

}  // namespace

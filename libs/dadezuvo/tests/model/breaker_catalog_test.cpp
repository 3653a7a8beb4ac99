/*
 * Checks how breakers and protective devices are read from a text database and when a chosen
 * library file is accepted. Two tests write small databases into a temporary folder, with sections
 * that hold a type line followed by records; the last one reads the sample catalogue.
 * IsBreakerLibrary goes from an .lfr file to its database, and LoadBreakerCatalog reads that
 * database.
 */
#include "dadezuvo/boards/breaker_catalog.h"

#include <gtest/gtest.h>

#include "dadezuvo_test_support.h"

namespace dadezuvo {
namespace {

class BreakerCatalogTest : public testing::TempFolderTest {
 protected:
  // A record of `count` fields: "-" but for the given ones.
  static std::string Record(int count, std::initializer_list<std::pair<int, std::string>> set) {
    // Blanks separate the fields, so a given value that contains one has to bring its own
    // quotation marks.
    std::vector<std::string> fields(static_cast<std::size_t>(count), "\"-\"");
    for (const auto& [i, v] : set) fields[static_cast<std::size_t>(i)] = v;
    std::string line;
    for (const std::string& f : fields) line += (line.empty() ? "" : " ") + f;
    return line + "\n";
  }
  std::string Database(const std::string& rcdBody) {
    // The network kind picks the section: true reads the breakers of DATA_1, false those of
    // DATA_3. The devices stand in DATA_4.
    const std::string breakerTypes = std::string("TYPES=") + kBreakerRecordTypes + "\n";
    return "[DATA_1]\n" + breakerTypes + Record(53, {{8, "\"ВА 1P 16\""}, {30, "16"}}) +
           Record(53, {{8, "\"ВА 1P 16\""}, {30, "16"}}) + "[END]\n[DATA_3]\n" + breakerTypes +
           Record(53, {{8, "\"ВА 3P 25\""}, {30, "25"}}) + "[END]\n[DATA_4]\nTYPES=" + kRcdRecordTypes + "\n" +
           rcdBody + "[END]\n";
  }
};

TEST_F(BreakerCatalogTest, ReadsTheBreakersOfTheNetworkKindAndTheDevices) {
  const std::string path =
      WriteCp1251("b.qvb", Database(Record(45, {{8, "\"ВД 1-63 2P\""}, {23, "16,5"}, {26, "30"}}) + "\"УЗО\" \"x\"\n"));
  CProtectiveDevices single;
  ASSERT_TRUE(LoadBreakerCatalog(path, true, single));
  // A quoted type with blanks is one field; a listed twice type is listed twice.
  ASSERT_EQ(single.breakers.size(), 2u);
  EXPECT_EQ(single.breakers[0].type, "ВА 1P 16");
  EXPECT_EQ(single.breakers[1].tripCurrent, "16");
  ASSERT_EQ(single.rcds.size(), 2u);
  // The file writes 16,5 with a comma, which must not cut the number off at 16.
  EXPECT_DOUBLE_EQ(single.rcds[0].ratedCurrent, 16.5);
  EXPECT_EQ(single.rcds[0].leakage, "30");
  // A short record reads empty texts and 0 for the missing fields.
  EXPECT_EQ(single.rcds[1].type, "");
  EXPECT_DOUBLE_EQ(single.rcds[1].ratedCurrent, 0);

  CProtectiveDevices three;
  ASSERT_TRUE(LoadBreakerCatalog(path, false, three));
  ASSERT_EQ(three.breakers.size(), 1u);
  EXPECT_EQ(three.breakers[0].tripCurrent, "25");

  CProtectiveDevices kept = three;
  // A file that cannot be read returns false and leaves the list passed in as it was, with its one
  // breaker.
  EXPECT_FALSE(LoadBreakerCatalog((folder_ / "none.qvb").string(), true, kept));
  EXPECT_EQ(kept.breakers.size(), 1u);
}

TEST_F(BreakerCatalogTest, TheFileChoiceWantsAnLfrWithRecordsAfterBothTypeLines) {
  // The .lfr holds no path; the database is found in the folder of the same name beside it.
  WriteCp1251("Аппараты.lfr", "{}");
  const std::string lfr = (folder_ / "Аппараты.lfr").string();
  std::string database;
  WriteCp1251("Аппараты/аппараты.qvb", Database("\n"));  // the device type line directly before [END]
  EXPECT_FALSE(IsBreakerLibrary(lfr, database));
  WriteCp1251("Аппараты/аппараты.qvb", Database(Record(45, {{8, "\"ВД\""}})));
  EXPECT_TRUE(IsBreakerLibrary(lfr, database));
  EXPECT_NE(database.find("аппараты.qvb"), std::string::npos);
  // The database itself is refused as a choice, although its records have just been accepted
  // through the .lfr.
  EXPECT_FALSE(IsBreakerLibrary((folder_ / "Аппараты/аппараты.qvb").string(), database));
}

TEST_F(BreakerCatalogTest, TheSampleCatalogueOffersSixToSixtyThreeAmperes) {
  std::string database;
  // Has to come first, as it fills in the database path that LoadBreakerCatalog is given.
  ASSERT_TRUE(IsBreakerLibrary(std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Выключатели автоматические.lfr", database));
  CProtectiveDevices devices;
  ASSERT_TRUE(LoadBreakerCatalog(database, true, devices));
  ASSERT_EQ(devices.breakers.size(), 9u);
  EXPECT_EQ(devices.breakers.front().tripCurrent, "6");
  EXPECT_EQ(devices.breakers.back().tripCurrent, "63");
  EXPECT_FALSE(devices.rcds.empty());
}

}  // namespace
}  // namespace dadezuvo

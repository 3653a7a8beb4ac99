/*
 * Checks that remembered luminaire names are looked up again in their catalogue and come back with
 * their place in it. The fixture moves the settings file into the test's folder, so
 * WriteLampExtracts writes there and not into the application's own settings.
 */
#include "dadezuvo/forms/catalog/lamp_extracts.h"

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "dadezuvo_test_support.h"
#include "dadezuvo/app/dovozoze_app.h"

namespace dadezuvo {
namespace {

// The settings in a folder of the test's own, with the host bound for the messages.
class LampExtractsTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    saved_ = App().settings.path;
    savedRoot_ = App().settings.rootDir;
    App().settings.path = (folder_ / "Dadezuvo.ini").string();
    App().settings.rootDir = "/";
  }
  void TearDown() override {
    App().settings.path = saved_;
    App().settings.rootDir = savedRoot_;
    TempFolderTest::TearDown();
  }
  std::string saved_, savedRoot_;
};

TEST_F(LampExtractsTest, TheRememberedNamesComeBackFromTheirCatalogueWithTheirPlaceInIt) {
  // Each column gets a value, because a record without an explosion class would be refused.
  const std::string row = [] {
    std::string r;
    for (int i = 0; i < kLampColumns; ++i) {
      std::string v = kLampTypes[i] == 'S' ? "x" : "1";
      if (i == lampcol::kName) v = "Lamp A";
      r += (i ? " \"" : "\"") + v + "\"";
    }
    return r;
  }();
  // The second lamp is not remembered, so one result shows that the names select the records.
  std::string other = row;
  other.replace(other.find("Lamp A"), 6, "Lamp B");
  WriteCp1251("Cat/cat.qvb", "[TREE]\n1#0#Top#\n2#1#Lamps#S1#S2#DATA_7#\n[END]\n[DATA_7 ]\nTYPES=" +
                                 std::string(kLampTypes) + "\nCOMMENT_FIELD1=c1\n" + row + "\n" + other + "\n[END]\n");
  const std::string library = WriteCp1251("Cat.lfr", "");
  // The remembered names form one text in which a bar ends each name.
  App().settings.WriteLampExtracts(library, "Lamp A|");
  std::vector<CLampTypeData> lamps;
  ASSERT_TRUE(LoadLampExtracts(lamps));
  ASSERT_EQ(lamps.size(), 1u);
  EXPECT_EQ(lamps[0].name, "Lamp A");
  EXPECT_EQ(lamps[0].library, library);
  EXPECT_EQ(lamps[0].section, "DATA_7");  // the blank before the bracket goes
  EXPECT_EQ(lamps[0].treePath, "|Top|Lamps|");
  EXPECT_EQ(lamps[0].standardSymbol, "S1");
  EXPECT_EQ(lamps[0].header[0], "COMMENT_FIELD1=c1");

  // Nothing remembered: "Данные не найдены" and an empty list.
  App().settings.WriteLampExtracts(library, "");
  // The vector still holds Lamp A from the first call, so the empty list shows that a failed load
  // clears it.
  EXPECT_FALSE(LoadLampExtracts(lamps));
  EXPECT_TRUE(lamps.empty());
}

}  // namespace
}  // namespace dadezuvo

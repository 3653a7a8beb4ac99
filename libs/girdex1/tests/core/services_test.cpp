// Module services: the id clock, texts with their fallback to Girdex's table, data-file search.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "girdex1/records.h"
#include "girdex1_fixture.h"
#include "host/testing/translations.h"
#include "hostapi/types.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace girdex1::testing {
namespace {

class Services : public Girdex1Test {};

TEST_F(Services, TheIdClockGrowsByAHundredWithinOneHundredthAndStartsFromTheDate) {
  SetLocalTime(2000, 1, 1, 0, 0, 0);
  EXPECT_EQ(TimeStamp(), 321684480000.0);
  EXPECT_EQ(TimeStamp(), 321684480100.0);
  EXPECT_EQ(TimeStamp(), 321684480200.0);
  SetLocalTime(2000, 1, 1, 0, 0, 10, 250);  // ten seconds and 25 hundredths on: the clock is ahead again
  EXPECT_EQ(TimeStamp(), 321684480000.0 + 1025);
}

TEST_F(Services, IdsWithinOneSecondDifferByTheirTimeStamps) {
  SetLocalTime(2026, 12, 19, 10, 0, 0, 120);
  const double first = RANDNUMBER();
  platform::AdvanceFixedTime(std::chrono::milliseconds(500));
  const double second = RANDNUMBER();
  EXPECT_EQ(second - first, 50.0);  // same seed: same R and r7, so the stamps' difference
  EXPECT_EQ(first, std::floor(first));

  UnitBaseStruct a, b;
  a.Init();
  b.Init();
  EXPECT_GE(b.id - a.id, 100.0);
  EXPECT_EQ(a.size2, 30.f);  // 1.5 x the bolt diameter
  EXPECT_EQ(a.size3, 30.f);
  const double ida = a.id, idb = b.id;
  std::memset(a.designation, 'x', 49);
  a.designation[49] = '\0';
  b.Assign(a);
  EXPECT_EQ(b.id, idb);
  EXPECT_EQ(a.id, ida);
  EXPECT_EQ(std::string(b.designation), std::string(49, 'x'));
}

TEST_F(Services, ATextOnlyGirdexHoldsComesFromTheModuleLoadedAsGirdex) {
  EXPECT_EQ(_LoadStr_(11154), "Решетка");
  EXPECT_EQ(_LoadStr_(11060), "");  // Girdex is not loaded
  {
    platform::Module girdex(GIRDEX1_STUB_GIRDEX);
    ASSERT_TRUE(girdex.IsOpen()) << girdex.Error();
    EXPECT_EQ(_LoadStr_(11060), "Ст3");
  }
  // The host's conversion applies to what was found, cut to the caller's size.
  host::testing::SetTranslation("Решетка", "Решётка опоры");
  EXPECT_EQ(_LoadStr_(11154), "Решётка опоры");
  EXPECT_EQ(_LoadStr_(11154, nullptr, 8), "Решётка");  // seven characters and the terminator
}

TEST_F(Services, ADataFileBesideGirdex1WinsOverTheHostsSystemFolder) {
  std::string path;
  // Beside Girdex1 (the tests' own folder here, where the core is linked in).
  const std::string own = OwnFolder();
  ASSERT_FALSE(own.empty());
  const std::string beside = platform::JoinPath(own, "girdex1-probe.lat");
  const std::string root = folder_.string() + "/root";
  std::filesystem::create_directories(root);
  platform::SetFolder(dt::kFolderRoot, root);
  { std::ofstream(root + "/girdex1-probe.lat") << "host"; }
  EXPECT_EQ(GETFULLNAME(path, "girdex1-probe.lat"), 1);
  EXPECT_EQ(path, root + "/girdex1-probe.lat");
  { std::ofstream(beside) << "own"; }
  EXPECT_EQ(GETFULLNAME(path, "girdex1-probe.lat"), 1);
  EXPECT_EQ(path, beside);
  std::filesystem::remove(beside);
  EXPECT_EQ(GETFULLNAME(path, "no-such.lat"), 0);
  EXPECT_EQ(path, root + "/no-such.lat");
  platform::SetFolder(dt::kFolderRoot, "");
}

TEST_F(Services, TheFolderChoiceGivesThePersonsFolderOrLeavesTheTextAlone) {
  std::string out = "kept";
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "openfile", "cancel": true}])"));
  EXPECT_FALSE(_GetDirectoryName(out, 0));
  EXPECT_EQ(out, "kept");
}

}  // namespace
}  // namespace girdex1::testing

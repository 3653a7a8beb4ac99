/*
 * Checks where FindCharacteristic looks for a picture and its .aer calibration, given a file name,
 * an element type and the database's base path. FakeHost supplies the files, so each test decides
 * which folders hold a match.
 */
#include "vediruvavor/base/characteristic_lookup.h"

#include <gtest/gtest.h>

#include "fake_host.h"

namespace {

// The picture alone is not enough; the lookup succeeds once the .aer of the same name exists.
// Folder 23 answers type 23 but not 24.
TEST(CharacteristicLookup, APictureOfOneTypesFolderServesThatTypeOnlyAndNeedsItsCalibration) {
  FakeHost host;
  const std::string base = host.Under("db/Sample");
  const std::string picture = host.Put("db/Sample_AERO/23/fan.jpg");
  EXPECT_FALSE(vent::FindCharacteristic("fan.jpg", 23, base)) << "no .aer beside the picture";
  const std::string calibration = host.Put("db/Sample_AERO/23/fan.aer", "1 2 3 4 0 0 0 0 5 6 7 8 0 0 0 0 1\r\n");
  const auto found = vent::FindCharacteristic("fan.jpg", 23, base);
  ASSERT_TRUE(found);
  EXPECT_EQ(platform::NormalizePath(found->picture), platform::NormalizePath(picture));
  EXPECT_EQ(platform::NormalizePath(found->calibration), platform::NormalizePath(calibration));
  EXPECT_FALSE(vent::FindCharacteristic("fan.jpg", 24, base));
}

// Both folders hold a complete pair, so the result shows their order. In the loop q.jpeg does
// exist, so names with a path are refused for their form.
TEST(CharacteristicLookup, TheFirstPlaceInOrderWinsAndNamesWithFoldersAreNotSearched) {
  FakeHost host;
  const std::string base = host.Under("db/Sample");
  host.Put("db/Sample_AERO/p.jpg");
  host.Put("db/Sample_AERO/p.aer");
  const std::string lib = host.Put("kind1/Vediruvavor/p.jpg");
  host.Put("kind1/Vediruvavor/p.aer");
  auto found = vent::FindCharacteristic("p.jpg", 15, base);
  ASSERT_TRUE(found);
  EXPECT_EQ(platform::NormalizePath(found->picture), platform::NormalizePath(lib));
  host.Put("db/q.jpeg");
  host.Put("db/q.aer");
  EXPECT_TRUE(vent::FindCharacteristic("q.jpeg", 15, base)) << "the database's own folder";
  for (const char* name : {"   ", "", "..\\db\\q.jpeg", "C:\\db\\q.jpeg", "\\q.jpeg", "sub/q.jpeg"})
    EXPECT_FALSE(vent::FindCharacteristic(name, 15, base)) << name;
}

}  // namespace

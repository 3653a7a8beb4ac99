// Drawings whose stored blocks a damage changed (cut short, counts of 2^31-1, a wrong version,
// garbage), each kind of the library's objects edited with OK through the host: the edit ends on its
// fallback or with a message of its own, never crashing or drawing without end.
#include "libkit/testing/damaged_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace utilnet {
namespace {

class UtilnetDamagedBlockTest : public libkit::testing::DamagedInputTest,
                                public ::testing::WithParamInterface<const char*> {
 protected:
  UtilnetDamagedBlockTest() : DamagedInputTest("utilnet-damaged") {}
};

TEST_P(UtilnetDamagedBlockTest, EachObjectEditedWithOkEnds) {
  libkit::testing::EditDamagedBlocks(std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam()) + ".json"),
                                     "Utilnet.dtw", Out(), "");
}

// Segments, fittings, equipment, parts, other elements and their annotations and positions.
INSTANTIATE_TEST_SUITE_P(Objects, UtilnetDamagedBlockTest,
                         ::testing::Values("utilnet-6-fitting", "utilnet-5-equipment", "utilnet-7-part",
                                           "utilnet-8-other", "utilnet-22-annotations", "utilnet-21-positions"),
                         libkit::testing::ExampleCaseName);

class UtilnetDamagedSettingsTest : public libkit::testing::DamagedInputTest,
                                   public ::testing::WithParamInterface<libkit::testing::SettingsCase> {
 protected:
  UtilnetDamagedSettingsTest() : DamagedInputTest("utilnet-damaged") {}
};

TEST_P(UtilnetDamagedSettingsTest, TheExampleRunsOnADamagedFile) {
  libkit::testing::RunOnDamagedSettings(
      std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file,
      Out());
}

// A link planted at the file's name: the save never writes through it.
TEST_P(UtilnetDamagedSettingsTest, ALinkAtTheFileIsNeverWrittenThrough) {
  libkit::testing::RunOnPlantedLink(
      std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file,
      Out());
}

INSTANTIATE_TEST_SUITE_P(Files, UtilnetDamagedSettingsTest,
                         ::testing::Values(libkit::testing::SettingsCase{"utilnet-5-equipment", "Utilnet.cfg"}),
                         libkit::testing::SettingsCaseName);

}  // namespace
}  // namespace utilnet

// Plans whose stored blocks a damage changed, each kind of element edited with OK through the host,
// and plans drawn on a damaged settings file: the edit or the command ends on its fallback or with a
// message of its own, never drawing without end.
#include "libkit/testing/damaged_inputs.h"

#include <gtest/gtest.h>

#include <string>

namespace roda {
namespace {

namespace fs = std::filesystem;

class RodaDamagedBlockTest : public libkit::testing::DamagedInputTest,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  RodaDamagedBlockTest() : DamagedInputTest("roda-damaged") {}
};

TEST_P(RodaDamagedBlockTest, EachElementEditedWithOkEnds) {
  libkit::testing::EditDamagedBlocks(fs::path(RODA_EXAMPLES) / (std::string(GetParam()) + ".json"), "Roda.dtw", Out());
}

// Walls and columns, windows and doors, stairs, rooms, axes and grids, straight and concentric.
INSTANTIATE_TEST_SUITE_P(Elements, RodaDamagedBlockTest,
                         ::testing::Values("roda-8-column", "roda-9-window-and-door", "roda-11-stair", "roda-12-room",
                                           "roda-3-axis", "roda-4-concentric-axis", "roda-5-grid",
                                           "roda-6-concentric-grid"),
                         libkit::testing::ExampleCaseName);

class RodaDamagedSettingsTest : public libkit::testing::DamagedInputTest,
                                public ::testing::WithParamInterface<libkit::testing::SettingsCase> {
 protected:
  RodaDamagedSettingsTest() : DamagedInputTest("roda-damaged") {}
};

TEST_P(RodaDamagedSettingsTest, TheExampleRunsOnADamagedFile) {
  libkit::testing::RunOnDamagedSettings(fs::path(RODA_EXAMPLES) / (std::string(GetParam().example) + ".json"),
                                        GetParam().file, Out());
}

// A link planted at the file's name: the save never writes through it.
TEST_P(RodaDamagedSettingsTest, ALinkAtTheFileIsNeverWrittenThrough) {
  libkit::testing::RunOnPlantedLink(fs::path(RODA_EXAMPLES) / (std::string(GetParam().example) + ".json"),
                                    GetParam().file, Out());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RodaDamagedSettingsTest,
    ::testing::Values(libkit::testing::SettingsCase{"roda-8-column", "libs/Roda/Sys/Settings.vore"},
                      libkit::testing::SettingsCase{"roda-8-column", "libs/Roda/Sys/WallStyles.vore"},
                      libkit::testing::SettingsCase{"roda-8-column", "libs/Roda/Sys/ColumnStyles.vore"},
                      libkit::testing::SettingsCase{"roda-11-stair", "libs/Roda/Sys/StairStyles.vore"},
                      libkit::testing::SettingsCase{"roda-12-room", "libs/Roda/Sys/Settings.vore"}),
    libkit::testing::SettingsCaseName);

}  // namespace
}  // namespace roda

// Drawings whose stored blocks a damage changed (cut short, counts of 2^31-1, a wrong version,
// garbage), each kind of the library's objects edited with OK through the host: the edit ends on its
// fallback or with a message of its own, never crashing or drawing without end.
#include "libkit/testing/damaged_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace dadezuvo {
namespace {

class DadezuvoDamagedBlockTest : public libkit::testing::DamagedInputTest,
                                 public ::testing::WithParamInterface<const char*> {
 protected:
  DadezuvoDamagedBlockTest() : DamagedInputTest("dadezuvo-damaged") {}
};

TEST_P(DadezuvoDamagedBlockTest, EachObjectEditedWithOkEnds) {
  libkit::testing::EditDamagedBlocks(std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam()) + ".json"),
                                     "dtobject.dtw", Out(), "Dadezuvo");
}

// Luminaire groups, point calculations, boards, group lines, markings and cable lists.
INSTANTIATE_TEST_SUITE_P(Objects, DadezuvoDamagedBlockTest,
                         ::testing::Values("dadezuvo-102-group", "dadezuvo-104-pointcalc", "dadezuvo-106-connections",
                                           "dadezuvo-108-marking", "dadezuvo-109-cablespec"),
                         libkit::testing::ExampleCaseName);

class DadezuvoDamagedSettingsTest : public libkit::testing::DamagedInputTest,
                                    public ::testing::WithParamInterface<libkit::testing::SettingsCase> {
 protected:
  DadezuvoDamagedSettingsTest() : DamagedInputTest("dadezuvo-damaged") {}
};

TEST_P(DadezuvoDamagedSettingsTest, TheExampleRunsOnADamagedFile) {
  libkit::testing::RunOnDamagedSettings(
      std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file,
      Out());
}

// A link planted at the file's name: the save never writes through it.
TEST_P(DadezuvoDamagedSettingsTest, ALinkAtTheFileIsNeverWrittenThrough) {
  libkit::testing::RunOnPlantedLink(
      std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file,
      Out());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DadezuvoDamagedSettingsTest,
    ::testing::Values(libkit::testing::SettingsCase{"dadezuvo-107-groupline", "libs/Dadezuvo/Sys/Dadezuvo.ini"},
                      libkit::testing::SettingsCase{"dadezuvo-104-pointcalc", "libs/Dadezuvo/Sys/Dadezuvo.ini"}),
    libkit::testing::SettingsCaseName);

}  // namespace
}  // namespace dadezuvo

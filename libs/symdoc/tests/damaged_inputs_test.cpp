// Drawings whose stored blocks a damage changed (cut short, counts of 2^31-1, a wrong version,
// garbage), each kind of the library's objects edited with OK through the host: the edit ends on its
// fallback or with a message of its own, never crashing or drawing without end.
#include "libkit/testing/damaged_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace symdoc {
namespace {

class SymdocDamagedBlockTest : public libkit::testing::DamagedInputTest,
                               public ::testing::WithParamInterface<const char*> {
 protected:
  SymdocDamagedBlockTest() : DamagedInputTest("symdoc-damaged") {}
};

TEST_P(SymdocDamagedBlockTest, EachObjectEditedWithOkEnds) {
  libkit::testing::EditDamagedBlocks(std::filesystem::path(SYMDOC_EXAMPLES_DIR) / (std::string(GetParam()) + ".json"),
                                     "Symdoc.dtw", Out(), "");
}

// Leaders, markers, break lines, fragments, dimension chains, slopes, sections and level marks.
INSTANTIATE_TEST_SUITE_P(Objects, SymdocDamagedBlockTest,
                         ::testing::Values("symdoc-1-mskleader", "symdoc-5-detailref", "symdoc-6-sectionref",
                                           "symdoc-8-markeree", "symdoc-10-changemarker", "symdoc-11-breakline",
                                           "symdoc-12-fragment", "symdoc-13-dimchain", "symdoc-15-combleader",
                                           "symdoc-16-chainleader", "symdoc-17-slope", "symdoc-18-unimarker",
                                           "symdoc-20-section", "symdoc-24-dtobject-marker", "symdoc-31-levelmarks"),
                         libkit::testing::ExampleCaseName);

class SymdocDamagedSettingsTest : public libkit::testing::DamagedInputTest,
                                  public ::testing::WithParamInterface<libkit::testing::SettingsCase> {
 protected:
  SymdocDamagedSettingsTest() : DamagedInputTest("symdoc-damaged") {}
};

TEST_P(SymdocDamagedSettingsTest, TheExampleRunsOnADamagedFile) {
  libkit::testing::RunOnDamagedSettings(
      std::filesystem::path(SYMDOC_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file, Out());
}

// A link planted at the file's name: the save never writes through it.
TEST_P(SymdocDamagedSettingsTest, ALinkAtTheFileIsNeverWrittenThrough) {
  libkit::testing::RunOnPlantedLink(
      std::filesystem::path(SYMDOC_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file, Out());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SymdocDamagedSettingsTest,
    ::testing::Values(libkit::testing::SettingsCase{"symdoc-18-unimarker", "libs/Symdoc/sys/Symdoc.ini"},
                      libkit::testing::SettingsCase{"symdoc-18-unimarker", "libs/Symdoc/sys/material.kdb"},
                      libkit::testing::SettingsCase{"symdoc-1-mskleader", "libs/Symdoc/sys/Symdocmsk.vore"}),
    libkit::testing::SettingsCaseName);

}  // namespace
}  // namespace symdoc

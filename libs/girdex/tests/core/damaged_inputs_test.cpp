// Drawings whose stored blocks a damage changed (cut short, counts of 2^31-1, a wrong version,
// garbage), each kind of the library's objects edited with OK through the host: the edit ends on its
// fallback or with a message of its own, never crashing or drawing without end.
#include "libkit/testing/damaged_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace girdex {
namespace {

// The documents the library writes beside the drawing: a DXF of the CNC export and a detail
// document, each with a link planted at its name. First of the file: after other runs in the process
// the loaded library's CNC export writes no РС1.dxf.
class GirdexWrittenFileTest : public libkit::testing::DamagedInputTest,
                              public ::testing::WithParamInterface<libkit::testing::SettingsCase> {
 protected:
  GirdexWrittenFileTest() : DamagedInputTest("girdex-damaged") {}
};

TEST_P(GirdexWrittenFileTest, ALinkAtItsNameIsReplacedNotWrittenThrough) {
  libkit::testing::WriteOverPlantedLink(
      std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file,
      Out());
}

INSTANTIATE_TEST_SUITE_P(Files, GirdexWrittenFileTest,
                         ::testing::Values(libkit::testing::SettingsCase{"girdex-cnc", "РС1.dxf"},
                                           libkit::testing::SettingsCase{"girdex-detailing", "Р15.hdw"}),
                         [](const ::testing::TestParamInfo<libkit::testing::SettingsCase>& info) {
                           return std::string(info.param.example[7] == 'c' ? "cnc_dxf" : "detail_document");
                         });

class GirdexDamagedBlockTest : public libkit::testing::DamagedInputTest,
                               public ::testing::WithParamInterface<const char*> {
 protected:
  GirdexDamagedBlockTest() : DamagedInputTest("girdex-damaged") {}
};

TEST_P(GirdexDamagedBlockTest, EachObjectEditedWithOkEnds) {
  libkit::testing::EditDamagedBlocks(std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam()) + ".json"),
                                     "Girdex.dtw", Out(), "Girdex");
}

// Members and every joint kind (the gusset first: its example fails its checks on what an earlier
// joint left in the loaded library).
INSTANTIATE_TEST_SUITE_P(Objects, GirdexDamagedBlockTest,
                         ::testing::Values("girdex-joint-gusset", "girdex-profile-polyline", "girdex-joint-simple",
                                           "girdex-joint-butt", "girdex-joint-buttgusset", "girdex-joint-cross",
                                           "girdex-joint-shoe", "girdex-joint-spider", "girdex-assembly"),
                         libkit::testing::ExampleCaseName);

class GirdexDamagedSettingsTest : public libkit::testing::DamagedInputTest,
                                  public ::testing::WithParamInterface<libkit::testing::SettingsCase> {
 protected:
  GirdexDamagedSettingsTest() : DamagedInputTest("girdex-damaged") {}
};

TEST_P(GirdexDamagedSettingsTest, TheExampleRunsOnADamagedFile) {
  libkit::testing::RunOnDamagedSettings(
      std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file,
      Out());
}

// A link planted at the file's name: the save never writes through it.
TEST_P(GirdexDamagedSettingsTest, ALinkAtTheFileIsNeverWrittenThrough) {
  libkit::testing::RunOnPlantedLink(
      std::filesystem::path(DRAFTON_EXAMPLES_DIR) / (std::string(GetParam().example) + ".json"), GetParam().file,
      Out());
}

INSTANTIATE_TEST_SUITE_P(Files, GirdexDamagedSettingsTest,
                         ::testing::Values(libkit::testing::SettingsCase{"girdex-profile", "girdex.cfg"},
                                           libkit::testing::SettingsCase{"girdex-joint-simple", "girdex.cfg"}),
                         libkit::testing::SettingsCaseName);

}  // namespace
}  // namespace girdex

// Elements whose stored block a damaged drawing changed, edited with OK through the host, and elements
// placed with a damaged settings file: the command ends with the documented fallback (a size, step,
// count, cover or outlet no dialog gives reads as its default) instead of drawing without end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

namespace fs = std::filesystem;

// The saved drawing with the whole number of value `index` of the block of `command` replaced.
bool Damage(std::string& drawing, int command, int index, const std::string& value) {
  const std::string commandKey = "\"command\": " + std::to_string(command);
  for (std::size_t at = drawing.find("\"userParams\""); at != std::string::npos;
       at = drawing.find("\"userParams\"", at + 1)) {
    const std::size_t values = drawing.find("\"values\"", at);
    const std::size_t own = drawing.find(commandKey, at);
    if (values == std::string::npos || own == std::string::npos || own > values) continue;
    std::size_t item = drawing.find('[', values);
    for (int i = 0; i <= index && item != std::string::npos; ++i) item = drawing.find('{', item + 1);
    if (item == std::string::npos) return false;
    const std::size_t number = drawing.find("\"int\": ", item) + 7;
    const std::size_t end = drawing.find_first_of(",\n}", number);
    drawing.replace(number, end - number, value);
    return true;
  }
  return false;
}

struct DamagedCase {
  const char* kind;
  int command;
  const char* placing;  // the input that places one element at (0, 0)
  const char* form;
  int index;  // the damaged value of the block
  const char* value;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.kind; }

constexpr const char* kPlaceMesh = R"({"form": "Создание арматурной сетки"}, {"click": "#9002"},
  {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"})";
constexpr const char* kPlaceCage = R"({"form": "Создание арматурного каркаса"}, {"click": "#9002"},
  {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"})";
constexpr const char* kPlaceOpening = R"({"form": "Армирование проёмов в монолитных конструкциях"},
  {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"})";
constexpr const char* kPlaceFormwork = R"({"form": "Формирование опалубки"}, {"click": "#9002"},
  {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"})";

class DamagedBlockTest : public testing::ZavizaduRunsTest,
                         public ::testing::WithParamInterface<DamagedCase> {
 protected:
  host::testing::ScriptRun Run(const std::string& name, const std::string& script) {
    fs::create_directories(Out());
    const fs::path file = Out() / (name + ".json");
    std::ofstream(file) << script;
    host::inspect::Reset();
    std::ostringstream log;
    auto run = host::testing::RunScript(file.string(), (Out() / name).string(), false, log);
    if (!run.ok) run.error += "\n" + log.str();
    return run;
  }
};

TEST_P(DamagedBlockTest, AnEditWithOkEndsOnTheFallback) {
  const DamagedCase& c = GetParam();
  const std::string place = std::string(R"({"document": {"new": "fragment"}, "library": "Zavizadu", "commands": [)") +
                            std::to_string(c.command) + R"(], "input": [)" + c.placing + R"(], "save": "placed.hdw"})";
  auto run = Run("place", place);
  ASSERT_TRUE(run.ok) << run.error;
  std::string drawing = testing::FileBytes(Out() / "place" / "placed.hdw");
  ASSERT_TRUE(Damage(drawing, c.command, c.index, c.value)) << c.kind;
  std::ofstream(Out() / "damaged.hdw", std::ios::binary) << drawing;
  const std::string edit = std::string(R"({"document": {"open": "damaged.hdw"}, "library": "Zavizadu", "commands": [{"edit": 1}],
    "input": [{"form": ")") + c.form + R"("}, {"click": "#9002"}], "save": "edited.hdw"})";
  run = Run("edit", edit);
  ASSERT_TRUE(run.ok) << c.kind << ": " << run.error;
  // Whatever the edit drew, it is of a drawing's size.
  ASSERT_NE(host::inspect::ActiveDocument(), nullptr);
  EXPECT_LT(host::inspect::ActiveDocument()->objects.size(), 20000u) << c.kind;
}

// Value indexes: the form's width follows the lead and view (the cage's also its piece count); a
// bar's step and count follow its diameter and length; the mesh's cover follows its two bars, the
// cage's left outlet its two bars.
INSTANTIATE_TEST_SUITE_P(
    Elements, DamagedBlockTest,
    ::testing::Values(
        DamagedCase{"mesh width", 101, kPlaceMesh, "Создание арматурной сетки", 2, "2147483647"},
        DamagedCase{"mesh height", 101, kPlaceMesh, "Создание арматурной сетки", 3, "2147483647"},
        DamagedCase{"mesh step", 101, kPlaceMesh, "Создание арматурной сетки", 12, "2147483647"},
        DamagedCase{"cage width", 102, kPlaceCage, "Создание арматурного каркаса", 3, "2147483647"},
        DamagedCase{"cage bar count", 102, kPlaceCage, "Создание арматурного каркаса", 20, "2147483647"},
        DamagedCase{"cage piece count", 102, kPlaceCage, "Создание арматурного каркаса", 1, "2147483647"},
        DamagedCase{"cage outlet", 102, kPlaceCage, "Создание арматурного каркаса", 28, "2147483647"},
        DamagedCase{"mesh cover", 101, kPlaceMesh, "Создание арматурной сетки", 20, "2147483647"},
        DamagedCase{"opening width", 108, kPlaceOpening, "Армирование проёмов в монолитных конструкциях", 2,
                    "2147483647"},
        DamagedCase{"opening bar count", 108, kPlaceOpening, "Армирование проёмов в монолитных конструкциях", 14,
                    "2147483647"},
        DamagedCase{"opening negative width", 108, kPlaceOpening, "Армирование проёмов в монолитных конструкциях",
                    2, "-2147483648"},
        DamagedCase{"formwork width", 103, kPlaceFormwork, "Формирование опалубки", 2, "2147483647"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) {
      std::string name = info.param.kind;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });


// The settings every command reads, each value one no dialog gives.
constexpr const char* kDamagedSettings =
    "[DTA_FORM]\r\nnWxf=2147483647\r\nnHyf=2147483647\r\nnHzf=-2147483648\r\n"
    "lstWxHyf=2147483647|\r\nlstHzf=0|\r\n"
    "[DTA_ARM]\r\nnStepArmWork=2147483647\r\nnOutPutArmWork=2147483647\r\nnStepArmOther=0\r\n"
    "lstStepArm=2147483647|0|\r\nlstOutPutArm=2147483647|\r\n"
    "[DTA_DLG_GRID]\r\nnWxf=2147483647\r\ndProtectArm=2147483647\r\ndProtectGrid=-2147483648\r\n"
    "[DTA_DLG_AMBRASURE]\r\ndProtectArm=2147483647\r\ndProtectGrid=2147483647\r\n"
    "[DTA_SCELETONE]\r\nnCountPiece=2147483647\r\nnOutPutLeft=2147483647\r\nnOutPutRight=-2147483648\r\n"
    "dProtectDist=2147483647\r\ndProtectLayer=2147483647\r\n"
    "[DTA_DLG_SETUP]\r\ndMinPersStep=1e999\r\n";

class DamagedSettingsTest : public DamagedBlockTest {};

TEST_P(DamagedSettingsTest, AnElementPlacedWithThemEndsOnTheFallback) {
  const DamagedCase& c = GetParam();
  const std::string place = std::string(R"({"document": {"new": "fragment"}, "library": "Zavizadu", "commands": [)") +
                            std::to_string(c.command) + R"(], "input": [)" + c.placing + R"(]})";
  // The first run makes the run's settings folder; the second finds the damaged file there.
  auto run = Run("place", place);
  ASSERT_TRUE(run.ok) << run.error;
  const fs::path ini = Out() / "place" / "settings" / "Zavizadu" / "Sys" / "zavizadu.ini";
  fs::create_directories(ini.parent_path());
  std::ofstream(ini, std::ios::binary) << kDamagedSettings;
  run = Run("place", place);
  ASSERT_TRUE(run.ok) << c.kind << ": " << run.error;
  ASSERT_NE(host::inspect::ActiveDocument(), nullptr);
  EXPECT_LT(host::inspect::ActiveDocument()->objects.size(), 20000u) << c.kind;
}

INSTANTIATE_TEST_SUITE_P(Elements, DamagedSettingsTest,
                         ::testing::Values(DamagedCase{"mesh", 101, kPlaceMesh, "", 0, ""},
                                           DamagedCase{"cage", 102, kPlaceCage, "", 0, ""},
                                           DamagedCase{"formwork", 103, kPlaceFormwork, "", 0, ""},
                                           DamagedCase{"opening", 108, kPlaceOpening, "", 0, ""}),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace zavizadu

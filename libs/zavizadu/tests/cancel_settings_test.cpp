// Dialogs changed and then cancelled through the host: the settings file stays byte for byte as it was,
// save for the cage dialog, which keeps its record as the new defaults however it closes.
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

// One dialog session as a JSON script for the host. The kind serves as the test's name and as the
// message of a failed comparison.
struct CancelCase {
  const char* kind;
  const char* script;
  bool written;  // the dialog saves its defaults on Cancel too
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CancelCase. Without it a failed case would be printed as raw bytes.
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.kind; }

// Every run of a test shares the one settings folder below its runs' folder.
class CancelSettingsTest : public testing::ZavizaduRunsTest, public ::testing::WithParamInterface<CancelCase> {
 protected:
  fs::path Ini() const { return Out() / "settings" / "Zavizadu" / "Sys" / "zavizadu.ini"; }
  // Writes the script to a file of the run's name and plays it. A failed ASSERT here leaves only
  // Run, and the calling test goes on.
  void Run(const std::string& name, const std::string& script) {
    fs::create_directories(Out());
    const fs::path file = Out() / (name + ".json");
    // The stream is a temporary, closed at the end of this statement, so the script is fully on
    // disk before RunScript opens it.
    std::ofstream(file) << script;
    // Done before each run, so that the second session does not begin with what the first left
    // behind.
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(file.string(), Out().string(), true, log);
    ASSERT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();
  }
};

TEST_P(CancelSettingsTest, ACancelledDialogLeavesTheSettingsFile) {
  const CancelCase& c = GetParam();
  fs::create_directories(Out());
  // The slabs case opens this drawing by its bare name. Without the overwrite option copy_file
  // would throw if a copy were already there.
  fs::copy_file(fs::path(ZAVIZADU_EXAMPLES) / "zavizadu-slab-section.hdw", Out() / "zavizadu-slab-section.hdw",
                fs::copy_options::overwrite_existing);
  // The settings dialog confirmed once writes the whole file.
  Run("settings", R"({"document": null, "library": "Zavizadu", "commands": [105], "input": [
    {"form": "Настройка библиотеки"}, {"type": "#8036", "text": "5"}, {"click": "#1"}]})");
  const std::string before = testing::FileBytes(Ini());
  // Proves that the first run really wrote the file with the typed 5. Two empty or missing files
  // would otherwise compare as equal.
  ASSERT_NE(before.find("dMinPersStep=5"), std::string::npos);
  // This run starts from the settings just saved, so a difference in the file can come only from
  // the cancelled dialog.
  Run("cancel", c.script);
  const std::string after = testing::FileBytes(Ini());
  // The cage case must differ: its script chooses 3 and then cancels, and the choice still has to
  // reach the file.
  if (c.written)
    EXPECT_NE(after, before) << c.kind;
  else
    EXPECT_EQ(after, before) << c.kind;
}

// Each script changes at least one value before it clicks #2, the standard Cancel id; without a
// change an untouched file would prove nothing. The settings case types 9 over the saved 5, for
// example. The slabs case also cancels a cursor request afterwards, since its command asks for a
// point again when the dialog has closed. The names made from the kinds must be unique and hold
// only letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, CancelSettingsTest,
    ::testing::Values(
        CancelCase{"settings", R"({"document": null, "library": "Zavizadu", "commands": [105], "input": [
          {"form": "Настройка библиотеки"}, {"choose": "#9044/#8022", "item": "А-III"},
          {"type": "#9044/#8024", "text": "150"}, {"click": "#9044/#8056"}, {"check": "#8087", "value": true},
          {"type": "#8036", "text": "9"}, {"click": "#2"}]})",
                   false},
        CancelCase{"formwork", R"({"document": {"new": "fragment"}, "library": "Zavizadu", "commands": [103],
          "input": [{"form": "Формирование опалубки"}, {"choose": "#8044/#8038", "item": "Создать по точке и углу"},
          {"type": "#8043/#9038", "text": "1500"}, {"click": "#2"}]})",
                   false},
        CancelCase{"lintel", R"({"document": {"new": "sheet", "format": "A4", "orientation": "portrait"},
          "library": "Zavizadu", "commands": [111], "input": [{"form": "Перемычка"}, {"type": "#9036", "text": "250"},
          {"click": "#2"}]})",
                   false},
        CancelCase{"slabs", R"({"document": {"open": "zavizadu-slab-section.hdw"}, "library": "Zavizadu",
          "commands": [110], "input": [{"request": "cursor", "value": {"pick": [0, 0]}},
          {"request": "cursor", "value": {"move": [6000, 0]}}, {"request": "cursor", "value": {"pick": [6000, 0]}},
          {"request": "cursor", "value": {"move": [6000, 3000]}}, {"request": "cursor", "value": {"pick": [6000, 3000]}},
          {"form": "Раскладка плит"}, {"choose": "#8006", "item": "Серия 1.141-1 Плиты пустотные"},
          {"choose": "#8008", "item": "6"}, {"choose": "#8072", "row": 1, "col": 1, "item": "1000"}, {"click": "#2"},
          {"request": "cursor", "cancel": true}]})",
                   false},
        // The cage's record becomes the defaults whichever way its dialog closes.
        CancelCase{"cage", R"({"document": {"new": "fragment"}, "library": "Zavizadu", "commands": [102], "input": [
          {"form": "Создание арматурного каркаса"}, {"choose": "#8047/#9039", "item": "3"}, {"click": "#2"}]})",
                   true}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace zavizadu

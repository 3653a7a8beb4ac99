// Closing the element dialogs with "Выход" and the settings dialog with Cancel through the host. The
// element dialogs save their parameters as the new defaults however they close, so an exit with
// nothing changed writes nothing; the settings dialog's Cancel leaves the file as it was, changes
// made in the dialog included.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "libkit/testing/damaged_inputs.h"

namespace zavizadu {
namespace {

namespace fs = std::filesystem;
using libkit::testing::ReadBytes;
using libkit::testing::RunScriptJson;

struct ExitCase {
  const char* kind;
  int command;
  const char* input;  // the dialog opened, perhaps changed, and closed without placing
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.kind; }

class DialogExitTest : public libkit::testing::DamagedInputTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  DialogExitTest() : DamagedInputTest("zavizadu-exit") {}
  libkit::testing::Outcome Run(const ExitCase& c) {
    const nlohmann::json script = {{"document", {{"new", "fragment"}}},
                                   {"library", "Zavizadu"},
                                   {"commands", {c.command}},
                                   {"input", nlohmann::json::parse(c.input)}};
    return RunScriptJson(Out() / "exit.json", script, Out());
  }
};

TEST_P(DialogExitTest, LeavesTheSettingsFileAsItWas) {
  const ExitCase& c = GetParam();
  // A first exit of the mesh dialog writes the file, a first run of the case its own defaults.
  auto run = Run({"mesh", 101, R"([{"form": "Создание арматурной сетки"}, {"click": "#2"}])"});
  ASSERT_TRUE(run.ok) << run.error;
  run = Run(c);
  ASSERT_TRUE(run.ok) << run.error;
  const fs::path ini = Out() / "settings" / "Zavizadu" / "Sys" / "zavizadu.ini";
  const std::string bytes = ReadBytes(ini);
  ASSERT_FALSE(bytes.empty());
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(ini, old);
  run = Run(c);
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(ReadBytes(ini), bytes);
  EXPECT_EQ(fs::last_write_time(ini), old) << "zavizadu.ini is written again";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogExitTest,
    ::testing::Values(
        ExitCase{"mesh", 101, R"([{"form": "Создание арматурной сетки"}, {"click": "#2"}])"},
        ExitCase{"cage", 102, R"([{"form": "Создание арматурного каркаса"}, {"click": "#2"}])"},
        ExitCase{"formwork", 103, R"([{"form": "Формирование опалубки"}, {"click": "#2"}])"},
        ExitCase{"opening", 108, R"([{"form": "Армирование проёмов в монолитных конструкциях"}, {"click": "#2"}])"},
        ExitCase{"settings", 105, R"([{"form": "Настройка библиотеки"}, {"choose": "#9044/#8022", "item": "А-II"},
          {"type": "#9044/#8024", "text": "130"}, {"click": "#9044/#8056"}, {"check": "#8040/#8026", "value": true},
          {"type": "#8036", "text": "5"}, {"click": "#2"}])"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace zavizadu

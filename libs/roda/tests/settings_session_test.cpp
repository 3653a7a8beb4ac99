// What one command's dialogs change in the library's settings is what the next command's dialogs show,
// within one session of the installed library: every dialog reads the settings of the command's context.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "roda/app/settings_file.h"
#include "roda_test_support.h"

namespace roda {
namespace {

namespace fs = std::filesystem;

// The settings dialog clears "rebuild after placing"; a column's style dialog renames hatch 3. The
// wall dialog that follows shows the box cleared (the click ticks it, and OK keeps that), and its
// style dialog offers the new name (strict: a name not offered fails the run); the axis dialog offers
// the library's text heights.
constexpr const char* kSettingsSession = R"({
 "document": {"new": "sheet", "format": "A4"},
 "library": "Roda",
 "commands": [17, 8, 7, 3],
 "input": [
  {"form": "CDialogSettings"}, {"check": "#1244", "value": false}, {"click": "#1"},
  {"form": "CDialogPole"}, {"click": "#1023"},
  {"form": "CDialogPoleStyle"}, {"click": "#1166"},
  {"form": "CDialogHatch"}, {"label": "#1163", "index": 3, "text": "Пенобетон"}, {"click": "#1"},
  {"click": "#2"},
  {"form": "CDialogPole"}, {"click": "#2"},
  {"form": "CDialogWall"}, {"click": "#1033"}, {"click": "#1023"},
  {"form": "CDialogWallStyle"}, {"choose": "#1165", "item": "Пенобетон"}, {"click": "#2"},
  {"form": "CDialogWall"}, {"click": "#1"}, {"request": "cursor", "cancel": true},
  {"form": "CDialogKoordAxe"}, {"choose": "#1104", "item": "3.5"}, {"click": "#1"},
  {"request": "cursor", "cancel": true}
 ]
})";

using SettingsSession = testing::RodaSessionTest;

TEST_F(SettingsSession, OneCommandsSettingsChangeIsWhatTheNextCommandsDialogsShow) {
  const fs::path script = folder_ / "settings.json";
  std::ofstream(script) << kSettingsSession;
  host::inspect::Reset();
  std::ostringstream log;
  const auto run = host::testing::RunScript(script.string(), folder_.string(), true, log);
  ASSERT_TRUE(run.ok) << run.error << "\n" << log.str();

  // What the session left in the library's settings file.
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile((folder_ / "settings/libs/Roda/Sys/Settings.vore").string(), bytes));
  LibrarySettings kept;
  ReadSettings(kept, bytes);
  ASSERT_GT(kept.hatchNames.size(), 3u);
  EXPECT_EQ(kept.hatchNames[3], "Пенобетон");
  EXPECT_EQ(kept.rebuildAfterPlacing, 1);
  EXPECT_DOUBLE_EQ(kept.axeDefaults.fontSize, 3.5);
}

}  // namespace
}  // namespace roda

// The room dialog's lists file gone from the user's settings: the dialog says which file it cannot find.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "roda_test_support.h"

namespace roda {
namespace {

namespace fs = std::filesystem;

using RoomFilesSession = testing::RodaSessionTest;

TEST_F(RoomFilesSession, TheRoomDialogNamesTheListsFileThatIsGone) {
  fs::copy_file(fs::path(RODA_EXAMPLES) / "roda-rooms.hdw", folder_ / "rooms.hdw");
  const fs::path script = folder_ / "room.json";
  const auto run = [&](const std::string& input) {
    std::ofstream(script) << R"({"document": {"open": "rooms.hdw"}, "library": "Roda", "commands": [12], "input": [)"
                          << input << "]}";
    host::inspect::Reset();
    std::ostringstream log;
    const auto ran = host::testing::RunScript(script.string(), folder_.string(), true, log);
    return ran.ok ? std::string() : ran.error;
  };
  // The first run makes the settings folder the second keeps.
  ASSERT_EQ(run(R"({"form": "CDialogRoom"}, {"click": "#1"})"), "");
  const fs::path lists = folder_ / "settings/libs/Roda/Sys/vore.pmn";
  ASSERT_TRUE(fs::remove(lists));
  // Its lists, then its room specifications, are read from that file, and its OK writes the lists back.
  const std::string gone = R"({"message": true, "button": "OK", "text": "Не удается найти )" + lists.string() + R"(."})";
  EXPECT_EQ(run(gone + ", " + gone + R"(, {"form": "CDialogRoom"}, {"click": "#1"}, )" + gone), "");
}

}  // namespace
}  // namespace roda

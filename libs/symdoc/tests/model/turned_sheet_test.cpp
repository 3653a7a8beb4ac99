#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

// An example's drawing selected whole and turned as one by the host, then each of its macros edited
// with OK (and, when asked, the symbols rebuilt), as a user turns a sheet.
class TurnedSheetTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    // The run's system folder holds the host's menu file with its scale lists.
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  }
  const host::Document* RunTurned(const std::string& example, double angle, int edits, bool rebuild) {
    std::ifstream in(std::string(SYMDOC_EXAMPLES_DIR) + "/" + example + ".json");
    nlohmann::json script = nlohmann::json::parse(in);
    script.erase("render");
    auto& commands = script["commands"];
    commands.push_back({{"select", "all"}});
    commands.push_back({{"rotate", "selection"}, {"about", {400, 100}}, {"angle", angle}});
    for (int m = 1; m <= edits; ++m) {
      commands.push_back({{"edit", m}});
      script["input"].push_back({{"key", "Enter"}});
    }
    if (rebuild) commands.push_back(4);
    const auto folder = Settings().parent_path() / (example + "-turned");
    std::filesystem::create_directories(folder);
    const auto file = folder / "script.json";
    std::ofstream(file) << script.dump(1);
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(file.string(), folder.string(), true, log);
    EXPECT_TRUE(run.ok) << example << ": " << run.error << "\n" << log.str();
    return host::inspect::ActiveDocument();
  }
};

TEST_F(TurnedSheetTest, TextsOfSymbolsEditedOnASheetTurnedHalfRoundAreStoredWithinATurn) {
  // The marker and the detail reference, the reference in a section (texts across its strokes), the
  // fragment's label: each lays its texts out upright, turning them half round in the turned frame.
  const struct {
    const char* example;
    int macros;
  } cases[] = {{"symdoc-5-detailref", 4}, {"symdoc-6-sectionref", 2}, {"symdoc-12-fragment", 4}};
  for (const auto& c : cases) {
    const host::Document* doc = RunTurned(c.example, 180, c.macros, false);
    ASSERT_NE(doc, nullptr) << c.example;
    int texts = 0;
    for (const host::Object& o : doc->objects) {
      const auto* t = std::get_if<host::TextData>(&o.data);
      if (!t) continue;
      ++texts;
      EXPECT_GE(t->angle, 0) << c.example << ": text " << o.ref.value();
      EXPECT_LT(t->angle, 360) << c.example << ": text " << o.ref.value();
    }
    EXPECT_GT(texts, 0) << c.example;
  }
}

}  // namespace
}  // namespace symdoc

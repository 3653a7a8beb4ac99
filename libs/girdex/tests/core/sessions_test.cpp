// Sessions run one after another in one process, as the host's testing runs them: Girdex is loaded
// anew for each, Girdex1 stays loaded (this program links it). Each session gives what it gives
// alone, whatever ran before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "libkit/testing/damaged_inputs.h"

namespace girdex {
namespace {

namespace fs = std::filesystem;
using libkit::testing::ReadBytes;
using libkit::testing::RunScriptFile;

class GirdexSessions : public libkit::testing::DamagedInputTest {
 protected:
  GirdexSessions() : DamagedInputTest("girdex-sessions") {}
  void TearDown() override {
    std::error_code ec;
    for (const fs::path& f : folders_) fs::remove_all(f, ec);
    DamagedInputTest::TearDown();
  }
  // The example run into a folder of its own (its own settings, copied from the installation).
  libkit::testing::Outcome Run(const std::string& example, const std::string& folder) {
    const fs::path out = Out().string() + "-" + folder;
    fs::remove_all(out);
    folders_.push_back(out);
    return RunScriptFile(fs::path(DRAFTON_EXAMPLES_DIR) / (example + ".json"), out);
  }
  fs::path Folder(const std::string& folder) const { return Out().string() + "-" + folder; }

 private:
  std::vector<fs::path> folders_;
};

// What a session reads from its settings is its own: a joint session before would otherwise hand
// the gusset its defaults (its checks then fail) and the CNC export its member marking (no РС1.dxf).
TEST_F(GirdexSessions, ASessionAfterOthersGivesWhatItGivesAlone) {
  ASSERT_TRUE(Run("girdex-cnc", "alone").ok);
  const std::string alone = ReadBytes(Folder("alone") / "РС1.dxf");
  ASSERT_FALSE(alone.empty());
  for (const char* before : {"girdex-joint-simple", "girdex-joint-shoe"}) {
    const auto first = Run(before, "before");
    ASSERT_TRUE(first.ok) << before << ": " << first.error;
    const auto gusset = Run("girdex-joint-gusset", "gusset");
    EXPECT_TRUE(gusset.ok) << "after " << before << ": " << gusset.error;
    ASSERT_TRUE(Run("girdex-cnc", "cnc").ok) << before;
    EXPECT_EQ(ReadBytes(Folder("cnc") / "РС1.dxf"), alone) << "after " << before;
  }
}

// A list asked for before the project data are given (the drawing names no working folder) makes no
// document and tells the person to give the project data first: each of the three lists.
TEST_F(GirdexSessions, AListBeforeTheProjectDataAsksForThemFirst) {
  const char* kGiveProjectDataFirst =
      "Не заданы общие данные проекта.\nСначала задайте их командой \"Общие данные проекта\" и укажите рабочую "
      "папку: в неё записывается ведомость";
  for (int command : {52, 53, 54}) {
    const fs::path out = Folder("list-" + std::to_string(command));
    fs::remove_all(out);
    fs::create_directories(out);
    fs::copy_file(fs::path(DRAFTON_EXAMPLES_DIR) / "girdex-line-1000.hdw", out / "lines.hdw");
    nlohmann::json input = nlohmann::json::parse(
        R"([{"request": "cursor", "value": {"pick": [500, 100]}}, {"form": "Профиль", "click": "#1"},
            {"request": "cursor", "cancel": true}])");
    // The hardware list asks before it looks for joints; the member lists once they have rows.
    input.push_back({{"message", "OK"}, {"text", kGiveProjectDataFirst}});
    const nlohmann::json script = {{"document", {{"open", "lines.hdw"}}},
                                   {"library", "Girdex"},
                                   {"commands", {1, command}},
                                   {"input", input}};
    const auto run = libkit::testing::RunScriptJson(out / "list.json", script, out);
    EXPECT_TRUE(run.ok) << command << ": " << run.error;
    for (const auto& e : fs::directory_iterator(out)) EXPECT_NE(e.path().extension(), ".hsp") << command;
  }
}

}  // namespace
}  // namespace girdex

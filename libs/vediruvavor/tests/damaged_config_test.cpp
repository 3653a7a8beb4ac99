// A settings file the library cannot use, through `drafton run`: the user is told which file it is,
// and no form opens with empty size lists without a word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"
#include "vediruvavor/base/vent_config.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kProjectForm = R"({"form": "TProjektCfgDlg"}, {"click": "pButtonOk"})";

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A script of the rectangular duct (command 1) on a new sheet, its answers given.
fs::path Script(const fs::path& folder, const std::string& name, const std::string& input) {
  const fs::path path = folder / (name + ".json");
  std::ofstream(path) << R"({"document": {"new": "sheet", "format": "A3", "orientation": "landscape"},
    "library": "Vediruvavor", "commands": [1], "input": [)" << input << "]}";
  return path;
}

// What the duct form's size lists show, from its snapshot's texts.
std::vector<std::string> DuctSizes(const fs::path& texts) {
  std::ifstream in(texts);
  if (!in) return {};
  std::vector<std::string> out;
  const json snapshot = json::parse(in);
  for (const json& t : snapshot["texts"]) {
    const std::string control = t.value("control", "");
    const std::string text = t.value("text", "");
    // A list's button draws its arrow as a text of its own.
    if ((control.ends_with("pComboBoxS1") || control.ends_with("pComboBoxH1")) && text != "v") out.push_back(text);
  }
  return out;
}

vediruvavor::testing::DraftonRun RunIn(const fs::path& script, const fs::path& out, const fs::path& settings = {}) {
  fs::create_directories(out);
  return vediruvavor::testing::RunDrafton(script, out, false, settings);
}

class DamagedConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vent-damaged-cfg-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // A first run makes the settings folder the damaged file then stands in.
    const std::string input = std::string(kProjectForm) + R"(, {"form": "TConRectDlg"}, {"click": "pButtonCancel"})";
    const auto run = RunIn(Script(folder_, "fresh", input), folder_ / "fresh");
    ASSERT_EQ(run.status, 0) << run.output;
    settings_ = folder_ / "settings";
    fs::copy(folder_ / "fresh" / "settings", settings_, fs::copy_options::recursive);
    cfg_ = settings_ / "Vediruvavor.cfg";
    ASSERT_TRUE(fs::exists(cfg_));
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_, settings_, cfg_;
};

TEST_F(DamagedConfigTest, AFileThatIsNoConfigurationIsNamedAndTheDefaultsGiveTheSizes) {
  const std::size_t size = ReadBytes(cfg_).size();
  for (const auto& [name, bytes] : {std::pair{std::string("zeros"), std::vector<std::uint8_t>(size, 0)},
                                    std::pair{std::string("empty"), std::vector<std::uint8_t>{}}}) {
    SCOPED_TRACE(name);
    WriteBytes(cfg_, bytes);
    const std::string input = R"({"message": true, "button": "OK", "text": "Файл настроек повреждён, взяты настройки по умолчанию: )" +
                              cfg_.string() + R"("}, )" + kProjectForm +
                              R"(, {"form": "TConRectDlg"}, {"snapshot": "duct.png"}, {"click": "pButtonCancel"})";
    const fs::path out = folder_ / name;
    const auto run = RunIn(Script(folder_, name, input), out, settings_);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(DuctSizes(out / "duct.png.texts"), (std::vector<std::string>{"400", "300"}));
    // The file is written whole again: the next run reads it without a word.
    const std::vector<std::uint8_t> rewritten = ReadBytes(cfg_);
    ASSERT_GE(rewritten.size(), 3u);
    EXPECT_EQ(std::string(rewritten.begin(), rewritten.begin() + 3), "1.0");
  }
}

TEST_F(DamagedConfigTest, AProjectWithoutADatabaseAsksForOneBeforeTheForm) {
  vent::VentConfig config;
  ASSERT_TRUE(config.Read(ReadBytes(cfg_)));
  config.record.project.database[0] = '\0';
  config.databases.Clear();
  WriteBytes(cfg_, config.Write());
  const std::string input = std::string(kProjectForm) +
                            R"(, {"message": true, "button": "OK", "text": "Не найдена База Данных!"},
                               {"request": "openfile", "cancel": true})";
  const auto run = RunIn(Script(folder_, "no-database", input), folder_ / "no-database", settings_);
  ASSERT_EQ(run.status, 0) << run.output;
}

}  // namespace

// The ventilation library's project record keeps its folders as a drawing should: the project folder
// and the catalogue database the installation provides relative to its libs folder, read back whole,
// so the project dialog of a reopened drawing shows the folder a new drawing shows; a folder the user
// picked elsewhere stays as given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace project_record_folders {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kProjectRecord = 122144853040.0;
constexpr std::size_t kTextField = 255;  // the project folder, then the database
constexpr const char* kNewSheet = R"({"document": {"new": "sheet", "format": "A3", "orientation": "landscape"},
  "library": "Vediruvavor", "commands": [102], "input": [{"form": "TProjektCfgDlg"}, {"snapshot": "new.png"},
  {"click": "pButtonOk"}], "save": "new.hdw"})";
constexpr const char* kReopened = R"({"document": {"open": "new.hdw"}, "library": "Vediruvavor", "commands": [102],
  "input": [{"form": "TProjektCfgDlg"}, {"snapshot": "reopened.png"}, {"click": "pButtonOk"}], "save": "reopened.hdw"})";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ProjectFolders {
  std::string folder, database;
};

// The project record's two folders as the saved drawing keeps them.
ProjectFolders KeptFolders(const fs::path& drawing) {
  const json doc = json::parse(Bytes(drawing));
  for (const json& a : doc.at("attributes")) {
    if (a.at("key").get<double>() != kProjectRecord || a.at("data").empty()) continue;
    const std::string hex = a.at("data").at(0).get<std::string>();
    std::string row;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) row.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    const auto text = [&](std::size_t at) { return std::string(row.c_str() + at, strnlen(row.c_str() + at, kTextField)); };
    return {text(0), text(kTextField)};
  }
  ADD_FAILURE() << drawing << " has no project record";
  return {};
}

// The project folder the dialog's snapshot shows.
std::string ShownFolder(const fs::path& snapshot) {
  const json texts = json::parse(Bytes(snapshot.string() + ".texts"));
  for (const json& t : texts.at("texts"))
    if (t.at("control") == "TEdit pEditFolderProj") return t.at("text").get<std::string>();
  return {};
}

class ProjectRecordFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("drafton-project-folders-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }
  void Run(const char* script) {
    const char* root = std::getenv("DRAFTON_ROOT");
    ASSERT_NE(root, nullptr);
    std::ofstream(work_ / "script.json") << script;
    const std::string command = "cd '" + work_.string() + "' && '" + root + "/bin/drafton' run script.json --strict --out . > run.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Bytes(work_ / "run.log");
  }
  fs::path work_;
};

TEST_F(ProjectRecordFolders, KeepTheInstallationsFoldersRelativeAndShowThemWhole) {
  ASSERT_NO_FATAL_FAILURE(Run(kNewSheet));
  ASSERT_NO_FATAL_FAILURE(Run(kReopened));
  for (const char* drawing : {"new.hdw", "reopened.hdw"}) {
    const ProjectFolders kept = KeptFolders(work_ / drawing);
    EXPECT_EQ(kept.folder, "Vediruvavor\\Projects") << drawing;
    EXPECT_EQ(kept.database, "Vediruvavor\\DBase\\Sample") << drawing;
  }
  const std::string shown = ShownFolder(work_ / "new.png");
  EXPECT_EQ(shown, std::string(std::getenv("DRAFTON_ROOT")) + "/libs/Vediruvavor/Projects");
  EXPECT_EQ(ShownFolder(work_ / "reopened.png"), shown);
}

TEST(ProjectRecordFolder, PickedElsewhereStaysAsGiven) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "example.vediruvavor-105-heights";
  const ProjectFolders kept = KeptFolders(run / "vediruvavor-105-heights.hdw");
  EXPECT_EQ(kept.folder, (run / "project").string());
  EXPECT_EQ(kept.database, "Vediruvavor\\DBase\\Sample");
}

}  // namespace
}  // namespace project_record_folders

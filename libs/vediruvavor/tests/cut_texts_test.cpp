// Texts longer than their fields, through `drafton run`: what the saved drawing keeps of them is whole
// characters in the field's exact bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "drafton_run.h"

#include "platform/codepage.h"
#include "vediruvavor/base/records.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHostViewName = 127;  // the host keeps a view's name in 127 bytes of Windows-1251

// Runs a script as a person does: `drafton run SCRIPT --strict --out FOLDER`.
class CutTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("vent-cut-texts-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A sheet whose view 1 carries `floorName`, as the host names a view.
  void WriteFloorSheet(const std::string& floorName) const {
    const nlohmann::json view = {{"angle", 0.0}, {"scale", 1.0}, {"state", 0}, {"x", 0.0}, {"y", 0.0}};
    nlohmann::json system = view, floor = view;
    system.update({{"name", "Системный вид"}, {"number", 0}, {"ref", 2}, {"state", 1}});
    floor.update({{"name", floorName}, {"number", 1}, {"ref", 3}});
    const nlohmann::json sheet = {
        {"format", "drafton-document"}, {"version", 1}, {"type", 1}, {"ref", 1}, {"currentView", 3},
        {"sheet", {{"standard", {{"format", 3}, {"multiplicity", 1}, {"orientation", 1}}},
                   {"styleLibrary", "graphic.lyt"}, {"styleNumber", 1}}},
        {"views", {system, floor}}, {"hidden", false}, {"stamp", nlohmann::json::object()},
        {"technicalDemand", nullptr}, {"layers", nlohmann::json::array()}, {"objects", nlohmann::json::array()},
        {"attributes", nlohmann::json::array()}};
    std::ofstream(folder_ / "floor.hdw") << sheet.dump();
  }
  // A new exhaust system on the sheet's floor, saved as "system.hdw".
  nlohmann::json RunNewSystem() const {
    const nlohmann::json script = nlohmann::json::parse(R"({"document": {"open": "floor.hdw"},
        "library": "Vediruvavor", "commands": [103], "save": "system.hdw", "input": [
        {"form": "TProjektCfgDlg"}, {"click": "pButtonOk"},
        {"form": "TSNewVDlg"}, {"check": "pCheckBoxOutVent"}, {"select": "pListLayer", "index": 0},
        {"form": "TSNewLayerDlg"}, {"click": "pButtonOk"}, {"form": "TSNewVDlg"}, {"click": "pButtonOk"},
        {"form": "TMenuDlg"}, {"key": "Escape"}]})");
    std::ofstream(folder_ / "system.json") << script.dump();
    const vediruvavor::testing::DraftonRun run = vediruvavor::testing::RunDrafton(folder_ / "system.json", folder_);
    EXPECT_EQ(run.status, 0) << run.output;
    std::ifstream saved(folder_ / "system.hdw");
    return saved ? nlohmann::json::parse(saved) : nlohmann::json();
  }

  fs::path folder_;
};

// A floor's name longer than the library's field for it is cut there, on a character boundary: the
// host's view keeps a whole beginning of it (never a replaced broken letter) and every view record
// keeps its 327 bytes, its system text whole characters, zero-filled to the end of its field.
TEST_F(CutTextsTest, ALongFloorNameIsCutInWholeCharacters) {
  const std::string letters = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "Щ";
    return s;
  }();
  const char* cases[] = {"Этаж",     // the cut falls inside a letter
                         "Этаж ",    // the cut falls between letters
                         "Floor-",   // Latin before, inside a letter
                         nullptr};   // a short name, kept whole
  for (const char* head : cases) {
    const std::string name = head ? head + letters : "Этаж 1";
    WriteFloorSheet(name);
    const nlohmann::json saved = RunNewSystem();
    ASSERT_TRUE(saved.contains("views")) << name;
    std::string floorView;
    for (const auto& v : saved["views"])
      if (v["number"] == 1) floorView = v["name"].get<std::string>();
    EXPECT_FALSE(floorView.empty()) << name;
    EXPECT_EQ(name.rfind(floorView, 0), 0u) << name << " -> " << floorView;
    EXPECT_LE(platform::ToCp1251(floorView).size(), kHostViewName) << name;
    if (!head) EXPECT_EQ(floorView, name);

    int records = 0;
    for (const auto& a : saved["attributes"]) {
      if (a["rowSize"] != sizeof(vent::ViewRecord)) continue;
      for (const auto& hex : a["data"]) {
        const std::string row = hex.get<std::string>();
        ASSERT_EQ(row.size(), 2 * sizeof(vent::ViewRecord)) << name;
        std::string bytes;
        for (std::size_t i = 0; i < row.size(); i += 2)
          bytes += static_cast<char>(std::stoi(row.substr(i, 2), nullptr, 16));
        const std::string field = bytes.substr(offsetof(vent::ViewRecord, systemText), vent::kTextField);
        const std::string text = field.substr(0, field.find('\0'));
        EXPECT_TRUE(platform::IsValidUtf8(text)) << name << ": " << text;
        EXPECT_EQ(field.find_first_not_of('\0', text.size()), std::string::npos) << name << ": " << text;
        ++records;
      }
    }
    EXPECT_GE(records, 2) << name;
  }
}

}  // namespace

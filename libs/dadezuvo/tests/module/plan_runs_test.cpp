// Session scripts of the installed library as drafton run plays them: plans saved and opened again in
// a new run, copies of their catalogue objects, runs whose output folder is given relative.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "libkit/testing/host_test.h"

namespace {

namespace fs = std::filesystem;

// The attribute the catalogue library keeps an object's data in.
constexpr double kCatalogueDataType = 233146601702.0;
constexpr const char* kBoardLibrary = "Dadezuvo\\\\Catalog\\\\ЭО\\\\Щиты, шкафы.lfr";

class PlanRunsTest : public libkit::testing::HostTest {
 protected:
  PlanRunsTest() : HostTest("dadezuvo-runs", libkit::testing::SettingsFolder::kSysBelow) {}
  // Runs a script as a person does, each run a session of its own: `drafton run SCRIPT --strict --trace
  // --out OUT` in the folder given (OUT relative to it or whole); its output is kept in `output_`.
  void RunProgram(const std::string& script, const std::string& out, const fs::path& in) {
    const char* root = std::getenv("DRAFTON_ROOT");
    const std::string program = std::string(root ? root : DRAFTON_ROOT_BUILT) + "/bin/drafton";
    const fs::path log = folder_ / "run.log";
    const std::string command = "cd '" + in.string() + "' && '" + program + "' run '" + script +
                                "' --strict --trace --out '" + out + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream text(log);
    output_.assign(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << script << "\n" << output_;
  }
  // Writes the script into the test's run folder and runs it there.
  void Run(const std::string& name, const std::string& script) {
    const fs::path run = folder_ / "run";
    fs::create_directories(run);
    std::ofstream(run / name) << script;
    RunProgram((run / name).string(), run.string(), folder_);
  }
  bool Printed(const std::string& text) const { return output_.find(text) != std::string::npos; }
  nlohmann::json Saved(const std::string& name) const {
    std::ifstream in(folder_ / "run" / name);
    return nlohmann::json::parse(in);
  }
  std::string output_;
  void PlaceBoard() {
    Run("place.json", std::string(R"({"library": "Dadezuvo", "document": {"new": "sheet", "format": "A3"},
      "commands": [110], "input": [
        {"request": "dtobject", "value": ")") + kBoardLibrary + R"(|0202|Щит освещения ЩО-12"},
        {"request": "cursor", "value": {"pick": [600, 3800]}}],
      "save": "board.hdw"})");
  }
};

// The catalogue objects of a saved plan and, for each, the record its stored block keeps.
std::map<int, std::string> CatalogueObjects(const nlohmann::json& plan) {
  std::map<int, std::string> objects;
  for (const auto& o : plan["objects"])
    if (o["kind"] == "macro" && o["data"]["library"] == "plandir\\dtobject.dtw") {
      const auto& values = o["data"]["userParams"]["values"];
      objects[o["ref"].get<int>()] = values.empty() ? "" : values[0]["text"].get<std::string>();
    }
  return objects;
}

TEST_F(PlanRunsTest, ABoardOfAReopenedPlanIsListedAndItsCopyCarriesItsData) {
  PlaceBoard();
  // The board is chosen by its name in the list of boards, which lists only boards it knows.
  Run("reopen.json", R"({"library": "Dadezuvo", "document": {"open": "board.hdw"},
    "commands": [{"select": [1]}, {"copy": [2000, 0]}, 106], "input": [
      {"form": "Компоновка щита"}, {"choose": "#9009", "item": "ЩО-12"}, {"click": "#8006"}, {"click": "#1"}],
    "save": "copied.hdw"})");
  const nlohmann::json copied = Saved("copied.hdw");
  const auto objects = CatalogueObjects(copied);
  ASSERT_EQ(objects.size(), 2u) << "the board and its copy";
  EXPECT_FALSE(objects.begin()->second.empty());
  EXPECT_EQ(objects.begin()->second, objects.rbegin()->second) << "the copy carries the board's record";
  int attributes = 0;
  for (const auto& a : copied["attributes"])
    if (a["key"].get<double>() == kCatalogueDataType && a["owner"].get<int>() == objects.begin()->first) ++attributes;
  EXPECT_EQ(attributes, 1) << "the board's record in its attribute, found again in the reopened plan";
}

// Every text of a document in its order.
void CollectTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items())
      if (key == "text" && value.is_string()) texts.push_back(value.get<std::string>());
      else CollectTexts(value, texts);
  } else if (node.is_array()) {
    for (const auto& item : node) CollectTexts(item, texts);
  }
}

// The point calculation of a plan saved with its luminaire group and opened in a new run finds the
// room's luminaires: it writes the room's results (it said "Нет светильников..." before), and its
// average on the working surface agrees with the utilization-factor method's illuminance of the group.
TEST_F(PlanRunsTest, ThePointCalculationOfAReopenedPlanFindsItsLuminaires) {
  const fs::path run = folder_ / "run";
  fs::create_directories(run);
  RunProgram(std::string(DADEZUVO_EXAMPLES) + "/dadezuvo-102-group.json", run.string(), folder_);
  Run("reopen104.json", R"({"library": "Dadezuvo", "document": {"open": "dadezuvo-102-group.hdw"}, "commands": [104],
    "input": [{"form": "Расчет величины освещенности в точке"}, {"click": "#1"}, {"message": "OK"}]})");
  const fs::path result = run / "dadezuvo-102-group" / "Офис_101.01" / "Dovozoze_Work_Surface.hdw";
  ASSERT_TRUE(fs::exists(result));
  EXPECT_FALSE(Printed("Нет светильников для расчета освещенности в точке"));

  std::ifstream in(result);
  std::vector<std::string> texts;
  CollectTexts(nlohmann::json::parse(in), texts);
  const auto label = std::find(texts.begin(), texts.end(), "E ср");
  ASSERT_TRUE(label != texts.end() && label + 1 != texts.end());
  const double average = std::stod(*(label + 1));
  // The group: six ЛПО 01-2х36 of 2 x 3350 lm in the 6 x 4 m office, η 0.38, Kz 1.5, z 1.1.
  const double utilization = 6 * 6700 * 0.38 / (24 * 1.5 * 1.1);
  EXPECT_NEAR(average / utilization, 1.0, 0.25) << average << " lx against " << utilization << " lx";
}

// The cable specification of the example writes its two cables' objects whether the run's folder is
// given whole or relative (the library's style file was taken for one of the installation).
TEST_F(PlanRunsTest, TheCableSpecificationWritesItsObjectsInARunOfARelativeFolder) {
  RunProgram(std::string(DADEZUVO_EXAMPLES) + "/dadezuvo-109-cablespec.json", "out109", folder_);
  std::ifstream in(folder_ / "out109" / "dadezuvo-109-cablespec.hdw");
  const nlohmann::json plan = nlohmann::json::parse(in);
  std::vector<std::string> quantities;
  for (const auto& o : plan["objects"])
    if (o["kind"] == "specification")
      for (const auto& c : o["data"]["columns"])
        if (c["type"] == 6) quantities.push_back(c["items"][0]["text"].get<std::string>());
  EXPECT_EQ(quantities, (std::vector<std::string>{"17", "23"}));
}

// The run of the box example ended by a pick on the box's outline or at its corner, where no side is
// crossed toward the point picked: the run still ends at the box, straight down onto its top side.
TEST_F(PlanRunsTest, ARunPickedOnTheBoxOutlineEndsAtTheBox) {
  std::ifstream in(std::string(DADEZUVO_EXAMPLES) + "/dadezuvo-107-box-centre.json");
  const nlohmann::json example = nlohmann::json::parse(in);
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{3000, 3060}, {3060, 3060}}) {
    nlohmann::json script = example;
    auto& input = script["input"];
    for (std::size_t k = input.size(); k-- > 0;)
      if (input[k].contains("value") && input[k]["value"].contains("pick")) {
        input[k]["value"]["pick"] = {x, y};
        break;
      }
    script["save"] = "outline.hdw";
    Run("outline.json", script.dump());
    double end = 0;
    int route = 0;
    const nlohmann::json plan = Saved("outline.hdw");
    for (const auto& o : plan["objects"])
      if (o["kind"] == "segment" && o["owner"] == 0 && o["style"] == 2) {
        ++route;
        end = o["data"]["b"][1].get<double>();
      }
    EXPECT_EQ(route, 4) << x << "," << y;
    EXPECT_NEAR(end, 3060.0, 0.01) << x << "," << y;
  }
}

// A run given its output folder relative to another current folder (`--out rel/dir`): the point
// calculation's results, the drawing's copy and the settings all land under that folder.
TEST_F(PlanRunsTest, ARunOfARelativeOutputFolderWritesOnlyThere) {
  const fs::path cwd = folder_ / "cwd";
  fs::create_directories(cwd);
  RunProgram(std::string(DADEZUVO_EXAMPLES) + "/dadezuvo-104-pointcalc.json", "rel/dir", cwd);
  const fs::path out = cwd / "rel" / "dir";
  EXPECT_TRUE(fs::is_regular_file(out / "dadezuvo-plan" / fs::u8path("Офис_101.01") / "Dovozoze_Work_Surface.hdw"));
  EXPECT_TRUE(fs::is_regular_file(out / "dadezuvo-104-pointcalc.hdw"));
  EXPECT_TRUE(fs::is_directory(out / "settings" / "libs" / "Dadezuvo" / "Sys"));
  for (const fs::path& folder : {cwd, cwd / "rel"}) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{folder == cwd ? "rel" : "dir"})) << folder;
  }
}

// The connection grid names a connected box and socket by the catalogue's name and type fields.
TEST_F(PlanRunsTest, TheConnectionGridShowsTheNameAndTypeOfEachConnectedObject) {
  RunProgram(std::string(DADEZUVO_EXAMPLES) + "/dadezuvo-106-connections.json", (folder_ / "run106").string(), folder_);
  for (const char* cell : {"cell #8002 1,1 \"Коробка распаячная КР-80\"", "cell #8002 2,1 \"Розетка с заземлением РС-16\"",
                           "cell #8002 1,2 \"КР-80\"", "cell #8002 2,2 \"РС-16\""})
    EXPECT_TRUE(Printed(cell)) << cell;
}

}  // namespace

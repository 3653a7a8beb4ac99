// The lighting plan through the host's steps as a user takes them, run by drafton: the whole plan
// copied (its originals deleted, or kept beside it) and its commands run on the copy; a consumer
// deleted; the commands run with another view current, in a turned view, with a room name too long
// for a folder.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "libkit/testing/host_test.h"

// Named: the module tests are built as one unit.
namespace dadezuvo_plan_steps {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kCableMark = 144755512462.0, kBoardLink = 334279250221.0;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

json Read(const fs::path& file) { return json::parse(Bytes(file)); }

json Example(const std::string& name) { return Read(fs::path(DADEZUVO_EXAMPLES) / (name + ".json")); }

// The words of a snapshot's grids and edits, in their order.
std::vector<std::string> FormTexts(const fs::path& texts) {
  std::vector<std::string> words;
  const json snapshot = Read(texts);
  for (const json& t : snapshot.at("texts")) words.push_back(t["text"].get<std::string>());
  return words;
}

// A text object's words.
std::string Words(const json& text) {
  std::string words;
  for (const json& line : text["data"].value("lines", json::array()))
    for (const json& item : line.value("items", json::array())) words += item.value("text", "");
  return words;
}

class PlanStepsTest : public libkit::testing::HostTest {
 protected:
  PlanStepsTest() : HostTest("dadezuvo-steps") {}

  // Runs the script in a folder of its own (the examples' drawings beside it); its output folder.
  fs::path Run(const std::string& name, const json& script) {
    const fs::path at = folder_ / name;
    fs::create_directories(at);
    for (const char* drawing : {"dadezuvo-plan.hdw", "dadezuvo-plan-a1.hdw", "dadezuvo-plan-view90.hdw"})
      fs::copy_file(fs::path(DADEZUVO_EXAMPLES) / drawing, at / drawing);
    std::ofstream(at / "script.json") << script.dump(1);
    const std::string root = std::getenv("DRAFTON_ROOT") ? std::getenv("DRAFTON_ROOT") : DRAFTON_ROOT_BUILT;
    const std::string command =
        "cd '" + at.string() + "' && '" + root + "/bin/drafton' run script.json --strict --trace --out out > run.log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << Bytes(at / "run.log");
    return at / "out";
  }
  fs::path RunExample(const std::string& name) { return Run(name, Example(name)); }
  std::string Log(const fs::path& out) const { return Bytes(out.parent_path() / "run.log"); }
};

// The attribute rows of a drawing by their owner and type (first row, texts as saved).
std::map<std::pair<int, double>, json> AttrRows(const json& drawing) {
  std::map<std::pair<int, double>, json> rows;
  for (const json& a : drawing["attributes"])
    if (!a["rows"].empty()) rows[{a["owner"].get<int>(), a["key"].get<double>()}] = a["rows"][0];
  return rows;
}

// Each calculated cable: its mark, the board numbers its segments name, and the specification
// quantities naming its segments.
struct Cable {
  std::string mark;
  std::set<std::string> boards;
  std::vector<std::string> quantities;
};
std::vector<Cable> Cables(const json& drawing) {
  const auto rows = AttrRows(drawing);
  std::vector<Cable> cables;
  for (const json& g : drawing["groups"]) {
    const auto mark = rows.find({g["ref"].get<int>(), kCableMark});
    if (mark == rows.end() || g["objects"].empty()) continue;
    Cable cable{mark->second[0].get<std::string>(), {}, {}};
    std::set<int> members;
    for (const json& m : g["objects"]) {
      members.insert(m.get<int>());
      if (const auto link = rows.find({m.get<int>(), kBoardLink}); link != rows.end())
        cable.boards.insert(link->second[1].get<std::string>());
    }
    for (const json& o : drawing["objects"]) {
      if (o["kind"] != "specification") continue;
      bool names = false;
      for (const json& r : o["data"]["geometry"]) names = names || members.count(r.get<int>());
      if (!names) continue;
      for (const json& column : o["data"]["columns"])
        if (column.value("name", "") == "Кол.")
          for (const json& item : column["items"]) cable.quantities.push_back(item.value("text", ""));
    }
    cables.push_back(cable);
  }
  return cables;
}

// The commands on a copy of the whole plan, its originals deleted, show and lay what they show and lay
// on the plan built fresh: the board's connections and loads, the calculated cables and their bill.
TEST_F(PlanStepsTest, ACopiedPlanIsAPlanOfItsOwn) {
  json fresh = Example("dadezuvo-109-cablespec");
  fresh["commands"].push_back(106);
  fresh["commands"].push_back(107);
  for (const char* step : {R"({"form": "Компоновка щита"})", R"({"snapshot": "fresh-106.png"})", R"({"click": "#1"})",
                           R"({"form": "Групповая линия"})", R"({"click": "#9082"})", R"({"form": "Групповая линия"})",
                           R"({"snapshot": "fresh-107.png"})", R"({"click": "#1"})"})
    fresh["input"].push_back(json::parse(step));
  const fs::path built = Run("fresh", fresh);
  const fs::path copied = RunExample("dadezuvo-109-copied-plan");
  EXPECT_EQ(FormTexts(copied / "dadezuvo-109-copied-plan-106.png.texts"), FormTexts(built / "fresh-106.png.texts"));
  EXPECT_EQ(FormTexts(copied / "dadezuvo-109-copied-plan-107.png.texts"), FormTexts(built / "fresh-107.png.texts"));
  EXPECT_EQ(Log(copied).find("Кабель не разложен"), std::string::npos);
  const auto cables = Cables(Read(copied / "dadezuvo-109-copied-plan.hdw"));
  ASSERT_EQ(cables.size(), 2u);
  EXPECT_EQ(cables[0].mark, "ВВГ 3х1,5");
  EXPECT_EQ(cables[0].quantities, std::vector<std::string>{"17"});
  EXPECT_EQ(cables[1].mark, "ВВГ 4х1,5");
  EXPECT_EQ(cables[1].quantities, std::vector<std::string>{"23"});
}

// With the original and its copy both on the sheet, each board calculates alone: each lays its own
// cables of each mark, and the bill names each once.
TEST_F(PlanStepsTest, APlanAndItsCopyEachCalculateAlone) {
  const fs::path out = RunExample("dadezuvo-109-copied-plan-both");
  const std::vector<std::string> copy = FormTexts(out / "dadezuvo-109-copied-plan-both-106.png.texts");
  // The copy's board: group 1 with its load and current (the L1 edit shows the load too), three sockets.
  for (const auto& [shown, times] : {std::pair{"0.180", 2}, {"0.818", 1}, {"Розетка с заземлением РС-16", 3}})
    EXPECT_EQ(std::count(copy.begin(), copy.end(), shown), times) << shown;
  const auto cables = Cables(Read(out / "dadezuvo-109-copied-plan-both.hdw"));
  ASSERT_EQ(cables.size(), 4u);
  std::set<std::string> boards;
  std::map<std::string, std::vector<std::string>> quantities;
  for (const Cable& c : cables) {
    ASSERT_EQ(c.boards.size(), 1u) << c.mark << ": one board's cable";
    boards.insert(*c.boards.begin());
    for (const std::string& q : c.quantities) quantities[c.mark].push_back(q);
  }
  EXPECT_EQ(boards.size(), 2u);
  EXPECT_EQ(quantities["ВВГ 3х1,5"], (std::vector<std::string>{"17", "17"}));
  EXPECT_EQ(quantities["ВВГ 4х1,5"], (std::vector<std::string>{"23", "23"}));
}

// The texts of a drawing by their words and place in their view.
std::multiset<std::tuple<std::string, long, long, long>> Texts(const json& drawing) {
  std::multiset<std::tuple<std::string, long, long, long>> texts;
  for (const json& o : drawing["objects"])
    if (o["kind"] == "text" && o.value("owner", 0) == 0)
      texts.insert({Words(o), std::lround(o["data"]["p"][0].get<double>()), std::lround(o["data"]["p"][1].get<double>()),
                    o.value("view", 0)});
  return texts;
}

// A consumer deleted with the host takes its switching mark along: routed and calculated again, the
// plan marks what the plan made without it marks.
TEST_F(PlanStepsTest, ADeletedConsumerLeavesNoSwitchingMark) {
  const fs::path deleted = RunExample("dadezuvo-107-deleted-socket");
  const fs::path without = RunExample("dadezuvo-107-without-socket");
  EXPECT_EQ(Texts(Read(deleted / "dadezuvo-107-deleted-socket.hdw")),
            Texts(Read(without / "dadezuvo-107-without-socket.hdw")));
}

// What a drawing holds, view by view: every top-level object's kind, view and data, its references
// and the keys made anew left out.
std::multiset<std::string> Contents(const json& drawing) {
  std::function<json(const json&)> strip = [&](const json& x) -> json {
    if (x.is_object()) {
      json out = json::object();
      for (const auto& [k, v] : x.items())
        if (k != "ref" && k != "owner" && k != "long" && k != "int" && k != "parts") out[k] = strip(v);
      return out;
    }
    if (x.is_array()) {
      json out = json::array();
      for (const json& v : x) out.push_back(strip(v));
      return out;
    }
    if (x.is_number_float()) return std::round(x.get<double>() * 1000) / 1000;
    return x;
  };
  std::multiset<std::string> contents;
  for (const json& o : drawing["objects"])
    if (o.value("owner", 0) == 0 && o["kind"] != "specification")
      contents.insert(o["kind"].dump() + std::to_string(o.value("view", 0)) + strip(o["data"]).dump());
  return contents;
}

// Run with another view current, the point calculation puts its result on the room's plan in the
// plan's view, and the group line and its marking find and mark the plan in its own view: the drawing
// equals the one made with the plan's view current.
TEST_F(PlanStepsTest, ThePlanIsWorkedOnInItsOwnViewWhicheverViewIsCurrent) {
  for (const auto& [other, plain] : {std::pair{"dadezuvo-104-other-view", "dadezuvo-104-walls"},
                                     std::pair{"dadezuvo-108-marking-other-view", "dadezuvo-108-marking-plan-1-50"}}) {
    const json a = Read(RunExample(other) / (std::string(other) + ".hdw"));
    const json b = Read(RunExample(plain) / (std::string(plain) + ".hdw"));
    EXPECT_EQ(Contents(a), Contents(b)) << other;
    EXPECT_NE(a["currentView"], b["currentView"]) << "the user's view stays current";
  }
}

// In a view turned 90 degrees every text the calculation writes reads from the bottom or the right of
// the sheet: its angle in the view plus the view's.
TEST_F(PlanStepsTest, WallMarksReadUprightInATurnedView) {
  const json drawing = Read(RunExample("dadezuvo-104-turned-view") / "dadezuvo-104-turned-view.hdw");
  std::map<int, double> viewAngles;
  for (const json& v : drawing["views"]) viewAngles[v["ref"].get<int>()] = v["angle"].get<double>();
  int marks = 0;
  for (const json& o : drawing["objects"]) {
    if (o["kind"] != "text" || Words(o).empty()) continue;
    const double sheet = std::fmod(o["data"]["angle"].get<double>() + viewAngles[o.value("view", 0)] + 720.0, 360.0);
    EXPECT_FALSE(sheet > 90.5 && sheet < 269.5) << Words(o) << " at " << sheet;
    marks += Words(o).rfind("Стена", 0) == 0;
  }
  EXPECT_EQ(marks, 4);
}

// A room name too long for a folder of its own: the results go into its folder cut at a whole letter
// to the file system's limit. A results folder that cannot be made is named in a message.
TEST_F(PlanStepsTest, ARoomNameTooLongForAFolderStillGetsItsResults) {
  const fs::path out = RunExample("dadezuvo-104-long-room-name");
  std::vector<fs::path> folders;
  for (const auto& e : fs::directory_iterator(out / "dadezuvo-plan-a1")) folders.push_back(e.path());
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_LE(folders[0].filename().string().size(), 255u);
  EXPECT_TRUE(fs::is_regular_file(folders[0] / "Dovozoze_Work_Surface.hdw"));

  // The drawing's results folder taken by a file: nothing can be made there, and the message says where.
  json script = Example("dadezuvo-104-long-room-name");
  const fs::path at = folder_ / "blocked" / "out";
  fs::create_directories(at);
  std::ofstream(at / "dadezuvo-plan-a1") << "a file of the user's\n";
  const fs::path blocked = Run("blocked", script);
  EXPECT_NE(Log(blocked).find("Не удается записать"), std::string::npos) << Log(blocked);
  EXPECT_EQ(Bytes(blocked / "dadezuvo-plan-a1"), "a file of the user's\n");
}

}  // namespace dadezuvo_plan_steps

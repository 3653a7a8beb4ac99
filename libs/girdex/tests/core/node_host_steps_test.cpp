// A node the host moved or mirrored whole (its marking lines, mark texts, contours and macros, as a
// window selection takes them): detailing writes every part the unmoved node gives, control finds
// what it finds on the unmoved node, and a joint whose members are nowhere is named, not skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <map>
#include <set>
#include <string>

#include "example_runs.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

const char* const kNodes[] = {"girdex-joint-simple", "girdex-joint-butt",   "girdex-joint-spider",
                              "girdex-joint-cross",  "girdex-joint-gusset", "girdex-joint-buttgusset",
                              "girdex-joint-shoe"};

// The host step on every kind of object a node is drawn of, one kind after another.
nlohmann::json Whole(const nlohmann::json& step) {
  nlohmann::json steps = nlohmann::json::array();
  for (const int type : {1, 4, 26, 27}) {
    steps.push_back({{"select", {{"type", type}}}});
    steps.push_back(step);
  }
  return steps;
}

nlohmann::json Then(nlohmann::json steps, const nlohmann::json& more) {
  for (const nlohmann::json& s : more) steps.push_back(s);
  return steps;
}

const nlohmann::json kDetailing = nlohmann::json::parse(R"([
    {"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false}, {"click": "#1"}])");
const nlohmann::json kControl = nlohmann::json::parse(R"([
    {"form": "Контроль конструкции", "check": "#403", "value": true}, {"click": "#1"}])");

std::set<std::string> PartDocuments(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".hdw" && e.path().filename() != "out.hdw") names.insert(e.path().filename().string());
  return names;
}

TEST_F(ExampleRuns, DetailingANodeMovedOrMirroredWholeWritesEveryPartOfTheUnmovedNode) {
  for (const char* node : kNodes) {
    SCOPED_TRACE(node);
    const auto plain = Run("plain", node, {}, nlohmann::json::array({8}), kDetailing);
    ASSERT_TRUE(plain.ok) << plain.error;
    std::set<std::string> expected = PartDocuments(folder);
    for (const nlohmann::json& step : {nlohmann::json{{"move", {30, 20}}}, nlohmann::json{{"mirror", {0, 200, 100, 200}}}}) {
      SCOPED_TRACE(step.dump());
      const auto run = Run("whole", node, {}, Then(Whole(step), {8}), kDetailing);
      ASSERT_TRUE(run.ok) << run.error;
      EXPECT_EQ(PartDocuments(folder), expected);
    }
  }
}

TEST_F(ExampleRuns, ControlOfANodeMovedOrMirroredWholeFindsWhatItFindsOnTheUnmovedNode) {
  const nlohmann::json noErrors = nlohmann::json::parse(R"([{"message": "OK", "text": "Ошибок не найдено"}])");
  for (const char* node : kNodes) {
    SCOPED_TRACE(node);
    for (const nlohmann::json& step : {nlohmann::json{{"move", {30, 20}}}, nlohmann::json{{"mirror", {0, 200, 100, 200}}},
                                       nlohmann::json{{"mirror", {0, 0, 300, 300}}}}) {
      SCOPED_TRACE(step.dump());
      const auto run = Run("whole", node, {}, Then(Whole(step), {20}), Then(kControl, noErrors));
      EXPECT_TRUE(run.ok) << run.error;
    }
  }
}

// The parts of the library's macros (segments whichever way drawn, circles, leaders), rounded, sorted.
std::vector<std::vector<double>> MacroParts(const nlohmann::json& doc) {
  std::vector<std::vector<double>> parts;
  const auto r = [](const nlohmann::json& v) { return std::round(v.get<double>() * 100) / 100; };
  for (const nlohmann::json& o : doc["objects"]) {
    if (o["owner"] == 0) continue;
    const nlohmann::json& d = o["data"];
    if (o["kind"] == "segment") {
      std::vector<double> a{r(d["a"][0]), r(d["a"][1])}, b{r(d["b"][0]), r(d["b"][1])};
      if (b < a) std::swap(a, b);
      parts.push_back({0, a[0], a[1], b[0], b[1]});
    } else if (o["kind"] == "circle") {
      parts.push_back({1, r(d["c"][0]), r(d["c"][1]), r(d["r"])});
    } else if (o["kind"] == "leader") {
      parts.push_back({2, r(d["origin"][0]), r(d["origin"][1]), r(d["points"][0][0]), r(d["points"][0][1]),
                       d["shelfDirection"].get<double>()});
    }
  }
  std::sort(parts.begin(), parts.end());
  return parts;
}

// The example without the detailing it ends with.
void WithoutDetailing(nlohmann::json& script) {
  nlohmann::json commands = nlohmann::json::array(), input = nlohmann::json::array();
  for (const nlohmann::json& c : script["commands"])
    if (c != 8) commands.push_back(c);
  bool detailing = false;
  for (const nlohmann::json& step : script["input"]) {
    if (step.value("form", "") == "Деталировка") detailing = true;
    if (!detailing) input.push_back(step);
    if (detailing && step.value("click", "") == "#1") detailing = false;
  }
  script["commands"] = commands;
  script["input"] = input;
}

int LibraryMacros(const nlohmann::json& doc) {
  int n = 0;
  for (const nlohmann::json& o : doc["objects"]) n += o["kind"] == "macro" && o["owner"] == 0 && o["data"].value("library", "") != "";
  return n;
}

// Mirrored whole, in a horizontal, a vertical and a slanted line, each member and then the joint
// edited with OK twice over: every member stays on its line as the mirror drew it, the joint's leader
// where the mirror pointed it. (The shoe stands
// on its contour's lower edge, a line of the sheet: mirrored it is another joint.)
// Bent members (the cross on a polyline) are left to their frame as before.
TEST_F(ExampleRuns, ANodeMirroredWholeStaysOnItsLinesThroughItsEdits) {
  for (const char* node : {"girdex-joint-simple", "girdex-joint-butt", "girdex-joint-cross", "girdex-joint-gusset",
                           "girdex-joint-spider", "girdex-joint-buttgusset"}) {
    SCOPED_TRACE(node);
    ASSERT_TRUE(Run("plain", node, {}, nlohmann::json::array(), nlohmann::json::array(), WithoutDetailing).ok);
    const int macros = LibraryMacros(ReadJson(folder / "out.hdw"));
    for (const nlohmann::json& line : {nlohmann::json{0, 200, 400, 200}, nlohmann::json{220, 0, 220, 300},
                                       nlohmann::json{130, 200, 200.7107, 270.7107}}) {
      SCOPED_TRACE(line.dump());
      nlohmann::json commands = Whole({{"mirror", line}});
      commands.push_back({{"save", "mirrored.hdw"}});
      nlohmann::json input = nlohmann::json::array();
      for (int round = 0; round < 2; ++round)
        for (int k = 1; k <= macros; ++k) {
          commands.push_back({{"edit", k}});
          input.push_back({{"click", "#1"}});
        }
      const auto run = Run("mirrored", node, {}, commands, input, WithoutDetailing);
      ASSERT_TRUE(run.ok) << run.error;
      EXPECT_EQ(MacroParts(ReadJson(folder / "out.hdw")), MacroParts(ReadJson(folder / "mirrored.hdw")));
    }
  }
}

// The dimension texts of every part document, by document.
std::map<std::string, std::vector<std::string>> PartDimensions(const fs::path& folder) {
  std::map<std::string, std::vector<std::string>> texts;
  for (const std::string& name : PartDocuments(folder)) {
    std::vector<std::string>& t = texts[name];
    for (const nlohmann::json& o : ReadJson(folder / name)["objects"])
      if (o["kind"] == "dimension")
        for (const nlohmann::json& item : o["data"]["text"]["items"]) t.push_back(item.value("text", ""));
    std::sort(t.begin(), t.end());
  }
  return texts;
}

// Mirrored whole and every macro edited with OK (the joint first), the spider's details measure what
// the unmoved node's do: its end members keep their own cut-backs.
TEST_F(ExampleRuns, ASpiderMirroredWholeAndEditedHasTheDetailsOfTheUnmovedNode) {
  for (const char* node : {"girdex-joint-spider"}) {
    SCOPED_TRACE(node);
    ASSERT_TRUE(Run("plain", node, {}, nlohmann::json::array({8}), kDetailing, WithoutDetailing).ok);
    const auto expected = PartDimensions(folder);
    const int macros = LibraryMacros(ReadJson(folder / "out.hdw"));
    for (const nlohmann::json& line : {nlohmann::json{0, 210, 100, 210}, nlohmann::json{300, 0, 300, 100}}) {
      SCOPED_TRACE(line.dump());
      nlohmann::json commands = Whole({{"mirror", line}});
      nlohmann::json input = nlohmann::json::array();
      for (int k = macros; k >= 1; --k) {
        commands.push_back({{"edit", k}});
        input.push_back({{"click", "#1"}});
      }
      commands.push_back(8);
      const auto run = Run("mirrored", node, {}, commands, Then(input, kDetailing), WithoutDetailing);
      ASSERT_TRUE(run.ok) << run.error;
      EXPECT_EQ(PartDimensions(folder), expected);
    }
  }
}

// A joint macro moved off its members alone stands where it was put and finds none there: detailing
// says so, naming it, and writes the members' parts.
TEST_F(ExampleRuns, DetailingNamesAJointWhoseMembersItCannotFind) {
  ASSERT_TRUE(Run("plain", "girdex-joint-butt", {}, nlohmann::json::array({8}), kDetailing).ok);
  const std::set<std::string> all = PartDocuments(folder);
  const auto run = Run("alone", "girdex-joint-butt", {}, nlohmann::json::parse(R"([{"select": [3]}, {"move": [500, 500]}, 8])"),
                       Then(kDetailing, nlohmann::json::parse(R"([{"message": "OK"}])")));
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_TRUE(libkit::testing::Has(run.log, "Узел 01\\nДля формирования стыкового узла необходимо два профиля")) << run.log;
  const std::set<std::string> parts = PartDocuments(folder);
  // The members' parts, none of the joint's.
  EXPECT_LT(parts.size(), all.size());
  EXPECT_TRUE(std::includes(all.begin(), all.end(), parts.begin(), parts.end()));
}

}  // namespace
}  // namespace girdex::testing

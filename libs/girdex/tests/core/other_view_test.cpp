// A user works in whichever view is current: with another view of the sheet current, detailing,
// control and the lists of a node find every joint's members in the joint's own view and write what
// they write with the system view current.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "example_runs.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

// An empty view of the sheet at another scale, place and angle; the system view stays current.
void AddView(nlohmann::json& doc) {
  int ref = 0;
  const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
    if (j.is_object()) {
      if (j.contains("ref") && j["ref"].is_number_integer()) ref = std::max(ref, j["ref"].get<int>());
      for (const auto& [k, v] : j.items()) walk(v);
    } else if (j.is_array()) {
      for (const nlohmann::json& v : j) walk(v);
    }
  };
  walk(doc);
  doc["views"].push_back({{"angle", 30.0}, {"name", "Вид 2"}, {"number", 1}, {"ref", ref + 1}, {"scale", 0.5},
                          {"state", 1}, {"x", 250.0}, {"y", 150.0}});
}

const nlohmann::json kOtherView = {{"currentView", "Вид 2"}};

// Every object of each document the run wrote (the saved construction aside), by its kind and
// data rounded to a hundredth, references left out.
nlohmann::json Rounded(const nlohmann::json& j) {
  if (j.is_number_float()) return std::round(j.get<double>() * 100) / 100 + 0.0;
  if (j.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const nlohmann::json& v : j) out.push_back(Rounded(v));
    return out;
  }
  if (!j.is_object()) return j;
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [k, v] : j.items())
    if (k != "ref" && k != "owner" && k != "objects" && k != "macro" && k != "group" && k != "view") out[k] = Rounded(v);
  return out;
}
std::map<std::string, std::multiset<std::string>> Documents(const fs::path& folder, const std::string& extension) {
  std::map<std::string, std::multiset<std::string>> docs;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != extension || e.path().filename() == "out.hdw") continue;
    auto& objects = docs[e.path().filename().string()];
    for (const nlohmann::json& o : ReadJson(e.path())["objects"])
      objects.insert(nlohmann::json{o["kind"], Rounded(o["data"])}.dump());
  }
  return docs;
}

TEST_F(ExampleRuns, DetailingWithAnotherViewCurrentWritesTheSheetsOfTheSystemView) {
  drawingEdit = AddView;
  for (const char* node : kNodes) {
    SCOPED_TRACE(node);
    const auto plain = Run("plain", node, {}, nlohmann::json::array({8}), kDetailing);
    ASSERT_TRUE(plain.ok) << plain.error;
    const auto expected = Documents(folder, ".hdw");
    const auto run = Run("view", node, {}, nlohmann::json::array({kOtherView, 8}), kDetailing);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(Documents(folder, ".hdw"), expected);
  }
}

TEST_F(ExampleRuns, ControlAndListsWithAnotherViewCurrentFindWhatTheyFindInTheSystemView) {
  drawingEdit = AddView;
  const nlohmann::json control = nlohmann::json::parse(R"([
      {"form": "Контроль конструкции", "check": "#403", "value": true}, {"click": "#1"},
      {"message": "OK", "text": "Ошибок не найдено"}])");
  for (const char* node : kNodes) {
    SCOPED_TRACE(node);
    const auto checked = Run("control", node, {}, nlohmann::json::array({kOtherView, 20}), control);
    EXPECT_TRUE(checked.ok) << checked.error;
    // The hardware list walks every joint and its members' bolts.
    ASSERT_TRUE(Run("plain", node, {}, nlohmann::json::array({53}), {}).ok);
    const auto expected = Documents(folder, ".hsp");
    ASSERT_FALSE(expected.empty());
    const auto run = Run("view", node, {}, nlohmann::json::array({kOtherView, 53}), {});
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(Documents(folder, ".hsp"), expected);
  }
}


// The drawing's objects moved into a view turned on the sheet, made current: the example is drawn
// in it as in the system view.
std::function<void(nlohmann::json&)> InTurnedView(double angle) {
  return [angle](nlohmann::json& doc) {
    constexpr int kRef = 100000;
    doc["views"].push_back({{"angle", angle}, {"name", "Вид 2"}, {"number", 1}, {"ref", kRef}, {"scale", 0.5},
                            {"state", 1}, {"x", 210.0}, {"y", 150.0}});
    for (nlohmann::json& o : doc["objects"]) o["view"] = kRef;
    doc["currentView"] = kRef;
  };
}

// The texts of a saved drawing that a reader must turn the sheet for: their direction on the sheet
// (their own plus their view's turn) past 90 and short of 270 degrees.
std::vector<std::string> TextsNotUpright(const nlohmann::json& doc) {
  std::map<int, double> turn;
  for (const nlohmann::json& v : doc["views"]) turn[v["ref"].get<int>()] = v["number"] == 0 ? 0 : v["angle"].get<double>();
  std::vector<std::string> found;
  for (const nlohmann::json& o : doc["objects"]) {
    if (o["kind"] != "text") continue;
    const double a = std::fmod(std::fmod(o["data"].value("angle", 0.0) + turn[o["view"].get<int>()], 360.0) + 360.0, 360.0);
    std::string words;
    for (const nlohmann::json& line : o["data"]["lines"])
      for (const nlohmann::json& item : line["items"]) words += item.value("text", "");
    if (a > 90.5 && a < 269.5) found.push_back(words + " at " + std::to_string(a));
  }
  return found;
}

// Every joint kind's node drawn in a view turned on the sheet: its members' mark texts read from the
// bottom or the right of the sheet, whatever the view's turn.
TEST_F(ExampleRuns, TextsOfANodeInATurnedViewReadUprightOnTheSheet) {
  for (const char* node : kNodes)
    for (const double angle : {30.0, 120.0, 210.0, 300.0}) {
      SCOPED_TRACE(std::string(node) + " in a view turned " + std::to_string(angle));
      drawingEdit = InTurnedView(angle);
      const auto run = Run("turned", node, {}, nlohmann::json::array(), nlohmann::json::array(), WithoutDetailing);
      ASSERT_TRUE(run.ok) << run.error;
      const nlohmann::json doc = ReadJson(folder / "out.hdw");
      EXPECT_EQ(TextsNotUpright(doc), std::vector<std::string>{});
    }
}


// Every object of a saved drawing by its kind, its data rounded and the number of its view.
std::multiset<std::string> DrawingByView(const nlohmann::json& doc) {
  std::map<int, int> number;
  for (const nlohmann::json& v : doc["views"]) number[v["ref"].get<int>()] = v["number"].get<int>();
  std::multiset<std::string> objects;
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] != "macro")
      objects.insert(nlohmann::json{number[o["view"].get<int>()], o["kind"], Rounded(o["data"])}.dump());
  return objects;
}

// A point of the system view as Вид 2 (0.5, turned 30 at (250, 150)) has it under the cursor.
nlohmann::json InView2(double x, double y) {
  const double a = 30 * std::numbers::pi / 180, dx = (x - 250) / 0.5, dy = (y - 150) / 0.5;
  return {dx * std::cos(a) + dy * std::sin(a), -dx * std::sin(a) + dy * std::cos(a)};
}

// Command 16 picked where the joint stands on the sheet, another view current: the joint goes and
// its members are drawn again in their own view, as with the system view current.
TEST_F(ExampleRuns, DeletingAJointPickedOnTheSheetWithAnotherViewCurrentIsThatOfTheSystemView) {
  drawingEdit = AddView;
  ASSERT_TRUE(Run("plain", "girdex-joint-delete", {}, {}, {}).ok);
  const std::multiset<std::string> expected = DrawingByView(ReadJson(folder / "out.hdw"));
  const auto run = Run("view", "girdex-joint-delete", {}, {}, {}, [](nlohmann::json& script) {
    nlohmann::json& commands = script["commands"];
    commands.insert(commands.end() - 1, kOtherView);
    nlohmann::json& pick = script["input"].back()["value"]["pick"];
    pick = InView2(pick[0].get<double>(), pick[1].get<double>());
  });
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(DrawingByView(ReadJson(folder / "out.hdw")), expected);
}

// Command 61 with another view current: the leader picked, its shelf's start and direction given
// where the joint stands on the sheet, the leader is drawn in the joint's view where the same picks
// put it with the system view current; the joint then edited with OK draws it there from what it
// stored.
TEST_F(ExampleRuns, MovingALeaderPickedOnTheSheetWithAnotherViewCurrentIsThatOfTheSystemView) {
  drawingEdit = AddView;
  const nlohmann::json editJoint = nlohmann::json::array({{{"edit", 3}}});
  const nlohmann::json ok = nlohmann::json::array({{{"form", "Простое соединение"}, {"click", "#1"}}});
  ASSERT_TRUE(Run("plain", "girdex-joint-designation", {}, editJoint, ok).ok);
  const std::multiset<std::string> expected = DrawingByView(ReadJson(folder / "out.hdw"));
  const auto run = Run("view", "girdex-joint-designation", {}, editJoint, ok, [](nlohmann::json& script) {
    nlohmann::json& commands = script["commands"];
    commands.insert(commands.end() - 1, kOtherView);
    // The leader, its shelf's start and its direction: the last three picks before the cancel.
    nlohmann::json& input = script["input"];
    for (std::size_t k = input.size() - 4; k + 1 < input.size(); ++k) {
      nlohmann::json& pick = input[k]["value"]["pick"];
      pick = InView2(pick[0].get<double>(), pick[1].get<double>());
    }
  });
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(DrawingByView(ReadJson(folder / "out.hdw")), expected);
}

// A stored drawing as a person and the library read it, whatever the ids: every object by its view,
// kind and data (its stored angle as stored), every attribute by its key and row.
std::multiset<std::string> StoredDrawing(const nlohmann::json& doc) {
  std::multiset<std::string> stored = DrawingByView(doc);
  std::map<int, int> number;
  for (const nlohmann::json& v : doc["views"]) number[v["ref"].get<int>()] = v["number"].get<int>();
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == "macro") stored.insert(nlohmann::json{number[o["view"].get<int>()], "macro", Rounded(o["data"])}.dump());
  for (const nlohmann::json& a : doc["attributes"]) stored.insert(nlohmann::json{"attribute", a["key"], a["raw"]}.dump());
  return stored;
}

// Two members mirrored in a slanted line (a frame of -16 degrees), then each edited with OK and the
// view's members rebuilt (6), with the system view or another view current: the stored drawing is
// the one the mirror left, its angles as stored and each member's attributes once.
TEST_F(ExampleRuns, AnUnchangedEditAndTheRebuildAfterAMirrorLeaveTheStoredDrawingWhicheverViewIsCurrent) {
  drawingEdit = AddView;
  const auto mirrored = [&] { return StoredDrawing(ReadJson(folder / "mirrored.hdw")); };
  ASSERT_TRUE(Run("rebuilt", "girdex-rebuild-view-mirror-slanted", {}, {}, {}).ok);
  EXPECT_EQ(StoredDrawing(ReadJson(folder / "out.hdw")), mirrored());
  const nlohmann::json ok = nlohmann::json::array({{{"form", "Профиль"}, {"click", "#1"}}, {{"form", "Профиль"}, {"click", "#1"}}});
  for (const bool other : {false, true}) {
    SCOPED_TRACE(other ? "another view current" : "the system view current");
    nlohmann::json commands = nlohmann::json::array();
    if (other) commands.push_back(kOtherView);
    for (const nlohmann::json& c : {nlohmann::json{{"edit", 1}}, nlohmann::json{{"edit", 2}}, nlohmann::json(6)}) commands.push_back(c);
    const auto run = Run("edited", "girdex-rebuild-view-mirror-slanted", {}, commands, ok);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(StoredDrawing(ReadJson(folder / "out.hdw")), mirrored());
  }
}

}  // namespace
}  // namespace girdex::testing

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "example_runs.h"
#include "ventilation_system_steps.h"

// Every element kind taken into a section and back by command 106, as a user does: each element
// example is played again in a system of its own (command 103, a floor at level 0), then the drawing
// is opened, 106 is picked on the element and run again in the section to go back to the plan.

namespace ventilation_sections {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// No kind stays in the plan: the radial fan, whose views are one fan turned about the vertical, goes
// in with its inserts as the other fans do.
const std::set<std::string> kStayInThePlan = {};

// Kinds whose mirror lies in a symbol the connections do not fix (a damper's or fire damper's
// blade, an insert's wave, an axial fan's blades, a silencer's baffles): the record carries no side
// for it, so they come back drawn as placed. The fire damper also comes back with its sides swapped.
// A radial fan goes as the mirror drew it (a fan of the other hand) but its inserts, drawn anew at
// its connections, are drawn as placed.
const std::set<std::string> kMirrorNotCarried = {
    "vediruvavor-15-radial-fan", "vediruvavor-15-radial-fan-host-steps",
    "vediruvavor-11-rect-damper",  "vediruvavor-12-round-damper",       "vediruvavor-16-rect-insert",
    "vediruvavor-17-round-insert", "vediruvavor-23-axial-fan",          "vediruvavor-27-fire-damper",
    "vediruvavor-28-fire-damper-round", "vediruvavor-29-silencer", "vediruvavor-30-silencer-round"};

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Placed {
  int type = 0;
  double x = 0, y = 0, z = 0;
  bool inSection = false;
};

std::vector<Placed> Elements(const fs::path& file) {
  std::vector<Placed> out;
  const json doc = json::parse(Bytes(file));
  std::map<int, std::string> views;
  for (const json& v : doc["views"]) views[v["ref"].get<int>()] = v["name"].get<std::string>();
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "macro" || (o.contains("owner") && !o["owner"].is_null() && o["owner"].get<int>() != 0)) continue;
    const json& d = o["data"];
    if (!d.contains("params") || !d.contains("command")) continue;
    const std::string hex = d["params"].get<std::string>();
    if (hex.size() < 48) continue;
    std::uint8_t bytes[24];
    for (int i = 0; i < 24; ++i) bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    Placed p;
    p.type = d["command"].get<int>();
    std::memcpy(&p.x, bytes, 8), std::memcpy(&p.y, bytes + 8, 8), std::memcpy(&p.z, bytes + 16, 8);
    const int view = o.value("view", 0);
    p.inSection = views[view].find("Разрез") != std::string::npos;
    out.push_back(p);
  }
  return out;
}

// The line work of each top-level library macro: its parts' lines, circles and arcs (the parts of
// macros inside it too), each a text of its numbers to 0.01, a segment's ends in one order.
std::multiset<std::multiset<std::string>> LineWork(const fs::path& file) {
  const json doc = json::parse(Bytes(file));
  std::map<int, std::vector<const json*>> parts;
  for (const json& o : doc["objects"])
    if (o.contains("owner") && o["owner"].is_number() && o["owner"].get<int>() != 0) parts[o["owner"].get<int>()].push_back(&o);
  const auto number = [](const json& v) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    const double d = v.get<double>();
    s << (std::fabs(d) < 0.005 ? 0.0 : d);
    return s.str();
  };
  const auto text = [&](const json& data) {
    std::vector<std::string> points;
    std::string rest;
    // An arc by its centre, radius and ends: a mirror turns it the other way round.
    // An elliptic arc by its centre, ends and middle, whichever way it runs.
    if (data.contains("c") && data.contains("a") && data.contains("b") && data.contains("a1") && data.contains("a2")) {
      constexpr double kDegree = 3.14159265358979323846 / 180;
      const double cx = data["c"][0].get<double>(), cy = data["c"][1].get<double>();
      const double a = data["a"].get<double>(), b = data["b"].get<double>();
      const double turn = data.value("angle", 0.0) * kDegree;
      double t1 = data["a1"].get<double>(), t2 = data["a2"].get<double>();
      if (data.value("dir", 1.0) < 0) std::swap(t1, t2);
      while (t2 <= t1) t2 += 360;
      const auto at = [&](double t) {
        const double x = a * std::cos(t * kDegree), y = b * std::sin(t * kDegree);
        return number(json(cx + x * std::cos(turn) - y * std::sin(turn))) + "," +
               number(json(cy + x * std::sin(turn) + y * std::cos(turn)));
      };
      std::vector<std::string> ends = {at(t1), at(t2)};
      std::sort(ends.begin(), ends.end());
      return "c:" + number(data["c"][0]) + "," + number(data["c"][1]) + " " + ends[0] + " " + ends[1] + " mid:" +
             at((t1 + t2) / 2);
    }
    if (data.contains("c") && data.contains("r") && data.contains("a1") && data.contains("a2") && !data.contains("b")) {
      const double cx = data["c"][0].get<double>(), cy = data["c"][1].get<double>(), r = data["r"].get<double>();
      for (const char* key : {"a1", "a2"}) {
        const double a = data[key].get<double>() * 3.14159265358979323846 / 180;
        points.push_back(number(json(cx + r * std::cos(a))) + "," + number(json(cy + r * std::sin(a))));
      }
      std::sort(points.begin(), points.end());
      return "c:" + number(data["c"][0]) + "," + number(data["c"][1]) + " r:" + number(data["r"]) + " " + points[0] +
             " " + points[1];
    }
    for (auto it = data.begin(); it != data.end(); ++it) {
      if (it.value().is_array() && it.value().size() == 2 && it.value()[0].is_number())
        points.push_back(it.key() == "a" || it.key() == "b" ? number(it.value()[0]) + "," + number(it.value()[1])
                                                            : it.key() + ":" + number(it.value()[0]) + "," + number(it.value()[1]));
      else if (it.value().is_number())
        rest += " " + it.key() + ":" + number(it.value());
    }
    std::sort(points.begin(), points.end());
    std::string t;
    for (const std::string& p : points) t += p + " ";
    return t + rest;
  };
  std::multiset<std::multiset<std::string>> macros;
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "macro" || (o.contains("owner") && o["owner"].is_number() && o["owner"].get<int>() != 0)) continue;
    if (!o["data"].contains("library") || o["data"]["library"].get<std::string>().empty()) continue;
    std::multiset<std::string> pieces;
    const auto walk = [&](int ref, auto& self) -> void {
      for (const json* part : parts[ref]) {
        if ((*part)["kind"] == "macro") {
          self((*part)["ref"].get<int>(), self);
        } else if ((*part)["kind"] != "text" && (*part)["data"].is_object()) {
          pieces.insert((*part)["kind"].get<std::string>() + " " + text((*part)["data"]));
        }
      }
    };
    walk(o["ref"].get<int>(), walk);
    macros.insert(pieces);
  }
  return macros;
}

int LibraryMacroCount(const fs::path& file) {
  int n = 0;
  const json doc = json::parse(Bytes(file));
  for (const json& o : doc["objects"])
    if (o["kind"] == "macro" && !(o.contains("owner") && o["owner"].is_number() && o["owner"].get<int>() != 0) &&
        o["data"].contains("library") && !o["data"]["library"].get<std::string>().empty())
      ++n;
  return n;
}

struct Case {
  std::string name;
  int type = 0;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::vector<Case> ElementExamples() {
  static const std::regex element(R"(vediruvavor-([0-9]+)-.*)");
  std::vector<Case> cases;
  for (const drafton_examples::Example& e : drafton_examples::Examples()) {
    std::smatch m;
    if (!std::regex_match(e.name, m, element)) continue;
    const int type = std::stoi(m[1]);
    // Those placed in a section already, and those that edit or mirror what they placed, are examples of more.
    if (type < 1 || type > 30 || e.name.find("section") != std::string::npos || e.name.find("edit") != std::string::npos ||
        e.name.find("mirror") != std::string::npos)
      continue;
    cases.push_back({e.name, type});
  }
  return cases;
}

class VentilationSections : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("drafton-vent-sections-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  void Run(const json& script, const std::string& name) {
    const char* root = std::getenv("DRAFTON_ROOT");
    ASSERT_NE(root, nullptr);
    std::ofstream(work_ / (name + ".json")) << script.dump(1);
    const std::string command = "cd '" + work_.string() + "' && '" + root + "/bin/drafton' run '" + name +
                                ".json' --strict --out '" + (work_ / name).string() + "' > '" +
                                (work_ / (name + ".log")).string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Bytes(work_ / (name + ".log"));
  }
  // Plays the element example again in a system of its own, saved as place/placed.hdw.
  void Place(const std::string& name) {
    json example = json::parse(Bytes(fs::path(EXAMPLES_DIR) / (name + ".json")));
    json steps = json::parse(kVentilationSystemSteps);
    json input = example["input"];
    if (!input.empty() && input[0].value("form", "") == "TProjektCfgDlg") input.erase(input.begin(), input.begin() + 2);
    for (const json& s : input) steps.push_back(s);
    json commands = json::array({103});
    for (const json& k : example.contains("commands") ? example["commands"] : json::array({example["command"]}))
      commands.push_back(k);
    json place = example;
    place.erase("render");
    place["commands"] = commands;
    place["input"] = steps;
    place["save"] = "placed.hdw";
    Run(place, "place");
  }
  fs::path work_;
};

TEST_P(VentilationSections, GoesIntoTheSectionAndBack) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Place(c.name));
  const fs::path placedFile = work_ / "place" / "placed.hdw";
  const std::vector<Placed> placed = Elements(placedFile);
  const auto own = std::find_if(placed.begin(), placed.end(), [&c](const Placed& p) { return p.type == c.type; });
  ASSERT_NE(own, placed.end()) << "no element placed";

  const double x = own->x, y = own->y;
  json move = {{"document", {{"open", placedFile.string()}}}, {"library", "Vediruvavor"}, {"save", "plan.hdw"}};
  json pick = json::array({{{"request", "cursor"}, {"value", {{"pick", {x, y}}}}},
                           {{"request", "cursor"}, {"value", {{"move", {x, y - 100}}}}},
                           {{"request", "cursor"}, {"value", {{"pick", {x, y - 100}}}}}});
  if (kStayInThePlan.count(c.name) != 0) {
    move["commands"] = json::array({106});
    pick.push_back({{"message", true}, {"button", "OK"}, {"text", "Выполнены не все построения!"}});
    move["input"] = pick;
    ASSERT_NO_FATAL_FAILURE(Run(move, "section"));
    for (const Placed& p : Elements(work_ / "section" / "plan.hdw"))
      if (p.type == c.type) EXPECT_FALSE(p.inSection) << "it cannot be shown in the section, yet it went";
    return;
  }
  move["commands"] = json::array({106, {{"save", "section.hdw"}}, 106});
  pick.push_back({{"message", true}, {"button", "Yes"}, {"text", "Вернуться на горизонтальную плоскость?"}});
  move["input"] = pick;
  ASSERT_NO_FATAL_FAILURE(Run(move, "section"));
  int inSection = 0;
  for (const Placed& p : Elements(work_ / "section" / "section.hdw"))
    if (p.type == c.type && p.inSection) ++inSection;
  EXPECT_GT(inSection, 0) << "the element stays in the plan";
  const std::vector<Placed> back = Elements(work_ / "section" / "plan.hdw");
  ASSERT_EQ(back.size(), placed.size());
  for (const Placed& p : placed) {
    const bool found = std::any_of(back.begin(), back.end(), [&p](const Placed& b) {
      return b.type == p.type && !b.inSection && std::fabs(b.x - p.x) < 0.01 && std::fabs(b.y - p.y) < 0.01 &&
             std::fabs(b.z - p.z) < 0.01;
    });
    EXPECT_TRUE(found) << "type " << p.type << " placed at " << p.x << ", " << p.y << ", " << p.z
                       << " is not back where it was";
  }
}

// An element mirrored by the host in a line along the plan's x through its point, then taken into a
// section and back: every element is drawn again as the mirror drew it.
TEST_P(VentilationSections, MirroredComesBackAsTheMirrorDrewIt) {
  const Case& c = GetParam();
  if (kStayInThePlan.count(c.name) != 0) GTEST_SKIP() << "it stays in the plan";
  if (kMirrorNotCarried.count(c.name) != 0) GTEST_SKIP() << "its mirror is not carried through a section yet";
  ASSERT_NO_FATAL_FAILURE(Place(c.name));
  const fs::path placedFile = work_ / "place" / "placed.hdw";
  const std::vector<Placed> placed = Elements(placedFile);
  const auto own = std::find_if(placed.begin(), placed.end(), [&c](const Placed& p) { return p.type == c.type; });
  ASSERT_NE(own, placed.end()) << "no element placed";

  const double x = own->x, y = own->y;
  json all = json::array();
  for (int i = 1; i <= LibraryMacroCount(placedFile); ++i) all.push_back(i);
  json move = {{"document", {{"open", placedFile.string()}}}, {"library", "Vediruvavor"}, {"save", "plan.hdw"}};
  move["commands"] = json::array({{{"select", all}}, {{"mirror", {x, y, x + 100, y}}}, {{"save", "mirrored.hdw"}}, 106,
                                  {{"save", "section.hdw"}}, 106});
  move["input"] = json::array({{{"request", "cursor"}, {"value", {{"pick", {x, y}}}}},
                               {{"request", "cursor"}, {"value", {{"move", {x, y - 100}}}}},
                               {{"request", "cursor"}, {"value", {{"pick", {x, y - 100}}}}},
                               {{"message", true}, {"button", "Yes"}, {"text", "Вернуться на горизонтальную плоскость?"}}});
  ASSERT_NO_FATAL_FAILURE(Run(move, "section"));
  int inSection = 0;
  for (const Placed& p : Elements(work_ / "section" / "section.hdw"))
    if (p.type == c.type && p.inSection) ++inSection;
  EXPECT_GT(inSection, 0) << "the element stays in the plan";
  const auto mirrored = LineWork(work_ / "section" / "mirrored.hdw");
  const auto back = LineWork(work_ / "section" / "plan.hdw");
  for (const auto& m : mirrored) {
    if (back.count(m) == mirrored.count(m)) continue;
    std::string missing;
    for (const std::string& piece : m)
      if (std::none_of(back.begin(), back.end(), [&piece](const auto& b) { return b.count(piece) != 0; }))
        missing += "\n  " + piece;
    ADD_FAILURE() << "a macro of " << m.size() << " pieces is not drawn back; drawn nowhere:" << missing;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, VentilationSections, testing::ValuesIn(ElementExamples()),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace ventilation_sections

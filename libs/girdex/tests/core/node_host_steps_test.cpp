// A node the host moved or mirrored whole (its marking lines, mark texts, contours and macros, as a
// window selection takes them): detailing writes every part the unmoved node gives, control finds
// what it finds on the unmoved node, and a joint whose members are nowhere is named, not skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "example_runs.h"
#include "girdex/base/ids.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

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

// The library's macros alone, as a selection by place takes them.
nlohmann::json Macros(int count) {
  nlohmann::json places = nlohmann::json::array();
  for (int k = 1; k <= count; ++k) places.push_back(k);
  return places;
}

// The mirror lines a node is walked in: along x, along y and slanted through a member.
const std::vector<nlohmann::json>& MirrorLines() {
  static const std::vector<nlohmann::json> lines{nlohmann::json{0, 200, 400, 200}, nlohmann::json{220, 0, 220, 300},
                                                 nlohmann::json{130, 200, 200.7107, 270.7107}};
  return lines;
}

// The node whose joint's checks fail on purpose: its edit's error list is answered "Игнорировать".
constexpr const char* kJointIgnoringErrors = "girdex-joint-cross-flanges";
constexpr const char* kIgnoreErrors = "#2009";

// Two rounds of OK edits of every library macro (the second shows an edit that brings nothing back);
// the joint is the last.
void AddOkEdits(const std::string& node, int macros, nlohmann::json& commands, nlohmann::json& input) {
  for (int round = 0; round < 2; ++round)
    for (int k = 1; k <= macros; ++k) {
      commands.push_back({{"edit", k}});
      input.push_back({{"click", "#1"}});
      if (k == macros && node == kJointIgnoringErrors) input.push_back({{"form", "Ввод узла"}, {"click", kIgnoreErrors}});
    }
}

// The host's mirror of the whole drawing (lines and polylines, texts, contours and macros), or of the
// library's macros alone.
nlohmann::json MirrorOf(const nlohmann::json& line, bool whole, int macros) {
  return nlohmann::json::array({{{"select", whole ? nlohmann::json("all") : Macros(macros)}}, {{"mirror", line}}});
}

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

const nlohmann::json kCnc = nlohmann::json::parse(R"([
    {"form": "Подготовка данных для ЧПУ", "click": "#402"}, {"request": "openfile", "value": {"name": "."}},
    {"check": "#403", "value": true}, {"click": "#1"}])");

// Each list document's rows (its specification objects' columns, first items), by file name.
std::map<std::string, std::vector<std::vector<std::string>>> ListsIn(const fs::path& folder) {
  std::map<std::string, std::vector<std::vector<std::string>>> lists;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".hsp") continue;
    auto& rows = lists[e.path().filename().string()];
    for (const nlohmann::json& o : ReadJson(e.path())["objects"]) {
      if (o["kind"] != "specification") continue;
      std::vector<std::string> row;
      for (const nlohmann::json& c : o["data"]["columns"]) row.push_back(c["items"].empty() ? "" : c["items"][0].value("text", ""));
      rows.push_back(row);
    }
  }
  return lists;
}

// The lines and circles a CNC file cuts with their line types, each line's two ends in one order (a
// part is the same whichever way its outline's lines were drawn), to a thousandth, sorted.
std::vector<std::string> CncShapes(const std::string& dxf) {
  std::vector<std::string> shapes;
  const auto mm = [](double v) { return " " + std::to_string(std::lround(v * 1000)); };
  for (DxfShape s : DxfShapes(dxf)) {
    if (!s.circle && std::make_pair(s.x2, s.y2) < std::make_pair(s.x1, s.y1)) {
      std::swap(s.x1, s.x2);
      std::swap(s.y1, s.y2);
    }
    shapes.push_back((s.circle ? "circle" + mm(s.x1) + mm(s.y1) + mm(s.r) : "line" + mm(s.x1) + mm(s.y1) + mm(s.x2) + mm(s.y2)) +
                     " " + s.lineType);
  }
  std::sort(shapes.begin(), shapes.end());
  return shapes;
}

// The CNC files written, by name.
std::map<std::string, std::vector<std::string>> CncFiles(const fs::path& folder) {
  std::map<std::string, std::vector<std::string>> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".dxf") {
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] = CncShapes(std::string(std::istreambuf_iterator<char>(in), {}));
    }
  return files;
}

// The lists (52 marks, 53 hardware) and the CNC data (57) of a node moved or mirrored whole are those of
// the unmoved node. A list leaves its own document current, so the hardware list runs apart.
TEST_F(ExampleRuns, ListsAndCncDataOfANodeMovedOrMirroredWholeAreThoseOfTheUnmovedNode) {
  struct Made {
    std::map<std::string, std::vector<std::vector<std::string>>> lists;
    std::map<std::string, std::vector<std::string>> cnc;
    bool operator==(const Made&) const = default;
  };
  const auto make = [&](const char* node, const nlohmann::json& steps) {
    Made made;
    const auto first = Run("cnc-marks", node, {}, Then(steps, {ids::kCmdCnc, ids::kCmdMarksList}), kCnc);
    EXPECT_TRUE(first.ok) << first.error;
    made.lists = ListsIn(folder);
    made.cnc = CncFiles(folder);
    const auto second = Run("hardware", node, {}, Then(steps, {ids::kCmdHardwareList}), nlohmann::json::array());
    EXPECT_TRUE(second.ok) << second.error;
    made.lists.merge(ListsIn(folder));
    return made;
  };
  for (const char* node : kNodes) {
    SCOPED_TRACE(node);
    const Made plain = make(node, nlohmann::json::array());
    EXPECT_EQ(plain.lists.size(), 2u);
    EXPECT_FALSE(plain.cnc.empty());
    for (const nlohmann::json& step : {nlohmann::json{{"move", {30, 20}}}, nlohmann::json{{"mirror", {0, 200, 100, 200}}}}) {
      SCOPED_TRACE(step.dump());
      const Made whole = make(node, Whole(step));
      EXPECT_EQ(whole.lists, plain.lists);
      EXPECT_TRUE(whole.cnc == plain.cnc);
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


int LibraryMacros(const nlohmann::json& doc) {
  int n = 0;
  for (const nlohmann::json& o : doc["objects"]) n += o["kind"] == "macro" && o["owner"] == 0 && o["data"].value("library", "") != "";
  return n;
}

// After the host's steps, the drawing saved, then two rounds of OK edits of every library macro: the
// macros draw what the steps drew.
class MirroredNodes : public ExampleRuns {
 protected:
  void ExpectEditsKeepTheMirror(const char* node, nlohmann::json commands, int macros) {
    commands.push_back({{"save", "mirrored.hdw"}});
    nlohmann::json input = nlohmann::json::array();
    AddOkEdits(node, macros, commands, input);
    const auto run = Run("mirrored", node, {}, commands, input, WithoutDetailing);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(MacroParts(ReadJson(folder / "out.hdw")), MacroParts(ReadJson(folder / "mirrored.hdw")));
  }
};

// Mirrored whole or its macros alone, in a horizontal, a vertical and a slanted line, each member and
// then the joint edited with OK twice over: every member stays on its line as the mirror drew it, the
// joint's leader where the mirror pointed it (the shoe's plate on its contour's edge as the mirror
// left it).
TEST_F(MirroredNodes, StayOnTheirLinesThroughTheirEdits) {
  for (const char* node : {"girdex-joint-simple", "girdex-joint-butt", "girdex-joint-cross", "girdex-joint-cross-flanges",
                           "girdex-joint-gusset", "girdex-joint-spider", "girdex-joint-buttgusset",
                           "girdex-joint-cross-polyline", "girdex-joint-shoe"}) {
    SCOPED_TRACE(node);
    ASSERT_TRUE(Run("plain", node, {}, nlohmann::json::array(), nlohmann::json::array(), WithoutDetailing).ok);
    const int macros = LibraryMacros(ReadJson(folder / "out.hdw"));
    for (const nlohmann::json& line : MirrorLines()) {
      for (const bool whole : {true, false}) {
        SCOPED_TRACE(line.dump() + (whole ? " whole" : " macros alone"));
        ExpectEditsKeepTheMirror(node, MirrorOf(line, whole, macros), macros);
      }
    }
  }
}

// Its macros mirrored alone, then the whole node mirrored again (a window round it), each member and
// the joint edited with OK twice over: every member keeps the picture the two mirrors give it, a bent
// one its bend. Mirrored twice in one line a macro is back in its own frame, and nothing tells it from
// one whose line alone was moved, which it follows: that line is not walked.
TEST_F(MirroredNodes, MirroredAloneAndThenWholeKeepBothMirrorsThroughTheirEdits) {
  for (const char* node : {"girdex-joint-simple", "girdex-joint-cross-polyline"}) {
    SCOPED_TRACE(node);
    ASSERT_TRUE(Run("plain", node, {}, nlohmann::json::array(), nlohmann::json::array(), WithoutDetailing).ok);
    const int macros = LibraryMacros(ReadJson(folder / "out.hdw"));
    for (const nlohmann::json& line : MirrorLines()) {
      if (line == MirrorLines()[2]) continue;
      SCOPED_TRACE(line.dump());
      ExpectEditsKeepTheMirror(node, Then(MirrorOf(MirrorLines()[2], false, macros), MirrorOf(line, true, macros)), macros);
    }
  }
}

// The segments and circles of the library's macros, in the drawing's coordinates (not a contour's:
// a mirror of the macros alone leaves the contours).
struct Drawn {
  bool circle = false;
  double v[4] = {0, 0, 0, 0};
};
std::vector<Drawn> DrawnParts(const nlohmann::json& doc) {
  std::set<long long> macros;
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == "macro" && o["data"].value("library", "") != "") macros.insert(o["ref"].get<long long>());
  std::vector<Drawn> parts;
  for (const nlohmann::json& o : doc["objects"]) {
    if (!macros.count(o["owner"].get<long long>())) continue;
    const nlohmann::json& d = o["data"];
    if (o["kind"] == "segment")
      parts.push_back({false, {d["a"][0].get<double>(), d["a"][1].get<double>(), d["b"][0].get<double>(), d["b"][1].get<double>()}});
    else if (o["kind"] == "circle")
      parts.push_back({true, {d["c"][0].get<double>(), d["c"][1].get<double>(), d["r"].get<double>(), 0}});
  }
  return parts;
}

// The parts mirrored in the line through (x0, y0) and (x1, y1).
std::vector<Drawn> Mirrored(std::vector<Drawn> parts, const nlohmann::json& line) {
  const double x0 = line[0], y0 = line[1], dx = line[2].get<double>() - x0, dy = line[3].get<double>() - y0;
  const double len2 = dx * dx + dy * dy;
  const auto reflect = [&](double& x, double& y) {
    const double t = ((x - x0) * dx + (y - y0) * dy) / len2;
    const double fx = x0 + t * dx, fy = y0 + t * dy;
    x = 2 * fx - x;
    y = 2 * fy - y;
  };
  for (Drawn& p : parts) {
    reflect(p.v[0], p.v[1]);
    if (!p.circle) reflect(p.v[2], p.v[3]);
  }
  return parts;
}

// What one drawing has that the other has not (segments whichever way drawn), within 0.01.
std::string PartsDiffer(const std::vector<Drawn>& expected, std::vector<Drawn> actual) {
  const auto same = [](const Drawn& a, const Drawn& b) {
    if (a.circle != b.circle) return false;
    const auto near = [](double p, double q) { return std::fabs(p - q) < 0.01; };
    if (a.circle) return near(a.v[0], b.v[0]) && near(a.v[1], b.v[1]) && near(a.v[2], b.v[2]);
    return (near(a.v[0], b.v[0]) && near(a.v[1], b.v[1]) && near(a.v[2], b.v[2]) && near(a.v[3], b.v[3])) ||
           (near(a.v[0], b.v[2]) && near(a.v[1], b.v[3]) && near(a.v[2], b.v[0]) && near(a.v[3], b.v[1]));
  };
  std::string missing;
  for (const Drawn& e : expected) {
    const auto at = std::find_if(actual.begin(), actual.end(), [&](const Drawn& a) { return same(e, a); });
    if (at != actual.end()) {
      actual.erase(at);
      continue;
    }
    missing += std::string(e.circle ? " circle" : " segment") + " (" + std::to_string(e.v[0]) + ", " + std::to_string(e.v[1]) +
               ", " + std::to_string(e.v[2]) + ", " + std::to_string(e.v[3]) + ")";
  }
  return missing.empty() && actual.empty() ? "" : "missing:" + missing + "; " + std::to_string(actual.size()) + " extra";
}

// The joint's place among the library's macros, as `edit` counts them.
int JointMacro(const nlohmann::json& doc) {
  int n = 0;
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == "macro" && o["owner"] == 0 && o["data"].value("library", "") != "") {
      ++n;
      if (o["data"].value("command", 0) != 1) return n;
    }
  return 0;
}

// Command 51 (the first listed section made L50x5) and a joint edit with a change (bolts М12), after a
// mirror of the whole node or of its macros alone, in x, y and a slanted line: the drawing is the
// unmirrored node's after the same edit, mirrored.
TEST_F(ExampleRuns, AnEditWithAChangeAfterAMirrorGivesTheMirrorOfTheEditedNode) {
  const nlohmann::json replace = nlohmann::json::parse(R"([{"form": "Замена профилей", "click": "#2218"},
      {"form": "Выбор профиля", "choose": "#129", "index": 0}, {"type": "#132", "text": "50"}, {"type": "#131", "text": "50"},
      {"type": "#128", "text": "5"}, {"click": "#1"}, {"form": "Замена профилей", "click": "#1"}])");
  const auto bolts = [](const char* control) {
    return nlohmann::json::array({{{"choose", control}, {"index", 0}}, {{"click", "#1"}}});
  };
  struct Change {
    const char* node;
    const char* name;
    nlohmann::json input;  // after the command or the joint's edit
    bool jointEdit;
  };
  const Change changes[] = {
      {"girdex-joint-simple", "51", replace, false},       {"girdex-joint-butt", "51", replace, false},
      {"girdex-joint-cross", "51", replace, false},        {"girdex-joint-gusset", "51", replace, false},
      {"girdex-joint-buttgusset", "51", replace, false},   {"girdex-joint-spider", "51", replace, false},
      {"girdex-joint-shoe", "51", replace, false},         {"girdex-joint-simple", "М12", bolts("#2003"), true},
      {"girdex-joint-cross", "М12", bolts("#2003"), true}, {"girdex-joint-butt", "М12", bolts("#2018"), true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(std::string(c.node) + " " + c.name);
    ASSERT_TRUE(Run("plain", c.node, {}, nlohmann::json::array(), nlohmann::json::array(), WithoutDetailing).ok);
    const nlohmann::json plain = ReadJson(folder / "out.hdw");
    const int macros = LibraryMacros(plain);
    const nlohmann::json edit = c.jointEdit ? nlohmann::json{{"edit", JointMacro(plain)}} : nlohmann::json(51);
    const auto edited = Run("edited", c.node, {}, nlohmann::json::array({edit}), c.input, WithoutDetailing);
    ASSERT_TRUE(edited.ok) << edited.error;
    const std::vector<Drawn> expected = DrawnParts(ReadJson(folder / "out.hdw"));
    ASSERT_NE(PartsDiffer(DrawnParts(plain), expected), "") << "the change changes the drawing";
    for (const nlohmann::json& line : {nlohmann::json{0, 200, 400, 200}, nlohmann::json{220, 0, 220, 300},
                                       nlohmann::json{130, 200, 200.7107, 270.7107}})
      for (const bool whole : {true, false}) {
        SCOPED_TRACE(line.dump() + (whole ? " whole" : " macros alone"));
        nlohmann::json commands = MirrorOf(line, whole, macros);
        commands.push_back(edit);
        const auto run = Run("mirrored", c.node, {}, commands, c.input, WithoutDetailing);
        ASSERT_TRUE(run.ok) << run.error;
        EXPECT_EQ(PartsDiffer(Mirrored(expected, line), DrawnParts(ReadJson(folder / "out.hdw"))), "");
      }
  }
}

// Channels and I-beams (on a segment and on a polyline) and angles mirrored whole: the flange flag
// does not turn a channel or an I-beam, so each keeps the mirror in its frame. Edited with OK twice,
// rebuilt (6) and edited again on the saved drawing reopened, each stays the mirror's picture.
TEST_F(ExampleRuns, ChannelsAndIBeamsMirroredWholeKeepTheMirrorsPicture) {
  // The member examples give their one command alone.
  const auto asCommands = [](nlohmann::json& script) {
    if (!script.contains("command")) return;
    script["commands"] = nlohmann::json::array({script["command"]});
    script.erase("command");
  };
  const auto channelOnTheSegment = [&](nlohmann::json& script) {
    asCommands(script);
    // The channel on the segment, the angle on the polyline.
    nlohmann::json& input = script["input"];
    std::swap(input[0]["value"]["pick"], input[8]["value"]["pick"]);
  };
  struct Node {
    const char* example;
    std::function<void(nlohmann::json&)> edit;
    const char* name;
  };
  const Node nodes[] = {{"girdex-profile", asCommands, "channel on a polyline"},
                        {"girdex-profile", channelOnTheSegment, "channel on a segment"},
                        {"girdex-profile-polyline", asCommands, "channel and I-beam on polylines"}};
  for (const Node& node : nodes) {
    SCOPED_TRACE(node.name);
    ASSERT_TRUE(Run("plain", node.example, {}, nlohmann::json::array(), nlohmann::json::array(), node.edit).ok);
    const int macros = LibraryMacros(ReadJson(folder / "out.hdw"));
    for (const nlohmann::json& line : MirrorLines()) {
      SCOPED_TRACE(line.dump());
      nlohmann::json commands = MirrorOf(line, true, macros);
      commands.push_back({{"save", "mirrored.hdw"}});
      nlohmann::json input = nlohmann::json::array();
      AddOkEdits(node.example, macros, commands, input);
      commands.push_back(6);
      commands.push_back({{"save", "rebuilt.hdw"}});
      const auto run = Run("mirrored", node.example, {}, commands, input, node.edit);
      ASSERT_TRUE(run.ok) << run.error;
      const auto mirrored = MacroParts(ReadJson(folder / "mirrored.hdw"));
      EXPECT_EQ(MacroParts(ReadJson(folder / "out.hdw")), mirrored);
      nlohmann::json reopened = {{"document", {{"open", "rebuilt.hdw"}}}, {"library", "Girdex"},
                                 {"commands", nlohmann::json::array()}, {"input", nlohmann::json::array()}, {"save", "again.hdw"}};
      for (int k = 1; k <= macros; ++k) {
        reopened["commands"].push_back({{"edit", k}});
        reopened["input"].push_back({{"click", "#1"}});
      }
      const auto again = libkit::testing::RunScriptJson(folder / "again.json", reopened, folder);
      ASSERT_TRUE(again.ok) << again.error;
      EXPECT_EQ(MacroParts(ReadJson(folder / "again.hdw")), mirrored);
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


// The whole drawing turned about one point in steps, each a turn of the whole selection (mirrored in
// a slanted line first when asked).
nlohmann::json TurnedInSteps(const std::vector<double>& angles, bool mirrored = false) {
  nlohmann::json steps = nlohmann::json::array();
  if (mirrored) {
    steps.push_back({{"select", "all"}});
    steps.push_back({{"mirror", MirrorLines()[2]}});
  }
  for (const double a : angles) {
    steps.push_back({{"select", "all"}});
    steps.push_back({{"rotate", "selection"}, {"about", {220, 96}}, {"angle", a}});
  }
  return steps;
}

// Turns summing past a full turn, and the one turn to the same place (after a mirror, 180 twice is
// the mirror alone).
struct StepsAndOne {
  std::vector<double> steps;
  std::vector<double> once;
  bool mirrored = false;
};
const StepsAndOne kPastAFullTurn[] = {{{-180, -270}, {270}},
                                      {{180, 270}, {90}},
                                      {{90, 90, 90, 90, 90}, {90}},
                                      {{-450}, {270}},
                                      {{180, 180}, {}, true}};

// Turned in steps past a full turn, each member and then the joint edited with OK twice over: every
// joint kind draws what one turn to the same place and the same edits draw (a vertical marking line
// whose last bits the steps moved once turned the butt joint over across its axis).
TEST_F(MirroredNodes, TurnedInStepsPastAFullTurnAndEditedDrawWhatOneTurnDraws) {
  for (const char* node : {"girdex-joint-simple", "girdex-joint-butt", "girdex-joint-cross", "girdex-joint-cross-flanges",
                           "girdex-joint-gusset", "girdex-joint-spider", "girdex-joint-buttgusset",
                           "girdex-joint-cross-polyline", "girdex-joint-shoe"}) {
    SCOPED_TRACE(node);
    ASSERT_TRUE(Run("plain", node, {}, nlohmann::json::array(), nlohmann::json::array(), WithoutDetailing).ok);
    const int macros = LibraryMacros(ReadJson(folder / "out.hdw"));
    const auto edited = [&](const char* name, nlohmann::json commands) {
      nlohmann::json input = nlohmann::json::array();
      AddOkEdits(node, macros, commands, input);
      const auto run = Run(name, node, {}, commands, input, WithoutDetailing);
      EXPECT_TRUE(run.ok) << run.error;
      return MacroParts(ReadJson(folder / "out.hdw"));
    };
    for (const StepsAndOne& turn : kPastAFullTurn) {
      SCOPED_TRACE(nlohmann::json(turn.steps).dump() + (turn.mirrored ? " after a mirror" : ""));
      EXPECT_EQ(edited("steps", TurnedInSteps(turn.steps, turn.mirrored)), edited("once", TurnedInSteps(turn.once, turn.mirrored)));
    }
  }
}

// What an assembly sheet draws, whatever the ids of its macros: every object but the macros, its
// numbers rounded, an angle read within a turn, a segment whichever way drawn.
std::multiset<std::string> SheetDrawing(const nlohmann::json& doc) {
  std::multiset<std::string> drawn;
  const std::function<nlohmann::json(const nlohmann::json&, const std::string&)> round = [&](const nlohmann::json& j,
                                                                                         const std::string& key) {
    if (j.is_number_float()) {
      const double v = key == "angle" ? std::fmod(std::fmod(j.get<double>(), 360.0) + 360.0, 360.0) : j.get<double>();
      return nlohmann::json(std::round(v * 100) / 100 + 0.0);
    }
    nlohmann::json out = j.is_array() ? nlohmann::json::array() : nlohmann::json::object();
    if (j.is_array())
      for (const nlohmann::json& v : j) out.push_back(round(v, ""));
    else if (j.is_object())
      for (const auto& [k, v] : j.items()) out[k] = round(v, k);
    else
      return j;
    return out;
  };
  for (const nlohmann::json& o : doc["objects"]) {
    if (o["kind"] == "macro") continue;
    nlohmann::json d = round(o["data"], "");
    if (o["kind"] == "segment" && d["b"] < d["a"]) std::swap(d["a"], d["b"]);
    drawn.insert(nlohmann::json{o["kind"], d}.dump());
  }
  return drawn;
}

// The assembly sheet of a node turned in steps past a full turn and edited is the sheet of the node
// turned once to the same place.
TEST_F(ExampleRuns, AssemblySheetOfANodeTurnedInStepsIsThatOfOneTurn) {
  const nlohmann::json assembly = nlohmann::json::parse(R"([
      {"form": "Коэффициенты  масштабирования", "click": "#1"}, {"message": "No"}])");
  for (const char* node : kNodes) {
    SCOPED_TRACE(node);
    ASSERT_TRUE(Run("plain", node, {}, nlohmann::json::array(), nlohmann::json::array(), WithoutDetailing).ok);
    const int macros = LibraryMacros(ReadJson(folder / "out.hdw"));
    const auto sheet = [&](const char* name, const std::vector<double>& turns) {
      nlohmann::json commands = TurnedInSteps(turns), input = nlohmann::json::array();
      AddOkEdits(node, macros, commands, input);
      commands.push_back(ids::kCmdAssembly);
      const auto run = Run(name, node, {}, commands, Then(input, assembly), WithoutDetailing);
      EXPECT_TRUE(run.ok) << run.error;
      for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().ends_with("МС.hdw")) return SheetDrawing(ReadJson(e.path()));
      ADD_FAILURE() << "no assembly sheet in " << folder;
      return std::multiset<std::string>{};
    };
    const std::multiset<std::string> once = sheet("once", {270});
    EXPECT_FALSE(once.empty());
    EXPECT_EQ(sheet("steps", {-180, -270}), once);
  }
}

}  // namespace
}  // namespace girdex::testing

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ventilation_system_steps.h"

// Each kind of equipment and damper at the end of a duct run and cut into one, the run drawn right,
// up, left, down and slanted: taken into a section by command 106 and back, the plan must be the one
// placed, line for line, every insert included, and the bill (109) the same; in the section each
// element stands at its duct's section.

namespace ventilation_round_trip {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* kBillSteps = R"([{"form": "TNBuilDlg"}, {"click": "pButtonOk"}])";

constexpr double kRunLength = 1200;
constexpr double kStartX = 3000, kStartY = 3000;
constexpr double kCutAt = 700;  // along the run, where an element is cut into it

// How the element is put on the run.
enum class Put {
  kEnd,         // picked on the run's end
  kEndTurned,   // picked on the run's end, then a point along the run for its direction
  kEndConfirm,  // picked on the run's end, its form shown once more and confirmed
  kCut,         // cut into the run (the form's cut box checked), picked on its axis
  kCutAsked,    // the same, confirming the insertion into a run of another section
  kSide,        // cut into the run's side, picked on its edge
};

struct Kind {
  int type;
  bool rectRun;     // the run: rectangular (command 1) or round (6)
  int s, h;         // its section: width (or diameter) and height
  const char* form;  // the element's form, filled up to its OK
  const char* cutBox;  // the form's box for cutting into the run; nullptr when there is none
  bool runSection;   // drawn at its run's section (in the section too)
  bool slanted;      // takes a slanted run's direction
};

const Kind kKinds[] = {
    {11, true, 500, 300,
     R"([{"form": "TShiftRectDlg"}, {"choose": "pComboBoxS1", "item": "500"}, {"choose": "pComboBoxPr", "item": "электро"}])",
     "pCheckBoxCut", true, true},
    {12, false, 200, 0,
     R"([{"form": "TShiftCirDlg"}, {"choose": "pComboBoxS1", "item": "200"}, {"choose": "pComboBoxCon", "item": "ниппель"}])",
     "pCheckBoxCut", true, true},
    {21, true, 250, 150,
     R"([{"form": "TReshetkaDlg"}, {"type": "pEditWork", "text": "600"}, {"type": "pEditCount", "text": "2"}, {"click": "pButtonCho"}])",
     "pCheckBoxCut", false, true},
    {22, false, 160, 0,
     R"([{"form": "TCameraDlg"}, {"click": "pSpeedButton1"}, {"choose": "pComboBoxIsp", "item": "сзади"},
         {"type": "pEditWork", "text": "300"}, {"click": "pButtonCho"}, {"choose": "pComboBoxObozn", "item": "КР-160/200"}])",
     nullptr, false, true},
    // The axial fan is picked at angle 0 whatever the run: a slanted run leaves it askew to the section.
    {23, false, 315, 0,
     R"([{"form": "TVentOsDlg4"}, {"type": "pEditWork", "text": "2500"}, {"type": "pEditPres", "text": "100"}, {"click": "pButtonCalc"}])",
     nullptr, false, false},
    {24, false, 315, 0,
     R"([{"form": "TVentRoofDlg"}, {"type": "pEditWork", "text": "2000"}, {"type": "pEditPres", "text": "150"}, {"click": "pButtonCalc"}])",
     nullptr, false, true},
    {25, true, 500, 300,
     R"([{"form": "TVentCnlDlg"}, {"type": "pEditWork", "text": "1000"}, {"type": "pEditPres", "text": "200"}, {"click": "pButtonCalc"}])",
     nullptr, false, true},
    {26, false, 200, 0,
     R"([{"form": "TVentCnlDlg2"}, {"type": "pEditWork", "text": "500"}, {"type": "pEditPres", "text": "150"}, {"click": "pButtonCalc"}])",
     nullptr, false, true},
    {27, true, 500, 300,
     R"([{"form": "TStopFireDlg"}, {"choose": "pComboBoxS1", "item": "500"}, {"type": "pEditWork", "text": "3000"}, {"click": "pButtonCalc"}])",
     nullptr, true, true},
    {28, false, 250, 0,
     R"([{"form": "TStopFireDlg2"}, {"choose": "pComboBoxS1", "item": "250"}, {"type": "pEditWork", "text": "1000"}, {"click": "pButtonCalc"}])",
     nullptr, false, true},
    {29, true, 500, 300,
     R"([{"form": "TSoundStopDlg"}, {"type": "pEditWork", "text": "1000"}, {"type": "pEditSpeed", "text": "4"}, {"click": "pButtonCalc"}])",
     nullptr, false, true},
    {30, false, 200, 0,
     R"([{"form": "TSoundStopDlg2"}, {"click": "pSpeedButton2"}, {"type": "pEditWork", "text": "1000"}, {"click": "pButtonCalc"}])",
     nullptr, false, true},
};

struct Direction {
  const char* name;
  double angle;
};
const Direction kDirections[] = {{"right", 0}, {"up", 90}, {"left", 180}, {"down", 270}, {"slanted", 30}};

struct Case {
  Kind kind;
  Put put;
  Direction direction;
  int side;  // the side of the run the section is looked at from: 1 left of the run, -1 right
};

std::string CaseName(const Case& c) {
  static const std::map<Put, const char*> puts = {{Put::kEnd, "end"},      {Put::kEndTurned, "end"},
                                                  {Put::kEndConfirm, "end"}, {Put::kCut, "cut"},
                                                  {Put::kCutAsked, "cut"},   {Put::kSide, "side"}};
  return "k" + std::to_string(c.kind.type) + "_" + puts.at(c.put) + "_" + c.direction.name +
         (c.side < 0 ? "_from_right" : "");
}

void PrintTo(const Case& c, std::ostream* out) { *out << CaseName(c); }

std::vector<Case> Cases() {
  const std::map<int, std::vector<Put>> puts = {
      {11, {Put::kEndTurned, Put::kCut}}, {12, {Put::kEndTurned, Put::kCut}}, {21, {Put::kEnd, Put::kSide}},
      {22, {Put::kEndConfirm}},           {23, {Put::kEnd}},                  {24, {Put::kEnd}},
      {25, {Put::kEndTurned, Put::kCutAsked}}, {26, {Put::kEndTurned, Put::kCutAsked}},
      {27, {Put::kEndTurned, Put::kCut}}, {28, {Put::kEndTurned, Put::kCut}}, {29, {Put::kEndTurned}},
      {30, {Put::kEndTurned}}};
  std::vector<Case> cases;
  for (const Kind& k : kKinds)
    for (const Put p : puts.at(k.type))
      for (const Direction& d : kDirections) {
        if (!k.slanted && d.angle == 30) continue;
        cases.push_back({k, p, d, 1});
        // Seen from the other side, a rectangular section shows its other face first.
        if (k.rectRun && k.runSection) cases.push_back({k, p, d, -1});
      }
  return cases;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Pt {
  double x, y;
};

json Pick(Pt p) { return {{"request", "cursor"}, {"value", {{"pick", {p.x, p.y}}}}}; }
json Move(Pt p) { return {{"request", "cursor"}, {"value", {{"move", {p.x, p.y}}}}}; }
json Cancel() { return {{"request", "cursor"}, {"cancel", true}}; }

Pt Along(double angle, double t, double across = 0) {
  const double a = angle * 3.14159265358979323846 / 180;
  return {kStartX + t * std::cos(a) - across * std::sin(a), kStartY + t * std::sin(a) + across * std::cos(a)};
}

// A top-level library macro as drawn: its type, its insertion point and its lines, circles and arcs
// (those of the macros inside it too) to 0.1.
struct Drawn {
  int type = 0;
  bool inSection = false;
  double y0 = 1e300, y1 = -1e300;  // what its lines span across the sheet's x
  std::multiset<std::string> pieces;
};

std::string Number(double v) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(1);
  s << (std::fabs(v) < 0.05 ? 0.0 : v);
  return s.str();
}

std::vector<Drawn> DrawnMacros(const fs::path& file) {
  const json doc = json::parse(Bytes(file));
  std::map<int, std::string> views;
  for (const json& v : doc["views"]) views[v["ref"].get<int>()] = v["name"].get<std::string>();
  std::map<int, std::vector<const json*>> parts;
  for (const json& o : doc["objects"])
    if (o.contains("owner") && o["owner"].is_number() && o["owner"].get<int>() != 0)
      parts[o["owner"].get<int>()].push_back(&o);
  std::vector<Drawn> out;
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "macro" || (o.contains("owner") && o["owner"].is_number() && o["owner"].get<int>() != 0)) continue;
    if (!o["data"].contains("library") || o["data"]["library"].get<std::string>().empty()) continue;
    Drawn d;
    d.type = o["data"].value("command", 0);
    d.inSection = views[o.value("view", 0)].find("Разрез") != std::string::npos;
    const auto walk = [&](int ref, auto& self) -> void {
      for (const json* part : parts[ref]) {
        const json& p = (*part)["data"];
        const std::string kind = (*part)["kind"].get<std::string>();
        if (kind == "macro") {
          self((*part)["ref"].get<int>(), self);
        } else if (kind == "segment") {
          std::string a = Number(p["a"][0].get<double>()) + "," + Number(p["a"][1].get<double>());
          std::string b = Number(p["b"][0].get<double>()) + "," + Number(p["b"][1].get<double>());
          if (b < a) std::swap(a, b);
          d.pieces.insert("segment " + a + " " + b);
          for (const char* end : {"a", "b"})
            d.y0 = std::min(d.y0, p[end][1].get<double>()), d.y1 = std::max(d.y1, p[end][1].get<double>());
        } else if ((kind == "circle" || kind == "arc") && p.contains("c") && p.contains("r")) {
          d.pieces.insert(kind + " " + Number(p["c"][0].get<double>()) + "," + Number(p["c"][1].get<double>()) + " r" +
                          Number(p["r"].get<double>()));
        }
      }
    };
    walk(o["ref"].get<int>(), walk);
    out.push_back(d);
  }
  return out;
}

// The bill's rows: each row's texts, column by column.
std::multiset<std::string> BillRows(const fs::path& file) {
  std::multiset<std::string> rows;
  const json doc = json::parse(Bytes(file));
  for (const json& o : doc["objects"]) {
    if (!o.contains("data") || !o["data"].is_object() || !o["data"].contains("columns")) continue;
    std::size_t n = 0;
    for (const json& c : o["data"]["columns"]) n = std::max(n, c.value("items", json::array()).size());
    for (std::size_t i = 0; i < n; ++i) {
      std::string row;
      for (const json& c : o["data"]["columns"]) {
        const json items = c.value("items", json::array());
        row += (i < items.size() ? items[i].value("text", "") : "") + " | ";
      }
      rows.insert(row);
    }
  }
  return rows;
}

class VentilationRoundTrip : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("drafton-vent-round-trip-" + std::to_string(::getpid()) + "-" + CaseName(GetParam()));
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(work_);
  }
  void Run(const json& script, const std::string& name) {
    // Over a hundred placements, each through the program twice: the optimised build's where the tree
    // names one (as the road's runs), this tree's otherwise.
    const char* walk = std::getenv("DRAFTON_WALK_ROOT");
    const char* root = walk && *walk ? walk : std::getenv("DRAFTON_ROOT");
    ASSERT_NE(root, nullptr);
    std::ofstream(work_ / (name + ".json")) << script.dump(1);
    // The program's root is its own installation's, libraries and settings alike.
    const std::string command = "cd '" + work_.string() + "' && DRAFTON_ROOT='" + root + "' '" + root + "/bin/drafton' run '" + name +
                                ".json' --strict --out '" + (work_ / name).string() + "' > '" +
                                (work_ / (name + ".log")).string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Bytes(work_ / (name + ".log"));
  }
  // The run, then the element, then the bill of what was placed.
  void Place() {
    const Case& c = GetParam();
    const Kind& k = c.kind;
    const double a = c.direction.angle;
    json input = json::parse(kVentilationSystemSteps);
    input.push_back(k.rectRun ? json{{"form", "TConRectDlg"}} : json{{"form", "TConCirDlg"}});
    input.push_back({{"choose", "pComboBoxS1"}, {"item", std::to_string(k.s)}});
    if (k.rectRun) input.push_back({{"choose", "pComboBoxH1"}, {"item", std::to_string(k.h)}});
    input.push_back({{"type", "pEditL"}, {"text", std::to_string(static_cast<int>(kRunLength))}});
    input.push_back({{"click", "pButtonOk"}});
    const Pt start = Along(a, 0), end = Along(a, kRunLength);
    input.push_back({{"request", "placement"}, {"value", {{"pick", {start.x, start.y}}}}});
    input.push_back({{"request", "placement"}, {"value", {{"pick", {end.x, end.y}}}}});
    input.push_back(Cancel());
    for (const json& s : json::parse(k.form)) input.push_back(s);
    const bool cuts = c.put == Put::kCut || c.put == Put::kCutAsked || c.put == Put::kSide;
    if (k.cutBox) input.push_back({{"check", k.cutBox}, {"value", cuts}});
    input.push_back({{"click", "pButtonOk"}});
    const Pt at = c.put == Put::kSide ? Along(a, kCutAt, k.s / 2.0) : cuts ? Along(a, kCutAt) : end;
    input.push_back(Move(at));
    input.push_back(Pick(at));
    if (c.put == Put::kEndTurned) {
      const Pt next = Along(a, kRunLength + 100);
      input.push_back(Move(next));
      input.push_back(Pick(next));
    }
    if (c.put == Put::kEndConfirm) {
      input.push_back({{"form", "TCameraDlg"}});
      input.push_back({{"click", "pButtonOk"}});
    }
    if (c.put == Put::kCutAsked) input.push_back({{"message", true}, {"button", "Yes"}});
    input.push_back(Cancel());
    for (const json& s : json::parse(kBillSteps)) input.push_back(s);
    json script = {{"document", {{"new", "sheet"}, {"format", "A1"}, {"multiplicity", 5}, {"orientation", "landscape"}}},
                   {"library", "Vediruvavor"},
                   {"commands", {103, k.rectRun ? 1 : 6, k.type, {{"save", "placed.hdw"}}, 109}},
                   {"input", input},
                   {"save", "placed.hsp"}};
    Run(script, "place");
  }
  // The drawing reopened, 106 picked on the run's edge halfway and looked at from the case's side,
  // 106 again to go back, then the bill.
  void RoundTrip() {
    const Case& c = GetParam();
    const double a = c.direction.angle;
    const Pt edge = Along(a, kRunLength / 2, c.kind.s / 2.0);
    const Pt side = Along(a, kRunLength / 2, c.kind.s / 2.0 + c.side * 100.0);
    json input = {Pick(edge), Move(side), Pick(side),
                  {{"message", true}, {"button", "Yes"}, {"text", "Вернуться на горизонтальную плоскость?"}}};
    for (const json& s : json::parse(kBillSteps)) input.push_back(s);
    json script = {{"document", {{"open", (work_ / "place" / "placed.hdw").string()}}},
                   {"library", "Vediruvavor"},
                   {"commands", {106, {{"save", "section.hdw"}}, 106, {{"save", "back.hdw"}}, 109}},
                   {"input", input},
                   {"save", "back.hsp"}};
    Run(script, "trip");
  }
  fs::path work_;
};

TEST_P(VentilationRoundTrip, ComesBackAsPlacedWithItsBill) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Place());
  ASSERT_NO_FATAL_FAILURE(RoundTrip());
  const std::vector<Drawn> placed = DrawnMacros(work_ / "place" / "placed.hdw");
  ASSERT_TRUE(std::any_of(placed.begin(), placed.end(), [&c](const Drawn& d) { return d.type == c.kind.type; }))
      << "the element was not placed";

  const std::vector<Drawn> section = DrawnMacros(work_ / "trip" / "section.hdw");
  const auto inSection = [&section](int type) {
    return std::count_if(section.begin(), section.end(), [type](const Drawn& d) { return d.type == type && d.inSection; });
  };
  for (const Drawn& p : placed) {
    const auto placedOfType = std::count_if(placed.begin(), placed.end(), [&p](const Drawn& d) { return d.type == p.type; });
    EXPECT_EQ(inSection(p.type), placedOfType) << "type " << p.type << ": not every one went into the section";
  }
  if (c.kind.runSection) {
    // The run lies along the section's x: what spans it across is the section's height.
    const int run = c.kind.rectRun ? 1 : 6;
    for (const Drawn& e : section) {
      if (e.type != c.kind.type || !e.inSection) continue;
      for (const Drawn& d : section)
        if (d.type == run && d.inSection)
          EXPECT_NEAR(e.y1 - e.y0, d.y1 - d.y0, 0.1) << "drawn at another section than its run's in the section";
    }
  }

  const std::vector<Drawn> back = DrawnMacros(work_ / "trip" / "back.hdw");
  std::multiset<std::multiset<std::string>> before, after;
  std::multiset<int> typesBefore, typesAfter;
  for (const Drawn& d : placed) before.insert(d.pieces), typesBefore.insert(d.type);
  for (const Drawn& d : back) after.insert(d.pieces), typesAfter.insert(d.type);
  EXPECT_EQ(typesAfter, typesBefore) << "the elements back in the plan are not those placed";
  for (const Drawn& d : placed)
    EXPECT_EQ(after.count(d.pieces), before.count(d.pieces)) << "type " << d.type << " is not drawn back as placed";
  for (const Drawn& d : back) EXPECT_FALSE(d.inSection) << "type " << d.type << " stays in the section";

  EXPECT_EQ(BillRows(work_ / "trip" / "back.hsp"), BillRows(work_ / "place" / "placed.hsp"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, VentilationRoundTrip, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return CaseName(info.param); });

}  // namespace
}  // namespace ventilation_round_trip

// Symbols on a sheet of several views, run as a user does: commands with another view current, views
// turned on the sheet, and turns in steps past a full turn. Each drawing is read as the sheet shows it.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "host/testing/session_run.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

using nlohmann::json;

// One drawn thing as the sheet shows it: its view, what it is (kind, text, the command of the macro
// it belongs to) and its numbers on the sheet (points, radius, a text's direction as cos and sin).
struct Drawn {
  std::string key;
  std::vector<double> at;
};

struct Sheet {
  json doc;
  std::vector<Drawn> drawn;
  std::vector<std::string> notUpright;  // texts a reader would turn the sheet for
  std::map<std::string, int> macrosInView;  // library macros by the view's name
};

struct ViewMap {
  double x = 0, y = 0, scale = 1, angle = 0;
  std::string name;
  std::array<double, 2> operator()(const json& p) const {
    const double a = angle * std::numbers::pi / 180, u = p[0].get<double>(), v = p[1].get<double>();
    return {x + scale * (u * std::cos(a) - v * std::sin(a)), y + scale * (u * std::sin(a) + v * std::cos(a))};
  }
};

std::string Words(const json& text) {
  std::string w;
  for (const json& line : text["lines"]) {
    if (!w.empty()) w += " ";
    for (const json& item : line["items"]) w += item["text"].get<std::string>();
  }
  return w;
}

Sheet Read(const std::filesystem::path& file) {
  Sheet sheet;
  std::ifstream in(file);
  sheet.doc = json::parse(in);
  std::map<int, ViewMap> views;
  for (const json& v : sheet.doc["views"]) {
    ViewMap m;
    m.name = v["name"];
    if (v["number"] != 0) m.x = v["x"], m.y = v["y"], m.scale = v["scale"], m.angle = v["angle"];
    views[v["ref"]] = m;
  }
  std::map<int, const json*> byRef;
  for (const json& o : sheet.doc["objects"]) byRef[o["ref"]] = &o;
  for (const json& o : sheet.doc["objects"]) {
    const ViewMap& m = views[o["view"]];
    const json* top = &o;
    while (top->value("owner", 0) != 0 && byRef.count((*top)["owner"])) top = byRef[(*top)["owner"]];
    const json& g = o["data"];
    const std::string kind = o["kind"];
    if (kind == "macro") {
      if (o.value("owner", 0) == 0 && g.contains("userParams")) ++sheet.macrosInView[m.name];
      continue;
    }
    const std::string of = (*top)["kind"] == "macro" ? std::to_string((*top)["data"].value("command", 0)) : "-";
    Drawn d{m.name + " " + of + " " + kind, {}};
    if (kind == "segment") {
      const auto a = m(g["a"]), b = m(g["b"]);
      d.at = {a[0], a[1], b[0], b[1]};
    } else if (kind == "circle" || kind == "arc") {
      const auto c = m(g["c"]);
      d.at = {c[0], c[1], g["r"].get<double>() * m.scale};
    } else if (kind == "text") {
      const double a = (g.value("angle", 0.0) + m.angle) * std::numbers::pi / 180;
      const auto p = m(g["p"]);
      d.key += " '" + Words(g) + "'";
      d.at = {p[0], p[1], std::cos(a), std::sin(a)};
      // Read from the bottom or the right of the sheet: within a quarter turn of the sheet's x axis.
      if (std::cos(a) < -1e-6) sheet.notUpright.push_back(Words(g) + " in " + m.name);
    }
    sheet.drawn.push_back(std::move(d));
  }
  std::sort(sheet.drawn.begin(), sheet.drawn.end(), [](const Drawn& a, const Drawn& b) { return a.key < b.key; });
  return sheet;
}

// What one sheet draws that the other does not (each thing matched once, within 1e-3 mm).
std::string Differences(const Sheet& a, const Sheet& b) {
  std::vector<bool> used(b.drawn.size(), false);
  std::ostringstream out;
  auto show = [&out](const char* side, const Drawn& d) {
    out << side << d.key;
    for (double v : d.at) out << " " << v;
    out << "\n";
  };
  for (const Drawn& d : a.drawn) {
    bool found = false;
    for (std::size_t i = 0; i < b.drawn.size() && !found; ++i) {
      if (used[i] || b.drawn[i].key != d.key || b.drawn[i].at.size() != d.at.size()) continue;
      const auto near = [&](const std::vector<double>& at) {
        for (std::size_t k = 0; k < d.at.size(); ++k)
          if (std::fabs(d.at[k] - at[k]) >= 1e-3) return false;
        return true;
      };
      // A segment is the same either way round.
      const std::vector<double>& o = b.drawn[i].at;
      const bool segment = d.key.ends_with(" segment");
      if (near(o) || (segment && near({o[2], o[3], o[0], o[1]}))) used[i] = found = true;
    }
    if (!found) show("- ", d);
  }
  for (std::size_t i = 0; i < b.drawn.size(); ++i)
    if (!used[i]) show("+ ", b.drawn[i]);
  return out.str();
}

class ViewsAndTurnsTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  }

  static json Example(const std::string& name) {
    std::ifstream in(std::string(SYMDOC_EXAMPLES_DIR) + "/" + name + ".json");
    json script = json::parse(in);
    script.erase("render");
    if (script.contains("command")) {
      script["commands"] = json::array({script["command"]});
      script.erase("command");
    }
    return script;
  }

  std::filesystem::path Folder(const std::string& name) {
    const auto folder = Settings().parent_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
  }

  // Runs the script in its own folder (a drawing it opens lies there) and reads what it saved.
  Sheet Run(json script, const std::string& name, const std::string& saved = "result.hdw") {
    const auto folder = Folder(name);
    script["save"] = saved;
    std::ofstream(folder / "script.json") << script.dump();
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript((folder / "script.json").string(), folder.string(), true, log);
    EXPECT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();
    return Read(folder / saved);
  }

  // The drawing opened again in a folder of its own, with the commands and answers given.
  Sheet RunOn(const json& drawing, const json& commands, const json& input, const std::string& name) {
    std::ofstream(Folder(name) / "drawing.hdw") << drawing.dump();
    return Run({{"document", {{"open", "drawing.hdw"}}}, {"library", "Symdoc"}, {"commands", commands}, {"input", input}},
               name);
  }

  // An empty A3 sheet with a view of that scale, origin and turn on it.
  json SheetWithView(double scale, double x, double y, double angle, const std::string& name) {
    json doc = Run({{"document", {{"new", "sheet"}, {"format", "A3"}, {"orientation", "landscape"}}},
                    {"library", "Symdoc"}, {"commands", json::array()}, {"input", json::array()}},
                   name + "-empty")
                   .doc;
    return WithView(doc, scale, x, y, angle);
  }

  static json WithView(json doc, double scale, double x, double y, double angle) {
    int ref = 0, number = 0;
    std::function<void(const json&)> highest = [&](const json& j) {
      if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
          if (it.key() == "ref" && it->is_number_integer()) ref = std::max(ref, it->get<int>());
          highest(*it);
        }
      } else if (j.is_array()) {
        for (const json& e : j) highest(e);
      }
    };
    highest(doc);
    for (const json& v : doc["views"]) number = std::max(number, v["number"].get<int>());
    doc["views"].push_back({{"angle", angle}, {"name", "Вид 2"}, {"number", number + 1}, {"ref", ref + 1},
                            {"scale", scale}, {"state", 1}, {"x", x}, {"y", y}});
    return doc;
  }
};

json Rotate(double angle) { return {{"rotate", "selection"}, {"about", {217.4, 144}}, {"angle", angle}}; }
const json kSelectAll = {{"select", "all"}};

// A sheet of a detail or fragment view rebuilt, or its symbols dragged, with each of its views current:
// every symbol stays where it stands, in its own view, and each view is filled again from its
// reference's region.
TEST_F(ViewsAndTurnsTest, ARebuildWithAnyViewCurrentDrawsEverySymbolAgainInItsOwnView) {
  for (const char* example : {"symdoc-5-detailref", "symdoc-12-fragment", "symdoc-5-detailref-rotate30-rebuild"}) {
    SCOPED_TRACE(example);
    const Sheet placed = Run(Example(example), std::string(example) + "-placed");
    ASSERT_GE(placed.doc["views"].size(), 2u);
    ASSERT_GE(placed.macrosInView.size(), 2u) << "symbols in the drawing's view and in the reference's";
    for (const json& view : placed.doc["views"]) {
      const std::string name = view["name"];
      SCOPED_TRACE(name + " current");
      const Sheet rebuilt = RunOn(placed.doc, json::array({{{"currentView", name}}, 4}), json::array(),
                                  std::string(example) + "-" + std::to_string(view["number"].get<int>()));
      EXPECT_EQ(rebuilt.macrosInView, placed.macrosInView);
      EXPECT_EQ(Differences(placed, rebuilt), "");
      // Every symbol's hot points dragged by nothing with that view current: the same sheet.
      json drags = json::array({{{"currentView", name}}});
      int macros = 0;
      for (const auto& [view, count] : placed.macrosInView) macros += count;
      for (int i = 1; i <= macros; ++i)
        for (int point : {0, 1, 2}) drags.push_back({{"drag", i}, {"point", point}, {"by", {0, 0}}, {"optional", true}});
      const Sheet dragged = RunOn(placed.doc, drags, json::array(),
                                  std::string(example) + "-dragged-" + std::to_string(view["number"].get<int>()));
      EXPECT_EQ(Differences(placed, dragged), "");
    }
  }
}

// A break line drawn in another view (one at 0.5, a detail view at 2:1) clears under its removal area in
// that view alone: the lines and break lines of the drawing's view at the same view coordinates, 50 mm
// and more away on the sheet, stay whole.
TEST_F(ViewsAndTurnsTest, ABreakLineInAnotherViewLeavesTheDrawingsViewWhole) {
  struct Case {
    const char* name;
    json drawing;      // the drawing's view as it stands
    const char* view;  // the view the line is drawn in
    json picks;        // the line's two points and its depth, in that view
  };
  std::ifstream lines(std::string(SYMDOC_EXAMPLES_DIR) + "/symdoc-17-lines.hdw");
  const json plain = WithView(json::parse(lines), 0.5, 250, 150, 0);
  const json breakLines = WithView(Run(Example("symdoc-11-breakline"), "two-break-lines").doc, 0.5, 250, 150, 0);
  const json detail = Run(Example("symdoc-5-detailref"), "detail").doc;
  const Case cases[] = {
      {"lines", plain, "Вид 2", {{100, 210}, {160, 210}, {130, 190}}},
      {"break-lines", breakLines, "Вид 2", {{50, 155}, {300, 155}, {150, 140}}},
      {"detail-view", detail, "Выносной элемент 1", {{-20, -5}, {20, -5}, {0, -12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(Folder(std::string(c.name) + "-as-it-was") / "drawing.hdw") << c.drawing.dump();
    const Sheet unbroken = Read(Folder(std::string(c.name) + "-as-it-was") / "drawing.hdw");
    json input = {{{"form", "CDialogCutLine"}}, {{"click", "#1"}}};
    for (const json& p : c.picks) input.push_back({{"request", "cursor"}, {"value", {{"pick", p}}}});
    const Sheet cut = RunOn(c.drawing, json::array({{{"currentView", c.view}}, 11}), input, std::string(c.name) + "-cut");
    EXPECT_EQ(cut.macrosInView.at(c.view), unbroken.macrosInView.count(c.view) ? unbroken.macrosInView.at(c.view) + 1 : 1);
    // Outside the line's view the drawing is as it was.
    const auto outside = [&](Sheet sheet) {
      std::erase_if(sheet.drawn, [&](const Drawn& d) { return d.key.rfind(std::string(c.view) + " ", 0) == 0; });
      return sheet;
    };
    EXPECT_EQ(Differences(outside(unbroken), outside(cut)), "");
  }
}

// A section reference turned in steps whose sum passes a full turn, then edited with OK or rebuilt, is
// the one turned once to the same place: its texts read upright on the sheet.
TEST_F(ViewsAndTurnsTest, ASectionReferenceTurnedInStepsPastAFullTurnIsTheOneTurnedOnce) {
  const json mirror = {{"mirror", {217.4, 0, 217.4, 100}}};
  struct Case {
    const char* name;
    json steps, once;
  } cases[] = {
      {"180+270", {kSelectAll, Rotate(180), kSelectAll, Rotate(270)}, {kSelectAll, Rotate(90)}},
      {"90x5", {kSelectAll, Rotate(90), kSelectAll, Rotate(90), kSelectAll, Rotate(90), kSelectAll, Rotate(90),
                kSelectAll, Rotate(90)},
       {kSelectAll, Rotate(90)}},
      {"-90x5", {kSelectAll, Rotate(-90), kSelectAll, Rotate(-90), kSelectAll, Rotate(-90), kSelectAll, Rotate(-90),
                 kSelectAll, Rotate(-90)},
       {kSelectAll, Rotate(-90)}},
      {"mirror+180+180", {kSelectAll, mirror, kSelectAll, Rotate(180), kSelectAll, Rotate(180)}, {kSelectAll, mirror}},
  };
  const json example = Example("symdoc-6-sectionref");
  for (const Case& c : cases) {
    for (const bool rebuild : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (rebuild ? ", rebuilt" : ", OK"));
      auto run = [&](const json& steps, const std::string& name) {
        json script = example;
        for (const json& s : steps) script["commands"].push_back(s);
        if (rebuild) {
          script["commands"].push_back(4);
        } else {
          script["commands"].push_back({{"edit", 1}});
          script["commands"].push_back({{"edit", 2}});
          script["input"].push_back({{"key", "Enter"}});
          script["input"].push_back({{"key", "Enter"}});
        }
        return Run(script, name + (rebuild ? "-rebuilt" : "-edited"));
      };
      const Sheet steps = run(c.steps, std::string("steps-") + c.name);
      const Sheet once = run(c.once, std::string("once-") + c.name);
      EXPECT_EQ(Differences(once, steps), "");
      EXPECT_TRUE(steps.notUpright.empty()) << steps.notUpright.front();
    }
  }
}

// Level marks mirrored and turned 270 are the ones mirrored and turned back 90, rebuilt alike.
TEST_F(ViewsAndTurnsTest, LevelMarksRebuiltAfterAMirrorAndATurnOf270AreThoseTurnedBack90) {
  auto run = [&](double angle) {
    json script = Example("symdoc-31-levelmarks");
    for (const json& s : {kSelectAll, json{{"mirror", {300, 0, 300, 100}}}, kSelectAll,
                          json{{"rotate", "selection"}, {"about", {200, 150}}, {"angle", angle}}})
      script["commands"].push_back(s);
    script["commands"].push_back(4);
    return Run(script, "levels-" + std::to_string(static_cast<int>(angle)));
  };
  EXPECT_EQ(Differences(run(-90), run(270)), "");
}

// In a view turned on the sheet, the texts a symbol lays out read from the bottom or the right of the
// sheet: the view's turn and the text's own together.
TEST_F(ViewsAndTurnsTest, TextsOfSymbolsInATurnedViewReadUprightOnTheSheet) {
  const char* examples[] = {"symdoc-6-sectionref",   "symdoc-5-detailref", "symdoc-12-fragment", "symdoc-8-markeree",
                            "symdoc-10-changemarker", "symdoc-18-unimarker", "symdoc-20-section",  "symdoc-31-levelmarks"};
  for (const double angle : {30.0, 90.0, 180.0, 270.0}) {
    const json sheet = SheetWithView(0.5, 200, 150, angle, "sheet-" + std::to_string(static_cast<int>(angle)));
    for (const char* example : examples) {
      SCOPED_TRACE(std::string(example) + " in a view turned " + std::to_string(angle));
      json script = Example(example);
      const std::string name = std::string(example) + "-" + std::to_string(static_cast<int>(angle));
      std::ofstream(Folder(name) / "drawing.hdw") << sheet.dump();
      script["document"] = {{"open", "drawing.hdw"}};
      script["commands"].insert(script["commands"].begin(), json::object({{"currentView", "Вид 2"}}));
      const Sheet drawn = Run(script, name);
      EXPECT_GT(drawn.macrosInView.count("Вид 2"), 0u);
      for (const std::string& text : drawn.notUpright) ADD_FAILURE() << text;
    }
  }
}

// A detail reference or fragment placed in a view turned 30 at 0.5 puts its new view at the place picked
// on the sheet; the detail view stands turned as the view of its region, the fragment laid level.
TEST_F(ViewsAndTurnsTest, ADetailOrFragmentMadeInATurnedViewStandsAtItsPick) {
  struct Case {
    const char* example;
    const char* view;
    double x, y, angle;  // the pick (300, 235) or (300, 140) of the view on the sheet
  } cases[] = {
      {"symdoc-5-detailref", "Выносной элемент 1", 150 + 0.5 * (300 * std::sqrt(3) / 2 - 235 * 0.5),
       40 + 0.5 * (300 * 0.5 + 235 * std::sqrt(3) / 2), 30},
      {"symdoc-12-fragment", "Фрагмент 1", 150 + 0.5 * (300 * std::sqrt(3) / 2 - 140 * 0.5),
       40 + 0.5 * (300 * 0.5 + 140 * std::sqrt(3) / 2), 0},
  };
  const json sheet = SheetWithView(0.5, 150, 40, 30, "sheet-30");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    json script = Example(c.example);
    std::ofstream(Folder(c.example) / "drawing.hdw") << sheet.dump();
    script["document"] = {{"open", "drawing.hdw"}};
    script["commands"].insert(script["commands"].begin(), json::object({{"currentView", "Вид 2"}}));
    const Sheet drawn = Run(script, c.example);
    const auto view = std::find_if(drawn.doc["views"].begin(), drawn.doc["views"].end(),
                                   [&](const json& v) { return v["name"] == c.view; });
    ASSERT_NE(view, drawn.doc["views"].end());
    EXPECT_NEAR((*view)["x"].get<double>(), c.x, 1e-9);
    EXPECT_NEAR((*view)["y"].get<double>(), c.y, 1e-9);
    EXPECT_NEAR((*view)["angle"].get<double>(), c.angle, 1e-9);
    for (const std::string& text : drawn.notUpright) ADD_FAILURE() << text;
    // Rebuilt with the turned view current, the view is filled again where it stands.
    const Sheet rebuilt = RunOn(drawn.doc, json::array({{{"currentView", "Вид 2"}}, 4}), json::array(),
                                std::string(c.example) + "-rebuilt");
    EXPECT_EQ(Differences(drawn, rebuilt), "");
  }
}

// A symbol of another view edited with OK, dragged or deleted while the drawing's view is current stays
// in its view at its scale, or leaves it.
TEST_F(ViewsAndTurnsTest, ASymbolOfAnotherViewEditedOrDeletedWithTheMainViewCurrentStaysInOrLeavesItsView) {
  const json sheet = SheetWithView(0.5, 200, 150, 0, "sheet-half");
  json script = Example("symdoc-6-sectionref");
  std::ofstream(Folder("placed") / "drawing.hdw") << sheet.dump();
  script["document"] = {{"open", "drawing.hdw"}};
  script["commands"].insert(script["commands"].begin(), json::object({{"currentView", "Вид 2"}}));
  script["commands"].push_back(json::object({{"currentView", 0}}));
  const Sheet placed = Run(script, "placed");
  ASSERT_EQ(placed.macrosInView.at("Вид 2"), 2);
  const Sheet edited = RunOn(placed.doc, json::array({{{"edit", 1}}, {{"edit", 2}}}),
                             json::array({{{"key", "Enter"}}, {{"key", "Enter"}}}), "edited");
  EXPECT_EQ(edited.macrosInView, placed.macrosInView);
  EXPECT_EQ(Differences(placed, edited), "");
  const Sheet dragged = RunOn(placed.doc, json::array({{{"drag", 1}, {"point", 2}, {"by", {0, 0}}}}), json::array(), "dragged");
  EXPECT_EQ(Differences(placed, dragged), "");
  const Sheet deleted = RunOn(placed.doc, json::array({{{"delete", {1}}}}), json::array(), "deleted");
  EXPECT_EQ(deleted.macrosInView.at("Вид 2"), 1);
  // Rebuilt with the drawing's view current, every kind the rebuild draws again stays in the turned view.
  const json turned = SheetWithView(0.5, 200, 100, 30, "sheet-30");
  for (const char* example : {"symdoc-6-sectionref", "symdoc-31-levelmarks", "symdoc-10-changemarker",
                              "symdoc-18-unimarker", "symdoc-8-markeree", "symdoc-11-breakline"}) {
    SCOPED_TRACE(example);
    json kind = Example(example);
    std::ofstream(Folder(std::string(example) + "-placed") / "drawing.hdw") << turned.dump();
    kind["document"] = {{"open", "drawing.hdw"}};
    kind["commands"].insert(kind["commands"].begin(), json::object({{"currentView", "Вид 2"}}));
    const Sheet drawn = Run(kind, std::string(example) + "-placed");
    EXPECT_GT(drawn.macrosInView.count("Вид 2"), 0u);
    const Sheet rebuilt = RunOn(drawn.doc, json::array({{{"currentView", 0}}, 4}), json::array(), std::string(example) + "-rebuilt");
    EXPECT_EQ(rebuilt.macrosInView, drawn.macrosInView);
    EXPECT_EQ(Differences(drawn, rebuilt), "");
  }
}

}  // namespace
}  // namespace symdoc

// The section (106) seen from one side, through `drafton run`: one drawing whichever element of the
// line is picked and whatever turns, past a full one too, brought the line where it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Box {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Add(double x, double y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
};

struct Placed {
  int command = 0;
  Box box;  // what it draws, on the view's plane
};

struct Section {
  std::string name;  // the section view's
  std::vector<Placed> elements;
};

// The library's elements in the drawing's section view, each with the extent of what it draws.
Section SectionOf(const fs::path& path) {
  std::ifstream in(path);
  const json d = json::parse(in);
  std::map<long, std::string> views;
  for (const json& v : d["views"]) views[v["ref"].get<long>()] = v["name"].get<std::string>();
  std::map<long, std::vector<const json*>> children;
  for (const json& o : d["objects"]) children[o.value("owner", 0L)].push_back(&o);
  const auto extent = [&](const auto& self, long ref, Box& box) -> void {
    for (const json* c : children[ref]) {
      const std::string kind = (*c)["kind"];
      const json& x = (*c)["data"];
      if (kind == "macro") self(self, (*c)["ref"].get<long>(), box);
      if (kind == "segment") box.Add(x["a"][0], x["a"][1]), box.Add(x["b"][0], x["b"][1]);
      if ((kind == "arc" || kind == "circle") && x.contains("r")) {
        const double r = x["r"];
        box.Add(x["c"][0].get<double>() - r, x["c"][1].get<double>() - r);
        box.Add(x["c"][0].get<double>() + r, x["c"][1].get<double>() + r);
      }
    }
  };
  Section s;
  for (const json& o : d["objects"]) {
    if (o["kind"] != "macro" || o.value("owner", 0L) != 0 || !o["data"].contains("library")) continue;
    const std::string& view = views[o["view"].get<long>()];
    if (view.find("Разрез") == std::string::npos) continue;
    s.name = view;
    Placed p;
    p.command = o["data"]["command"];
    extent(extent, o["ref"].get<long>(), p.box);
    s.elements.push_back(p);
  }
  return s;
}

// The section as its viewer sees it: every element's extent from the picked kind's left, in order.
std::vector<std::string> Seen(const Section& s, int reference) {
  double left = 0, bottom = 0;
  for (const Placed& p : s.elements)
    if (p.command == reference) left = p.box.x0, bottom = p.box.y0;
  std::vector<std::string> out;
  for (const Placed& p : s.elements) {
    char text[128];
    std::snprintf(text, sizeof text, "%d: x %.1f..%.1f y %.1f..%.1f", p.command, p.box.x0 - left, p.box.x1 - left,
                  p.box.y0 - bottom, p.box.y1 - bottom);
    out.push_back(text);
  }
  std::sort(out.begin(), out.end());
  return out;
}

fs::path RunExample(const std::string& example) {
  const fs::path folder = fs::temp_directory_path() / ("vent-section-sides-" + std::to_string(::getpid())) / example;
  fs::remove_all(folder);
  fs::create_directories(folder);
  const auto run = vediruvavor::testing::RunDrafton(fs::path(VENT_EXAMPLES_DIR) / (example + ".json"), folder);
  EXPECT_EQ(run.status, 0) << run.output;
  return folder;
}

struct Case {
  const char* example;
  int reference;          // the kind the drawing is measured from
  const char* asPlaced;   // the section every other equals
  const char* viewName;   // its view's name
  std::vector<const char*> others;
};

TEST(SectionSides, OneSideGivesOneSectionFromEveryElementAfterAnyTurns) {
  const Case cases[] = {
      // The axial fan and its two inserts; the fan picked again after 90 five times, the eye turned along.
      {"vediruvavor-106-axial-fan-section-from-each-element", 23, "section-fan.hdw", "В1 - Разрез: Угол 0.00, Коэф. 237.00",
       {"section-inlet.hdw", "section-outlet.hdw", "section-fan-turned-90x5.hdw"}},
      // The cut-in on its duct turned 180, then 270 more, then 90 five times more, the eye turned along.
      {"vediruvavor-106-cut-in-section-turned", 18, "section-placed.hdw", "В1 - Разрез: Угол 180.00, Коэф. 349.00",
       {"section-180.hdw", "section-180-270.hdw", "section-180-270-90x5.hdw"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const fs::path folder = RunExample(c.example);
    const Section placed = SectionOf(folder / c.asPlaced);
    EXPECT_EQ(placed.name, c.viewName);
    const std::vector<std::string> seen = Seen(placed, c.reference);
    ASSERT_GE(seen.size(), 2u);
    for (const char* other : c.others) {
      SCOPED_TRACE(other);
      const Section s = SectionOf(folder / other);
      EXPECT_EQ(Seen(s, c.reference), seen);
      // Its angle is read within one turn.
      const double angle = std::stod(s.name.substr(s.name.find("Угол ") + std::string("Угол ").size()));
      EXPECT_GE(angle, 0);
      EXPECT_LT(angle, 360);
    }
    fs::remove_all(folder);
  }
  fs::remove_all(fs::temp_directory_path() / ("vent-section-sides-" + std::to_string(::getpid())));
}

}  // namespace

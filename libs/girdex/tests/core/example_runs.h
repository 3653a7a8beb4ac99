#pragma once

// The joint examples' scripts run through the host as `drafton run --strict` runs them, each in a
// folder of its own, on its drawing as shipped or turned, mirrored or with lines drawn the other
// way, and what they leave read back from the saved files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"
#include "session_runs.h"

namespace girdex::testing {

struct Place {
  double x = 0, y = 0;
};

// How a drawing is laid anew: turned by `angle` about (200, 150), then mirrored in the vertical
// line x = 200; `reverse` draws the lines it takes (all, or those of `only`) from their other end.
struct Turn {
  double angle = 0;
  bool mirror = false;
  bool reverse = false;
  std::vector<int> only;  // the lines' places among the drawing's objects; empty: every one
  int decimals = -1;      // the turned coordinates rounded so, as a person types them; below 0 not

  static Turn By(double degrees, bool mirrored = false) {
    Turn t;
    t.angle = degrees;
    t.mirror = mirrored;
    return t;
  }
  static Turn Reversed(std::vector<int> lines) {
    Turn t;
    t.reverse = true;
    t.only = std::move(lines);
    return t;
  }

  Place Apply(Place p) const {
    constexpr double kCx = 200, kCy = 150;
    const double a = angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    const double dx = p.x - kCx, dy = p.y - kCy;
    Place q{kCx + dx * c - dy * s, kCy + dx * s + dy * c};
    if (mirror) q.x = 2 * kCx - q.x;
    if (decimals >= 0) {
      const double unit = std::pow(10.0, decimals);
      q = {std::round(q.x * unit) / unit, std::round(q.y * unit) / unit};
    }
    return q;
  }
  Place Back(Place p) const {
    if (mirror) p.x = 400 - p.x;
    return By(-angle).Apply(p);
  }
};

inline nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

class ExampleRuns : public RunFolders {
 protected:
  ExampleRuns() : RunFolders("girdex-example-runs") {}

  // The example's script on its drawing laid as `turn` says (its picks with it), `commands` and
  // `input` after its own (command 17 first when it has none, the run's folder the working folder);
  // it saves "out.hdw" in `folder`.
  // `edit`, when given, changes the example's script first (its steps as written, unturned).
  libkit::testing::Outcome Run(const std::string& name, const std::string& example, const Turn& turn,
                               const nlohmann::json& commands, const nlohmann::json& input,
                               const std::function<void(nlohmann::json&)>& edit = {}) {
    NewFolder(name);
    const std::filesystem::path examples(DRAFTON_EXAMPLES_DIR);
    nlohmann::json script = ReadJson(examples / (example + ".json"));
    if (edit) edit(script);
    const std::string drawing = script["document"]["open"];
    nlohmann::json doc = ReadJson(examples / drawing);
    int place = 0;
    for (nlohmann::json& o : doc["objects"]) {
      const bool reversed =
          turn.reverse && (turn.only.empty() || std::find(turn.only.begin(), turn.only.end(), place) != turn.only.end());
      ++place;
      nlohmann::json& d = o["data"];
      const auto apply = [&](nlohmann::json& p) {
        const Place q = turn.Apply({p[0].get<double>(), p[1].get<double>()});
        p = {q.x, q.y};
      };
      if (o["kind"] == "segment") {
        apply(d["a"]);
        apply(d["b"]);
        if (reversed) std::swap(d["a"], d["b"]);
      } else if (d.contains("points")) {
        for (nlohmann::json& p : d["points"]) apply(p);
        if (reversed) std::reverse(d["points"].begin(), d["points"].end());
      }
    }
    if (drawingEdit) drawingEdit(doc);
    std::ofstream(folder / drawing, std::ios::binary) << doc.dump(1);
    nlohmann::json steps = nlohmann::json::array();
    bool hasProject = false;
    for (const nlohmann::json& c : script["commands"]) hasProject = hasProject || c == 17;
    if (!hasProject) {
      script["commands"].insert(script["commands"].begin(), 17);
      steps = ProjectDataSteps();
    }
    for (nlohmann::json step : script["input"]) {
      if (step.contains("value") && step["value"].is_object() && step["value"].contains("pick")) {
        nlohmann::json& p = step["value"]["pick"];
        const Place q = turn.Apply({p[0].get<double>(), p[1].get<double>()});
        p = {q.x, q.y};
      }
      steps.push_back(step);
    }
    for (const nlohmann::json& c : commands) script["commands"].push_back(c);
    for (const nlohmann::json& s : input) steps.push_back(s);
    script["input"] = steps;
    script["save"] = "out.hdw";
    script.erase("render");
    return libkit::testing::RunScriptJson(folder / (name + ".json"), script, folder);
  }

  // Changes the drawing as laid, before the run opens it (a view added, say).
  std::function<void(nlohmann::json&)> drawingEdit;
};

// One example of each joint kind's node.
inline const char* const kNodes[] = {"girdex-joint-simple", "girdex-joint-butt",   "girdex-joint-spider",
                                     "girdex-joint-cross",  "girdex-joint-gusset", "girdex-joint-buttgusset",
                                     "girdex-joint-shoe"};

// Command 8's answers: every detail, documents not opened.
inline const nlohmann::json kDetailing = nlohmann::json::parse(R"([
    {"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false}, {"click": "#1"}])");

// The example without the detailing it ends with.
inline void WithoutDetailing(nlohmann::json& script) {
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

// Commands 57 (CNC files of every member) and 8 (every detail, documents not opened) with their answers.
inline const nlohmann::json kCncAndDetails = nlohmann::json::array({57, 8});
inline nlohmann::json CncAndDetailsInput() {
  return nlohmann::json::parse(R"([
      {"form": "Подготовка данных для ЧПУ", "check": "#403", "value": true}, {"click": "#1"},
      {"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false},
      {"click": "#1"}])");
}

// The members (command 1 macros) of a saved drawing: each one's hole centres and outline points, in
// the order the drawing keeps them.
struct SavedMember {
  std::vector<Place> holes, outline;
};
inline std::vector<SavedMember> SavedMembers(const nlohmann::json& doc) {
  std::vector<SavedMember> members;
  std::vector<long long> refs;
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == "macro" && o["data"]["command"] == 1) {
      refs.push_back(o["ref"].get<long long>());
      members.emplace_back();
    }
  for (const nlohmann::json& o : doc["objects"]) {
    const auto at = std::find(refs.begin(), refs.end(), o["owner"].get<long long>());
    if (at == refs.end()) continue;
    SavedMember& m = members[static_cast<std::size_t>(at - refs.begin())];
    const nlohmann::json& d = o["data"];
    if (o["kind"] == "circle") m.holes.push_back({d["c"][0].get<double>(), d["c"][1].get<double>()});
    if (o["kind"] == "segment")
      for (const char* end : {"a", "b"}) m.outline.push_back({d[end][0].get<double>(), d[end][1].get<double>()});
  }
  return members;
}

}  // namespace girdex::testing

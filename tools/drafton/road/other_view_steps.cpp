#include "other_view_steps.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "edit_answers.h"
#include "group_steps.h"
#include "rebuild_steps.h"

namespace road {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

long long HighestRef(const json& v) {
  long long most = 0;
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (it.key() == "ref" && it.value().is_number_integer()) most = std::max(most, it.value().get<long long>());
      else most = std::max(most, HighestRef(it.value()));
    }
  } else if (v.is_array()) {
    for (const json& item : v) most = std::max(most, HighestRef(item));
  }
  return most;
}

// The ventilation's documents are made of the system of the current view: a view holding no system
// has none to bill, and its commands say so ("Система вентиляции не определена!") after reading the
// view's record, which adds one for it. With the added view current they have nothing to walk, so
// this step runs them with neither view current.
bool DocumentsOfTheCurrentViewsSystem(const std::string& library) { return library == "Vediruvavor"; }

}  // namespace

json WithAddedView(json document, double x, double y, int* number) {
  json& views = document["views"];
  if (!views.is_array()) views = json::array();
  int next = 1;
  double scale = 1;
  const json current = document.value("currentView", json());
  for (const json& v : views) {
    next = std::max(next, v.value("number", 0) + 1);
    if (v.value("ref", json()) == current && v.value("scale", 0.0) > 0) scale = v.value("scale", 1.0);
  }
  views.push_back({{"angle", 30.0}, {"name", "Вид " + std::to_string(next)}, {"number", next},
                   {"ref", HighestRef(document) + 1}, {"scale", scale / 2}, {"state", 1}, {"x", x}, {"y", y}});
  *number = next;
  return document;
}

namespace {

// Numbers to a millionth: two sums of the same turns reach a point a rounding apart.
json Rounded(json v) {
  if (v.is_number_float()) {
    const double r = std::round(v.get<double>() * 1e6) / 1e6;
    return r == 0 ? 0.0 : r;
  }
  if (v.is_structured())
    for (auto& item : v) item = Rounded(item);
  return v;
}

// An object as a user sees it, wherever the host's list puts it: its record without its owner,
// with its parts (their records in their order, references into the list left out); a
// specification object by its rows.
std::string Tree(const Canon& c, int place, bool withViews) {
  std::string tree;
  for (const int p : WithParts(c, place)) {
    json o = c.objects[static_cast<std::size_t>(p)];
    o.erase("owner");
    if (!withViews) o.erase("view");
    if (o.value("kind", "") == "specification" && o.contains("data")) o["data"].erase("geometry"), o["data"].erase("leaders");
    tree += Rounded(o).dump() + "\n";
  }
  return tree;
}

// The document's other records, their references into the list of objects left out.
Canon Records(const Canon& c) {
  Canon r;
  r.rest = c.rest;
  for (const char* list : {"groups", "attributes"})
    if (r.rest.contains(list) && r.rest[list].is_array())
    {
      for (json& item : r.rest[list]) {
        if (item.contains("objects") && item["objects"].is_array()) item["objects"] = item["objects"].size();
        item.erase("owner");
      }
      // In the order they were made, which no user sees.
      std::sort(r.rest[list].begin(), r.rest[list].end(), [](const json& a, const json& b) { return a.dump() < b.dump(); });
    }
  return r;
}

}  // namespace

Findings OtherViewFindings(const Canon& mainCurrent, const Canon& otherCurrent, const std::string& check) {
  Findings found;
  // The top-level objects compared as a user sees them, in whatever order the host's list holds
  // them (a library draws an edited macro anew, last).
  const auto tops = [](const Canon& c, bool withViews) {
    std::multimap<std::string, int> trees;
    for (std::size_t i = 0; i < c.objects.size(); ++i)
      if (c.objects[i].value("owner", -1) == -1) trees.emplace(Tree(c, static_cast<int>(i), withViews), static_cast<int>(i));
    return trees;
  };
  auto main = tops(mainCurrent, true), other = tops(otherCurrent, true);
  std::vector<int> onlyMain, onlyOther;
  for (const auto& [tree, place] : main) {
    const auto it = other.find(tree);
    if (it == other.end()) onlyMain.push_back(place);
    else other.erase(it);
  }
  for (const auto& [tree, place] : other) onlyOther.push_back(place);
  // Those the same but for their view stand in another view.
  std::multimap<std::string, int> otherByContent;
  for (const int p : onlyOther) otherByContent.emplace(Tree(otherCurrent, p, false), p);
  const auto name = [](const Canon& c, int place) {
    const auto m = std::find(c.libraryMacros.begin(), c.libraryMacros.end(), place);
    if (m != c.libraryMacros.end()) return "macro " + std::to_string(m - c.libraryMacros.begin() + 1);
    return "object " + std::to_string(place) + " (" + c.objects[static_cast<std::size_t>(place)].value("kind", "?") + ")";
  };
  const auto viewOf = [](const Canon& c, int place) { return c.objects[static_cast<std::size_t>(place)].value("view", -1); };
  std::vector<int> drawnOtherwise;
  for (const int p : onlyMain) {
    const auto it = otherByContent.find(Tree(mainCurrent, p, false));
    if (it == otherByContent.end()) {
      drawnOtherwise.push_back(p);
      continue;
    }
    found.push_back({check, name(mainCurrent, p), ".view",
                     "    in view " + std::to_string(viewOf(otherCurrent, it->second)) + " with the added view current, in view " +
                         std::to_string(viewOf(mainCurrent, p)) + " with the main one\n"});
    onlyOther.erase(std::find(onlyOther.begin(), onlyOther.end(), it->second));
    otherByContent.erase(it);
  }
  for (const int p : drawnOtherwise)
    found.push_back({check, name(mainCurrent, p), "otherwise",
                     "    with the added view current it is not as with the main one: " + mainCurrent.objects[static_cast<std::size_t>(p)].value("kind", "?") +
                         " in view " + std::to_string(viewOf(mainCurrent, p)) + "\n"});
  if (!onlyOther.empty()) {
    std::string shown;
    for (const int p : onlyOther)
      shown += "    " + name(otherCurrent, p) + " in view " + std::to_string(viewOf(otherCurrent, p)) + "\n";
    found.push_back({check, "objects", "only with the added view current", shown});
  }
  Canon other2 = Records(otherCurrent);
  other2.rest["currentView"] = mainCurrent.rest.value("currentView", json());
  Add(found, DocumentFindings(Records(mainCurrent), other2, check));
  return found;
}

StepFound OtherViewStep(const Runner& runner, const fs::path& document, const std::vector<OkAnswers>& okEdits,
                        const std::string& library, const std::string& groupLibrary) {
  StepFound step{"other view current", {}, ""};
  const Rebuild* rebuild = RebuildOf(library);
  const json* walk = groupLibrary.empty() || DocumentsOfTheCurrentViewsSystem(groupLibrary)
                         ? nullptr
                         : GroupCommandsOf(groupLibrary);
  if (okEdits.empty() && !rebuild && !walk) {
    step.notRun = "no edit asking only OK and no rebuild";
    return step;
  }
  json saved;
  try {
    std::ifstream in(document);
    saved = json::parse(in);
  } catch (const std::exception& e) {
    step.found.push_back({"document", "the saved document", "unread", "    " + std::string(e.what()) + "\n"});
    return step;
  }
  // Off the drawing's middle, on the sheet.
  const json sheet = saved.value("sheet", json::object());
  const double width = sheet.value("width", 420.0), height = sheet.value("height", 297.0);
  int number = 0;
  const std::string ext = document.extension().string();
  const fs::path withView = runner.work / ("with-view" + ext);
  std::ofstream(withView) << WithAddedView(saved, width * 0.75, height * 0.25, &number).dump(1);
  // One run with the main view current, one with the added one: every edit, the rebuild and the
  // library's group commands (its outputs: calculations and bills) where the drawing takes them.
  const auto run = [&](const std::string& name, bool other) {
    json commands = json::array(), input = json::array();
    if (other) commands.push_back({{"currentView", number}});
    for (const OkAnswers& e : okEdits) {
      commands.push_back({{"edit", e.macro}});
      input.insert(input.end(), e.input.begin(), e.input.end());
    }
    if (rebuild) {
      commands.push_back(rebuild->command);
      input.insert(input.end(), rebuild->input.begin(), rebuild->input.end());
    }
    if (walk) {
      for (const json& c : (*walk)["commands"]) commands.push_back(c);
      input.insert(input.end(), (*walk)["input"].begin(), (*walk)["input"].end());
    }
    json script = {{"document", {{"open", fs::absolute(withView).string()}}}, {"commands", commands}, {"save", "walked" + ext}};
    if (rebuild || walk) script["library"] = walk ? groupLibrary : library;
    script["input"] = input;
    // Every answer is known: the edits' from the edit step, the group commands' the road's own.
    return Run(runner, name, script);
  };
  for (const auto& [name, other] : {std::pair{"main-view", false}, std::pair{"other-view", true}}) {
    const RunOutcome a = run(name, other);
    if (!a.ok) {
      step.found.push_back({"run", other ? "the added view current" : "the main view current", "failed", "    " + a.error + "\n"});
      return step;
    }
  }
  std::string error;
  const auto main = ReadCanon(runner.work / "main-view" / ("walked" + ext), &error);
  const auto other = ReadCanon(runner.work / "other-view" / ("walked" + ext), &error);
  if (!main || !other) {
    step.found.push_back({"document", "the saved document", "unread", "    " + error + "\n"});
    return step;
  }
  if (walk) Add(step.found, SnapshotFindings((*walk)["input"], runner.work / "main-view", runner.work / "other-view", "form"));
  Add(step.found, OtherViewFindings(*main, *other, "other view current"));
  return step;
}

}  // namespace road

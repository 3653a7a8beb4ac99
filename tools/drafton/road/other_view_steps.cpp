#include "other_view_steps.h"

#include <algorithm>
#include <fstream>

#include "edit_answers.h"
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

Findings OtherViewFindings(const Canon& mainCurrent, const Canon& otherCurrent, const std::string& check) {
  Canon other = otherCurrent;
  other.rest["currentView"] = mainCurrent.rest.value("currentView", json());
  return DocumentFindings(mainCurrent, other, check);
}

StepFound OtherViewStep(const Runner& runner, const fs::path& document, const std::vector<OkAnswers>& okEdits,
                        const std::string& library) {
  StepFound step{"other view current", {}, ""};
  const Rebuild* rebuild = RebuildOf(library);
  if (okEdits.empty() && !rebuild) {
    step.notRun = "no edit asking only OK and no rebuild";
    return step;
  }
  const fs::path folder = runner.work / "other-view";
  fs::create_directories(folder);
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
  const fs::path withView = folder.parent_path() / ("with-view" + ext);
  std::ofstream(withView) << WithAddedView(saved, width * 0.75, height * 0.25, &number).dump(1);
  // One round of edits and the rebuild, with the main view current and then with the added one.
  json commands = json::array(), input = json::array();
  const auto round = [&](const std::string& save) {
    for (const OkAnswers& e : okEdits) {
      commands.push_back({{"edit", e.macro}});
      input.insert(input.end(), e.input.begin(), e.input.end());
    }
    if (rebuild) {
      commands.push_back(rebuild->command);
      input.insert(input.end(), rebuild->input.begin(), rebuild->input.end());
    }
    commands.push_back({{"save", save}});
  };
  round("main-current" + ext);
  commands.push_back({{"currentView", number}});
  round("other-current" + ext);
  json script = {{"document", {{"open", fs::absolute(withView).string()}}}, {"commands", commands}};
  if (rebuild) script["library"] = library;
  const Answered a = AnswerWithOk(runner, "other-view", script, input);
  if (!a.ok) {
    step.found.push_back({"run", "the run", a.asksMore ? "an edit asks more than OK" : "failed", "    " + a.question + "\n"});
    return step;
  }
  std::string error;
  const auto main = ReadCanon(folder / ("main-current" + ext), &error);
  const auto other = ReadCanon(folder / ("other-current" + ext), &error);
  if (!main || !other) {
    step.found.push_back({"document", "the saved document", "unread", "    " + error + "\n"});
    return step;
  }
  step.found = OtherViewFindings(*main, *other, "other view current");
  return step;
}

}  // namespace road

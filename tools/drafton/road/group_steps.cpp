#include "group_steps.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace road {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The words a form showed, by the snapshot the run took of it ("" when there is none).
std::multiset<std::string> FormTexts(const fs::path& texts) {
  std::multiset<std::string> words;
  std::ifstream in(texts);
  if (!in) return words;
  try {
    const json j = json::parse(in);
    for (const json& t : j.value("texts", json::array())) {
      // A path into the run's own copy of the settings names the same file in either run.
      std::string text = t.value("text", "");
      if (const auto at = text.find("/settings/"); at != std::string::npos) text = "<settings>/" + text.substr(at + 10);
      words.insert(text);
    }
  } catch (const std::exception&) {
    words.insert("(unreadable texts)");
  }
  return words;
}

// The messages a run showed, in order.
std::vector<std::string> Messages(const std::string& log) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    line.erase(0, line.find_first_not_of(' '));
    if (line.rfind("message ", 0) == 0) found.push_back(line);
  }
  return found;
}

std::string Joined(const std::multiset<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += (s.empty() ? "\"" : ", \"") + w + "\"";
  return s.empty() ? "nothing" : s;
}

}  // namespace

const json* GroupCommandsOf(const std::string& library) {
  // Each command's form snapshotted as "<command>.png" before the road closes it.
  static const std::map<std::string, json> commands{
      {"Dadezuvo",
       {{"commands", {106, 107, 109}},
        {"input",
         json::array({{{"form", "Компоновка щита"}}, {{"snapshot", "106.png"}}, {{"click", "#1"}},
                      {{"form", "Групповая линия"}}, {{"click", "#9082"}}, {{"form", "Групповая линия"}},
                      {{"snapshot", "107.png"}}, {{"click", "#1"}}, {{"form", "Создать объект спецификации"}},
                      {{"snapshot", "109.png"}}, {{"click", "#1"}}})}}},
      {"Valvia",
       {{"commands", {16}},
        {"input", json::array({{{"form", "TRePipeLineDlg"}}, {{"snapshot", "16.png"}}, {{"click", "pButtonOk"}},
                               {{"form", "TMenuDlg"}}, {{"key", "Escape"}}})}}},
      {"Utilnet", {{"commands", {4}}, {"input", json::array({{{"message", "OK"}}})}}},
      {"Vediruvavor",
       {{"commands", {109}},
        {"input", json::array({{{"form", "TNBuilDlg"}}, {{"snapshot", "109.png"}}, {{"click", "pButtonOk"}}})}}},
  };
  const auto it = commands.find(library);
  return it == commands.end() ? nullptr : &it->second;
}

Findings SnapshotFindings(const json& input, const fs::path& before, const fs::path& after, const std::string& check) {
  Findings found;
  for (const json& i : input) {
    if (!i.contains("snapshot")) continue;
    const std::string shot = i["snapshot"].get<std::string>();
    const auto was = FormTexts(before / (shot + ".texts"));
    const auto is = FormTexts(after / (shot + ".texts"));
    if (was == is) continue;
    std::multiset<std::string> gone, come;
    for (const std::string& w : was)
      if (!is.count(w)) gone.insert(w);
    for (const std::string& w : is)
      if (!was.count(w)) come.insert(w);
    const std::string command = shot.substr(0, shot.find('.'));
    found.push_back({check, "command " + command, "texts otherwise",
                     "    its form reads " + Joined(come) + " where it read " + Joined(gone) + "\n", Joined(gone) + " -> " + Joined(come)});
  }
  return found;
}

StepFound GroupStep(const Runner& runner, const fs::path& document, const Canon& reopened, const std::string& library,
                    double dx) {
  StepFound step{"groups of the copy", {}, ""};
  const json* walk = GroupCommandsOf(library);
  const int n = static_cast<int>(reopened.libraryMacros.size());
  if (!walk || n == 0) {
    step.notRun = "no command of the library walks its groups";
    return step;
  }
  const std::string ext = document.extension().string();
  json script = {{"document", {{"open", fs::absolute(document).string()}}}, {"library", library}, {"save", "walked" + ext}};
  script["commands"] = (*walk)["commands"];
  script["input"] = (*walk)["input"];
  const RunOutcome original = Run(runner, "groups-original", script);
  if (!original.ok) {
    step.notRun = "the drawing's groups take more than the road answers: " + original.error;
    return step;
  }
  json deleted = json::array();
  for (int i = 1; i <= n; ++i) deleted.push_back(i);
  json commands = json::array({{{"select", "all"}}, {{"copy", {dx, 0}}}, {{"delete", deleted}}});
  for (const json& c : (*walk)["commands"]) commands.push_back(c);
  script["commands"] = commands;
  const RunOutcome copy = Run(runner, "groups-copy", script);
  if (!copy.ok) {
    step.found.push_back({"run", "the copy", "failed", "    " + copy.error + "\n"});
    return step;
  }
  Add(step.found, SnapshotFindings((*walk)["input"], runner.work / "groups-original", runner.work / "groups-copy", "form"));
  const auto messages = Messages(original.log), copyMessages = Messages(copy.log);
  if (messages != copyMessages) {
    std::string shown, how;
    for (const std::string& m : copyMessages)
      if (std::find(messages.begin(), messages.end(), m) == messages.end()) shown += "    + " + m + "\n", how += "+ " + m + " ";
    for (const std::string& m : messages)
      if (std::find(copyMessages.begin(), copyMessages.end(), m) == copyMessages.end()) shown += "    - " + m + "\n", how += "- " + m + " ";
    step.found.push_back({"messages", "the copy", "otherwise", shown.empty() ? "    in another order\n" : shown, how});
  }
  std::string error;
  const auto walked = ReadCanon(runner.work / "groups-original" / ("walked" + ext), &error);
  const auto walkedCopy = ReadCanon(runner.work / "groups-copy" / ("walked" + ext), &error);
  if (!walked || !walkedCopy) {
    step.found.push_back({"document", "the saved document", "unread", "    " + error + "\n"});
  } else if (const std::string d = BillDifferences(*walked, *walkedCopy); !d.empty()) {
    step.found.push_back({"bill", "the bill", "rows", "    the copy's bill after the commands is not the original's:\n" + d});
  }
  return step;
}

}  // namespace road

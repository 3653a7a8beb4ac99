/*
 * Builds the file names and titles of floor plans from system, level and view names. The file name
 * functions pass those names through FileNamePart, while titles keep them as they are. A level
 * with one system is named like a plan of a view, and other counts of systems are joined into one
 * name.
 */
#include "vediruvavor/documents/plan_names.h"

#include "vediruvavor/dialogs/dialog_texts.h"
#include "vediruvavor/documents/document_ids.h"

namespace vent {
namespace {

std::string PlanJoined(const std::vector<std::string>& parts, const std::string& between) {
  std::string out;
  // The separator goes in only once something stands before it: "В1" and "П2" with "_" give
  // "В1_П2", and no parts give an empty text.
  for (const std::string& p : parts) out += (out.empty() ? "" : between) + p;
  return out;
}

}  // namespace

std::string FileNamePart(const std::string& name) {
  std::string out = name;
  // Going byte by byte suits UTF-8: the replaced characters are ASCII, and no byte of a Cyrillic
  // letter equals one of them. "П1/В2" becomes "П1_В2", and an empty name stays empty.
  for (char& c : out) {
    if (c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
      c = '_';
  }
  // ".." alone would name the folder above.
  if (out.find_first_not_of('.') == std::string::npos) out.assign(out.size(), '_');
  return out;
}

std::string PlanOfViewFileName(const CDocVent& c, const std::string& system, double height,
                               const std::string& viewName, bool fragment) {
  return c.Text(docs::kPlanFilePrefix) + FileNamePart(system) + c.Text(docs::kPlanFileLevel) + dialogs::FormatThousandths(height) +
         "_(" + FileNamePart(viewName) + ")" + (fragment ? ".hfr" : ".hdw");
}

std::string PlanOfLevelFileName(const CDocVent& c, const std::string& level, double height,
                                const std::vector<std::string>& systems) {
  // The level takes the place of the view name here, and the plan is never a fragment, so the
  // extension is ".hdw". The height appears in the name in this case only.
  if (systems.size() == 1) return PlanOfViewFileName(c, systems.front(), height, level, false);
  std::vector<std::string> parts;
  for (const std::string& s : systems) parts.push_back(FileNamePart(s));
  return FileNamePart(level) + "_" + c.Text(docs::kPlanFilePrefix) + PlanJoined(parts, "_") + ".hdw";
}

PlanTitle PlanOfLevelTitle(const CDocVent& c, const std::string& level, const std::vector<std::string>& systems) {
  PlanTitle title;
  // The kind goes with the wording: one system gives the singular title and kPlan, several or none
  // the plural title and kOther.
  if (systems.size() == 1) {
    title.text = level + ". " + c.Text(docs::kPlanTitle) + " " + systems.front() + ".";
    title.kind = TitleKind::kPlan;
  } else {
    title.text = level + ". " + c.Text(docs::kPlansTitle) + " " + PlanJoined(systems, ", ") + ".";
    title.kind = TitleKind::kOther;
  }
  return title;
}

}  // namespace vent

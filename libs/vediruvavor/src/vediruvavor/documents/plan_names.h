#pragma once

#include <string>
#include <vector>

#include "vediruvavor/documents/doc_vent.h"

// The file names and title texts of the floor plans. Names that come from the drawing (views,
// levels) never change the folder a plan is written to.

namespace vent {

class CDocVent;

// "План_системы_В1_на_отметке_3.000_(Этаж1)" and the extension: ".hfr" for a fragment's plan.
std::string PlanOfViewFileName(const CDocVent& command, const std::string& system, double height,
                               const std::string& viewName, bool fragment);
// One system: as a view's plan at the level's height; several: "<level>_План_системы_В1_П2".
std::string PlanOfLevelFileName(const CDocVent& command, const std::string& level, double height,
                                const std::vector<std::string>& systems);

// The document title of a level's plan and the kind its title block is filled as.
struct PlanTitle {
  std::string text;
  TitleKind kind = TitleKind::kPlan;
};
// "<level>. План системы вентиляции В1." (kind 1) or "<level>. План систем вентиляции В1, П2." (kind 4).
PlanTitle PlanOfLevelTitle(const CDocVent& command, const std::string& level, const std::vector<std::string>& systems);

// A name used as a part of a file name: separators, a drive colon and the characters a file name
// cannot hold become "_".
std::string FileNamePart(const std::string& name);

}  // namespace vent

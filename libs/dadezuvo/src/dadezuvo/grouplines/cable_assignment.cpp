/*
 * Matches cable runs to the rows of a cable table by core count and formats the texts and lengths
 * that go with it. AssignCableRows changes the runs in place and collects the core counts it could
 * not serve, from which MissingCoresMessage builds the message.
 */
#include "dadezuvo/grouplines/cable_assignment.h"

#include <algorithm>
#include <cstdio>

#include "dadezuvo/app/lib_strings_table.h"

namespace dadezuvo {

namespace {
constexpr int kTextNoCableByCores = 9303;
constexpr int kTextAddCableWith = 9304;
constexpr int kTextCoresMany = 9305;
constexpr int kTextCoreOne = 9306;
}  // namespace

CCableAssignment AssignCableRows(std::vector<CCableRunRecord>& runs, const CGroupCables& cables, bool secondFlag,
                                 double level, const std::string& name,
                                 const std::function<bool(int row, CCableRunRecord& run)>& findRecord) {
  CCableAssignment result;
  const int rows = static_cast<int>(cables.rows.size());
  for (CCableRunRecord& run : runs) {
    run.layingLevel = level;
    run.restyle = secondFlag ? 1 : 0;
    run.cableName = name;
    const int cores = RunCores(run);
    int taken = -1;
    for (int r = 0; r < rows && taken < 0; ++r) {
      if (!cables.Checked(r) || cables.Cores(r) != cores) continue;
      // Set before the lookup because findRecord is given the run; a row that fails is overwritten
      // by the next try or by the reset below.
      run.assignedRow = r;
      run.verticalRuns = 0;
      run.length = 0;
      if (findRecord && !findRecord(r, run)) continue;
      taken = r;
      // A row serving several runs is listed once for each of them.
      result.matchedRows.push_back(r);
    }
    if (taken < 0) {
      run.sourceRecord = run.catalogueRecord = nullptr;
      run.assignedRow = -1;
      result.missingCores.push_back(cores);
    }
    // Pushed for unmatched runs too, so the indexes stay parallel to the runs.
    result.runRows.push_back(taken);
  }
  // Sorting first is what lets unique drop every repeat.
  std::sort(result.missingCores.begin(), result.missingCores.end());
  result.missingCores.erase(std::unique(result.missingCores.begin(), result.missingCores.end()), result.missingCores.end());
  return result;
}

std::string MissingCoresMessage(const std::vector<int>& sortedCores) {
  std::string text = LibraryString(kTextNoCableByCores) + "\n" + LibraryString(kTextAddCableWith) + " ";
  for (std::size_t i = 0; i < sortedCores.size(); ++i) {
    text += std::to_string(sortedCores[i]);
    if (i + 1 < sortedCores.size()) text += ",";
    text += " ";
  }
  const bool one = sortedCores.size() == 1 && sortedCores[0] == 1;
  return text + LibraryString(one ? kTextCoreOne : kTextCoresMany) + ".";
}

// For 12000 mm, 2 drops, 0.5 m additional and factor 1.1: 1.1 * (12 + 2 * 0.5 * 2) = 15.4 m.
double CableRunLengthM(double runLengthMm, int drops, double additionalM, double factor) {
  return factor * (runLengthMm * 0.001 + 2.0 * additionalM * drops);
}

std::string CableLengthText(double metres) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", metres);
  return text;
}

}  // namespace dadezuvo

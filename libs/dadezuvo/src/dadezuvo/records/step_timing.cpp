/*
 * Combines the step times just measured with the rows stored by an earlier run, so that runs under
 * both kinds of host end up side by side.
 */
#include "dadezuvo/records/step_timing.h"

namespace dadezuvo {

std::vector<TimingRow> MergeTimingRows(const std::vector<TimingRow>& stored,
                                       const std::vector<std::pair<std::string, std::int32_t>>& steps,
                                       bool olderHost) {
  // A different number of steps than rows stored: the old rows go.
  const bool keep = stored.size() == steps.size();
  std::vector<TimingRow> rows;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto& [name, time] = steps[i];
    if (!keep) {
      rows.push_back(olderHost ? TimingRow{name, time, -1, -1, ""} : TimingRow{"", -1, -1, time, name});
      continue;
    }
    // Steps are matched by position, not by name. Only the running host's name and time are
    // replaced; the difference is newer minus older, so 120 and 150 give 30, or -1 while the other
    // time is missing.
    TimingRow row = stored[i];
    if (olderHost) {
      row.olderName = name;
      row.olderTime = time;
      row.difference = row.newerTime == -1 ? -1 : row.newerTime - time;
    } else {
      row.newerTime = time;
      row.difference = row.olderTime == -1 ? -1 : time - row.olderTime;
      row.newerName = name;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace dadezuvo

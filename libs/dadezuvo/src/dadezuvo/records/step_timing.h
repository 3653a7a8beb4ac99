#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dadezuvo {

// One row of the step-timing attribute: the times of one step under a host older than version 10
// and under a newer one, side by side. -1 is a time not measured.
struct TimingRow {
  std::string olderName;
  std::int32_t olderTime = -1;
  std::int32_t newerTime = -1;
  std::int32_t difference = -1;
  std::string newerName;
  bool operator==(const TimingRow&) const = default;
};

// The rows to store after a run: `stored` are the rows the drawing holds (none when a different number
// of steps replaces them), `steps` the names and times measured now. A new row of the newer host holds
// its time in the difference column, as drawings made so far store it.
std::vector<TimingRow> MergeTimingRows(const std::vector<TimingRow>& stored,
                                       const std::vector<std::pair<std::string, std::int32_t>>& steps, bool olderHost);

inline constexpr double kTimingAttrType = 266601082913.0;
inline constexpr const char* kTimingLatFile = "tick_tack.lat";
// The host version from which a host counts as the newer one.
inline constexpr int kNewerHostVersion = 10;

}  // namespace dadezuvo

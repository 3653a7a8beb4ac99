#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"
#include "zavizadu/lintels/lintel_data.h"

namespace zavizadu {

class CLintelCatalog;

// The cross-section of a group in the units of its lintels: side by side from x = 0 in list order,
// 10 apart, each bottom its level less the lowest bottom (the first one half its height below the
// second's level when the group offsets it and has two or more).
struct LintelSchemeLayout {
  struct Box {
    double x = 0, bottom = 0, width = 0, height = 0;
  };
  std::vector<Box> boxes;
  double H = 0;  // from the lowest bottom to the highest top
  double W = 0;  // what the lintels occupy, or the wall when that is wider
};

// One position leader: the tips of a run of neighbouring lintels of one position and its shelf.
struct LintelLeaderEntry {
  std::int32_t position = 0;
  std::vector<std::pair<double, double>> arrows;
  double shelfX = 0;
};

LintelSchemeLayout LayOutScheme(const CLintelGroup& group);
// The scale that fits the scheme and its leaders (H × 1.1 + the leader's height) into 60 × 30.
double SchemeScale(double W, double H, double leaderHeight);
// One entry per run of neighbouring lintels of the same position, arrows from (x + 0.3 w,
// bottom + 0.75 h), the shelf over the mean of the run's first and last x + 0.6 w.
std::vector<LintelLeaderEntry> SchemeLeaders(const CLintelGroup& group, const LintelSchemeLayout& layout);

// The scheme's sheet area and the text height of the schedule.
inline constexpr double kSchemeAreaWidth = 60, kSchemeAreaHeight = 30;
inline constexpr double kLeaderShelfRise = 20;

// A leader with the position number over the shelf at (shelf x, H + 20) and an arrow to every tip.
dt::reference DrawPositionLeader(const appbase::DocumentDriver& document, const LintelLeaderEntry& entry, double H);
// One macro of the leaders of all entries; 0 when there are none.
dt::reference DrawPositionLeaders(const appbase::DocumentDriver& document, const std::vector<LintelLeaderEntry>& entries,
                                  double H);
// The overall height of a leader of one arrow, measured on a probe in a scratch group.
double MeasureLeaderHeight(const appbase::DocumentDriver& document);

// The dialog's picture of a group with one lintel lit up (when it has more than one): a new temporary
// group (the previous one deleted first); 0 for a group that does not exist or holds no lintel.
dt::reference DrawLintelPicture(const appbase::DocumentDriver& document, const CLintelGroup* group, int highlight,
                                double leaderHeight, dt::reference previous);
// The scheme of a stored group in the schedule, its local origin at (x, y): its rectangles and its leader
// macro join the schedule's macro; with the group's flag set each lintel gets its specification objects.
void DrawScheduleScheme(const appbase::DocumentDriver& document, CLintelSchedule& schedule, std::size_t group,
                        double x, double y, dt::reference target, double leaderHeight, CLintelCatalog& catalog);

}  // namespace zavizadu

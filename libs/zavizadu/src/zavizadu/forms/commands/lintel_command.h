#pragma once

#include "appbase/binding/host_binding.h"

namespace zavizadu {

class CLintelCatalog;
struct CLintelSchedule;

// The attribute that marks the schedule's macro object.
inline constexpr double kLintelScheduleAttr = 187982750238.0;
// The library text a schedule's stored block holds.
inline constexpr const char* kLintelScheduleLibrary = "zavizadu.dtw";

// The schedule of the active document: the first macro with the schedule's attribute whose block names
// command 111 and this library; 0 when there is none.
dt::reference FindLintelSchedule();

// The schedule of stored (non-empty) groups drawn at the origin in sheet millimetres: the table, its
// title and marks and the schedule record in one macro, the schemes' rectangles and leaders added to
// it, all waiting in a temporary group; none made when there is no group.
struct DrawnSchedule {
  dt::reference macro = 0;
  dt::reference group = 0;
};
DrawnSchedule DrawLintelSchedule(const appbase::DocumentDriver& document, CLintelSchedule& schedule,
                                 CLintelCatalog& catalog, double leaderHeight);

// Command 111: the dialog (filled from the edited or the existing schedule), then the schedule drawn anew
// and placed at the old one's point or at the point the user gives. False when the dialog or the point
// was cancelled (the document as before).
bool RunLintelSchedule();

}  // namespace zavizadu

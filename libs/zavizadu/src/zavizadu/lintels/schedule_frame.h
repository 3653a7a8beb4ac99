#pragma once

// The frame a lintel schedule is drawn again in after the host turned or mirrored the one it replaces.
// A table is never shown mirrored or upside down: it reads as drawn, over the place the old one took.
// A schedule is drawn in its frame with the table's top-left corner at the origin, its columns along x
// and its rows down the negative y (the title above).
namespace zavizadu {

struct ScheduleFrame {
  double x = 0, y = 0;  // the table's top-left corner
  double angle = 0;     // degrees, in [0, 90] or (270, 360): read from the bottom or the right
};

// Whether the table of a schedule whose frame is (x, y, angle) lies on the left of the frame's x axis
// (as a mirror in that axis leaves it): told by the middle of the schedule's box.
bool ScheduleTurnedOver(double x, double y, double angle, double middleX, double middleY);

// The frame in which a table of the width reads upright over the rectangle that the old table
// (width by height, its frame (x, y, angle), turned over or not) covers: the old frame's direction or
// the opposite one, whichever reads from the bottom or the right of the sheet, from that corner of the
// rectangle which is its top-left corner then.
ScheduleFrame UprightScheduleFrame(double x, double y, double angle, bool turnedOver, double width, double height);

}  // namespace zavizadu

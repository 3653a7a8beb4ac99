#pragma once

#include <string>

namespace zavizadu {

// Texts of the lintel schedule.
inline constexpr int kStrLintelCaption = 8073;
inline constexpr int kStrNotALintel = 8083;
inline constexpr int kStrGroupPrefix = 8084;
inline constexpr int kStrTooWide = 8086;
inline constexpr int kStrTipAddGroup = 8085, kStrTipDeleteGroup = 8087, kStrTipAdd = 8078, kStrTipDelete = 8077,
                     kStrTipForward = 8076, kStrTipBack = 8075;
inline constexpr int kStrLintelHeader = 8079;  // the list's four column headers from here
inline constexpr int kStrScheduleMark = 8088, kStrScheduleScheme = 8089, kStrScheduleTitle = 8090;

// The lintel texts of the library's string table; "" for an id they have not.
std::string LintelString(int id);

}  // namespace zavizadu

#pragma once

#include <string>

namespace dadezuvo {

// One command of the library's menu, run to its end (LIBRARYENTRY).
int RunLibraryEntry(int command);
// Roda's room command through "vore.dtw" in the library folder; false, with nothing shown, when that
// library or its entry is missing.
bool RunVoreRoom();
// The toolbar list of a bar: only the library's own bar (not 0) unflagged has one.
int LibToolBarId(int bar, int flag);

// The scratch fragments a command may leave in the library's Sys folder.
inline constexpr const char* kScratchFragment = "Sys\\File_Tmp_LIB_1.hfr";
inline constexpr const char* kScratchFragment2 = "Sys\\Dovozoze_2.hfr";
inline constexpr const char* kRoomLibrary = "vore.dtw";

}  // namespace dadezuvo

#pragma once

// Every number the library is known by, declared once (the host keeps them in its menus and files).

namespace sheetgrid::ids {

inline constexpr unsigned kLibraryId = 100;     // the library's id with the host
inline constexpr unsigned kPlateCommand = 101;  // its one command: the tube-plate dialog
inline constexpr int kHelpTopic = 1;            // the dialog's topic in Sheetgrid.hlp

}  // namespace sheetgrid::ids

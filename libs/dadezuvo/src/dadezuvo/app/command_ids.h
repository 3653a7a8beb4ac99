#pragma once

namespace dadezuvo::ids {

// The host protocol: the command menu, the toolbar list and the commands of LIBRARYENTRY.
inline constexpr unsigned kCommandMenu = 9001;
inline constexpr int kToolbarList = 3001;

inline constexpr int kSettings = 100;
inline constexpr int kRoom = 101;
inline constexpr int kLampGroup = 102;
inline constexpr int kPointCalc = 104;
inline constexpr int kBoard = 106;
inline constexpr int kGroupLine = 107;
inline constexpr int kWireMarks = 108;
inline constexpr int kCableSpec = 109;
inline constexpr int kCatalogBoards = 110;
inline constexpr int kCatalogLamps = 111;
inline constexpr int kCatalogEquipment = 112;
inline constexpr int kCatalogMarks = 113;

// Roda's room command, run through its library.
inline constexpr int kRodaRoomCommand = 12;

// String ids.
inline constexpr int kTitle = 2001;
inline constexpr int kTextCaption = 9095;
inline constexpr int kTextNoSheet = 9110;
inline constexpr int kTextNoHelp = 9171;
inline constexpr int kTextCatalogBoards = 9343;
inline constexpr int kTextBusy = 9400;

}  // namespace dadezuvo::ids

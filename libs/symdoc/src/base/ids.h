#pragma once

// The library's numbers: commands, menu and toolbar, strings.
namespace symdoc {

// Menu commands (the LIBRARYENTRY argument, the type code of a stored symbol).
inline constexpr int kCmdNoteLineMsk = 1, kCmdStyleOrganizer = 3, kCmdRebuild = 4, kCmdExternalElement = 5,
                     kCmdSectionEe = 6, kCmdMarkerEe = 8, kCmdChangeMarker = 10, kCmdCutLine = 11,
                     kCmdFragment = 12, kCmdDimensionChain = 13, kCmdAddChainPoints = 14, kCmdCombLine = 15,
                     kCmdChainLine = 16, kCmdIncline = 17, kCmdUniMarker = 18, kCmdSection = 20,
                     kCmdObjectMarker = 24, kCmdLevelMarks = 31, kCmdAlignByPoints = 32, kCmdAlignByArrows = 33;
// The current command before the first entry.
inline constexpr int kNoCommand = -1;

inline constexpr unsigned kMenuId = 3000;
inline constexpr int kToolBarId = 3001;
inline constexpr int kNoToolBar = -1;

// Strings.
inline constexpr int kStrNoHelpFile = 6, kStrCaption = 7, kStrNoDocument = 99, kStrNotADrawing = 57345;
inline constexpr int kStrCutFirstPoint = 80, kStrCutSecondPoint = 81, kStrCutDepth = 82, kStrCutSide = 83;

// The library's title: its name and the signature of every stored symbol.
inline constexpr const char* kLibraryTitle = "Библиотека Симдок-обозначений";
inline constexpr const char* kModuleFile = "Symdoc.dtw";

// Host results.
inline constexpr int kDrawingSheet = 1, kDrawingFragment = 2;

}  // namespace symdoc

#pragma once

// Every number the manhole library is known by, declared once: command numbers (the item ids of its
// command menu, also stored in each part's block), menus, slides and cursors.

namespace manway::cmd {

inline constexpr int kConfiguration = 4001;  // the library's settings (libs.cfg)
// Covers OST 26-2008-83, 26-2009-83, 26-2095-83 (kinds 0, 1, 2).
inline constexpr int kCover2008 = 4017;
inline constexpr int kCover2009 = 4018;
inline constexpr int kCover2095 = 4019;
// Manhole, hinge and lifting-device assemblies, kinds 1 to 12.
inline constexpr int kFirstAssembly = 4044;
inline constexpr int kLastAssembly = 4055;

// Parts made by the Boltset library.
inline constexpr int kBolt = 4002;
inline constexpr int kNut = 4003;
inline constexpr int kLastNut = 4005;  // nuts 4003-4005
inline constexpr int kStud = 4008;
inline constexpr int kWasher = 4015;
inline constexpr int kLastWasher = 4016;  // washers 4015-4016
inline constexpr int kBoltJoint = 4021;
inline constexpr int kStudJoint = 4102;

// Single parts of the generic part class.
inline constexpr int kFirstPart = 1001;
inline constexpr int kLastPart = 1040;
inline constexpr int kHingeAxis = 1009;  // an assembly of its own
inline constexpr int kSplitPin = 1011;

}  // namespace manway::cmd

namespace manway::ids {

inline constexpr int kCommandMenu = 4000;  // LIBRARYID
inline constexpr int kToolbar = 4000;      // LibToolBarId
inline constexpr int kPartMenu = 9999;     // context menu of part and cover placement

// Cursors the cover's hot points name (the library carries none of its own).
inline constexpr int kCursorTurn = 5001;
inline constexpr int kCursorDiameter = 5002;

}  // namespace manway::ids

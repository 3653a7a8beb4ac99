#pragma once

// Every number the fastener library is known by, declared once: command numbers (the ids of its
// command menu, also stored in each thing's block), menus, strings and cursors.

namespace boltset::cmd {

inline constexpr int kConfiguration = 4001;  // the library's settings
inline constexpr int kBolt = 4002;           // bolt OST 26-2037-96
inline constexpr int kNut2038 = 4003;        // nut OST 26-2038-96 (kind 1)
inline constexpr int kNut2041 = 4004;        // nut OST 26-2041-96 (kind 0)
inline constexpr int kNut9064 = 4005;        // nut GOST 9064-75 (kind 2)
inline constexpr int kStud2039 = 4007;       // stud OST 26-2039-96
inline constexpr int kStud2040 = 4008;       // stud OST 26-2040-96
inline constexpr int kWasher2042 = 4015;     // washer OST 26-2042-96 (kind 0)
inline constexpr int kWasher9065 = 4016;     // washer GOST 9065-75 (kind 1)
inline constexpr int kJoint = 4021;          // fastener joint
inline constexpr int kHole = 4025;           // hole (inside joints only)
inline constexpr int kFirstThing = 4002;     // the range LIBRARYENTRY hands to CreateThing
inline constexpr int kLastThing = 4020;

}  // namespace boltset::cmd

namespace boltset::ids {

inline constexpr int kCommandMenu = 4000;     // LIBRARYID: the command menu
inline constexpr int kLeaderMenu = 6000;      // position leader: pick, create or none
inline constexpr int kBoltMenu = 6003;        // bolt placement, angle input on
inline constexpr int kBoltMenuNoAngle = 6004;
inline constexpr int kNutMenu = 6005;
inline constexpr int kNutMenuNoAngle = 6006;
inline constexpr int kStudMenu = 6009;
inline constexpr int kStudMenuNoAngle = 6010;
inline constexpr int kWasherMenu = 6011;
inline constexpr int kWasherMenuNoAngle = 6012;

// Items of the leader menu.
inline constexpr int kJointMenu = 6013;  // not a resource: the joint offers MENU_ASSM
inline constexpr int kJointMenuAssm = 6014;  // our number of MENU_ASSM

inline constexpr int kLeaderCreate = 1;
inline constexpr int kLeaderPick = 2;
inline constexpr int kLeaderNone = 3;

// Cursors of the hot points.
inline constexpr int kCursorTurn = 5001;
inline constexpr int kCursorDiameter = 5002;
inline constexpr int kCursorLength = 5003;

// String table: names of things (4002-4020, 4027) and the message dialog's captions.
inline constexpr int kFirstThingName = 4002;
inline constexpr int kLastThingName = 4020;
inline constexpr int kJointSetName = 4027;
inline constexpr int kFirstButtonCaption = 65284;  // "Да" ... "Справка", 11 captions
inline constexpr int kLastButtonCaption = 65294;

// Specification.
inline constexpr int kFastenerSection = 25;
inline constexpr int kNameColumn = 5;  // column type of the name column of a specification style

}  // namespace boltset::ids

#pragma once

// Element types as the library's commands and the database's list files number them (list file n
// holds the rows of type n).
namespace vent::types {

inline constexpr int kRectDuct = 1;
inline constexpr int kRectBend90 = 2;
inline constexpr int kRectTee = 3;
inline constexpr int kRectTransition = 4;
inline constexpr int kCirRectTransition = 5;
inline constexpr int kRoundDuct = 6;
inline constexpr int kRoundBend90 = 7;
inline constexpr int kRoundTee = 8;
inline constexpr int kCirCirTransition = 9;
inline constexpr int kDiffuser = 10;
inline constexpr int kRectDamper = 11;
inline constexpr int kRoundDamper = 12;
inline constexpr int kRectBend45 = 13;
inline constexpr int kRoundBend45 = 14;
inline constexpr int kRadialFan = 15;
inline constexpr int kFlexRect = 16;
inline constexpr int kFlexRound = 17;
inline constexpr int kRectCutIn = 18;
inline constexpr int kRoundCutIn = 19;
inline constexpr int kSBend = 20;
inline constexpr int kGrille = 21;
inline constexpr int kChamber = 22;
inline constexpr int kAxialFan = 23;
inline constexpr int kRoofFan = 24;
inline constexpr int kDuctFan = 25;
inline constexpr int kRoundDuctFan = 26;
inline constexpr int kLastFan = 26;
inline constexpr int kRectFireDamper = 27;
inline constexpr int kRoundFireDamper = 28;
inline constexpr int kRectSilencer = 29;
inline constexpr int kRoundSilencer = 30;
// Below it a macro is none of the library's elements.
inline constexpr int kFirstType = kRectDuct;
inline constexpr int kLastType = kRoundSilencer;
// No element yet (a fresh block, a host object of another kind).
inline constexpr int kNone = 0;

}  // namespace vent::types

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace symdoc {

struct Vec2 {
  double x = 0, y = 0;
};

// Number texts of the dialogs.
std::string FormatNumber(double value);
// Keeps only digits and the first point after a digit.
void CleanNumberText(std::string& text);
bool IsNumberText(const std::string& text);
// The leading integer of a typed number (blanks, a sign, then digits; 0 when none), held to the
// 32-bit range: a number typed past it stays at 2147483647 or -2147483648 and never wraps.
std::int32_t LeadingInt32(std::string_view text);
// -v and |v| held to the 32-bit range (the lowest number has no opposite of its own).
std::int32_t NegatedInt32(std::int32_t v);
std::int32_t MagnitudeInt32(std::int32_t v);
// "a:b" as a / b; 0 without a colon or for b of 0 (an empty part reads as 0).
double ParseScaleRatio(const std::string& text);

// Angles and plane geometry.
double SignOf(double value);
// Radians; straight up or down for a vector within 0.0001 of the y axis (down for the zero vector).
double AngleOf(Vec2 v);
// Subtracts 2 pi while the angle is at least 2 pi; negative angles stay.
void NormalizeAngle(double& angle);
void RotateVector(Vec2& v, double angle);
// The foot of the perpendicular from p on the line through a and b.
Vec2 ProjectPointOnLine(Vec2 a, Vec2 p, Vec2 b);
// 1 on or above the line through a and b (right of a vertical one), 0 within 0.0001 below it, else -1.
int SideOfLine(Vec2 a, Vec2 b, Vec2 p);

// Icons of the leader-end and chain-end buttons; 0xFFFF for an unknown type.
int ArrowIconId(int endType);
int ChainEndIconId(int type);

}  // namespace symdoc

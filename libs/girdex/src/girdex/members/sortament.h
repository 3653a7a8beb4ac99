#pragma once

#include <cstdint>
#include <string>

// The sortaments of steel members: GOST numbers, kinds, titles and the texts of sizes.
namespace girdex {

inline constexpr int kGost8509 = 8509;
inline constexpr int kGost8510 = 8510;
inline constexpr int kGost19771 = 19771;
inline constexpr int kGost19772 = 19772;
inline constexpr int kGost8239 = 8239;
inline constexpr int kGost8240 = 8240;
inline constexpr int kGost8278 = 8278;

enum ProfileKindCode : int { kKindNone = 0, kKindAngle = 1, kKindIBeam = 2, kKindChannel = 3 };

// 1 angles, 2 I-beams, 3 channels, 0 any other number.
int ProfileKind(int gost);
// The sortament's title as the size dialog lists it; empty for another number. t is the quality
// code of the bent sortaments (1 ordinary).
std::string GostTitle(int gost, int t, bool execution2);
// "63x40x5", "40x3" for angles and bent channels; the profile number ("  20") for the others.
std::string ProfileSizeText(int gost, double width, double height, double thickness);
// A number's text without trailing zeros after the point (and the point when nothing follows);
// with comma the point becomes a comma.
std::string TrimNumber(const std::string& text, bool comma);
// A member's designation from its number: three digits up to 99, the plain number from 100 on.
std::string MemberDesignation(int number);

}  // namespace girdex

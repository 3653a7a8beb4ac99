/*
 * Maps GOST numbers to a member's kind and makes the texts for titles, sizes and numbers.
 * ProfileSizeText chooses its format by ProfileKind; the functions share no state, and an unlisted
 * number gives kKindNone and an empty title.
 */
#include "girdex/members/sortament.h"

#include <cmath>
#include <cstdio>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"

namespace girdex {

int ProfileKind(int gost) {
  switch (gost) {
    case kGost8509:
    case kGost8510:
    case kGost19771:
    case kGost19772:
      return kKindAngle;
    case kGost8239:
      return kKindIBeam;
    case kGost8240:
    case kGost8278:
      return kKindChannel;
    default:
      return kKindNone;
  }
}

// t matters only for 19771, 19772 and 8278, where any code but 1 takes the other title; execution2
// matters only for 8240.
std::string GostTitle(int gost, int t, bool execution2) {
  const bool ordinary = t == 1;
  int id = 0;
  switch (gost) {
    case kGost8509: id = 101; break;
    case kGost8510: id = 102; break;
    case kGost19771: id = ordinary ? 104 : 103; break;
    case kGost19772: id = ordinary ? 106 : 105; break;
    case kGost8239: id = 107; break;
    case kGost8240: id = execution2 ? 109 : 108; break;
    case kGost8278: id = ordinary ? 111 : 110; break;
    default: return {};
  }
  return Text(id);
}

std::string ProfileSizeText(int gost, double width, double height, double thickness) {
  char buf[96];
  if (ProfileKind(gost) == kKindAngle || gost == kGost8278) {
    std::string out;
    // Sides within 0.1 of each other are written once.
    if (std::fabs(height - width) > 0.1)
      std::snprintf(buf, sizeof buf, "%.0fx%.0fx", height, width);
    else
      std::snprintf(buf, sizeof buf, "%.0fx", width);
    out = buf;
    std::snprintf(buf, sizeof buf, "%g", thickness);
    return out + buf;
  }
  // A tenth of the height, padded to four characters: 200 gives "  20".
  std::snprintf(buf, sizeof buf, "%4.0f", height * 0.1);
  return buf;
}

// "12.50" gives "12.5", or "12,5" with comma, and "12.00" gives "12"; "100" has no point and keeps
// its zeros.
std::string TrimNumber(const std::string& text, bool comma) {
  const auto point = text.find('.');
  if (text.empty() || point == std::string::npos) return text;
  std::string out = text;
  while (out.size() > point + 1 && out.back() == '0') out.pop_back();
  if (out.size() == point + 1) return out.substr(0, point);
  if (comma) out[point] = ',';
  return out;
}

std::string MemberDesignation(int number) {
  char buf[16];
  std::snprintf(buf, sizeof buf, number < 100 ? "%03d" : "%d", number);
  return buf;
}

}  // namespace girdex

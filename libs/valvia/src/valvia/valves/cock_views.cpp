/*
 * Picks and draws the fixed outline of a ball valve from its record. For each product line a
 * selection function compares some of bore, height, pressure and drive with listed keys and
 * returns an outline name, or null where the key has none. The CCock methods at the end pass that
 * name through CockOutlineDrawn, which swaps a second entry for the outline it shares, and draw
 * the result at the origin. The selections keep no state, so equal rows give equal names.
 */
#include "valvia/valves/cock_views.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "valvia/outlines/outline_draw.h"
#include "valvia/valves/cock.h"

namespace valvia {
namespace {

// Matters for small keys such as P. Near 3130 or 4500 neighbouring floats already lie more than
// 0.0001 apart, so there only the exact value matches.
constexpr double kCockKeyTolerance = 0.0001;

// A NaN fails the comparison and therefore matches no key.
bool CockNear(float v, double key) { return std::fabs(static_cast<double>(v) - key) < kCockKeyTolerance; }

bool CockPneumatic(const CockParams& r) { return r.drive == kCockPneumatic; }

bool CockP8(const CockParams& r) { return CockNear(r.p, 8); }

// Draws the outline of a key (through its second entry); a key without one draws nothing.
void DrawCockOutline(const char* name) {
  // The null test stops a key without an outline before it reaches the drawing call.
  if (const char* drawn = CockOutlineDrawn(name)) DrawOutlineAt(drawn, 0, 0);
}

// Line 3's second entries: a further key that draws exactly what another key's outline draws.
struct CockSecondEntry {
  const char* entry;
  const char* outline;
};
// Dy 400 at P 12.5 shares all four P 8 outlines, Dy 500 at P 12.5 only two of its P 10 ones. The
// lookup makes a single pass, so a name on the right must not also stand on the left, or it would
// stay unresolved.
constexpr CockSecondEntry kCockSecondEntries[] = {
    {"CockOutline3_Dy400_P12_5_H1260", "CockOutline3_Dy400_P8_H1260"},
    {"CockOutline3_Dy400_P12_5_H1720", "CockOutline3_Dy400_P8_H1720"},
    {"CockOutline3_Dy400_P12_5_H3060", "CockOutline3_Dy400_P8_H3060"},
    {"CockOutline3_Dy400_P12_5_H3580", "CockOutline3_Dy400_P8_H3580"},
    {"CockOutline3_Dy500_P12_5_H1410", "CockOutline3_Dy500_P10_H1410"},
    {"CockOutline3_Dy500_P12_5_H3210", "CockOutline3_Dy500_P10_H3210"},
};

// Line 3's keys by height for one bore (and pressure): the first row whose H matches.
struct CockHeightKey {
  // Compared with H already cut to a whole number, so a height of 1260.7 finds the 1260 row.
  int h;
  const char* outline;
};

// The array length is deduced, so a table can grow without a count to keep in step. Null means
// that the height is not listed.
template <std::size_t N>
const char* CockByHeight(const CockHeightKey (&keys)[N], int h) {
  for (const CockHeightKey& k : keys) {
    if (k.h == h) return k.outline;
  }
  return nullptr;
}

// Height 897 has no row here because CockLine3Outline settles it by drive before it searches this
// table.
constexpr CockHeightKey kCockDy200[] = {{1167, "CockOutline3_Dy200_H897_Pneumatic"},
                                        {3067, "CockOutline3_Dy200_H3067"}};
constexpr CockHeightKey kCockDy300[] = {{1100, "CockOutline3_Dy300_H1100"},
                                        {1160, "CockOutline3_Dy300_H1160"},
                                        {3675, "CockOutline3_Dy300_H3675"}};
constexpr CockHeightKey kCockDy400P8[] = {{1260, "CockOutline3_Dy400_P8_H1260"},
                                          {1720, "CockOutline3_Dy400_P8_H1720"},
                                          {3060, "CockOutline3_Dy400_P8_H3060"},
                                          {3580, "CockOutline3_Dy400_P8_H3580"}};
constexpr CockHeightKey kCockDy400P12_5[] = {{1260, "CockOutline3_Dy400_P12_5_H1260"},
                                             {1720, "CockOutline3_Dy400_P12_5_H1720"},
                                             {3060, "CockOutline3_Dy400_P12_5_H3060"},
                                             {3580, "CockOutline3_Dy400_P12_5_H3580"}};
constexpr CockHeightKey kCockDy400P16[] = {{1280, "CockOutline3_Dy400_P16_H1280"},
                                           {1720, "CockOutline3_Dy400_P16_H1720"},
                                           {3075, "CockOutline3_Dy400_P16_H3075"},
                                           {3580, "CockOutline3_Dy400_P16_H3580"}};
constexpr CockHeightKey kCockDy500P10[] = {{1410, "CockOutline3_Dy500_P10_H1410"},
                                           {1870, "CockOutline3_Dy500_P10_H1870"},
                                           {3210, "CockOutline3_Dy500_P10_H3210"},
                                           {3670, "CockOutline3_Dy500_P10_H3670"}};
// 1410 and 3210 are second entries that resolve to P 10 outlines; 1680 and 3475 are drawn under
// their own names.
constexpr CockHeightKey kCockDy500P12_5[] = {{1410, "CockOutline3_Dy500_P12_5_H1410"},
                                             {1680, "CockOutline3_Dy500_P12_5_H1680"},
                                             {3210, "CockOutline3_Dy500_P12_5_H3210"},
                                             {3475, "CockOutline3_Dy500_P12_5_H3475"}};
constexpr CockHeightKey kCockDy700[] = {{1955, "DrawCock1450_Dy700_H1955"},
                                        {2340, "DrawCock1450_Dy700_H2340"},
                                        {3555, "DrawCock1450_Dy700_H3555"},
                                        {3940, "DrawCock1450_Dy700_H3940"}};
constexpr CockHeightKey kCockDy1000[] = {{2880, "DrawCock1450_Dy1000_H2880"},
                                         {4430, "DrawCock1450_Dy1000_H4430"}};

constexpr double kCockLine4TallH = 4500;
constexpr double kCockLine5TallH = 3130;

}  // namespace

int CockWholeKey(float v) {
  const double d = v;
  // Written as a negated range test so that a NaN, which fails both comparisons, also gives 0. The
  // test must come before the cast, because converting an out-of-range value to an integer is
  // undefined. 897.9 becomes 897.
  if (!(d > -2147483648.0 && d < 2147483648.0)) return 0;
  return static_cast<int>(static_cast<std::int32_t>(d));
}

// Keyed by drive and Dy. Dy 200 is listed for the manual drive only, so a pneumatic row of that
// bore gives null.
const char* CockLine0Outline(const CockParams& r) {
  const int dy = CockWholeKey(r.dy);
  if (CockPneumatic(r)) {
    switch (dy) {
      case 50: return "CockOutline0_Dy50_Pneumatic";
      case 80: return "CockOutline0_Dy80_Pneumatic";
      case 100: return "CockOutline0_Dy100_Pneumatic";
      case 150: return "CockOutline0_Dy150_Pneumatic";
      default: return nullptr;
    }
  }
  switch (dy) {
    case 50: return "CockOutline0_Dy50_Manual";
    case 80: return "CockOutline0_Dy80_Manual";
    case 100: return "CockOutline0_Dy100_Manual";
    case 150: return "CockOutline0_Dy150_Manual";
    case 200: return "CockOutline0_Dy200_Manual";
    default: return nullptr;
  }
}

// Keyed by drive and H; the bore plays no part. Both defaults name an outline, so this selection
// never returns null, even when H was unusable and became 0.
const char* CockLine1Outline(const CockParams& r) {
  const int h = CockWholeKey(r.h);
  if (CockPneumatic(r)) {
    switch (h) {
      case 1677:
      case 1710: return "CockOutline1_H1677_Pneumatic";
      case 2772:
      case 2822: return "CockOutline1_H2772_Pneumatic";
      case 2947:
      case 2970: return "CockOutline1_H2947_Pneumatic";
      default: return "CockOutline1_H1502_Pneumatic";  // 1502, 1552 and every unlisted height
    }
  }
  switch (h) {
    case 1604:
    case 1667: return "CockOutline1_H1604_Manual";
    default: return "CockOutline1_H1459_Manual";  // 1459, 1509 and every unlisted height
  }
}

const char* CockLine2Outline(const CockParams& r) {
  const int dy = CockWholeKey(r.dy);
  const bool p8 = CockP8(r);
  if (CockPneumatic(r)) {
    // Every case of this inner switch returns, so a P 8 row never falls through to the keys for
    // other pressures.
    if (p8) {
      switch (dy) {
        case 50: return "CockOutline2_Dy50_P8_Pneumatic";
        case 80: return "CockOutline2_Dy80_P8_Pneumatic";
        case 100: return "CockOutline2_Dy100_P8_Pneumatic";
        case 150: return "CockOutline2_Dy150_P8_Pneumatic";  // an empty outline
        default: return nullptr;
      }
    }
    switch (dy) {
      case 50: return "CockOutline2_Dy50_Pneumatic";
      case 80: return "CockOutline2_Dy80_Pneumatic";
      case 100: return "CockOutline2_Dy100_Pneumatic";
      case 150: {
        const int h = CockWholeKey(r.h);
        return h == 850 ? "CockOutline2_Dy150_H850_Pneumatic" : h == 2145 ? "CockOutline2_Dy150_H2145_Pneumatic" : nullptr;
      }
      default: return nullptr;
    }
  }
  switch (dy) {
    case 50: return "CockOutline2_Dy50_P8_Manual";  // any P
    case 80: return "CockOutline2_Dy80_P8_Manual";  // any P
    case 100: return p8 ? "CockOutline2_Dy100_P8_Manual" : "CockOutline2_Dy100_Manual";
    case 150: return p8 ? "CockOutline2_Dy150_P8_Manual" : "CockOutline2_Dy150_Manual";
    default: return nullptr;
  }
}

// Dy picks the height table, and for 400 and 500 P picks among several. For example Dy 400, P
// 12.5, H 1260 returns the P12_5 name, which CockOutlineDrawn then turns into the P8 one.
const char* CockLine3Outline(const CockParams& r) {
  const int dy = CockWholeKey(r.dy);
  const int h = CockWholeKey(r.h);
  switch (dy) {
    case 200:
      if (h == 897) return CockPneumatic(r) ? "CockOutline3_Dy200_H897_Pneumatic" : "CockOutline3_Dy200_H897_Manual";
      return CockByHeight(kCockDy200, h);
    case 300:
      return CockByHeight(kCockDy300, h);
    case 400:
      if (CockNear(r.p, 8)) return CockByHeight(kCockDy400P8, h);
      if (CockNear(r.p, 12.5)) return CockByHeight(kCockDy400P12_5, h);
      if (CockNear(r.p, 16)) return CockByHeight(kCockDy400P16, h);
      return nullptr;
    case 500:
      if (CockNear(r.p, 10)) return CockByHeight(kCockDy500P10, h);
      if (CockNear(r.p, 12.5)) return CockByHeight(kCockDy500P12_5, h);
      return nullptr;
    case 700:
      return CockByHeight(kCockDy700, h);
    case 1000:
      return CockByHeight(kCockDy1000, h);
    case 1200:
      // The two largest bores have one outline each, whatever H and P are.
      return "DrawCock1450_Dy1200";
    case 1400:
      return "DrawCock1450_Dy1400";
    default:
      return nullptr;
  }
}

const char* CockLine4Outline(const CockParams& r) {
  // H is not cut here: 4500.4 misses the key and gets the H3100 outline, as does every height
  // other than 4500.
  return CockNear(r.h, kCockLine4TallH) ? "DrawCock1466_H4500" : "DrawCock1466_H3100";
}

const char* CockLine5Outline(const CockParams& r) {
  // The drive is tested first, so H counts for pneumatic rows only.
  if (!CockPneumatic(r)) return "DrawCock1512_Manual";
  return CockNear(r.h, kCockLine5TallH) ? "DrawCock1512_Pneumo_H3130" : "DrawCock1512_Pneumo";
}

const char* CockOutlineDrawn(const char* name) {
  if (!name) return nullptr;
  for (const CockSecondEntry& e : kCockSecondEntries) {
    // Compares the text, not the pointer, so a name built elsewhere resolves too. An unlisted name
    // comes back as the caller's own pointer and lives only as long as the caller's text.
    if (std::strcmp(e.entry, name) == 0) return e.outline;
  }
  return name;
}

// None of these six methods looks at the record's line field, so the caller must pick the one that
// fits the row.
void CCock::DrawLine0() { DrawCockOutline(CockLine0Outline(Rec())); }
void CCock::DrawLine1() { DrawCockOutline(CockLine1Outline(Rec())); }
void CCock::DrawLine2() { DrawCockOutline(CockLine2Outline(Rec())); }
void CCock::DrawLine3() { DrawCockOutline(CockLine3Outline(Rec())); }
void CCock::DrawLine4() { DrawCockOutline(CockLine4Outline(Rec())); }
void CCock::DrawLine5() { DrawCockOutline(CockLine5Outline(Rec())); }

}  // namespace valvia

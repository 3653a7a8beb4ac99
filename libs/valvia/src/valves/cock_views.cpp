#include "valves/cock_views.h"

#include <cmath>
#include <cstdint>

#include "outlines/outline_draw.h"
#include "valves/cock.h"

namespace valvia {
namespace {

constexpr double kCockP8Tolerance = 0.0001;

bool CockPneumatic(const CockParams& r) { return r.drive == kCockPneumatic; }

// A float P slightly off 8 still counts: 8.00005 passes, 8.001 does not.
bool CockP8(const CockParams& r) { return std::fabs(static_cast<double>(r.p) - 8.0) < kCockP8Tolerance; }

// Draws the outline of a key; one the library does not hold yet draws nothing, as a key without one.
void DrawCockOutline(const char* name) {
  if (name) DrawOutlineAt(name, 0, 0);
}

}  // namespace

int CockWholeKey(float v) {
  const double d = v;
  // Written as a negated range so that NaN, which fails every comparison, is turned away too;
  // casting such a value to an integer would be undefined.
  if (!(d > -2147483648.0 && d < 2147483648.0)) return 0;
  return static_cast<int>(static_cast<std::int32_t>(d));
}

// Dy 200 is listed for the manual drive only, so a pneumatic row of that size gives null.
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

// Keyed by H and never null: close heights share one outline, so 1710 draws the 1677 one, and an
// unknown height falls back to the default of its drive.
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
      // Only this size needs H as well: 850 and 2145 have their own outlines, and another height
      // gives null.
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
    // From Dy 100 up the manual outline depends on P: P 8 takes the P8 name, while P 16 takes the
    // plain one.
    case 100: return p8 ? "CockOutline2_Dy100_P8_Manual" : "CockOutline2_Dy100_Manual";
    case 150: return p8 ? "CockOutline2_Dy150_P8_Manual" : "CockOutline2_Dy150_Manual";
    default: return nullptr;
  }
}

void CCock::DrawLine0() { DrawCockOutline(CockLine0Outline(Rec())); }
void CCock::DrawLine1() { DrawCockOutline(CockLine1Outline(Rec())); }
void CCock::DrawLine2() { DrawCockOutline(CockLine2Outline(Rec())); }

}  // namespace valvia

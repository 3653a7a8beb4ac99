/*
 * Builds the texts of an element's callout, and of height marks, from plain values without keeping
 * any state. Sizes and air flows are rounded to whole units, heights are shown to three decimals.
 */
#include "vediruvavor/documents/callout_texts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "vediruvavor/dbfiles/element_types.h"

namespace vent {
namespace {

constexpr double kSignedAbove = 0.01;  // mm

// A format with one conversion ignores b; text longer than 127 characters is cut.
std::string Format(const char* format, double a, double b = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

bool TakesCallout(int type, const CElemData& r) {
  if (type == types::kRectDuct || type == types::kRoundDuct) return r.optionFlag != 0;
  return type == types::kDiffuser || type == types::kRectDamper || type == types::kRoundDamper ||
         type == types::kRadialFan || (type >= types::kGrille && type <= types::kRoundSilencer);
}

std::string CalloutFirstText(int type, const CElemData& r) {
  if (type == types::kRectDuct) return Format("%.0f x %.0f", r.conn1.width, r.conn1.height);
  if (type == types::kRoundDuct) return Format("%.0f", r.conn1.width);
  // The name may fill the whole field without a closing zero, so its length is bounded by the
  // field size.
  return std::string(r.text1, strnlen(r.text1, sizeof r.text1));
}

std::string CalloutSecondText(int type, const CElemData& r) {
  if (type == types::kRectDuct || type == types::kRoundDuct || type == types::kDiffuser || type == types::kGrille)
    return Format(" L %.0f ", r.conn3.width);
  // A chamber has its air flow in the thickness field, not in conn3.width.
  if (type == types::kChamber) return Format(" L %.0f ", r.thickness);
  return {};
}

std::string HeightMarkText(double millimetres) {
  // The comparison is negated so that a value that is not a number also gives "0.000".
  if (!(std::fabs(millimetres) > kSignedAbove)) return Format("%.3f", 0.0);
  return Format("%+.3f", millimetres / 1000);
}

}  // namespace vent

#include "dadezuvo/tables/use_factor.h"

#include <cmath>

#include "appbase/binding/lib_strings.h"
#include "platform/codepage.h"

namespace dadezuvo {

namespace {

constexpr double kEps = 0.0001;
constexpr double kReflectTolerance = 0.01;
constexpr double kFarAway = 100000;

// The best row so far of one kind of match.
struct Candidate {
  double distance = kFarAway;
  double eta = 0;
  std::string name;
  void Offer(const UseFactorRow& row, double roomIndex) {
    const double d = std::fabs(roomIndex - row.roomIndex);
    if (d < distance) {
      distance = d;
      eta = row.eta;
      name = row.curve;
    }
  }
};

// The exact, alternative-name and prefix candidates of one factor.
struct Candidates {
  Candidate exact, alternative, prefix;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The prefix of the curve types to fall back on: two characters of the row's type for a curve that
// starts with С/C followed by П/п, else one.
std::string PrefixOf(const std::u32string& curve, const std::string& rowCurve) {
  const bool twoChars = curve.size() >= 2 && (curve[0] == U'С' || curve[0] == U'C') && (curve[1] == U'П' || curve[1] == U'п');
  const std::u32string row = platform::Utf8ToCodePoints(rowCurve);
  return platform::CodePointsToUtf8(row.substr(0, twoChars ? 2 : 1));
}

}  // namespace

double RoomIndex(double a, double b, double h, double hw) { return a * b / ((a + b) * std::fabs(h - hw)); }

UseFactorResult CalcUseFactor(const std::vector<UseFactorRow>& rows, double a, double b, double h, double hw,
                              const std::string& curve, const Reflectances& reflect, bool wantZeroReflectance) {
  UseFactorResult result;
  if (std::fabs(h - hw) < kEps) return result.code = kErrHeightTooSmall, result;
  if (h < hw) return result.code = kErrBelowWorkSurface, result;
  if (a < kEps || b < kEps) return result.code = kErrRoomTooSmall, result;
  const double i = RoomIndex(a, b, h, hw);

  std::string alternative;
  std::string prefix;
  const std::u32string curveChars = platform::Utf8ToCodePoints(curve);
  const std::string firstChar = curveChars.empty() ? std::string() : platform::CodePointToUtf8(curveChars[0]);
  Candidates lit, unlit;
  for (const UseFactorRow& row : rows) {
    if (alternative.empty() && !curve.empty() && Contains(row.curve, curve)) alternative = row.curve;
    if (prefix.empty() && !curveChars.empty() && Contains(row.curve, firstChar)) prefix = PrefixOf(curveChars, row.curve);
    const bool exact = row.curve == curve;
    const bool isAlternative = !alternative.empty() && row.curve == alternative;
    const bool hasPrefix = !prefix.empty() && Contains(row.curve, prefix);
    if (!exact && !isAlternative && !hasPrefix) continue;
    const auto offer = [&](Candidates& into) {
      if (exact) into.exact.Offer(row, i);
      if (isAlternative) into.alternative.Offer(row, i);
      if (hasPrefix) into.prefix.Offer(row, i);
    };
    if (std::fabs(reflect.ceiling - row.ceiling) < kReflectTolerance &&
        std::fabs(reflect.wall - row.wall) < kReflectTolerance &&
        std::fabs(reflect.floor - row.floor) < kReflectTolerance)
      offer(lit);
    if (wantZeroReflectance &&
        (row.ceiling < kReflectTolerance || row.wall < kReflectTolerance || row.floor < kReflectTolerance))
      offer(unlit);
  }

  if (lit.exact.eta >= kEps) {
    result.eta = lit.exact.eta;
  } else if (lit.alternative.eta < kEps && lit.prefix.eta < kEps) {
    return result;
  } else if (lit.alternative.eta > kEps) {
    result.eta = lit.alternative.eta;
  } else {
    result.eta = lit.prefix.eta;
    result.byPrefix = true;
    result.usedName = lit.prefix.name;
  }
  if (wantZeroReflectance) {
    if (unlit.exact.eta >= kEps) result.eta0 = unlit.exact.eta;
    else if (unlit.alternative.eta > kEps) result.eta0 = unlit.alternative.eta;
    else if (unlit.prefix.eta > kEps) result.eta0 = unlit.prefix.eta;
  }
  result.code = kGroupOk;
  return result;
}

int GroupErrorTextId(int code) {
  // -1 → 9098 ... -10 → 9107.
  return code <= -1 && code >= -10 ? 9097 - code : 0;
}

void ShowGroupError(int code) {
  if (const int id = GroupErrorTextId(code)) appbase::ShowHostMessage(id);
}

}  // namespace dadezuvo

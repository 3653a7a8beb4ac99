/*
 * Finds the utilization factor of a room by one pass over the table rows. `CalcUseFactor` checks
 * the room, computes its index, and collects the nearest row for three kinds of name match: exact,
 * alternative and prefix. If no row has the wanted reflectances, it can estimate η from the sets
 * the same types tabulate. The kinds are then tried in that order, and the result's code stays an
 * error until a factor has been found.
 */
#include "dadezuvo/tables/use_factor.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/lib_strings.h"
#include "platform/codepage.h"

namespace dadezuvo {

namespace {

// Serves both as the smallest usable length and as the η below which a candidate counts as not
// found.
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
    // The strict comparison keeps the earlier of two equally near rows.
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

bool SameReflectanceSet(const Reflectances& a, const UseFactorRow& row) {
  // Much tighter than `kReflectTolerance`: this groups rows of one tabulated set, while the other
  // matches a user's value to a row.
  constexpr double kSame = 1e-6;
  return std::fabs(a.ceiling - row.ceiling) < kSame && std::fabs(a.wall - row.wall) < kSame &&
         std::fabs(a.floor - row.floor) < kSame;
}

// The best row of each tabulated reflectance set of one kind of match.
struct UseFactorSets {
  std::vector<Reflectances> sets;
  std::vector<Candidate> best;
  void Offer(const UseFactorRow& row, double roomIndex) {
    // `sets` and `best` run in parallel: a new set gets its empty candidate at the same index.
    std::size_t k = 0;
    while (k < sets.size() && !SameReflectanceSet(sets[k], row)) ++k;
    if (k == sets.size()) {
      sets.push_back({row.ceiling, row.wall, row.floor});
      best.emplace_back();
    }
    best[k].Offer(row, roomIndex);
  }
  // The estimate at the reflectances, named after the nearest set's row.
  Candidate Estimate(const Reflectances& at) const {
    // Without sets the candidate keeps η 0 and an empty name, which the caller reads as no match.
    Candidate c;
    std::vector<ReflectanceSetFactor> factors;
    double nearest = kFarAway;
    for (std::size_t k = 0; k < sets.size(); ++k) {
      factors.push_back({sets[k], best[k].eta});
      const double d = std::hypot(at.ceiling - sets[k].ceiling, at.wall - sets[k].wall, at.floor - sets[k].floor);
      if (d < nearest) {
        nearest = d;
        c.name = best[k].name;
      }
    }
    c.eta = EstimateBetweenSets(factors, at);
    return c;
  }
};

struct UseFactorKindSets {
  UseFactorSets exact, alternative, prefix;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The prefix of the curve types to fall back on: two characters of the row's type for a curve that
// starts with С/C followed by П/п, else one.
std::string PrefixOf(const std::u32string& curve, const std::string& rowCurve) {
  const bool twoChars = curve.size() >= 2 && (curve[0] == U'С' || curve[0] == U'C') && (curve[1] == U'П' || curve[1] == U'п');
  // Cut by code points, since a Cyrillic letter takes two bytes in UTF-8. For curve "D2" and row
  // type "D1" the prefix is "D".
  const std::u32string row = platform::Utf8ToCodePoints(rowCurve);
  return platform::CodePointsToUtf8(row.substr(0, twoChars ? 2 : 1));
}

}  // namespace

// A 6 by 4 room with h 3 and hw 0.8 gives 24 / (10 · 2.2), about 1.09. The caller must first rule
// out equal heights and zero sides, which would divide by zero.
double RoomIndex(double a, double b, double h, double hw) { return a * b / ((a + b) * std::fabs(h - hw)); }

// Gathers the smallest and the nearest η in a first pass, then fits the plane. The smallest is the
// lower limit of the result, and the nearest is the answer when the plane cannot be determined.
double EstimateBetweenSets(const std::vector<ReflectanceSetFactor>& sets, const Reflectances& reflect) {
  if (sets.empty()) return 0;
  double smallest = sets.front().eta, nearestEta = sets.front().eta, nearest = kFarAway;
  for (const ReflectanceSetFactor& f : sets) {
    smallest = std::min(smallest, f.eta);
    const double d = std::hypot(reflect.ceiling - f.reflect.ceiling, reflect.wall - f.reflect.wall,
                                reflect.floor - f.reflect.floor);
    if (d < nearest) {
      nearest = d;
      nearestEta = f.eta;
    }
  }
  // The normal equations of the plane, solved by elimination with partial pivoting; a pivot that
  // vanishes means the sets do not span the reflectances (too few, or on one line or plane).
  constexpr int kTerms = 4;
  // Four equations, one per coefficient; the extra last column holds the right-hand side.
  double m[kTerms][kTerms + 1] = {};
  for (const ReflectanceSetFactor& f : sets) {
    const double x[kTerms] = {1.0, f.reflect.ceiling, f.reflect.wall, f.reflect.floor};
    for (int r = 0; r < kTerms; ++r) {
      for (int c = 0; c < kTerms; ++c) m[r][c] += x[r] * x[c];
      m[r][kTerms] += x[r] * f.eta;
    }
  }
  constexpr double kSingular = 1e-9;
  for (int col = 0; col < kTerms; ++col) {
    int pivot = col;
    for (int r = col + 1; r < kTerms; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    // If every set has the same floor reflectance, for example, that column is a multiple of the
    // constant one and a pivot vanishes. Dividing by it would give meaningless coefficients.
    if (std::fabs(m[pivot][col]) < kSingular) return nearestEta;
    if (pivot != col)
      for (int c = 0; c <= kTerms; ++c) std::swap(m[pivot][c], m[col][c]);
    // Clears the column above the pivot as well as below, so each coefficient is later a single
    // division with no back substitution.
    for (int r = 0; r < kTerms; ++r) {
      if (r == col) continue;
      const double f = m[r][col] / m[col][col];
      for (int c = col; c <= kTerms; ++c) m[r][c] -= f * m[col][c];
    }
  }
  const double k[kTerms] = {m[0][kTerms] / m[0][0], m[1][kTerms] / m[1][1], m[2][kTerms] / m[2][2],
                            m[3][kTerms] / m[3][3]};
  const double eta = k[0] + k[1] * reflect.ceiling + k[2] * reflect.wall + k[3] * reflect.floor;
  return std::clamp(eta, smallest, 1.0);
}

UseFactorResult CalcUseFactor(const std::vector<UseFactorRow>& rows, double a, double b, double h, double hw,
                              const std::string& curve, const Reflectances& reflect, bool wantZeroReflectance,
                              bool betweenSets) {
  UseFactorResult result;
  // These checks must precede `RoomIndex`, as they keep its divisor away from zero.
  if (std::fabs(h - hw) < kEps) return result.code = kErrHeightTooSmall, result;
  if (h < hw) return result.code = kErrBelowWorkSurface, result;
  if (a < kEps || b < kEps) return result.code = kErrRoomTooSmall, result;
  const double i = RoomIndex(a, b, h, hw);

  std::string alternative;
  std::string prefix;
  const std::u32string curveChars = platform::Utf8ToCodePoints(curve);
  const std::string firstChar = curveChars.empty() ? std::string() : platform::CodePointToUtf8(curveChars[0]);
  Candidates lit, unlit;
  UseFactorKindSets tabulated;
  for (const UseFactorRow& row : rows) {
    // The first row type containing the curve is fixed as the alternative for the whole pass. For
    // curve "D" and types "D1", "D", "D2" it is "D1", and "D2" is not considered under this kind.
    // An empty curve is excluded because it would be found in every text.
    if (alternative.empty() && !curve.empty() && Contains(row.curve, curve)) alternative = row.curve;
    if (prefix.empty() && !curveChars.empty() && Contains(row.curve, firstChar)) prefix = PrefixOf(curveChars, row.curve);
    const bool exact = row.curve == curve;
    const bool isAlternative = !alternative.empty() && row.curve == alternative;
    const bool hasPrefix = !prefix.empty() && Contains(row.curve, prefix);
    if (!exact && !isAlternative && !hasPrefix) continue;
    // One row can count for several kinds at once; the priority between them is settled after the
    // loop.
    const auto offer = [&](Candidates& into) {
      if (exact) into.exact.Offer(row, i);
      if (isAlternative) into.alternative.Offer(row, i);
      if (hasPrefix) into.prefix.Offer(row, i);
    };
    if (std::fabs(reflect.ceiling - row.ceiling) < kReflectTolerance &&
        std::fabs(reflect.wall - row.wall) < kReflectTolerance &&
        std::fabs(reflect.floor - row.floor) < kReflectTolerance)
      offer(lit);
    // Collected whatever the row's reflectances, since the estimate needs all sets of the type.
    if (betweenSets) {
      if (exact) tabulated.exact.Offer(row, i);
      if (isAlternative) tabulated.alternative.Offer(row, i);
      if (hasPrefix) tabulated.prefix.Offer(row, i);
    }
    // One reflectance near zero is enough for a row to count here.
    if (wantZeroReflectance &&
        (row.ceiling < kReflectTolerance || row.wall < kReflectTolerance || row.floor < kReflectTolerance))
      offer(unlit);
  }

  // Reflectances that no row of the type holds: between the sets the type tabulates.
  if (betweenSets && lit.exact.eta < kEps && lit.alternative.eta < kEps && lit.prefix.eta < kEps) {
    // Reached only when all three kinds came out empty, so no directly matched η is overwritten.
    // The estimates then go through the same order of preference.
    lit.exact = tabulated.exact.Estimate(reflect);
    lit.alternative = tabulated.alternative.Estimate(reflect);
    lit.prefix = tabulated.prefix.Estimate(reflect);
  }
  if (lit.exact.eta >= kEps) {
    result.eta = lit.exact.eta;
  } else if (lit.alternative.eta < kEps && lit.prefix.eta < kEps) {
    // Leaves with the default code, `kErrNoUseFactor`.
    return result;
  } else if (lit.alternative.eta > kEps) {
    result.eta = lit.alternative.eta;
  } else {
    result.eta = lit.prefix.eta;
    // Only the prefix kind is reported to the user; an alternative name is used silently.
    result.byPrefix = true;
    result.usedName = lit.prefix.name;
  }
  if (wantZeroReflectance) {
    // Chosen independently of η, so it may come from another kind of match. Finding none leaves
    // `eta0` at 0 and is not an error.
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

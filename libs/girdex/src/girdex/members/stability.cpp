/*
 * Checks a compressed member against a text table of buckling coefficients. CheckLoad opens the
 * table, turns the free length into a whole slenderness, reads the two rows on either side of it
 * and lets LoadWithin compare the stress with the resistance. Its answer is false just for a load
 * found too high; a check that cannot be carried through passes.
 */
#include "girdex/members/stability.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex1/services.h"
#include "hostapi/tables.h"

namespace girdex {
namespace {

#pragma pack(push, 1)
// Receives a raw table record, so the packing and the field order must match the columns CheckLoad
// declares: mt, l, f1, f2.
struct CoefRow {
  std::int16_t mt, l;
  float phi, resistance;
};
#pragma pack(pop)

// The row of the table for steel class mt and slenderness l; false when there is none.
bool ReadCoef(dt::reference db, dt::reference relation, int mt, int l, BucklingRow& row) {
  char cond[64];
  std::snprintf(cond, sizeof cond, "mt=%i && l=%i", mt, l);
  CoefRow r{};
  if (!dt::Condition(db, relation, cond) || dt::ReadRecord(db, relation, &r, sizeof r) <= 0) return false;
  row = {r.l, r.phi, r.resistance};
  return true;
}

}  // namespace

double FreeLength(std::vector<float> positions, double length) {
  if (positions.empty()) return length;
  // The list is a by-value copy, so sorting leaves the caller's order alone. Holes at 200 and 900
  // on a length of 1000 give stretches 200, 700 and 100, hence 700.
  std::sort(positions.begin(), positions.end());
  double longest = positions.front();
  for (std::size_t i = 1; i < positions.size(); ++i) longest = std::max<double>(longest, positions[i] - positions[i - 1]);
  longest = std::max(longest, length - positions.back());
  return std::fabs(longest) <= 0.001 ? length : longest;
}

int Slenderness(double freeLength, double gyrationRadius) {
  // Written as a negated comparison so that a NaN radius is turned away too.
  if (!(gyrationRadius > 0.00001)) return -1;
  const double lambda = freeLength * 0.1 / gyrationRadius;
  if (!(lambda < kSlendernessBound)) return kSlendernessBound;  // also NaN and infinity: no table row
  if (lambda < 0) return -1;
  return static_cast<int>(lambda);
}

int SteelClass(int grade) {
  switch (grade) {
    case 1:
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
    case 5:
      return 3;
    default:
      return 0;
  }
}

bool LoadWithin(const ProfileStruct& block, int lambda, const BucklingRow& a, const BucklingRow& b) {
  if (a.l == b.l) return true;
  // Linear between the rows: slenderness 53 between rows 50 and 60 takes 0.7 of a's phi and 0.3 of
  // b's.
  const double phi = b.phi + (a.phi - b.phi) * (b.l - lambda) / static_cast<double>(b.l - a.l);
  const double k = static_cast<double>(block.area) * block.workCoefficient * phi;
  if (!(std::fabs(k) > 0.00001)) return true;
  const double sigma = block.load * 98.1 / k;
  return !(sigma > a.resistance);
}

bool CheckLoad(const ProfileStruct& block, double freeLength, std::vector<std::string>& errors) {
  std::string path;
  if (!girdex1::GETFULLNAME(path, kCoefTable)) path = kCoefTable;
  const dt::reference db = dt::CreateDB("TXT_DB");
  bool pass = true;
  if (db == 0 || !dt::ConnectDB(db, path)) {
    errors.push_back(Text(ids::kStrNoCoefTable));
  } else {
    const dt::reference relation = dt::Relation(db);
    const bool declared = relation != 0 && dt::RInt("mt") && dt::RInt("l") && dt::RFloat("f1") && dt::RFloat("f2");
    // EndRelation stands first so that the declaration is closed even when a column was refused.
    if (dt::EndRelation() && declared && dt::DoStatement(db, relation, "")) {
      const int lambda = Slenderness(freeLength, block.gyrationRadius);
      if (lambda >= kSlendernessMin && lambda < kSlendernessBound) {
        const int mt = SteelClass(block.steelGrade);
        // Rounds down to the table's step of ten: 53 reads rows 50 and 60, and 50 reads the same
        // two.
        const int l = lambda - lambda % 10;
        BucklingRow a, b;
        if (ReadCoef(db, relation, mt, l, a) && ReadCoef(db, relation, mt, l + 10, b) && !LoadWithin(block, lambda, a, b)) {
          errors.push_back(Text(ids::kStrLoadTooHigh));
          pass = false;
        }
      }
    }
  }
  if (db != 0) dt::DeleteDB(db);
  return pass;
}

}  // namespace girdex

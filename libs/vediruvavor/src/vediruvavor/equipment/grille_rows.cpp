/*
 * Packs and unpacks the distributors' variant word, sorts diffuser faces by shape and recasts a
 * diffuser row in the grille row layout; the functions share no state and need no call order.
 */
#include "vediruvavor/equipment/grille_rows.h"

#include <cmath>
#include <cstring>

#include "vediruvavor/equipment/fan_rows.h"

namespace vent::equip {
namespace {

constexpr int kGwBoth = 2;
constexpr int kGwPlacementUnit = 100;
constexpr int kGwMountingUnit = 10;
constexpr double kGwRoundFace = 0.1;

}  // namespace

GrilleVariant DecodeGrilleVariant(int word) {
  GrilleVariant v;
  // Placement must come off before mounting: 121 leaves 21, then 1, giving placement 1, mounting
  // 2, flow 1.
  if (word >= kGwPlacementUnit) {
    v.placement = 1;
    word -= kGwPlacementUnit;
  }
  if (word >= 2 * kGwMountingUnit) {
    v.mounting = 2;
    word -= 2 * kGwMountingUnit;
  } else if (word > kGwMountingUnit - 1) {
    v.mounting = 1;
    word -= kGwMountingUnit;
  }
  v.flow = static_cast<std::int16_t>(word);
  return v;
}

std::int16_t EncodeGrilleVariant(int flow, int mounting, int placement) {
  // Folding 2 into 0 loses it on a round trip: flow 2, mounting 2, placement 1 packs to 120 and
  // decodes with flow 0.
  const int f = flow == kGwBoth ? 0 : flow;
  const int p = placement == kGwBoth ? 0 : placement;
  return static_cast<std::int16_t>(f + kGwMountingUnit * mounting + kGwPlacementUnit * p);
}

bool NoChamber(const std::string& cam) { return cam.empty() || cam == "0" || cam == " " || cam == " 0"; }

FaceShape FaceShapeOf(double d, double c) {
  // Tested first, since a round face carries no height to compare with its width.
  if (c < kGwRoundFace) return FaceShape::Round;
  return std::fabs(c - d) < kGwRoundFace ? FaceShape::Square : FaceShape::Rectangular;
}

CSHResh GrilleRowOfDiffuser(const CSHPlaph& row) {
  CSHResh r{};
  std::memcpy(r.Marka, row.MK, sizeof r.Marka);
  r.s = row.D;
  // The neck is round, so its diameter fills side A alone.
  r.h = 0;
  r.s1 = r.s2 = row.h2;
  r.h1 = r.h2 = row.s2;
  r.dL = row.L;
  std::memcpy(r.Potok, row.Tip, sizeof r.Potok);
  SetFieldText(r.Set, sizeof r.Set, "2");
  std::memcpy(r.WP, row.Set, sizeof r.WP);
  std::memcpy(r.Cam, row.Cam, sizeof r.Cam);
  r.Smin = row.Smin, r.Smax = row.Smax, r.dAr = row.dAr;
  std::memcpy(r.IdMt, row.IdMt, sizeof r.IdMt);
  r.Qmin = row.Qmin, r.Qmax = row.Qmax;
  std::memcpy(r.JPG, row.JPG, sizeof r.JPG);
  r.m = row.m, r.p = row.p;
  return r;
}

}  // namespace vent::equip

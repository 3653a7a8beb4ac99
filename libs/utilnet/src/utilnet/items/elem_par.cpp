/*
 * Stores an element's parameter block as bytes and restores it. The same Serialize methods serve
 * both directions, so the order of their calls is the storage format and changing it would misread
 * existing blocks. Range checks run only on loading and throw ArchiveError, which CElemPar::Load
 * turns into a false result.
 */
#include "utilnet/items/elem_par.h"

#include <cmath>
#include <cstring>

#include "libkit/cp1251_text.h"

namespace utilnet {

namespace {

// The least stored size of a feature point: its C2DPoint, the numbers and an empty name.
constexpr std::size_t kElemFeatureMinBytes = 56 + 4 + 3 * 8 + 2 * 4 + 1;

bool ElemFinite(const coord& c) { return std::isfinite(c.x) && std::isfinite(c.y); }

}  // namespace

FeaturePointRow ResetFeatureRow() {
  FeaturePointRow row;
  std::memset(&row, 0, sizeof row);
  row.rowFlag = 1;
  return row;
}

void CFeaturePt::Reset() {
  C2DPoint::Reset();
  kind = kFeatureInsert;
  order = 0;
  height = direction = thirdValue = 0;
  rowFlag = 1;
  extra = 0;
  name.clear();
}

// The field extra has no counterpart in the row and keeps its value.
void CFeaturePt::FromAttributeRow(const FeaturePointRow& row) {
  kind = row.kind;
  order = row.order;
  height = row.height;
  direction = row.direction;
  thirdValue = row.thirdValue;
  rowFlag = row.rowFlag;
  name.clear();
  // The length is bounded by the field, so a name filling all 255 bytes without a terminator is
  // not read past its end. The conversion appends, hence the clear before it.
  libkit::AppendFromCp1251(name, std::string_view(row.name, strnlen(row.name, sizeof row.name)));
}

void CFeaturePt::Serialize(Archive& ar) {
  C2DPoint::Serialize(ar);
  ar.Int(kind);
  ar.Real(height);
  ar.Real(direction);
  ar.Real(thirdValue);
  ar.Int(rowFlag);
  ar.Int(extra);
  ar.Text(name);
  if (ar.IsLoading() && (!ElemFinite(pos) || !std::isfinite(z) || !std::isfinite(height) ||
                         !std::isfinite(direction)))
    throw ArchiveError("a feature point holds numbers that cannot be drawn");
}

bool CompareFeatureOrder(const CFeaturePt& a, const CFeaturePt& b) { return a.order < b.order; }

void CElemPar::Serialize(Archive& ar) {
  CBasePar::Serialize(ar);
  const std::size_t n = ar.Count(featurePoints.size(), kElemFeatureMinBytes);
  // On loading, the points are created first so that the loop below has objects to read into.
  if (ar.IsLoading()) featurePoints.assign(n, CFeaturePt());
  for (CFeaturePt& point : featurePoints) point.Serialize(ar);
  ar.Real(scalePair.x);
  ar.Real(scalePair.y);
  ar.FlagByte(symmetryX);
  ar.FlagByte(symmetryY);
  // The rebuild divides by the scale pair: a block that cannot be undone is damaged.
  if (ar.IsLoading() && (!ElemFinite(scalePair) || scalePair.x == 0 || scalePair.y == 0 || !std::isfinite(angle) ||
                         !ElemFinite(basePoint.pos) || !std::isfinite(basePoint.z)))
    throw ArchiveError("the block holds values out of their range");
}

void CElemPar::ScaleAbout(const coord& center, const coord& factors) {
  CBasePar::ScaleAbout(center, factors);
  // The new factors replace the recorded pair and are not multiplied into it: (2, 2) followed by
  // (3, 3) leaves (3, 3).
  scalePair = factors;
}

void CElemPar::RotateAbout(const coord& center, double by) { basePoint.pos.Rotate(center, by); }

void CElemPar::ResetForKind(int elementKind) {
  // Comes first, so that the values set below take precedence over those from the settings.
  ResetFromSettings();
  kind = elementKind;
  simplified = 0;
  symmetryX = symmetryY = 0;
  projection = 1;
  axisAngle = kNoAxis;
  rotation = 0;
  scalePair = {1, 1};
}

std::vector<std::uint8_t> CElemPar::Store() {
  Archive ar;
  Serialize(ar);
  // Runs after the bytes are written, so they hold the state from before the styles were resolved.
  ResolveStyles();
  return ar.Bytes();
}

bool CElemPar::Load(const std::vector<std::uint8_t>& block) {
  // Reading into a separate object keeps a damaged block from leaving this one half filled. The
  // kind is not in the block, so it is carried over before the whole object is replaced; axisAngle
  // and rotation, also not stored, return to their defaults.
  CElemPar read;
  read.kind = kind;
  read.id = id;
  try {
    Archive ar(block);
    read.Serialize(ar);
  } catch (const ArchiveError&) {
    ResetFromSettings();
    return false;
  }
  *this = std::move(read);
  ResolveStyles();
  return true;
}

}  // namespace utilnet

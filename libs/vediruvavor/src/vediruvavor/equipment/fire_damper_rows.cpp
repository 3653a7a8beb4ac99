/*
 * Converts the rectangular and round damper rows into one common row, and moves that row into the
 * parameter block and back. A second size of 0 marks a round damper, and both directions of the
 * copy rely on it. Orientation 1 means the block holds width and height exchanged, while the row
 * keeps catalogue order. The last functions decide which duct angles and connections an
 * installation kind allows.
 */
#include "vediruvavor/equipment/fire_damper_rows.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/base/vent_helpers.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

constexpr double kSfxSame = 0.1;

bool SfxNear(double a, double b) { return std::fabs(a - b) < kSfxSame; }

template <class Row>
void SfxCopyTail(const Row& row, CRecordSFX& out) {
  out.L = row.L, out.L1 = row.L1, out.price = row.price;
  std::memcpy(out.JPG, row.JPG, sizeof out.JPG);
}

// Width and height of a packed connection, exchanged on request (copied: never bound to the field).
void SfxSetSection(CElemConn& c, double width, double height, bool swap) {
  c.width = swap ? height : width;
  c.height = swap ? width : height;
}

}  // namespace

CRecordSFX EmptySFX() {
  CRecordSFX row{};
  row.nIsp = -1.0f;
  return row;
}

// A row of zeros counts as empty too, because its first size is below 0.1.
bool IsEmptySFX(const CRecordSFX& row) { return row.nIsp < -0.1f || row.size1 < 0.1f; }

CRecordSFX SFXOf(const CSHStopFire& row) {
  CRecordSFX out{};
  // Assigning through the base copies just the shared head; the sizes differ in layout and are set
  // one by one.
  static_cast<StopFireHead&>(out) = row;
  out.size1 = row.A, out.size2 = row.B, out.A = row.A, out.B = row.B;
  SfxCopyTail(row, out);
  return out;
}

CRecordSFX SFXOf(const CSHStopFire2& row) {
  CRecordSFX out{};
  static_cast<StopFireHead&>(out) = row;
  out.size1 = row.D, out.size2 = 0, out.A = row.A, out.B = row.B;
  SfxCopyTail(row, out);
  return out;
}

float FireFlag(const CRecordSFX& row, int fireClass) {
  switch (fireClass) {
    case 0:
      return row.nFire025;
    case 1:
      return row.nFire05;
    case 2:
      return row.nFire1;
    case 3:
      return row.nFire2;
    default:
      return 0;
  }
}

void ApplyStopFireRow(CElemData& block, const CRecordSFX& row) {
  const bool turned = block.orientation == 1;
  block.variant = libkit::WholeOr0<std::int16_t>(row.nMotor);
  // A 400 x 200 row with orientation 1 becomes width 200, height 400. A round row sets the width
  // alone, so the height already in the block stays and is copied to connection 2.
  if (row.size2 > kSfxSame) SfxSetSection(block.conn1, row.size1, row.size2, turned);
  else block.conn1.width = row.size1;
  block.conn2.width = block.conn1.width;
  block.conn2.height = block.conn1.height;
  SfxSetSection(block.conn3, row.A, row.B, turned);
  block.length = row.L;
  block.dimension2 = row.L1;
  block.rowT = row.L1;
  block.rowP = row.price;
  block.massPerMetre = row.m;
  block.materialIndex = libkit::WholeOr0<std::int32_t>(row.nIsp);
  SetFieldText(block.text1, sizeof block.text1, FieldText(row.MK_STOP, sizeof row.MK_STOP));
  SetFieldText(block.text2, sizeof block.text2, FieldText(row.MK_Motor, sizeof row.MK_Motor));
  block.thickness = row.nSet;
}

// The row passed in must already carry its size2, which selects the rectangular or round reading.
// Fields not assigned here, such as fire flags, price and picture, keep their values.
void StopFireRowFromBlock(CRecordSFX& row, const CElemData& block) {
  const bool turned = block.orientation == 1;
  row.nIsp = static_cast<float>(block.materialIndex);
  const double a = block.conn1.width, b = block.conn1.height;
  if (row.size2 > kSfxSame) {
    row.size1 = static_cast<float>(turned ? b : a), row.size2 = static_cast<float>(turned ? a : b);
    row.A = row.size1, row.B = row.size2;
  } else {
    // A round damper's housing differs from its duct section, so A and B come from connection 3.
    const double ha = block.conn3.width, hb = block.conn3.height;
    row.size1 = static_cast<float>(a), row.size2 = 0;
    row.A = static_cast<float>(turned ? hb : ha), row.B = static_cast<float>(turned ? ha : hb);
  }
  row.nSet = BlockInstallKind(block);
  row.nMotor = static_cast<float>(block.variant);
  SetFieldText(row.MK_STOP, sizeof row.MK_STOP, FieldText(block.text1, sizeof block.text1));
  SetFieldText(row.MK_Motor, sizeof row.MK_Motor, FieldText(block.text2, sizeof block.text2));
  row.L = static_cast<float>(block.length);
  row.L1 = static_cast<float>(block.dimension2);
  row.m = block.massPerMetre;
}

float BlockInstallKind(const CElemData& block) { return block.thickness; }

bool StopFireAngleFits(double angle, int kind) {
  NormAngle360(angle);
  // Zero is also tested as 360, so 359.95 still fits a horizontal damper.
  const auto at = [angle](double a) { return SfxNear(angle, a) || (a == 0 && SfxNear(angle, 360)); };
  switch (kind) {
    case kInstallAny:
      return at(0) || at(90) || at(180) || at(270);
    case kInstallHorizontal:
      return at(0) || at(180);
    case kInstallVertical:
      return at(90) || at(270);
    default:
      return false;
  }
}

bool StopFireConnectionFits(bool elevation, int link, int kind, double angle) {
  const int c = std::abs(link);
  if (c > 1) return false;
  if (elevation) {
    if (kind == kInstallAny) return true;
    // In an elevation a horizontal damper takes link code 1 or -1 at any angle, but code 0 only
    // near 0 or 180. A vertical one needs 90 or 270 whatever the code.
    if (kind == kInstallHorizontal) return c == 1 || StopFireAngleFits(angle, kind);
    return StopFireAngleFits(angle, kind);
  }
  // In a plan the angle plays no part; the link code alone separates the two kinds.
  if (kind == kInstallHorizontal) return c == 0;
  if (kind == kInstallVertical) return c == 1;
  return true;
}

}  // namespace vent::equip

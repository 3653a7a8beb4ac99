/*
 * Brings the rectangular and round silencer catalogue rows to one common row and carries that row
 * into an element block and back. A B of 0 marks a round silencer throughout. The block may hold
 * its sides exchanged by orientation while the row keeps the catalogue order, so both conversions
 * have to apply the same exchange test. SilencerViewRules then works on the filled block and
 * decides which choices the current view offers.
 */
#include "vediruvavor/equipment/silencer_rows.h"

#include "vediruvavor/equipment/silencer_code.h"

#include <cmath>
#include <cstring>

#include "vediruvavor/equipment/fan_rows.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

constexpr double kSsrSame = 0.1;

bool SsrCoaxial(int variant) { return variant == kCoaxial || variant == kBothCoaxial; }

// Copies what both catalogue row types share; the variant and the four section sizes are left to
// the caller.
template <class Row>
void SsrCopyCommon(const Row& row, CSHSoundStopCom& out) {
  std::memcpy(out.MK, row.MK, sizeof out.MK);
  out.purpose = SilencerCellNumber(row.IspNaz, sizeof row.IspNaz);
  out.design = SilencerCellNumber(row.IspKon, sizeof row.IspKon);
  out.material = SilencerCellNumber(row.IdMt, sizeof row.IdMt);
  out.mass = row.M, out.qmin = row.Qmin, out.qmax = row.Qmax, out.L = row.dL, out.L1 = row.dL2;
  out.freeArea = row.dAr;
  out.price = static_cast<float>(row.p);
  std::memcpy(out.JPG, row.JPG, sizeof out.JPG);
}

void SsrExchange(CElemConn& c) {
  const double w = c.width;
  c.width = c.height;
  c.height = w;
}

}  // namespace

// Purpose and design start at -1 to stay distinct from the 0 that a blank catalogue cell gives.
CSHSoundStopCom EmptySilencerRow() {
  CSHSoundStopCom row{};
  row.purpose = row.design = -1;
  return row;
}

bool IsOffAxisVariant(int variant) { return variant == kOffAxis || variant == kBothOffAxis; }

// Reads a fixed-size cell that needs no terminator: leading spaces are skipped and the first
// non-digit ends the number. " 12a" gives 12; a blank cell or "-3" gives 0.
int SilencerCellNumber(const char* text, std::size_t size) {
  std::size_t i = 0;
  while (i < size && text[i] == ' ') ++i;
  int value = 0;
  for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

CSHSoundStopCom SilencerRowOf(const CSHSoundStop& row) {
  CSHSoundStopCom out{};
  SsrCopyCommon(row, out);
  out.variant = 0;
  out.A = row.s, out.B = row.h, out.A1 = row.s3, out.B1 = row.h3;
  return out;
}

CSHSoundStopCom SilencerRowOf(const CSHSoundStop2& row) {
  CSHSoundStopCom out{};
  SsrCopyCommon(row, out);
  // A body no wider than the duct cannot lie off the axis.
  out.variant = row.s3 - row.s < kSsrSame ? kCoaxial : SilencerCellNumber(row.Isp, sizeof row.Isp);
  out.A = row.s, out.B = 0, out.A1 = row.s3, out.B1 = 0;
  return out;
}

void EncodeSilencerCode(CElemData& block, int purpose, int design, int variant) {
  block.variant = vent::EncodeSilencerCode(purpose, design, variant);
}

void DecodeSilencerCode(std::int16_t code, int& purpose, int& design, int& variant) {
  const SilencerCode c = vent::DecodeSilencerCode(code);
  purpose = c.purpose, design = c.design, variant = c.variant;
}

void SilencerRowToParams(CElemData& block, const CSHSoundStopCom& row, double flow, int velocity) {
  EncodeSilencerCode(block, row.purpose, row.design, row.variant);
  block.conn1.width = block.conn2.width = row.A;
  block.conn1.height = block.conn2.height = row.B;
  block.conn3.width = row.A1;
  block.conn3.height = row.B1;
  // Orientation must already be set in the block. A row of 400 x 200 then goes in as 200 x 400,
  // body sizes included; a round one is left alone, since exchanging would move its diameter into
  // the height.
  if (block.orientation != 0 && row.B > kSsrSame)
    for (CElemConn* c : {&block.conn1, &block.conn2, &block.conn3}) SsrExchange(*c);
  block.length = row.L;
  block.dimension2 = row.L1;
  // -1 in either argument keeps both the flow and the velocity already in the block.
  if (flow != -1 && velocity != -1) {
    block.dimension3 = flow;
    block.thickness = static_cast<float>(velocity);
  }
  block.rowP = row.price;
  block.area = row.freeArea;
  block.massPerMetre = row.mass;
  block.rowM = row.qmax;
  block.rowT = row.qmin;
  block.materialIndex = row.material;
  SetFieldText(block.text1, sizeof block.text1, FieldText(row.MK, sizeof row.MK));
  SetFieldText(block.text2, sizeof block.text2, FieldText(row.JPG, sizeof row.JPG));
}

void SilencerParamsToRow(CSHSoundStopCom& row, double& flow, int& velocity, const CElemData& block) {
  int purpose = 0, design = 0, variant = 0;
  DecodeSilencerCode(block.variant, purpose, design, variant);
  row.purpose = purpose, row.design = design, row.variant = variant;
  // The test still holds on exchanged sides, because the height is then the row's A, which is not
  // 0 either.
  const bool exchanged = block.orientation != 0 && block.conn1.height > kSsrSame;
  const double a = block.conn1.width, b = block.conn1.height, a1 = block.conn3.width, b1 = block.conn3.height;
  row.A = static_cast<float>(exchanged ? b : a);
  row.B = static_cast<float>(exchanged ? a : b);
  row.A1 = static_cast<float>(exchanged ? b1 : a1);
  row.B1 = static_cast<float>(exchanged ? a1 : b1);
  row.L = static_cast<float>(block.length);
  row.L1 = static_cast<float>(block.dimension2);
  flow = block.dimension3;
  // Rounds to the nearest whole velocity: 2.6 becomes 3.
  velocity = libkit::WholeOr0<int>(std::floor(block.thickness + 0.5f));
  row.price = block.rowP;
  row.freeArea = block.area;
  row.mass = block.massPerMetre;
  row.qmax = block.rowM;
  row.qmin = block.rowT;
  row.material = block.materialIndex;
  SetFieldText(row.MK, sizeof row.MK, FieldText(block.text1, sizeof block.text1));
  SetFieldText(row.JPG, sizeof row.JPG, FieldText(block.text2, sizeof block.text2));
}

void SilencerViewRules(CElemData& block, bool& rotate, bool& turn, bool& axis) {
  const double a = block.conn1.width, b = block.conn1.height;
  const bool rect = b > kSsrSame;
  int purpose = 0, design = 0, v = 0;
  DecodeSilencerCode(block.variant, purpose, design, v);
  // A silencer inserted into a duct is held to axis 0, and this must be settled before the
  // branches below read the axis.
  if (block.insertIntoDuct) {
    block.axis = 0;
    axis = false;
  } else {
    axis = block.axis <= 1;
  }
  const bool different = std::fabs(b - a) > kSsrSame;
  if (block.axis == 0) {
    // A round body can turn only when it lies off the axis. A variant that is neither coaxial nor
    // off-axis may still rotate, but its direction is reset to 0.
    turn = !rect && IsOffAxisVariant(v);
    if (!turn) block.direction = 0;
    rotate = rect ? different : !SsrCoaxial(v);
  } else if (block.axis == 1) {
    turn = true;
    // Rotating a square or round section by exchanging its sides would change nothing, so it is
    // not offered.
    rotate = rect && different;
  } else {
    turn = rotate = false;
  }
  // Comes last because it depends on the final rotate: an orientation that can no longer be chosen
  // must not linger in the block.
  if (!rotate) block.orientation = 0;
}

}  // namespace vent::equip

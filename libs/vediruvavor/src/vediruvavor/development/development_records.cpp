/*
 * Turns an element's type and data into one prepared call of the Rizizi library. DevelopmentOf
 * picks the export and fills a zeroed record of that export's own layout, and Call copies it into
 * a plain byte buffer, so one DevelopmentCall type serves every kind. The record's materials field
 * stays zero here; arrayOffset tells the caller where in the bytes the array belongs. A type
 * without a case gives no value.
 */
#include "vediruvavor/development/development_records.h"
#include "vediruvavor/dbfiles/element_types.h"

#include <algorithm>
#include <cstring>

#include "hostapi/geometry.h"

namespace vent {
namespace {

constexpr const char* kCylinderExport = "NEWCUTCYLINDEREX";
constexpr const char* kPasCirExport = "NEWPASCIREX";
constexpr const char* kBendExport = "NEWLEADCONSEX";
constexpr const char* kTeeExport = "NEWTEEEX";
constexpr const char* kConicExport = "NEWCUTCONICEX";
constexpr const char* kSkewConicExport = "NEWCUTCONICSKEWAXISEX";

constexpr float kSteel = 7.81f;
constexpr float kBranchSteel = 7.82f;  // the tee's second item
constexpr float kK = 0.5f;
constexpr std::int16_t kGivenK = 2;
constexpr std::int16_t kTeeMainMode = 1;
constexpr int kSymmetricTransition = 3;
constexpr float kSymmetricConicAngle = 28.0725f;

rizizi::MatParam Material(float thickness, float density = kSteel, std::int16_t mode = kGivenK) {
  rizizi::MatParam m{};
  m.mode = static_cast<std::uint8_t>(mode);
  m.density = density;
  m.k = kK;
  m.thickness = thickness;
  return m;
}

// The record is copied byte for byte, so Record must be trivially copyable and arrayOffset must
// come from offsetof on that same type. The export name is kept as a pointer only, which holds
// because the callers pass string constants.
template <class Record>
DevelopmentCall Call(const char* exportName, const Record& record, std::size_t arrayOffset,
                     std::vector<rizizi::MatParam> materials) {
  DevelopmentCall call;
  call.exportName = exportName;
  call.record.resize(sizeof record);
  std::memcpy(call.record.data(), &record, sizeof record);
  call.arrayOffset = arrayOffset;
  call.materials = std::move(materials);
  return call;
}

}  // namespace

std::optional<DevelopmentCall> DevelopmentOf(int type, const CElemData& p) {
  const float A1 = static_cast<float>(p.conn1.width), B1 = static_cast<float>(p.conn1.height);
  const float A2 = static_cast<float>(p.conn2.width);
  const float L = static_cast<float>(p.length), R2 = static_cast<float>(p.dimension2);
  const float t = p.thickness;
  switch (type) {
    case types::kRoundDuct: {
      rizizi::CutCylinderEx r{};
      r.D = A1, r.A = 0, r.H = L, r.h = L, r.Qn = 1, r.B = 180.0f;
      return Call(kCylinderExport, r, offsetof(rizizi::CutCylinderEx, materials), {Material(t)});
    }
    case types::kCirRectTransition: {
      // The longer side goes to A whichever of width and height holds it, so X below is worked out
      // from the longer side and Y from the shorter.
      const float S = std::max(A1, B1), s = std::min(A1, B1), D = A2;
      const int version = p.variant;
      rizizi::PasCirEx r{};
      r.A = S, r.B = s, r.D = D, r.H = L, r.C = 0;
      // With S = 500 and D = 300, X is -100 for variant 0, 100 for variant 2 and 0 for the others.
      r.X = version == 0 ? -(S - D) / 2 : version == 2 ? (S - D) / 2 : 0.0f;
      // With s = 400 and D = 300, Y is 50; it turns negative when the circle is wider than the
      // shorter side.
      r.Y = version == 3 ? 0.0f : (s - D) / 2;
      r.steps = 4;
      return Call(kPasCirExport, r, offsetof(rizizi::PasCirEx, materials), {Material(t)});
    }
    case types::kRoundBend90:
    case types::kRoundBend45: {
      // The angle is taken from the variant, not from which of the two bend types came in.
      const float angle = static_cast<float>(p.variant);
      rizizi::LeadConsEx r{};
      // Half the diameter is added to dimension2: a diameter of 200 with dimension2 = 100 gives R
      // = 200.
      r.D = A1, r.R = A1 / 2 + R2, r.A = angle, r.L1 = 55.0f, r.L2 = 55.0f;
      r.n = angle == 45 ? 1 : 2;
      r.steps[0] = 13, r.steps[1] = 14, r.steps[2] = 15;
      r.seams[0] = r.seams[1] = r.seams[2] = 180.0f;
      return Call(kBendExport, r, offsetof(rizizi::LeadConsEx, materials), {Material(t), Material(t), Material(t)});
    }
    case types::kRoundTee: {
      rizizi::TeeParamEx r{};
      r.d = A2, r.D = A1, r.L1 = L, r.L2 = L / 2, r.Z1 = R2;
      r.A = 90.0f, r.B = 270.0f;
      r.variant = 1;
      r.holeSteps = 51, r.branchSteps = 51;
      return Call(kTeeExport, r, offsetof(rizizi::TeeParamEx, materials),
                  {Material(t, kSteel, kTeeMainMode), Material(t, kBranchSteel)});
    }
    case types::kCirCirTransition: {
      // Here the angle is a constant and does not follow from the diameters or the length; the
      // other variants compute theirs below.
      if (p.variant == kSymmetricTransition) {
        rizizi::CutConicEx r{};
        r.D = A1, r.d = A2, r.A = kSymmetricConicAngle, r.H = L;
        return Call(kConicExport, r, offsetof(rizizi::CutConicEx, materials), {Material(t)});
      }
      rizizi::CutConicSkewAxisEx r{};
      r.H = L, r.D = A1, r.d = A2, r.X = (A1 - A2) / 2;
      // Equal diameters make the axis upright: the angle's limit, not a division by zero.
      const float half = A1 - A2;
      // The variable holds the whole difference of the diameters, so 2 * L over it equals L / X.
      // Diameters 400 and 200 with L = 100 give X = 100 and a ratio of 1, that is 45 degrees.
      r.C = half == 0 ? 90.0f : static_cast<float>(dt::AtanD(2.0 * L / half));
      r.Qn = 12, r.B = 0;
      return Call(kSkewConicExport, r, offsetof(rizizi::CutConicSkewAxisEx, materials), {Material(t)});
    }
    default:
      return std::nullopt;
  }
}

}  // namespace vent

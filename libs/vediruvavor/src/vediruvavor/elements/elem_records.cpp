/*
 * Normalises the sections of element records and converts records to and from the compact macro
 * form. PackMacro hides the insulation in the sign and fractions of width and height, and
 * UnpackMacro reverses this, so the two must change together.
 */
#include "vediruvavor/elements/elem_records.h"

#include <cmath>
#include <cstring>

#include "platform/codepage.h"

namespace vent {

// Clears the bytes of the whole record, padding included, not just its named members.
CElemData EmptyElemData() {
  CElemData d;
  std::memset(&d, 0, sizeof d);
  return d;
}

// Orientations 0 and 2 want the larger side as width, 1 and 3 as height: 300 by 500 with
// orientation 0 becomes 500 by 300. Round sections and other orientations stay as they are.
void NormalizeSection(const CElemData& data, CElemConn& conn) {
  if (conn.height < kRoundBelow) return;
  const bool wide = data.orientation == 0 || data.orientation == 2;
  const bool tall = data.orientation == 1 || data.orientation == 3;
  if ((wide && conn.height > conn.width) || (tall && conn.height < conn.width)) {
    const double w = conn.width;  // packed fields: no references
    conn.width = conn.height;
    conn.height = w;
  }
}

// The same rule as NormalizeSection, for loose float sizes.
void NormalizeSizes(std::int16_t orientation, float& width, float& height) {
  if (height < kRoundBelow) return;
  const bool wide = orientation == 0 || orientation == 2;
  const bool tall = orientation == 1 || orientation == 3;
  if ((wide && height > width) || (tall && height < width)) std::swap(width, height);
}

// Codes 20 and 21 are folded to 0 and 1; other codes pass through, and a round section gives 0
// whatever is stored.
std::int16_t Variant(const CElemData& data) {
  if (data.conn1.height < kRoundBelow) return 0;
  if (data.variant == 20) return 0;
  if (data.variant == 21) return 1;
  return data.variant;
}

// Unless axis is 1, a non-zero variant flips the orientation: 0 gives 1, and any other value gives
// 0.
std::int16_t Orientation(const CElemData& data) {
  if (data.axis == 1 || Variant(data) == 0) return data.orientation;
  return data.orientation == 0 ? 1 : 0;
}

CElemMacro PackMacro(const CElemData& data, double cursorX, double cursorY, bool insulated, const Insulation& ins) {
  CElemMacro m;
  std::memset(&m, 0, sizeof m);
  // A cursor coordinate within 0.01 of zero counts as not given and is taken from the record, each
  // axis on its own.
  if (std::fabs(cursorX) < 0.01 && std::fabs(data.x) > 0.01) cursorX = data.x;
  if (std::fabs(cursorY) < 0.01 && std::fabs(data.y) > 0.01) cursorY = data.y;
  m.x = cursorX;
  m.y = cursorY;
  m.z = data.z;
  m.angle = static_cast<float>(data.angle);
  m.width = static_cast<float>(data.conn1.width);
  m.height = static_cast<float>(data.conn1.height);
  if (insulated) {
    // A negative width marks insulation. Width 400, height 300, thickness 30 and kind 2 are stored
    // as -400.03 and 300.02. Thickness must stay below 1000 and kind below 100, or they spill into
    // the whole sizes; fractions of the sizes themselves are dropped.
    m.width = -(std::trunc(m.width) + ins.thickness * 0.001f);
    m.height = std::trunc(m.height) + static_cast<float>(ins.kind) * 0.01f;
  }
  m.reserved = 0;
  m.angleInput = data.angleInput;
  m.orientation = data.orientation;
  m.direction = data.direction;
  m.axis = data.axis;
  m.anchor = data.anchor;
  m.optionFlag = data.optionFlag;
  m.materialIndex = static_cast<std::int16_t>(data.materialIndex & 0xFFFF);
  m.thickness = data.thickness;
  m.massPerMetre = data.massPerMetre;
  m.rowP = data.rowP;
  // strnlen bounds the read, so a name that fills its field needs no terminator.
  platform::PutFixedUtf8(m.baseName, sizeof m.baseName,
                         std::string_view(data.baseName, strnlen(data.baseName, sizeof m.baseName)));
  return m;
}

Insulation UnpackMacro(const CElemMacro& m, CElemData& data) {
  Insulation ins;
  data.x = m.x;
  data.y = m.y;
  data.z = m.z;
  data.angle = m.angle;
  // A damaged block's section may be no number at all: it reads as no section (and no insulation),
  // never as a number whose sign and code change with every store.
  const float width = std::isfinite(m.width) ? m.width : 0.0f;
  const float height = std::isfinite(m.height) ? m.height : 0.0f;
  // Without insulation the sizes are rounded to whole numbers. Widths from -1 up to 0 also land
  // here, so only values below -1 are decoded as insulated.
  if (width >= -1.0f) {
    data.conn1.width = std::fabs(std::trunc(width + 0.5f));
    data.conn1.height = std::fabs(std::trunc(height + 0.5f));
  } else {
    const float magnitude = -width;
    const float whole = std::trunc(magnitude);
    data.conn1.width = whole;
    ins.thickness = (magnitude - whole) * 1000.0f;
    const float wholeHeight = std::trunc(height);
    // Adding 0.5 makes up for float error: a fraction read as 0.0199 still gives kind 2. The
    // thickness above is not rounded and may come back slightly off.
    ins.kind = static_cast<std::int32_t>(std::trunc((height - wholeHeight) * 100.0f + 0.5f));
    data.conn1.height = wholeHeight;
  }
  data.angleInput = m.angleInput;
  data.orientation = m.orientation;
  data.direction = m.direction;
  data.axis = m.axis;
  data.anchor = m.anchor;
  data.optionFlag = m.optionFlag;
  data.materialIndex = m.materialIndex;
  data.thickness = m.thickness;
  data.massPerMetre = m.massPerMetre;
  data.rowP = m.rowP;
  std::memset(data.baseName, 0, sizeof data.baseName);
  std::memcpy(data.baseName, m.baseName, strnlen(m.baseName, sizeof m.baseName));
  return ins;
}

}  // namespace vent

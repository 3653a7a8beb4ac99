#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ziru/base/element.h"
#include "ziru/supports/support.h"

namespace ziru {

#pragma pack(push, 1)

// The OST 26-2091-93 saddle support's own 150 bytes after the block header. The first 118 are one
// row of "26_2091.loa" (31 columns); a file format. `r[k]` names the real at record offset k as the
// drawings use them.
struct Ost2091Record {
  std::int16_t type;  // 1-3
  std::int16_t isp;   // execution
  float Dn;
  std::int16_t keyD;  // 1 inner diameter, 0 outer
  float lead;         // leading number of the designation
  float ribThick;     // r14
  float baseThick;    // r18
  float R;            // r22: outer radius of the support sheet
  float length;       // r26
  float padLength;    // r30
  float ribSpan;      // r34: between the inner faces of the outer ribs
  float ribSpan2;     // r38: the same for the second pair
  float width;        // r42
  float padWidth;     // r46
  float rowPitch;     // r50: between the hole rows / the bolt axes
  float H;            // r54: support height
  float kept17;       // r58
  float slotPitch;    // r62: between the holes of width d2 (below 1: one central hole)
  float holePitch;    // r66: between the circular holes d1
  float mass;         // r70
  float kept21;       // r74
  float sheetWidth;   // r78
  float s;            // r82: support sheet thickness
  float sheetMass;    // r86
  float d2;           // r90: hole or slot width
  float slotLength;   // r94: slots drawn when above 1
  float thirdPitch;   // r98
  float kept28[4];
  std::int16_t slotCount;
  std::int16_t holeCount;
  float d1;
  float angle;  // contact angle, 140 or 180
  std::int16_t ribCount;
  float kept141;
  float padThick;
  float hatchAngle;
  float hatchStep;
  std::uint8_t withPad;
  std::uint8_t movable;
};

#pragma pack(pop)

static_assert(sizeof(Ost2091Record) == 150);
static_assert(offsetof(Ost2091Record, lead) == 19 - 9);
static_assert(offsetof(Ost2091Record, H) == 63 - 9);
static_assert(offsetof(Ost2091Record, thirdPitch) == 107 - 9);
static_assert(offsetof(Ost2091Record, slotCount) == 127 - 9);
static_assert(offsetof(Ost2091Record, angle) == 135 - 9);
static_assert(offsetof(Ost2091Record, padThick) == 145 - 9);
static_assert(offsetof(Ost2091Record, movable) == 158 - 9);
inline constexpr int kOst2091RowBytes = 118;

// A typical support of the type and execution (the new element's record, the preview's).
Ost2091Record Ost2091Defaults(int type, int isp);
// The hole and rib counts that follow from the type and the diameter.
void Ost2091Counts(Ost2091Record& r);

// Saddle supports of horizontal vessels to OST 26-2091-93 (command 42, in no menu). Views 0 main,
// 1 side in section, 2 hole layout, 4 side.
class Opr26_2091 : public TSupport<Ost2091Record> {
 public:
  Opr26_2091();

  void SetDefaults(int type, int isp) { r = Ost2091Defaults(type, isp); }
  void SetCounts() { Ost2091Counts(r); }

  // --- Tables ("26_2091.loa") ---
  bool OpenTables() override;
  std::vector<std::string> Types() const;
  std::vector<std::string> Executions() const;
  std::vector<std::string> ExecutionsFromRows() const;
  std::vector<std::string> Diameters(int keyD) const;
  std::vector<std::string> Radii() const;
  std::vector<std::string> Thicknesses() const;
  // The level of the first condition that gave a row (4 most precise), 0 when none did.
  int LookupRow();
  int LookupRowByR();
  int LookupRowByS();

  std::string Designation() const;
  std::string SheetDesignation() const;

  // --- CElement ---
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 2 || view == 4; }
  bool GetBasePos(int base, BasePos& pos) const override;
  int GetSpcSection() const override { return SpcNumber() <= 1 ? 3 : 2; }
  int GetSpcCount() const override { return 2; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  bool FillSpc(SpcTexts& out) const override;
  std::unique_ptr<CElement> Clone() const override;
  bool Edit() override;

 private:
  int Lookup(const std::vector<std::string>& conditions);
  std::vector<std::string> KeyList(const std::string& condition, int column, bool unique) const;
};

}  // namespace ziru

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

// The saddle support's own 138 bytes after the block header. The first 128 are one row of
// "3283.loa" (34 columns) as the table delivers it; a file format, field by field.
struct HorizSupportRecord {
  std::int16_t kind;  // 1 welded saddle with end ribs, 2 bent plate with a gusset
  float Dn;
  float s;
  std::int16_t isp;  // 0 round holes, 1 oblong slots
  float saddleR;
  float height;
  float length;
  float width;
  float ribThick;
  float endRibSpan;
  float midRibGap;
  std::int16_t ribScheme;  // 1 web, 2 rib pair, 3 both
  float gussetReach;
  float holePitchX;
  float holePitchY;
  float slotPitch;
  float holeD;
  float slotWidth;
  float slotLength;
  float bossPitch;
  float bossD;
  float bossHeight;
  float bossThreadD;
  float bossThreadPitch;
  float sheetWidth;
  float mass;
  char code[3];
  float padLength;
  float padWidth;
  float padThick;
  float massWithPad;
  float baseThick;
  char sheetCode[3];
  float sheetMass;
  std::int16_t variant;  // 427 or 428
  float hatchAngle;
  float hatchStep;
};

#pragma pack(pop)

static_assert(sizeof(HorizSupportRecord) == 138);
inline constexpr int kHorizSupportRowBytes = 128;

inline constexpr int kVariantPlain = 427;
inline constexpr int kVariantPad = 428;

// The defaults of a kind and hole version (variant, hatch angle and step as given).
HorizSupportRecord HorizSupportDefaults(int kind, bool slotted, int variant);

// The code of a designation: at most two characters of a three-byte field, terminated.
std::string SupportCode(const char (&code)[3]);

// Saddle supports of horizontal vessels, series 3283: variant 427 (command 28) and 428 on a pad
// plate (command 29). Views 0 main, 1 side in section, 2 hole layout, 4 side.
class Opr3283 : public TSupport<HorizSupportRecord> {
 public:
  explicit Opr3283(int variant);

  // --- Tables ("3283.loa") ---
  bool OpenTables() override;
  // Variant 428 asks with isp 1. Diameter, thickness and hole version first, then without the
  // thickness; with no row at all the record is as it was before the change (`before`).
  bool LookupRow(const HorizSupportRecord& before);
  bool LookupRow() { return LookupRow(r); }
  std::vector<std::string> Diameters() const;
  std::vector<std::string> Thicknesses() const;

  std::string Designation() const;
  std::string SheetDesignation() const;

  // --- CElement ---
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 2 || view == 4; }
  bool GetBasePos(int base, BasePos& pos) const override;
  int GetSpcSection() const override { return SpcNumber() <= 1 ? 3 : 2; }
  int GetSpcCount() const override { return 2; }
  int GetMenuId() const override;
  std::string GetName() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  bool FillSpc(SpcTexts& out) const override;
  std::unique_ptr<CElement> Clone() const override;
  bool Edit() override;

 private:};

}  // namespace ziru

namespace ziru {
// Block offsets are record offsets plus the 9-byte header.
static_assert(offsetof(HorizSupportRecord, ribScheme) == 49 - 9);
static_assert(offsetof(HorizSupportRecord, code) == 107 - 9);
static_assert(offsetof(HorizSupportRecord, padLength) == 110 - 9);
static_assert(offsetof(HorizSupportRecord, sheetCode) == 130 - 9);
static_assert(offsetof(HorizSupportRecord, variant) == 137 - 9);
static_assert(offsetof(HorizSupportRecord, hatchStep) == 143 - 9);
}  // namespace ziru

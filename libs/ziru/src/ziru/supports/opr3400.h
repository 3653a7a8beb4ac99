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

// The vertical vessels' support (3400-338) and suspended vessels' lug (3283-438/439) after the block
// header: 106 bytes, a file format. A "3400.loa" row fills `load` to `isp` (74 bytes), a
// "Ten3283.loa" row `load` to `sheetMass` (94 bytes).
struct VertSupportRecord {
  float load;
  float vesselD;
  float circleD;
  float height;
  float width;
  float length;
  float baseThick;
  float ribThick;
  float ribGap;
  float ribDrop;
  float ribLength;
  float topSetback;
  float holeOffset;
  float holeD;
  float threadD;
  float threadOffset;
  float mass;
  float baseR;
  std::int16_t isp;
  float s;
  float sheetHeight;
  float sheetWidth;
  float sheetHoleOffset;
  float sheetMass;
  std::int16_t variant;  // 338 or 438
  float hatchAngle;
  float hatchStep;
  std::uint8_t withSheet;
  std::uint8_t sheetVersion2;
};

#pragma pack(pop)

static_assert(sizeof(VertSupportRecord) == 106);
static_assert(offsetof(VertSupportRecord, isp) == 81 - 9);
static_assert(offsetof(VertSupportRecord, variant) == 103 - 9);
static_assert(offsetof(VertSupportRecord, withSheet) == 113 - 9);
inline constexpr int kSupportRowBytes = 74;
inline constexpr int kLugRowBytes = 94;
inline constexpr int kVariantSupport = 338;
inline constexpr int kVariantLug = 438;

VertSupportRecord VertSupportDefaults(int variant);

// Supports of vertical vessels (variant 338, command 27) and support lugs of suspended vessels with
// an optional overlay sheet (variant 438, command 30). Views 0 main, 4 side, 1, 6 and 8 turned,
// 2 the lug from above, 3 and 9 the three supports on their circle.
class Opr3400 : public TSupport<VertSupportRecord> {
 public:
  explicit Opr3400(int variant);

  // The dialog's turning preview (not stored).
  int turnStep = 1;
  bool turnTimerOn = false;
  bool turning = false;

  bool Lug() const { return r.variant == kVariantLug; }

  // --- Tables ("3400.loa" / "Ten3283.loa") ---
  bool OpenTables() override;
  // With no row at all the record is `before`, the key it had.
  bool LookupSupport(const VertSupportRecord& before);
  bool LookupLug(const VertSupportRecord& before);
  bool Lookup(const VertSupportRecord& before) { return Lug() ? LookupLug(before) : LookupSupport(before); }
  std::vector<std::string> Loads() const;       // 338, distinct consecutive
  std::vector<std::string> Diameters() const;   // 338, every row of the load
  std::vector<std::string> Radii() const;       // 438, distinct consecutive
  std::vector<std::string> LugLoads() const;    // 438, of the radius and version
  std::vector<std::string> Thicknesses() const; // 438, every row of the load and version
  // The sheet's hole distance from its end: the table's for version 1, else 15.
  double SheetHoleOffset() const { return r.isp == 1 ? double(r.sheetHoleOffset) : 15.0; }

  std::string Designation() const;
  std::string SheetDesignation() const;

  // --- CElement ---
  bool CanView(int view) const override;
  bool GetBasePos(int base, BasePos& pos) const override;
  int GetSpcSection() const override { return Lug() && r.withSheet && SpcNumber() == 2 ? 2 : 3; }
  int GetSpcCount() const override { return Lug() && r.withSheet ? 2 : 1; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  bool FillSpc(SpcTexts& out) const override;
  std::unique_ptr<CElement> Clone() const override;
  bool Edit() override;

 private:
  bool LookupBy(const std::vector<std::string>& conditions, int rowBytes, const VertSupportRecord& before);
};

}  // namespace ziru

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The records the concrete library hands to the layout helper: their layouts cross the module boundary
// and are fixed byte for byte (little-endian).
namespace zavizadu {

#pragma pack(push, 1)
// The layout of copies of an element (command 109): the helper copies it in when it starts and leaves the
// user's final choices in it.
struct DistribParam {
  std::uint8_t bDistByPoint = 0;
  std::uint8_t bDrawBothDir = 0;
  std::uint8_t bDrawEndObjInDir = 1;
  std::uint8_t padding0 = 0;
  std::int32_t nCountObjInOneDirFix = 5;
  std::uint8_t bUseContur = 0;
  std::uint8_t bDrawInsideContur = 1;
  std::uint8_t bUseColoringContur = 0;
  std::uint8_t bDelBaseMacro = 1;
  std::uint8_t bLimCount = 0;
  std::uint8_t padding1[3] = {0, 0, 0};
  double dDistBeetwenObjX = 0.0;
  double dDistBeetwenObjY = 0.0;
};
#pragma pack(pop)

static_assert(sizeof(DistribParam) == 32);
static_assert(offsetof(DistribParam, bDrawEndObjInDir) == 2);
static_assert(offsetof(DistribParam, nCountObjInOneDirFix) == 4);
static_assert(offsetof(DistribParam, bUseContur) == 8);
static_assert(offsetof(DistribParam, bLimCount) == 12);
static_assert(offsetof(DistribParam, dDistBeetwenObjX) == 16);
static_assert(offsetof(DistribParam, dDistBeetwenObjY) == 24);

// The export of the layout helper that runs command 109.
using DistributionEntry = void (*)(DistribParam*);
inline constexpr const char* kDistributionExport = "DISTRIBUTION";

// The slab layout's parameters (command 110), handed to the helper's PLATE. Both modules include this
// one declaration: its fields and the order of its three operations are the contract. There is no
// virtual destructor in front of them: the owner deletes through its own type.
class CPlateParam {
 public:
  // Slot 1: copies every field of another record; nothing when both are the same.
  virtual void Assign(const CPlateParam& other) = 0;
  // Slot 2: the modal parameters dialog on the current values; true on OK (on cancel the record is as
  // it was).
  virtual bool EditParams() = 0;
  // Slot 3: places one slab of the width at (x, y), turned by angle + 90; `slab` is 0 on the first
  // call of each width's run.
  virtual void PlaceSlab(double x, double y, std::int32_t width, std::int32_t* slab) = 0;

  // Clears the layout part: nothing ready or given, laid from the start, no slabs chosen.
  void ResetLayout() {
    remainder = 0;
    ready = lengthFixed = widthFixed = 0;
    fromStart = 1;
    bothEnds = 0;
    slabSpan = 0;
    for (int i = 0; i < kSlabGroups; ++i) sizes[i] = largestCounts[i] = counts[i] = 0;
  }

  static constexpr int kSlabGroups = 4;

  double length = 6000.0;
  double width = 3000.0;
  double angle = 0.0;
  double designLoad = 0.0;
  double remainder = 0.0;
  double level = 0.0;
  double lastX = 0.0;
  double lastY = 0.0;
  std::int32_t supportMode = 1;
  std::int32_t supportOffset1 = 121;
  std::int32_t supportOffset2 = 120;
  std::int32_t gap = 10;
  std::int32_t slabSpan = 0;
  std::int32_t sizes[kSlabGroups] = {0, 0, 0, 0};
  std::int32_t largestCounts[kSlabGroups] = {0, 0, 0, 0};
  std::int32_t counts[kSlabGroups] = {0, 0, 0, 0};
  std::uint8_t ready = 0;
  std::uint8_t lengthFixed = 0;
  std::uint8_t widthFixed = 0;
  std::uint8_t fromStart = 1;
  std::uint8_t bothEnds = 0;
  std::string seriesName;

 protected:
  CPlateParam() = default;
  CPlateParam(const CPlateParam&) = default;
  CPlateParam& operator=(const CPlateParam&) = default;
  ~CPlateParam() = default;
};

// The export of the layout helper that runs command 110.
using PlateEntry = void (*)(CPlateParam*);
inline constexpr const char* kPlateExport = "PLATE";

}  // namespace zavizadu

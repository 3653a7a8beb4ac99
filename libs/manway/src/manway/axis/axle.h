#pragma once

#include <string>

#include "boltset/core/abstract_thing.h"
#include "boltset/core/thing_blocks.h"
#include "manway/part/part_rows.h"

// The hinge's axle: a plain pin with chamfered ends, its diameter from "9650.loa" and its length the
// first standard length of "9650l.loa" long enough for what it clamps.

namespace manway {

#pragma pack(push, 1)
struct AxleBlock {
  boltset::CommonBlock common;
  double length;
  std::uint8_t zero[8];
};
#pragma pack(pop)
static_assert(sizeof(AxleBlock) == 112);

inline constexpr std::int32_t kAxleCommand = 1009;

class TAxis : public boltset::TabstractThing {
 public:
  TAxis();

  void Create() override;
  std::int32_t GetParamSize() override;
  std::int32_t Update() override;
  std::int32_t Recalc() override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& group) override;
  bool DrawAxis(dt::reference& object) override;
  bool SetDiameter(double d) override;
  std::int32_t SetLength(double x) override;
  std::int32_t GetCaptions(boltset::CaptionTexts& texts) override;
  bool HasSpcObject() override;
  std::int32_t GetSpcObjectCount() override;
  std::int32_t GetSpcSection() override;
  double GetSpcAttrType() override;
  std::int32_t FillSpcColumns(std::int32_t index) override;

  double& FLength() { return block_.length; }
  double Diameter() const { return Common().jointDiameter; }
  // The row of the axle's diameter, -1 when none.
  int AxleRow() const;
  // Half the length less the pin's end allowance: where the split pins sit; 0 without a row.
  double AxleHalf() const;

  PartRows FRows;
  PartRows FLengthRows;

 private:
  void DrawPin(bool outline);

  AxleBlock block_{};
};

}  // namespace manway

/*
 * Declares the flat washer and the two kinds it comes in. One part record feeds the rest: Recalc
 * fills its sizes from the table of the kind, the drawing methods turn them into a ten-point
 * profile, and the host and specification methods report them. The sizes must therefore be
 * recalculated after a change of diameter, which SetDiameter does itself.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "boltset/core/fastener_thing.h"

// The flat washer of flange joints: OST 26-2042-96 (kind 0, command 4015) and GOST 9065-75 (kind 1,
// command 4016).

namespace boltset {

// The values matter: TableOf takes 0 for the first table and anything else for the second.
enum WasherKind : std::int16_t { kWasher2042 = 0, kWasher9065 = 1 };

class TShayba : public TFlatFastener<WasherPart, std::int16_t, kAttrWasher, true> {
 public:
  explicit TShayba(std::int16_t kind = kWasher2042) : TFlatFastener(kind) {}

  void CreateFromParam(const fAnyThingParam& param) override;
  bool Edit() override;
  std::int32_t Recalc() override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& object) override;
  bool DrawAxis(dt::reference& object) override;
  bool SetDiameter(double d) override;
  bool MatchesSize(double diameter, double pitch) override;
  double GetHeight() override;
  std::int32_t GetMenuId() override;
  bool GetChildType(std::int32_t pointIndex, std::int32_t ownerPart, std::int32_t assemblyKind, std::int32_t further,
                    std::int32_t& childId, std::int32_t& second) override;
  void GetHostPointPlace(std::int32_t assemblyKind, std::int32_t pointIndex, double& x, double& y, double& angle,
                         bool& inFront) override;
  void GetHostPointParams(std::int32_t assemblyKind, std::int32_t pointIndex, double& diameter, double& further,
                          double& pressure, double& fourth, double& fifth, double& sixth,
                          std::int32_t& count) override;
  std::int32_t FillSpcColumns(std::int32_t index) override;

  static const char* TableOf(std::int16_t kind);
  // The designation: "Шайба 24.00.20 ОСТ 26-2042-96".
  std::string Designation() const override;

  struct ProfilePoint {
    float x, y;
  };
  // P0..P9 of the side profile, from d1, d2, s and f.
  const std::array<ProfilePoint, 10>& BuildProfile();

 private:
  void SetDefaults() override;
  // Half the inner diameter: d1 = 26 gives 13.
  double TurnHandleX() const override { return Part().d1 / 2; }
  std::string SizeText() const override;
  void DrawWasherOutline();
  void DrawAxisCross();
  bool AxisWanted() const;
  void ShiftSingleSideView(dt::reference group);

  // Written by BuildProfile and read by the outline drawing, so BuildProfile has to run again
  // after a size changes.
  std::array<ProfilePoint, 10> profile_{};
};

}  // namespace boltset

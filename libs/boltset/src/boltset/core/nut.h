#pragma once

#include <string>
#include <vector>

#include "boltset/core/fastener_thing.h"

// The hexagon nut of flange joints: OST 26-2041-96 (kind 0, command 4004), OST 26-2038-96 (kind 1,
// command 4003) and GOST 9064-75 (kind 2, command 4005).

namespace boltset {

enum NutKind : std::uint8_t { kNut2041 = 0, kNut2038 = 1, kNut9064 = 2 };

class TGayka : public TFlatFastener<NutPart, std::uint8_t, kAttrNut, false> {
 public:
  explicit TGayka(std::uint8_t kind = kNut2041) : TFlatFastener(kind) {}

  void CreateFromParam(const fAnyThingParam& param) override;
  bool Edit() override;
  std::int32_t Recalc() override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& object) override;
  bool SetDiameter(double d) override;
  bool MatchesSize(double diameter, double pitch) override;
  double GetHeight() override;
  double GetEndPos() override;
  std::int32_t GetMenuId() override;
  bool GetChildType(std::int32_t pointIndex, std::int32_t ownerPart, std::int32_t assemblyKind, std::int32_t further,
                    std::int32_t& childId, std::int32_t& second) override;
  void GetHostPointPlace(std::int32_t assemblyKind, std::int32_t pointIndex, double& x, double& y, double& angle,
                         bool& inFront) override;
  void GetHostPointParams(std::int32_t assemblyKind, std::int32_t pointIndex, double& diameter, double& further,
                          double& pressure, double& fourth, double& fifth, double& sixth,
                          std::int32_t& count) override;
  std::int32_t FillSpcColumns(std::int32_t index) override;

  // Takes the thread of this pitch at its diameter when its table has it (the coarse or, for
  // OST 26-2041-96, the fine pitch); false, and the nut unchanged, when it has not.
  bool TakePitch(double pitch);
  double Pitch() const { return Part().pitch; }

  const std::string& TableFile() const { return tableFile_; }
  // The table and the number of its fields for a kind.
  static const char* TableOf(std::uint8_t kind);
  static int FieldsOf(std::uint8_t kind);
  // The designation: "Гайка  М48.00.6Н ОСТ 26-2041-96".
  std::string Designation() const override;

 private:
  void SetDefaults() override;
  double TurnHandleX() const override { return Part().height; }
  std::string SizeText() const override;
  void DrawFrontHalf(int s);
  void DrawSideHalf(int s);
  void DrawTopView();
  void DrawSectionHalf(int s);
  void DrawAxisLine();
  bool AxisWanted() const;
  void ResolveSectionView();

  std::string tableFile_;
};

}  // namespace boltset

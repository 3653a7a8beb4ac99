#pragma once

#include <string>
#include <vector>

#include "roda/elements/element_data.h"

namespace roda {

// A coordination axis (commands 3 and 4): `value` is the length of a straight axis, the radius of a
// concentric one.
class CCoordAxeData final : public CElementData {
 public:
  CCoordAxeData();
  CCoordAxeData(const CCoordAxeData&) = default;
  CCoordAxeData& operator=(const CCoordAxeData&) = default;
  void CopyParams(CCoordAxeData& from) { CopyArchived(from); }
  std::vector<int> BlockSizes() const override { return {kBlockSize}; }
  static constexpr int kBlockSize = 299;

  std::string label = "A";
  double markerRadius = 4.0;  // paper mm; the dialogs show the diameter
  std::int32_t markerMode = 0;  // 0 start, 1 end, 2 both, 3 none
  double openingAngle = 100.0;  // degrees
  double fontSize = 5.0;

 protected:
  std::vector<FieldRef> BlockItems() override;
  std::vector<FieldRef> ArchiveItems() override { return BlockItems(); }
};

// One row of a grid step table: the axis name and its position from the first axis.
struct CMeshStep {
  void Set(const std::string& n, double s) {
    name = n;
    step = s;
    labelWidth = 0.0;
  }
  std::string name;
  double step = 0.0;
  double labelWidth = 0.0;  // measured when drawn, never stored
};

// An axis grid (commands 5 and 6).
class CCoordMeshData final : public CElementData {
 public:
  CCoordMeshData();
  CCoordMeshData(const CCoordMeshData&) = default;
  CCoordMeshData& operator=(const CCoordMeshData&) = default;
  void CopyParams(CCoordMeshData& from);
  void NormaliseConcentric();
  std::vector<int> BlockSizes() const override { return {kBlockSize, kOlderBlockSize}; }
  static constexpr int kBlockSize = 52720;
  static constexpr int kOlderBlockSize = 52696;  // without show1, show2, markerGap, markerBreak
  static constexpr int kMaxSteps = 100;

  std::vector<CMeshStep> steps1{CMeshStep{}};  // transverse axes
  std::vector<CMeshStep> steps2{CMeshStep{}};  // longitudinal axes
  double extent1 = 2000.0, extent2 = 2000.0;
  double markerRadius1 = 4.0, markerRadius2 = 4.0;
  std::int32_t markerMode1 = 0, markerMode2 = 0;
  double extent3 = 2000.0, extent4 = 2000.0;
  double fontSize1 = 5.0, fontSize2 = 5.0;
  std::int32_t show1 = 1, show2 = 1;
  double markerGap = 2.0;
  double markerBreak = 8.0;

 protected:
  std::vector<FieldRef> BlockItems() override { return {}; }
  std::vector<FieldRef> ArchiveItems() override;
  void DeclareOwn(ParamBlock& block) override;
  void WriteOwn(ParamBlock& block) override;
  bool ReadOwn(const ParamBlock& block, int blockSize) override;
};

}  // namespace roda

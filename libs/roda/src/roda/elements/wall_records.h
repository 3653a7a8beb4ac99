#pragma once

#include <string>
#include <vector>

#include "roda/elements/element_data.h"

namespace roda {

// How a wall shows its base line (`baseLineMode`) and its layers (`drawMode`), as the wall and
// rebuild dialogs offer them.
inline constexpr std::int32_t kBaseLineShown = 0, kBaseLineHidden = 1, kBaseLineOnly = 2;
inline constexpr std::int32_t kDrawWhole = 0, kDrawUnhatched = 1, kDrawOutline = 2;

// A wall (command 7): `value` is its length along the local X axis.
class CWallData final : public CElementData {
 public:
  CWallData();
  CWallData(const CWallData&) = default;
  CWallData& operator=(const CWallData&) = default;
  void CopyParams(CWallData& from) { CopyArchived(from); }
  std::vector<int> BlockSizes() const override { return {kBlockSize}; }
  static constexpr int kBlockSize = 291;

  std::string styleName;
  double baseOffset = 0.0;  // fraction 0..1 of the style's thickness
  std::int32_t baseLineMode = kBaseLineShown;
  std::int32_t drawMode = kDrawWhole;
  std::int32_t thickOutline = 1;

 protected:
  std::vector<FieldRef> BlockItems() override;
  std::vector<FieldRef> ArchiveItems() override;
};

// A column (command 8).
class CPoleData final : public CElementData {
 public:
  CPoleData() = default;
  CPoleData(const CPoleData&) = default;
  CPoleData& operator=(const CPoleData&) = default;
  void CopyParams(CPoleData& from) { CopyArchived(from); }
  std::vector<int> BlockSizes() const override { return {kBlockSize}; }
  static constexpr int kBlockSize = 538;

  std::string styleName;
  std::string mark = "К1";
  std::int32_t anchor = 1;
  std::int32_t hatched = 1;
  std::int32_t thickOutline = 1;

 protected:
  std::vector<FieldRef> BlockItems() override;
  std::vector<FieldRef> ArchiveItems() override { return BlockItems(); }
};

// A window opening (command 9): `value` 1.0 draws the quarter.
class CSlotData final : public CElementData {
 public:
  CSlotData();
  CSlotData(const CSlotData&) = default;
  CSlotData& operator=(const CSlotData&) = default;
  void CopyParams(CSlotData& from) { CopyArchived(from); }
  std::vector<int> BlockSizes() const override { return {kBlockSize}; }
  static constexpr int kBlockSize = 327;
  // An older window's record, still read where a drawing holds one.
  static constexpr int kOlderBlockSize = 323;

  std::string mark = "ОК1";
  std::int32_t anchor = 1;
  double depth = 640.0, width = 1200.0;
  double quarter1 = 60.0, quarter2 = 60.0, quarterDepth = 120.0;
  std::int32_t flipped = 1;
  std::int32_t thickOutline = 1;  // taken from the wall: stored in the block, never archived
  std::int32_t glazing = 1;

 protected:
  std::vector<FieldRef> BlockItems() override;
  std::vector<FieldRef> ArchiveItems() override;
};

// A door opening (command 10): `value` 1.0 draws the quarter.
class CDoorData final : public CElementData {
 public:
  CDoorData();
  CDoorData(const CDoorData&) = default;
  CDoorData& operator=(const CDoorData&) = default;
  void CopyParams(CDoorData& from) { CopyArchived(from); }
  std::vector<int> BlockSizes() const override { return {kBlockSize}; }
  static constexpr int kBlockSize = 351;

  std::string mark = "Д1";
  std::int32_t anchor = 1;
  double depth = 640.0, width = 900.0;
  double quarter1 = 60.0, quarter2 = 60.0, quarterDepth = 120.0;
  std::int32_t orientation = 3;
  std::int32_t doorType = 0;
  std::int32_t doorHand = 0;
  std::int32_t threshold = 0;
  double sidePanel1 = 0.0, sidePanel2 = 0.0;
  std::int32_t thickOutline = 1;  // as for windows

 protected:
  std::vector<FieldRef> BlockItems() override;
  std::vector<FieldRef> ArchiveItems() override;
};

}  // namespace roda

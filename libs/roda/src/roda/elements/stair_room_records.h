#pragma once

#include <string>
#include <vector>

#include "roda/elements/element_data.h"

namespace roda {

// A stair (command 11). The block holds `view` before `anchor`, the archive `anchor` before `view`.
class CLadderData final : public CElementData {
 public:
  CLadderData() = default;
  CLadderData(const CLadderData&) = default;
  CLadderData& operator=(const CLadderData&) = default;
  void CopyParams(CLadderData& from) { CopyArchived(from); }
  std::vector<int> BlockSizes() const override { return {kBlockSize}; }
  static constexpr int kBlockSize = 287;

  std::string styleName;
  std::int32_t anchor = 1;
  std::int32_t view = 2;
  std::int32_t mirrored = 0;
  std::int32_t thickOutline = 1;

 protected:
  std::vector<FieldRef> BlockItems() override;
  std::vector<FieldRef> ArchiveItems() override;
};

// A room (command 12); the Dadezuvo library reads these blocks too.
class CRoomData final : public CElementData {
 public:
  CRoomData() = default;
  CRoomData(const CRoomData&) = default;
  CRoomData& operator=(const CRoomData&) = default;
  std::vector<int> BlockSizes() const override { return {kBlockSize, kOlderBlockSize}; }
  static constexpr int kBlockSize = 1881;
  static constexpr int kOlderBlockSize = 853;
  std::string AreaText() const;
  std::string HeightText() const;

  std::int32_t roomKey = 0;
  std::string roomName;
  std::string fireCategory;
  std::int32_t fillColor = 0;
  std::int32_t roomOption1 = 0;
  std::int32_t roomOption2 = 1;
  double area = 0.0;
  double nameX = -20.0, nameY = 20.0;
  double categoryX = -10.0, categoryY = 10.0;
  std::string number;
  std::int32_t showArea = 1, showName = 1, showCategory = 0;
  std::int32_t labelStyle = 1;
  double height = 0.0;
  std::string fireZone, explosionZone, mixtureCategory, mixtureGroup;

 protected:
  std::vector<FieldRef> BlockItems() override;
  std::vector<FieldRef> ArchiveItems() override;
  // The older layout ends before `height`: the fields it lacks keep their values.
  bool ReadOwn(const ParamBlock& block, int blockSize) override;
};

}  // namespace roda

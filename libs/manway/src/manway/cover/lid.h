#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boltset/core/abstract_thing.h"
#include "manway/cover/lid_block.h"

// The cover of a manhole: OST 26-2008-83 (kind 0), 26-2009-83 (kind 1), 26-2095-83 (kind 2), its
// sizes from one standards table chosen by execution, nominal diameter and nominal pressure.

namespace manway {

inline constexpr std::int16_t kLidKind2008 = 0;
inline constexpr std::int16_t kLidKind2009 = 1;
inline constexpr std::int16_t kLidKind2095 = 2;

class TLid : public boltset::TabstractThing {
 public:
  TLid();

  // Creation: the stored block of the macro under edit when it is exactly 240 bytes (its kind then
  // comes from the block), else a new cover of the kind.
  void CreateLid(std::int16_t kind);

  bool Edit() override;
  void Assign(const TabstractThing& source) override;
  std::int32_t GetParamSize() override;
  std::int32_t Recalc() override;
  std::int32_t StoreParams() override;
  void WriteExtra(std::uint8_t*& cursor) override;
  void ReadExtra(const std::uint8_t*& cursor) override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& object) override;
  void DrawSection(dt::reference& object) override;
  bool DrawAxis(dt::reference& object) override;
  bool SetDiameter(double value) override;
  void SetPressure(double value) override;
  double GetHeight() override;
  std::int32_t GetMenuId() override;
  std::int32_t AdaptToHost(std::int32_t assemblyKind, std::int32_t variant) override;
  bool GetChildType(std::int32_t pointIndex, std::int32_t ownerPart, std::int32_t assemblyKind, std::int32_t further,
                    std::int32_t& childId, std::int32_t& second) override;
  void GetHostPointPlace(std::int32_t assemblyKind, std::int32_t pointIndex, double& x, double& y, double& angle,
                         bool& inFront) override;
  bool GetAttachPoint(double& first, double& second) override;
  void GetHostPointParams(std::int32_t assemblyKind, std::int32_t pointIndex, double& diameter, double& further,
                          double& pressure, double& fourth, double& fifth, double& sixth, std::int32_t& count) override;
  std::int32_t HotPointMoved(double x, double y, std::int32_t index) override;
  std::int32_t GetHotPointText(std::int32_t index, const char*& text) override;
  std::int32_t GetHotPoint(boltset::HotPointRecord& record, std::int32_t index) override;
  std::int32_t SetNearestDiameter(double value) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  bool HasSpcObject() override;
  std::int32_t GetSpcObjectCount() override;
  std::int32_t GetSpcSection() override;
  double GetSpcAttrType() override;
  std::int32_t FillSpcColumns(std::int32_t index) override;

  LidPart& Part() { return block_.part; }
  const LidPart& Part() const { return block_.part; }
  std::int32_t Execution() const { return Common().variant; }
  void SetExecution(std::int32_t execution) { Common().variant = execution; }
  bool AxisFlag() const { return (Common().classValue16 & kLidAxisBit) != 0; }
  void SetAxisFlag(bool on);
  bool InnerPart() const { return Common().innerPart == 1; }
  double HatchAngle() const { return Common().hatchFirst; }
  double HatchStep() const { return Common().hatchSecond; }

  std::vector<std::string> DyList;
  std::vector<std::string> PyList;
  std::string TableFile;

  // The table of a kind; the number of executions of a kind.
  static const char* TableOf(std::int16_t kind);
  static int ExecutionsOf(std::int16_t kind);

  // The drawn group turned and moved into place.
  void OrientCoverGroup(dt::reference group);

 private:
  void OrientCover(dt::reference group);
  bool ReadEditedLid();
  void SetNewDefaults(std::int16_t kind);

  LidBlock block_{};
};

// A new cover of the kind (from the macro under edit when there is one), recalculated.
std::unique_ptr<TLid> CreateLid(std::int16_t kind);

}  // namespace manway

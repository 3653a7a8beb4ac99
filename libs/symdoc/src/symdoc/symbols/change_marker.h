#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "symdoc/base/font_params.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// The attribute of a stored change marker holding its number of leaders.
inline constexpr double kLeaderCountKey = 264236099147.0;
// The byte size of a stored change marker's block: the fixed items and two doubles per leader.
inline constexpr int kChangeMarkerFixedSize = 590, kChangeMarkerLeaderSize = 16;
// Where the shelf and the frame lie.
inline constexpr std::int32_t kShelfRightFrameAbove = 1, kShelfLeftFrameAbove = 2, kShelfLeftFrameBelow = 3,
                              kShelfRightFrameBelow = 4;

// One leader's end, polar from the start point.
struct LeaderEnd {
  double length = 0;
  double angle = 0;
};

class CChangeMarkerData : public CElementData {
 public:
  CChangeMarkerData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;
  // Sets leader `index` from the point (x, y) of the record's frame; gives the offset used.
  virtual void SetLeaderEnd(double out[2], const double* px, const double* py, const int* index, int unused);

  std::int32_t direction = kShelfLeftFrameAbove;
  double numberWidth = 0;
  double noteWidth = 0;
  std::vector<LeaderEnd> leaders;
  std::string note;
  std::int32_t firstNumber = 0;
  std::int32_t secondNumber = 0;
  CFontParams numberFont;
  CFontParams noteFont;
  bool fixAngle = true;
  bool severalLeaders = false;
  double sizeA = 1.0, sizeB = 1.0, sizeC = 4.0;
};

// A framed change number on a shelf with one or more leaders from a common start point.
class CChangeMarker : public CElement {
 public:
  CChangeMarker();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  void AfterInput() override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;
  void Redraw(bool place) override;
  bool RebuiltByAfterInput() const override { return true; }

  CChangeMarkerData& Marker() { return static_cast<CChangeMarkerData&>(*data); }
  static std::string NumberText(const CChangeMarkerData& d);

 private:
  void KeepLeaderCount();
};

// The index of the leader the input is setting; 0 whenever an input starts.
int& LeaderIndex();

}  // namespace symdoc

#pragma once

#include <cstdint>
#include <string>

#include "symdoc/base/shared_functions.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// Where a slope marker stands: on plans, on sections, or a section marker moved onto a leader.
inline constexpr int kInclinePlan = 1, kInclineSection = 2, kInclineLeader = 3;
inline constexpr int kInclineParallel = 1, kInclineNormal = 2;
inline constexpr int kInclineItems = 24;
// The slope sign turned left or right, a special item of a leader text's line.
inline constexpr std::int32_t kSlopeSignLeft = 10, kSlopeSignRight = 11;

class CInclineData : public CElementData {
 public:
  CInclineData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  std::int32_t format = 2;
  std::int32_t shelfDirection = 1;
  double leaderOffset = 0;
  std::int32_t orientation = kInclineParallel;
  std::int32_t viewKind = kInclinePlan;
  double sizeA = 10, sizeB = 10, sizeC = 5, sizeD = 3;
  std::string letter = "$i";
  double length = 0;
  Vec2 elementStart, elementEnd;
  bool risingLeft = true;
  bool measure = false;
  bool showPerMille = false;
  double value = 0.002;
  std::int16_t precision[4] = {0, 3, 0, 0};
  bool showSlopeSymbol = true;
};

// The precision of the record's format; 0 for a format outside 1 to 4.
int PrecisionOf(const CInclineData& d);
// The marker's text: the letter unless hidden, then the value with its sign of format.
std::string InclineText(const CInclineData& d);

// The slope of a structural element: an arrow on plans, a shelf with the slope sign on sections.
class CIncline : public CElement {
 public:
  CIncline();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int, char**) override { return 0; }
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CInclineData& Ref() { return static_cast<CInclineData&>(*data); }
  const CInclineData& Ref() const { return static_cast<const CInclineData&>(*data); }

  std::int32_t inputStep = 0;

 private:
  void Finish();
  void RePlace();
  int LastHotPoint() const;
};

}  // namespace symdoc

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "symdoc/symbols/element.h"

namespace symdoc {

// Spine orientations.
inline constexpr std::int32_t kCombHorizontal = 1, kCombVertical = 2, kCombAlongElement = 3, kCombAlongPoints = 4;
inline constexpr double kCombDefaultToothAngle = 0.5235987755982988;

struct CombTooth {
  double toothLength = 0;
  double toothDirection = 0;
  double toothBase = 0;
  double EndX() const;
  double EndY() const;
};

class CCombLineData : public CElementData {
 public:
  CCombLineData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  std::int32_t shelfDirection = 1;
  std::int16_t tipType = 2;
  std::vector<CombTooth> teeth;
  bool hasShelf = true;
  std::int32_t orientation = kCombAlongPoints;
  std::int32_t reservedValue = 1;
  std::string textAbove;
  std::string textBelow;
  double shelfStart = 0;
};

// A spine with one slanted tooth to each marked point and a main leader carrying the texts.
class CCombLine : public CElement {
 public:
  CCombLine();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  void AfterInput() override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int, char**) override { return 0; }
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CCombLineData& Comb() { return static_cast<CCombLineData&>(*data); }
  // The settings dialog's new tooth angle: every tooth keeps its end.
  void ChangeToothAngle(double angle);

  std::int32_t inputStep = 0;
  double toothAngle = kCombDefaultToothAngle;

 private:
  void CorrectTextPosition();
  double TextLength();
  // The point objects this input made.
  std::vector<dt::reference> inputPoints_;
};

bool& CombElementPending();

}  // namespace symdoc

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "symdoc/base/shared_functions.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

class CChainLineData : public CElementData {
 public:
  CChainLineData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  std::int16_t tipType = 2;
  std::int32_t shelfDirection = 1;
  std::vector<double> positions;
  double shelfStart = 0;
  bool normalToElement = true;
  std::string textAbove;
  std::string textBelow;
};

// One leader to the nearest of several points on a line, then a leader from each point to the next.
class CChainLine : public CElement {
 public:
  CChainLine();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  void AfterInput() override;
  int EndHotPointMove(int, int) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int, char**) override { return 0; }
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CChainLineData& Line() { return static_cast<CChainLineData&>(*data); }
  // Keeps point i at least g from its neighbours (the upper one wins).
  static void ApplyGap(std::vector<double>& positions, int i, double g);

  std::int32_t inputStep = 0;

 private:
  void Rebuild(IParamStruct* phantom);
  void MoveCurrent(double value, IParamStruct* phantom);
  // What a cursor move does to the point following the cursor.
  void Follow(Vec2 at, IParamStruct* phantom);
};

struct ChainLineInput {
  int currentPoint = -1;
  Vec2 pickPoint;
  bool elementPicked = false;
};
ChainLineInput& ChainLineState();

}  // namespace symdoc

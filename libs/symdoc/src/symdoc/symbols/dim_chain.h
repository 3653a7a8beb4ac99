#pragma once

#include <cstdint>
#include <vector>

#include "symdoc/symbols/dim_chain_sizes.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// Chain orientations.
inline constexpr std::int32_t kChainHorizontal = 0, kChainVertical = 1, kChainAlongElement = 2, kChainFree = 3;
// Stored items: the header, then 11 per point (the last point's size items absent).
inline constexpr int kChainHeaderItems = 7, kChainItemsPerPoint = 11;

class CDimensionChainData : public CElementData {
 public:
  CDimensionChainData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;
  // A size as the input makes it.
  DimChainSize InputSize() const;

  std::int32_t defaultExtensionLength = 4;
  std::int16_t defaultStartTerminator = 3;
  std::int16_t defaultEndTerminator = 3;
  double dimensionLineY = 0;
  std::vector<ChainPoint> points;
  std::vector<DimChainSize> sizes;
  std::int32_t orientation = kChainFree;
  std::int32_t chainKind = kChainNeighbours;
  std::uint8_t storedFlagB = 0;
  std::uint8_t storedFlagA = 0;
  std::int32_t lastExtensionLength = 4;
  std::uint8_t fixedExtensionLength = 1;
};

// A row of reference points dimensioned by one host linear dimension per size, on one dimension line.
class CDimensionChain : public CElement {
 public:
  CDimensionChain();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  void Redraw(bool place) override;
  void AfterInput() override;
  int EndHotPointMove(int a, int b) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int, char**) override { return 0; }
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CDimensionChainData& Chain() { return static_cast<CDimensionChainData&>(*data); }
  const CDimensionChainData& Chain() const { return static_cast<const CDimensionChainData&>(*data); }
  double SizeLength(int k) const;
  void HighlightSize(int k, bool on);
  void HighlightSizes(bool on, const std::vector<int>& rows);
  void ClearHighlight();
  // The editor's redraw: the chain drawn anew in place of its object.
  void RedrawEdited();
  void DeletePoint(int k);
  // Removes `count` links from 1-based row `first`: at the start they go, elsewhere the chain splits and
  // the rest is stored as a chain of its own. Answers the message refusing it, 0 when done.
  int RemoveLinks(int first, int count);

  std::uint8_t addPointsMode = 0;
  std::uint8_t replacedOnce = 0;
  std::int32_t inputStep = 0;

 private:
  bool DropTrailingItems(int points);
  // The temporary points this input made, in the order made.
  std::vector<dt::reference> inputPoints_;
  std::vector<ChainPoint> inputClicks_;
};

// State shared by the callbacks of one input or drag.
struct ChainProcessState {
  bool orientationPickPending = true;
  std::int32_t dragPointIndex = -1;
  bool pointsReordered = false;
};
ChainProcessState& ChainState();

}  // namespace symdoc

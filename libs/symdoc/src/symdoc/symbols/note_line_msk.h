#pragma once

#include <cstdint>
#include <string>

#include "symdoc/base/leader_block.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/msk/msk_records.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// The style name of a leader whose style the document no longer holds.
inline constexpr const char* kMskStyleMissing = "$@$@";
// The byte size of a stored leader's block.
inline constexpr int kNoteLineMskBlockSize = 538;
// Orientations: to a horizontal element, to a vertical one, normal to an element, free.
inline constexpr std::int32_t kMskToHorizontal = 0, kMskToVertical = 1, kMskNormal = 2, kMskFree = 3;

class CNoteLineMSKData : public CElementData {
 public:
  CNoteLineMSKData();
  void SetPoint(double* px, double* py) override;
  void SetSecondPoint(double out[2], double* px, double* py, int flag) override;
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  void UpdateDirections();
  // The shelf start relative to the arrow point, which becomes the origin.
  void Normalise();
  // A shelf start nearer than 2 paper mm is pushed out along its direction.
  void KeepShelfLength();
  bool StyleMissing() const { return style.name == kMskStyleMissing; }

  Vec2 arrowPoint;
  Vec2 shelfPoint;
  std::int32_t variant = kMskNormal;
  double modeScaleLimit = 0.01;
  CMskStyle style;
  std::string assemblyName;
  std::int32_t dirX = 1;
  std::int32_t dirY = -1;
};

// The leader of a multilayer assembly: one text line per layer of its style on the shelf.
class CNoteLineMSK : public CElement, public IDrawLeader {
 public:
  CNoteLineMSK();
  bool SetObject(std::int32_t object) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int index, char** text) override;
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;
  void FillLeaderTexts(IParamStruct& leader, IParamStruct& line, IParamStruct& item) override;

  CNoteLineMSKData& Leader() { return static_cast<CNoteLineMSKData&>(*data); }
  // The text line of one layer: "material  number unit".
  static std::string LayerText(const CMaterialEntry& layer);
  // The leader's mode at a view scale: 2 from the limit up, else 0.
  static std::int16_t ModeAt(double viewScale, double limit);

 private:
  std::string hint_;
};

}  // namespace symdoc

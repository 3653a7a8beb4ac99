#pragma once

#include <cstdint>
#include <string>

#include "symdoc/base/font_params.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// The sheet number drawn as "#".
inline constexpr std::int32_t kAnySheet = 2147483647;
// The byte size of a stored detail-element marker's block.
inline constexpr int kMarkerEeBlockSize = 562;

class CMarkerEEData : public CElementData {
 public:
  CMarkerEEData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  double centre[2] = {0, 0};
  double radius = 6.0;
  double textGap = 1.0;
  std::string designation;
  std::int32_t number = 0;
  std::int32_t sheet = 0;
  CFontParams font;
  bool standalone = true;
};

// The split circle naming a detail element: designation and number above the line, the sheet below.
class CMarkerEE : public CElement {
 public:
  CMarkerEE();
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int index, char** text) override;
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CMarkerEEData& Marker() { return static_cast<CMarkerEEData&>(*data); }
  // The two texts as drawn: "" where nothing is shown.
  static std::string UpperText(const CMarkerEEData& d);
  static std::string LowerText(const CMarkerEEData& d);

 private:
  std::string hint_;
};

}  // namespace symdoc

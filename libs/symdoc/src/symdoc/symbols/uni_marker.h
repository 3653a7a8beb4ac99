#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "symdoc/base/font_params.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// Kinds of label of a universal marker.
inline constexpr std::int32_t kLabelNumbers = 0, kLabelCyrillic = 1, kLabelLatin = 2, kLabelFreeText = 3;
// The running-label alphabets: the digits a new series starts with, and the two letter lists.
inline constexpr const char* kDigitAlphabet = "123456789";
inline constexpr const char* kCyrillicAlphabet = "АБВГДЕЖИКЛМНПРСТУФШЭЮЯ";
inline constexpr const char* kLatinAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The most vertices a frame has (the dialog's range), and the running label's bound either way: a
// stored or remembered value beyond either is damage, never a frame or label to draw.
inline constexpr std::int32_t kMaxMarkerVertices = 48;
inline constexpr std::int32_t kMaxLabelNumber = 999999;
// The byte size of a stored universal marker's block.
inline constexpr int kUniMarkerBlockSize = 566;

class CUniMarkerData : public CElementData {
 public:
  CUniMarkerData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  CFontParams labelFont;
  std::int32_t vertexCount = 0;
  std::int32_t labelKind = kLabelNumbers;
  std::int32_t labelNumber = 1;
  std::string labelText;
  double frameSize = 10.0;
  double textMargin = 1.0;
  std::uint8_t useNarrowing = 1;
  std::uint8_t rhombFrame = 0;
};

// A frame (circle, rhombus or regular polygon) with a running number, letter or a free text centred in
// it; every click of its cursor input stores one and moves the running label on.
class CUniMarker : public CElement {
 public:
  CUniMarker();
  int OnCursor(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int index, char** text) override;
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CUniMarkerData& Marker() { return static_cast<CUniMarkerData&>(*data); }
  // The label a number is in a kind: "7", "Z", "AA"; "" for a letter kind below 0 or another kind.
  static std::string FormatLabel(std::int32_t number, std::int32_t kind);
  // The number of a label (a repeated letter counts a turn of the alphabet); a letter not in it is -1.
  static std::int32_t ParseLabel(const std::string& text, std::int32_t kind);
  // The label the marker shows now.
  std::string Label();

 private:
  std::string hint_;
};

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Utf8Characters(const std::string& text);

}  // namespace symdoc

#pragma once

#include <cstdint>
#include <string>

#include "symdoc/base/font_params.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// The byte size of a stored detail-element reference in a section (3 texts, 11 doubles, 11 integers).
inline constexpr int kSectionEeBlockSize = 897;
inline constexpr int kSectionEeItems = 25;
inline constexpr int kSectionEeSingle = 1, kSectionEeDouble = 2;
inline constexpr int kMarkHorizontal = 1, kMarkVertical = 2;

class CSectionEEData : public CElementData {
 public:
  CSectionEEData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  std::string designation;
  std::string lowerText;
  std::int32_t number = 0;
  std::int32_t sheet = 0;
  std::int32_t lowerSheet = 0;
  CFontParams font;
  double sizeB = 2.0;
  double sizeA = 1.0;

  double storedScale = 1.0;
  double strokeHalfLength = 5.0;
  double secondStrokeOffset = 0;
  std::int32_t reserved1 = 1;
  double leaderX = 0;
  double leaderY = 0;
  double sizeC = 2.0;
  double strokeWidth = 0.7;
  std::int32_t referenceKind = kSectionEeSingle;
  std::int32_t markOrientation = kMarkHorizontal;
  std::int32_t side = 1;
  bool reserved2 = true, reserved3 = true;
};

// A thick stroke (two for a double reference) on a section with a leader to a labelled shelf.
class CSectionEE : public CElement {
 public:
  CSectionEE();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  int EndHotPointMove(int a, int b) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int index, char** text) override;
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CSectionEEData& Ref() { return static_cast<CSectionEEData&>(*data); }
  const CSectionEEData& Ref() const { return static_cast<const CSectionEEData&>(*data); }

  // The label texts as drawn ("" where nothing is shown).
  static std::string UpperText(const CSectionEEData& d);
  static std::string LowerText(const CSectionEEData& d);
  double LeaderStart() const;
  Vec2 ShelfPoint() const;
  void SetDirection(double x, double y);
  void SetShelf(double x, double y);

  std::int32_t inputStep = 0;

 private:
  void DrawStrokes();
  std::string hint_;
};

}  // namespace symdoc

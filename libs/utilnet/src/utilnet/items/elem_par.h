#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utilnet/items/base_par.h"

// A placed element's parameter block: what the element is (the base part), how it is shown
// (projection, display mode, symmetry), how the document has scaled it since it was placed, and its
// feature points. Its archive form is the macro parameter block of the element.

namespace utilnet {

inline constexpr int kFeatureInsert = 0;
inline constexpr int kFeatureConnection = 1;
inline constexpr int kFeatureTap = 2;
inline constexpr double kNoAxis = 1000;  // the connection axis angle when there is none

// The fragment attribute types of elements (Utilnet.lat): the feature-point row on point objects and
// the nominal length of the drawn element.
inline constexpr double kFeatureRowAttrKey = 161591308344.0;
inline constexpr double kNominalLengthAttrKey = 213387077925.0;

#pragma pack(push, 1)
// The 279-byte row of the feature-point attribute.
struct FeaturePointRow {
  std::int32_t kind;
  std::int32_t order;
  float height;
  float direction;
  float thirdValue;
  char name[255];  // zero-terminated, Windows-1251
  std::int32_t rowFlag;
};
#pragma pack(pop)
static_assert(sizeof(FeaturePointRow) == 279);
static_assert(offsetof(FeaturePointRow, name) == 20);
static_assert(offsetof(FeaturePointRow, rowFlag) == 275);

// A reset row: all zero but the row flag 1.
FeaturePointRow ResetFeatureRow();

struct CFeaturePt : C2DPoint {
  std::int32_t kind = kFeatureInsert;
  std::int32_t order = 0;  // not stored
  double height = 0;       // mm above the element's height mark
  double direction = 0;    // degrees
  double thirdValue = 0;
  std::int32_t rowFlag = 1;
  std::int32_t extra = 0;
  std::string name;  // UTF-8

  CFeaturePt() = default;
  void Reset();
  // Everything of the row; the position stays.
  void FromAttributeRow(const FeaturePointRow& row);
  void Serialize(Archive& ar);
};

bool CompareFeatureOrder(const CFeaturePt& a, const CFeaturePt& b);

class CElemPar : public CBasePar {
 public:
  std::int32_t kind = 5;  // not stored: the element's creation gives it
  std::uint8_t symmetryX = 0;
  std::uint8_t symmetryY = 0;
  coord scalePair{1, 1};
  double axisAngle = kNoAxis;  // not stored
  double rotation = 0;         // not stored
  std::vector<CFeaturePt> featurePoints;

  void Serialize(Archive& ar) override;
  int GetKind() const override { return kind; }
  // The insertion point goes where the host's scaling takes it and the factors are recorded: the
  // rebuild brings the element back to unit scale about that point.
  void ScaleAbout(const coord& center, const coord& factors) override;
  // The element's angle is its macro's placement, read back with the element, so a turn moves the
  // insertion point alone (the host has turned the macro already).
  void RotateAbout(const coord& center, double by) override;
  void ResetForKind(int elementKind);

  std::vector<std::uint8_t> Store();
  // Reads a stored block; a short or damaged one resets the base part from the settings and gives false.
  bool Load(const std::vector<std::uint8_t>& block);
};

}  // namespace utilnet

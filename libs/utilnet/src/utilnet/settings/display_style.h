#pragma once

#include <cstdint>

#include "utilnet/settings/archive.h"

namespace utilnet {

// Line states and display modes of communications.
enum LineState : int { kDesigned = 0, kExisting = 1, kHidden = 2, kDismantled = 3 };
enum DisplayMode : int { kSingleLine = 0, kGeneratrices = 1, kGeneratricesWithAxis = 2 };

// Element kinds are the numbers of the commands that create them.
enum ItemKind : int { kSegmentKind = 2, kEquipmentKind = 5, kFittingKind = 6, kPartKind = 7, kOtherKind = 8 };
// Per-kind collections hold five entries in this order: equipment, segments, fittings, parts, other.
inline constexpr int kKindCount = 5;
// The slot of a kind in a per-kind collection; anything not named is the segments' slot.
int KindSlot(int kind);

// Three line-style numbers of the line-style library (or, resolved, of the document).
struct CDisplayStyle {
  std::int32_t axisStyle = 3;
  std::int32_t generatrixStyle = 1;
  std::int32_t singleLineStyle = 7;

  CDisplayStyle() = default;
  CDisplayStyle(std::int32_t axis, std::int32_t generatrix, std::int32_t single)
      : axisStyle(axis), generatrixStyle(generatrix), singleLineStyle(single) {}
  void Serialize(Archive& ar);
  bool operator==(const CDisplayStyle&) const = default;
};

}  // namespace utilnet

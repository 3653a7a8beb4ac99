#pragma once

#include <cstdint>

namespace symdoc {

// Mask bits of the symbol kinds the rebuild redraws.
inline constexpr int kRebuildDetailRefs = 0x01, kRebuildSectionRefs = 0x02;
inline constexpr int kRebuildMarkersEe = 0x04, kRebuildChangeMarkers = 0x08, kRebuildCutLines = 0x10, kRebuildFragments = 0x20,
                     kRebuildInclines = 0x40, kRebuildUniMarkers = 0x80;
inline constexpr int kRebuildEverything = 255;

// The byte size of a stored break line's block.
inline constexpr int kCutLineBlockSize = 64;
// The byte size of a stored slope marker's block.
inline constexpr int kInclineBlockSize = 375;

// Redraws every stored symbol of the kinds in the mask from its own parameters; objects on locked or
// hidden layers, and blocks that are no such symbol, stay as they are. Answers how many it redrew.
int RebuildAll(int mask);
// Whether the object lies on a layer that may be changed (not hidden or locked).
bool IsOnEditableLayer(std::int32_t object);

}  // namespace symdoc

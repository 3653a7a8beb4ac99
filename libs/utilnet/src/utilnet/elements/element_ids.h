#pragma once

// Control, text, bitmap and cursor numbers of the element's panel and hot points.

namespace utilnet::element {

inline constexpr int kCaptionElement = 15358;
inline constexpr int kCaptionEquipment = 15360;
inline constexpr int kCaptionFittings = 15361;
inline constexpr int kCaptionParts = 15362;
inline constexpr int kCaptionOther = 15363;
inline constexpr int kPageParameters = 9000;

inline constexpr int kDisplayModeGroup = 15364;
inline constexpr int kSimplified = 15365, kSimplifiedHint = 15366;
inline constexpr int kProjectionGroup = 15367;
inline constexpr int kSymmetryGroup = 15368;
inline constexpr int kCreationModeGroup = 15102;

// The projection buttons (also their bitmaps): top, front, back, left, right.
inline constexpr int kViewTop = 15036, kViewFront = 15032, kViewBack = 15033, kViewLeft = 15034, kViewRight = 15035;
inline constexpr int kSymmetryX = 15037, kSymmetryY = 15038;
inline constexpr int kPlaceFree = 15039, kPlaceInsert = 15040;

// Captions and hints of the projection buttons in button order: 15405/15406 ... 15413/15414.
inline constexpr int kViewCaptionFirst = 15405;
inline constexpr int kSymmetryXCaption = 15369, kSymmetryYCaption = 15370;
inline constexpr int kSymmetryXHint = 15371, kSymmetryYHint = 15372;
inline constexpr int kPlaceFreeCaption = 15373, kPlaceFreeHint = 15374;
inline constexpr int kPlaceInsertCaption = 15375, kPlaceInsertHint = 15376;

inline constexpr int kFeatureCursor = 15031;
inline constexpr int kRotationCursor = 15043;
inline constexpr int kPreviewSize = 150;
inline constexpr int kNoFragment = 15377;
// An element inserted where its taps do not both lie on the straight run of the pipe under it.
inline constexpr int kNoRoomOnPiece = 15453;

}  // namespace utilnet::element

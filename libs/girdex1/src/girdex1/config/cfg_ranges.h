#pragma once

#include "girdex1/grid_params.h"
#include "girdex1/records.h"

// Values read from girdex.cfg are outside input: a block passes the ranges its dialogs accept before
// it replaces a default, so a damaged file never reaches a drawing. Each check also ends the texts
// of its record inside their fields.
namespace girdex1 {

bool InRange(ProfileStruct& p);
bool InRange(UnitBaseStruct& base);
bool InRange(JointStruct& joint);
bool InRange(CrosUnitStruct& cross);
bool InRange(SpiderStruct& spider);
bool InRange(ShoeUnitStruct& shoe);
bool InRange(const ShoeProfileStruct& member);
bool InRange(const FashionStruct& member);
bool InRange(const GridWidthsParam& widths);
bool InSegmentARange(float length);
bool InRange(const Segment2Param& e);
bool InSegmentBRange(const SegmentValueParam& b);
bool InSegmentCRange(const SegmentValueParam& c);
bool InRange(const Segment5Param& d);
bool InZoomStepRange(int step);

// The limits of the lattice dialogs and the number prompt.
inline constexpr float kMaxLength = 1000000;
inline constexpr float kMinSegmentALength = 10;
inline constexpr float kMaxSegmentALength = 100000;
inline constexpr float kMinLength = 0.1f;
inline constexpr int kMaxSprengels = 10;
inline constexpr int kMinZoomStep = 1;
inline constexpr int kMaxZoomStep = 10000;

}  // namespace girdex1

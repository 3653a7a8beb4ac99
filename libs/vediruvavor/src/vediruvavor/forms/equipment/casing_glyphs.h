#pragma once

namespace ui {
class TImageList;
class TComboBox;
struct TRect;
}  // namespace ui

namespace vent::equip {

// The pictures of the radial fan's casing positions 0, 45, 90, 135, 180, 225, 270 and 315 degrees:
// the casing seen along the shaft with its outlet, for left or right rotation (mirrored).
void FillCasingGlyphs(ui::TImageList& list, bool left);
// The picture of a casing angle in those lists; an angle that has none shows picture 0.
int CasingGlyphIndex(int angle);
// One item of the casing-angle list: its picture on the window colour, the angle after it.
void DrawCasingAngleItem(ui::TComboBox& combo, const ui::TImageList& pictures, int index, const ui::TRect& rect,
                         unsigned state);

}  // namespace vent::equip

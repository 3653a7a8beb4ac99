/*
 * Draws 16 by 16 pixel pictures of a fan casing at eight outlet angles and paints them beside the
 * angles in a combo box. The order of kGlyphAngles ties the two halves together: FillCasingGlyphs
 * adds one glyph per entry, and DrawCasingAngleItem looks a glyph up by the entry's position, so
 * the image list has to be empty before it is filled.
 */
#include "vediruvavor/forms/equipment/casing_glyphs.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/combobox.h"
#include "ui/toolbar.h"

namespace vent::equip {
namespace {

constexpr int kGlyphSize = 16;
constexpr int kGlyphAngles[8] = {0, 45, 90, 135, 180, 225, 270, 315};
constexpr int kPictureLeft = 2, kGlyphTextLeft = 20, kGlyphTextTop = 1;

}  // namespace

void FillCasingGlyphs(ui::TImageList& list, bool left) {
  list.SetSize(kGlyphSize, kGlyphSize);
  const double c = kGlyphSize / 2.0, r = 5;
  for (int angle : kGlyphAngles) {
    ui::TBitmap glyph;
    glyph.SetSize(kGlyphSize, kGlyphSize);
    ui::TCanvas& canvas = glyph.Canvas();
    canvas.Brush().Color = ui::clWindow;
    canvas.FillRect({0, 0, kGlyphSize, kGlyphSize});
    canvas.Ellipse(static_cast<int>(c - r), static_cast<int>(c - r), static_cast<int>(c + r), static_cast<int>(c + r));
    // The outlet leaves the casing at the angle, turned the other way for left rotation.
    const double a = (left ? angle : -angle) * M_PI / 180.0 + M_PI / 2;
    // Turns a point given along and across the outlet direction into pixels, with y growing
    // downward. At angle 0, a is 90 degrees, so at(8, 0) lands on (8, 0), the top centre, and the
    // outlet points up.
    const auto at = [&](double along, double across) {
      return ui::TPoint{static_cast<int>(std::lround(c + along * std::cos(a) - across * std::sin(a))),
                        static_cast<int>(std::lround(c - along * std::sin(a) - across * std::cos(a)))};
    };
    const double side = left ? -1 : 1;
    canvas.Polyline({at(0, side * r), at(c, side * r), at(c, 0), at(r, 0)});
    list.AddGlyph((left ? "casing-left-" : "casing-right-") + std::to_string(angle), glyph);
  }
}

int CasingGlyphIndex(int angle) {
  for (int i = 0; i < 8; ++i)
    if (kGlyphAngles[i] == angle) return i;
  return 0;
}

void DrawCasingAngleItem(ui::TComboBox& combo, const ui::TImageList& pictures, int index, const ui::TRect& rect,
                         unsigned state) {
  ui::TCanvas& canvas = (state & ui::odComboBoxEdit) != 0 ? combo.Canvas() : combo.ListCanvas();
  canvas.Brush().Color = ui::clWindow;
  canvas.FillRect(rect);
  // The background is already painted, so an index of -1 (nothing selected) leaves a blank item.
  if (index < 0 || index >= combo.Items().Count()) return;
  const std::string& text = combo.Items()[index];
  pictures.Draw(canvas, rect.Left + kPictureLeft, rect.Top, CasingGlyphIndex(std::atoi(text.c_str())));
  canvas.TextOut(rect.Left + kGlyphTextLeft, rect.Top + kGlyphTextTop, text);
}

}  // namespace vent::equip

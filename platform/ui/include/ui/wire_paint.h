#pragma once

#include <string>
#include <vector>

#include "ui/export.h"
#include "ui/types.h"

struct _cairo;

namespace ui {

class TBitmap;
class TCanvas;
struct DrawnText;

// What a control's wireframe drawing is handed: the surface, the control's bounds on it and the ink its
// enabled state gives. Each control kind draws itself (TControl::DrawWireframe), so a new kind brings its
// drawing along; the toolkit's sources draw on `cr` with cairo where the helpers do not reach.
struct UI_API WirePaint {
  static constexpr double kFontSize = 11.0;
  static constexpr double kScrollBarSize = 16.0;  // a scroll bar's thickness

  _cairo* cr;
  double x, y, w, h;
  TColor ink;    // black, grey while the control is disabled
  double textY;  // the top of a one-line text centred in the control's height
  // Where the texts drawn are told, with the control drawing them (none: not told).
  std::vector<DrawnText>* drawn = nullptr;
  std::string owner;

  WirePaint(_cairo* surface, double left, double top, double width, double height, TColor textInk)
      : cr(surface), x(left), y(top), w(width), h(height), ink(textInk), textY(top + (height - kFontSize) / 2 - 1) {}

  void SetColor(TColor color) const;
  // A one-pixel framed box, filled unless the fill is clNone.
  void Box(double bx, double by, double bw, double bh, TColor fill, TColor line) const;
  double TextWidth(const std::string& text) const;
  // Text with its top-left corner at (tx, ty), cut to the width given (0: not cut).
  void Text(double tx, double ty, const std::string& text, TColor color, double maxWidth = 0) const;
  // A caption's lines one under the other, the block centred in the height given from `top`; each line
  // at `left`, or centred in `width` when `centred`, and cut to `width`.
  void Lines(const std::string& caption, double left, double top, double width, double height, bool centred,
             TColor color) const;
  // A text as the lines a box of that width shows: broken at its line breaks, each line wrapped at
  // spaces; a word wider than the box stands on a line of its own.
  std::vector<std::string> Wrapped(const std::string& text, double width) const;
  // A button or box showing a picture for its caption: the caption is all that stands for the picture
  // here, so it is drawn whole, wrapped at spaces and in a font small enough to fit the box (words
  // broken between letters before the font becomes too small to read).
  void PictureCaption(const std::string& caption) const;
  // A push button's face, pressed (sunken) or raised.
  void ButtonFace(bool pressed) const;
  // A bitmap's pixels at (gx, gy), its transparent colour left out as a button's glyph leaves it.
  void Glyph(const TBitmap& bitmap, double gx, double gy) const;
  // What a canvas recorded, drawn into the box given and cut to it.
  void Replay(const TCanvas& canvas, double ox, double oy, double bw, double bh) const;
  // A group's frame with its caption over the top line.
  void GroupFrame(const std::string& caption) const;
  // The font's weight and slant; Plain() puts the normal face back.
  void Face(bool bold, bool italic) const;
  void Plain() const { Face(false, false); }
};

}  // namespace ui

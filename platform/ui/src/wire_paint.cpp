/*
 * Paints boxes, text, pictures and recorded canvas operations with cairo and, when drawn is set,
 * lists each visible text with its place. Most drawing goes through Box, Text and SetColor;
 * PictureCaption shows and records its own lines because it changes the font size. Widths are
 * measured with the face and size current in the context, so these must be set before measuring.
 * Clips are kept between a save and a restore, so they do not reach the next drawing.
 */
#include "ui/wire_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/canvas.h"
#include "ui/text_metrics.h"
#include "ui/wireframe.h"

namespace ui {

namespace {

// Fills the current path with the brush when asked and the shape is filled, then strokes it with the pen;
// a shape without a pen leaves no outline.
void FillAndStroke(const WirePaint& paint, const CanvasOp& op, bool fill) {
  if (fill && op.filled && op.brush != clNone) {
    paint.SetColor(op.brush);
    cairo_fill_preserve(paint.cr);
  }
  if (op.pen != clNone) {
    paint.SetColor(op.pen);
    cairo_stroke(paint.cr);
  } else {
    // A path left in the context would be joined to the next shape and drawn with it.
    cairo_new_path(paint.cr);
  }
}

// Whether any of a text's box lies inside what the windows around it show: a text clipped away
// whole is drawn nowhere a reader could see it.
bool Seen(cairo_t* cr, double tx, double ty, double width, double height) {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  // A text of no width counts as one pixel wide, so it can still be seen.
  return tx < right && tx + std::max(width, 1.0) > left && ty < bottom && ty + height > top;
}

// How many characters of a text the current font has no glyph for.
int MissingGlyphs(cairo_t* cr, const std::string& text) {
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  // With glyphs null, cairo allocates the array itself, hence the free below. A failed conversion
  // counts as nothing missing.
  if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, text.c_str(), static_cast<int>(text.size()),
                                       &glyphs, &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
    return 0;
  int missing = 0;
  // Glyph 0 is the one a font keeps for characters it lacks.
  for (int i = 0; i < count; ++i) missing += glyphs[i].index == 0;
  cairo_glyph_free(glyphs);
  return missing;
}

}  // namespace

void WirePaint::SetColor(TColor color) const {
  const std::uint32_t rgb = ColorToRGB(color);
  // Red is in the lowest byte: 0x0000FF is pure red.
  cairo_set_source_rgb(cr, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, ((rgb >> 16) & 0xFF) / 255.0);
}

void WirePaint::Box(double bx, double by, double bw, double bh, TColor fill, TColor line) const {
  // The half pixel puts the one-pixel line on whole pixels: a box 10 wide at 0 has its path from
  // 0.5 to 9.5, and the stroke covers 0 to 10. Boxes narrower than a pixel are held at zero size.
  cairo_rectangle(cr, bx + 0.5, by + 0.5, std::max(0.0, bw - 1), std::max(0.0, bh - 1));
  if (fill != clNone) {
    SetColor(fill);
    cairo_fill_preserve(cr);
  }
  SetColor(line);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The advance, not the inked width, so spaces at the ends count too.
double WirePaint::TextWidth(const std::string& text) const {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

// Here ty is the top of the text, with the baseline kFontSize - 1 below it. A maxWidth of zero or
// less means no limit.
void WirePaint::Text(double tx, double ty, const std::string& text, TColor color, double maxWidth) const {
  if (text.empty()) return;
  cairo_save(cr);
  if (maxWidth > 0) {
    cairo_rectangle(cr, tx, ty - 2, maxWidth, kFontSize + 6);
    cairo_clip(cr);
  }
  SetColor(color);
  cairo_move_to(cr, tx, ty + kFontSize - 1);
  cairo_show_text(cr, text.c_str());
  // Restored before the Seen test, which must look at the clip of the surroundings and not at this
  // text's own.
  cairo_restore(cr);
  if (drawn != nullptr && Seen(cr, tx, ty, maxWidth > 0 ? std::min(TextWidth(text), maxWidth) : TextWidth(text), kFontSize)) {
    const double width = TextWidth(text);
    // The full text is recorded even when maxWidth cuts it; only the width is limited. The last
    // four values are the edges of the box being painted.
    drawn->push_back({text, tx, ty, maxWidth > 0 ? std::min(width, maxWidth) : width, owner, MissingGlyphs(cr, text),
                      x, y, x + w, y + h});
  }
}

void WirePaint::Lines(const std::string& caption, double left, double top, double width, double height, bool centred,
                      TColor color) const {
  const std::vector<std::string> lines = CaptionLines(caption);
  const double block = static_cast<double>(lines.size()) * kCaptionLineHeight;
  // One line stands where a one-line text always stood; a block of lines is centred as a whole.
  double ty = lines.size() == 1 ? top + (height - kFontSize) / 2 - 1 : top + (height - block) / 2;
  for (const std::string& line : lines) {
    // A line wider than the room starts at the left edge, so its beginning stays readable.
    const double tx = centred ? left + std::max(0.0, (width - TextWidth(line)) / 2) : left;
    // Kept at 1 or more, because zero would switch the clipping off in Text.
    Text(tx, ty, line, color, std::max(1.0, width - (tx - left)));
    ty += kCaptionLineHeight;
  }
}

// Fills each line with as many words as fit. Words are never split here, so one wider than the
// width stands alone on its line and sticks out; an empty paragraph still gives one empty line.
std::vector<std::string> WirePaint::Wrapped(const std::string& text, double width) const {
  std::vector<std::string> lines;
  for (const std::string& paragraph : CaptionLines(text)) {
    std::string line;
    std::size_t at = 0;
    // The last word ends at paragraph.size(), which moves at one past it and ends the loop: for
    // "ab cd" at goes 0, 3, 6. The equal case lets an empty paragraph through once.
    while (at <= paragraph.size()) {
      const std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
      const std::string word = paragraph.substr(at, space - at);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && TextWidth(longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      at = space + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

namespace {

// The smallest size a caption standing for a picture is shrunk to whole words; below it the words too
// wide for the box are broken between letters, down to the last size that can still be read.
constexpr double kWholeWordsSize = 7, kSmallestSize = 5;

// True for the second and later bytes of a UTF-8 character, so that breaking never cuts one in
// half.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Lines wider than the room broken between letters, each piece as wide as fits.
std::vector<std::string> BrokenToFit(const WirePaint& paint, const std::vector<std::string>& lines, double room) {
  std::vector<std::string> broken;
  for (const std::string& line : lines) {
    std::string piece;
    for (std::size_t i = 0; i < line.size();) {
      std::size_t next = i + 1;
      while (next < line.size() && Continuation(line[next])) ++next;
      const std::string letter = line.substr(i, next - i);
      // An empty piece always takes its letter, even one wider than the room.
      if (!piece.empty() && paint.TextWidth(piece + letter) > room) {
        broken.push_back(piece);
        piece.clear();
      }
      // A space that would begin a piece is dropped.
      if (!(piece.empty() && letter == " ")) piece += letter;
      i = next;
    }
    broken.push_back(piece);
  }
  return broken;
}

}  // namespace

// Tries sizes downwards in half steps, wrapping the caption anew at each because the widths
// change. At kWholeWordsSize and below, long words may be broken too. The search ends at the first
// fit or at kSmallestSize, where the text is drawn even if it is still too big.
void WirePaint::PictureCaption(const std::string& caption) const {
  if (caption.empty()) return;
  const double room = std::max(1.0, w - 4), tall = std::max(1.0, h - 4);
  // The largest size not above the toolkit's at which the lines fit the box both ways.
  double size = kFontSize;
  std::vector<std::string> lines;
  for (;; size -= 0.5) {
    cairo_set_font_size(cr, size);
    lines = Wrapped(caption, room);
    if (size <= kWholeWordsSize) lines = BrokenToFit(*this, lines, room);
    double widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, TextWidth(line));
    // A line takes its size plus one pixel. At h = 30 there are 26 pixels of room, so four lines
    // fit at size 5.5 (4 * 6.5 = 26) but not at 6 (28).
    const double height = static_cast<double>(lines.size()) * (size + 1);
    if ((widest <= room && height <= tall) || size <= kSmallestSize) break;
  }
  double ty = y + (h - static_cast<double>(lines.size()) * (size + 1)) / 2;
  for (const std::string& line : lines) {
    cairo_save(cr);
    SetColor(ink);
    const double tx = x + std::max(0.0, (w - TextWidth(line)) / 2);
    cairo_move_to(cr, tx, ty + size);
    cairo_show_text(cr, line.c_str());
    cairo_restore(cr);
    if (drawn != nullptr && Seen(cr, tx, ty, TextWidth(line), size + 1))
      drawn->push_back({line, tx, ty, TextWidth(line), owner, MissingGlyphs(cr, line), x, y, x + w, y + h});
    ty += size + 1;
  }
  // The loop set the size outside any save, so it is put back by hand for whoever draws next.
  cairo_set_font_size(cr, kFontSize);
}

void WirePaint::ButtonFace(bool pressed) const {
  Box(x, y, w, h, pressed ? clSilver : clBtnFace, clBlack);
  // A pressed face is sunken: its dark edge runs along the top and left inside the frame.
  if (pressed) Box(x + 1, y + 1, w - 2, h - 2, clNone, clGray);
}

void WirePaint::Glyph(const TBitmap& bitmap, double gx, double gy) const {
  const int pw = bitmap.PixelsWidth();
  // Also keeps the divisions by pw below from dividing by zero.
  if (pw <= 0) return;
  const std::uint32_t clear = bitmap.TransparentColor();
  const auto& pixels = bitmap.Pixels();
  // Whole coordinates keep each one-pixel square from blurring over its neighbours.
  gx = std::floor(gx), gy = std::floor(gy);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == clear) continue;
    // These pixels hold red in bits 16 to 23, the reverse of the order SetColor reads.
    cairo_set_source_rgb(cr, ((pixels[i] >> 16) & 0xFF) / 255.0, ((pixels[i] >> 8) & 0xFF) / 255.0,
                         (pixels[i] & 0xFF) / 255.0);
    // Pixels run row by row: at a width of 16, pixel 35 is column 3 of row 2.
    cairo_rectangle(cr, gx + static_cast<double>(i % static_cast<std::size_t>(pw)),
                    gy + static_cast<double>(i / static_cast<std::size_t>(pw)), 1, 1);
    cairo_fill(cr);
  }
}

// Repeats the canvas operations in their recorded order, moved by ox and oy and clipped to the
// given box, so later ones cover earlier ones.
void WirePaint::Replay(const TCanvas& canvas, double ox, double oy, double bw, double bh) const {
  cairo_save(cr);
  cairo_rectangle(cr, ox, oy, bw, bh);
  cairo_clip(cr);
  double noteY = oy + 2;
  for (const CanvasOp& op : canvas.Ops()) {
    auto px = [&](std::size_t i) { return ox + op.points[i].X; };
    auto py = [&](std::size_t i) { return oy + op.points[i].Y; };
    // A pen width of zero still draws a one-pixel line.
    cairo_set_line_width(cr, std::max(1, op.penWidth));
    switch (op.kind) {
      case CanvasOp::Line:
      case CanvasOp::Polyline:
      case CanvasOp::Polygon:
        if (op.points.empty()) break;
        cairo_move_to(cr, px(0), py(0));
        for (std::size_t i = 1; i < op.points.size(); ++i) cairo_line_to(cr, px(i), py(i));
        if (op.kind == CanvasOp::Polygon) cairo_close_path(cr);
        FillAndStroke(*this, op, op.kind == CanvasOp::Polygon);
        break;
      case CanvasOp::Rectangle:
      case CanvasOp::FillRect:
      case CanvasOp::FrameRect:
        cairo_rectangle(cr, px(0), py(0), px(1) - px(0), py(1) - py(0));
        FillAndStroke(*this, op, op.kind != CanvasOp::FrameRect);
        break;
      case CanvasOp::Ellipse: {
        const double cx = (px(0) + px(1)) / 2, cy = (py(0) + py(1)) / 2;
        const double rx = std::abs(px(1) - px(0)) / 2, ry = std::abs(py(1) - py(0)) / 2;
        // A scale of zero would put the cairo context into an error state, so flat ellipses are
        // skipped.
        if (rx < 0.5 || ry < 0.5) break;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path outlives the restore, while the scaling does not; stroked under the scale, the
        // outline would be stretched unevenly.
        cairo_restore(cr);
        FillAndStroke(*this, op, true);
        break;
      }
      case CanvasOp::Text:
        Text(px(0), py(0), op.text, op.pen == clNone ? clBlack : op.pen);
        break;
      case CanvasOp::Bitmap:
        Box(px(0), py(0), px(1) - px(0), py(1) - py(0), clNone, clGray);
        Text(px(0) + 2, py(0) + 2, op.text.empty() ? "bitmap " + std::to_string(op.bitmapId) : op.text, clGray);
        break;
      case CanvasOp::Note:
        // Notes have no position of their own: they stack downwards from the top left, each moving
        // noteY on.
        Text(ox + 2, noteY, op.text, clNavy, bw - 4);
        noteY += kFontSize + 3;
        break;
    }
  }
  cairo_restore(cr);
}

void WirePaint::GroupFrame(const std::string& caption) const {
  // The frame starts 6 pixels down, so that its top line runs behind the caption.
  Box(x, y + 6, w, h - 6, clNone, clGray);
  if (caption.empty()) return;
  SetColor(clBtnFace);
  // Covers the line under the caption; this has to come after the frame and before the text.
  cairo_rectangle(cr, x + 6, y, TextWidth(caption) + 4, kFontSize + 2);
  cairo_fill(cr);
  Text(x + 8, y, caption, ink);
}

// The family must stay the one MeasureUncached selects, or widths measured there would not match
// the text drawn here.
void WirePaint::Face(bool bold, bool italic) const {
  cairo_select_font_face(cr, "DejaVu Sans", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

}  // namespace ui

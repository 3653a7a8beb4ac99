#include "ui/wire_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/canvas.h"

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
    cairo_new_path(paint.cr);
  }
}

}  // namespace

void WirePaint::SetColor(TColor color) const {
  const std::uint32_t rgb = ColorToRGB(color);
  cairo_set_source_rgb(cr, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, ((rgb >> 16) & 0xFF) / 255.0);
}

void WirePaint::Box(double bx, double by, double bw, double bh, TColor fill, TColor line) const {
  cairo_rectangle(cr, bx + 0.5, by + 0.5, std::max(0.0, bw - 1), std::max(0.0, bh - 1));
  if (fill != clNone) {
    SetColor(fill);
    cairo_fill_preserve(cr);
  }
  SetColor(line);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

double WirePaint::TextWidth(const std::string& text) const {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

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
  cairo_restore(cr);
}

void WirePaint::Glyph(const TBitmap& bitmap, double gx, double gy) const {
  const int pw = bitmap.PixelsWidth();
  if (pw <= 0) return;
  const std::uint32_t clear = bitmap.TransparentColor();
  const auto& pixels = bitmap.Pixels();
  gx = std::floor(gx), gy = std::floor(gy);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == clear) continue;
    cairo_set_source_rgb(cr, ((pixels[i] >> 16) & 0xFF) / 255.0, ((pixels[i] >> 8) & 0xFF) / 255.0,
                         (pixels[i] & 0xFF) / 255.0);
    cairo_rectangle(cr, gx + static_cast<double>(i % static_cast<std::size_t>(pw)),
                    gy + static_cast<double>(i / static_cast<std::size_t>(pw)), 1, 1);
    cairo_fill(cr);
  }
}

void WirePaint::Replay(const TCanvas& canvas, double ox, double oy, double bw, double bh) const {
  cairo_save(cr);
  cairo_rectangle(cr, ox, oy, bw, bh);
  cairo_clip(cr);
  double noteY = oy + 2;
  for (const CanvasOp& op : canvas.Ops()) {
    auto px = [&](std::size_t i) { return ox + op.points[i].X; };
    auto py = [&](std::size_t i) { return oy + op.points[i].Y; };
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
        if (rx < 0.5 || ry < 0.5) break;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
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
        Text(ox + 2, noteY, op.text, clNavy, bw - 4);
        noteY += kFontSize + 3;
        break;
    }
  }
  cairo_restore(cr);
}

void WirePaint::GroupFrame(const std::string& caption) const {
  Box(x, y + 6, w, h - 6, clNone, clGray);
  if (caption.empty()) return;
  SetColor(clBtnFace);
  cairo_rectangle(cr, x + 6, y, TextWidth(caption) + 4, kFontSize + 2);
  cairo_fill(cr);
  Text(x + 8, y, caption, ink);
}

void WirePaint::Face(bool bold, bool italic) const {
  cairo_select_font_face(cr, "DejaVu Sans", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

}  // namespace ui

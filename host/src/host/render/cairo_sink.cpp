#include "host/render/cairo_sink.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "host/render/text_metrics.h"
#include "host/render/vec.h"

namespace host::render {
namespace {

void AppendPath(cairo_t* cr, const Path& path) {
  for (const auto& op : path.ops) {
    switch (op.kind) {
      case PathOp::kMove:
        cairo_move_to(cr, op.p.x, op.p.y);
        break;
      case PathOp::kLine:
        cairo_line_to(cr, op.p.x, op.p.y);
        break;
      case PathOp::kCurve:
        cairo_curve_to(cr, op.c1.x, op.c1.y, op.c2.x, op.c2.y, op.p.x, op.p.y);
        break;
      case PathOp::kArc: {
        // y runs up in user space, so cairo's increasing angles turn counter-clockwise here.
        double a1 = Radians(op.a1), a2 = Radians(op.a2);
        // A full turn given as 0..360 (or equal angles meaning a whole circle) stays a full turn.
        if (std::abs(op.a2 - op.a1) >= 360 - 1e-9) {
          a2 = op.ccw ? a1 + 2 * kPi : a1 - 2 * kPi;
        }
        if (op.ccw) {
          cairo_arc(cr, op.centre.x, op.centre.y, op.r, a1, a2);
        } else {
          cairo_arc_negative(cr, op.centre.x, op.centre.y, op.r, a1, a2);
        }
        break;
      }
      case PathOp::kClose:
        cairo_close_path(cr);
        break;
    }
  }
}

void SetPath(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
  AppendPath(cr, path);
}

void SetColour(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0);
}

// The width and dashes of a pen; its colour is set apart.
void SetLine(cairo_t* cr, const Pen& pen) {
  cairo_set_line_width(cr, pen.width);
  static const double kDashed[] = {4, 1.5};
  static const double kDashDot[] = {12, 1.5, 1, 1.5};
  switch (pen.dash) {
    case Dash::kSolid:
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    case Dash::kDashed:
      cairo_set_dash(cr, kDashed, 2, 0);
      break;
    case Dash::kDashDot:
      cairo_set_dash(cr, kDashDot, 4, 0);
      break;
    case Dash::kPattern:
      cairo_set_dash(cr, pen.pattern.data(), pen.patternCount, 0);
      break;
  }
}

bool SameLine(const Pen& a, const Pen& b) {
  return a.width == b.width && a.dash == b.dash && a.patternCount == b.patternCount && a.pattern == b.pattern;
}

}  // namespace

// A raster draws shape by shape, most of them in the pen of the one before: the context's line and
// colour are set only when they change.
void CairoSink::StrokePaths(const Pen& pen, const std::vector<Path>& paths) {
  if (!lineSet_ || !SameLine(line_, pen)) {
    SetLine(cr_, pen);
    line_ = pen;
    lineSet_ = true;
  }
  UseColour(pen.rgb);
  AppendAll(paths);
  cairo_stroke(cr_);
}

void CairoSink::FillPaths(std::uint32_t rgb, const std::vector<Path>& paths) {
  UseColour(rgb);
  AppendAll(paths);
  cairo_fill(cr_);
}

void CairoSink::UseColour(std::uint32_t rgb) {
  if (colourSet_ && colour_ == rgb) return;
  SetColour(cr_, rgb);
  colour_ = rgb;
  colourSet_ = true;
}

void CairoSink::Text(const TextRun& t) {
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_translate(cr_, t.p.x, t.p.y);
  cairo_rotate(cr_, Radians(t.angle));
  cairo_scale(cr_, t.widthFactor, -1);  // glyphs are drawn y down
  cairo_set_font_size(cr_, FontSizeForHeight(t.height));
  const std::string text = CleanText(t.text);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), 0, 0, text.c_str(), -1, &glyphs, &count, nullptr,
                                       nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
    // Each glyph at a whole pixel of the picture, rounded here: a band of the picture (its own device
    // offset) then puts it where the whole picture would, and a glyph across two bands stays whole.
    for (int i = 0; i < count; ++i) {
      double x = glyphs[i].x, y = glyphs[i].y;
      cairo_user_to_device(cr_, &x, &y);
      x = std::floor(x + 0.5);
      y = std::floor(y + 0.5);
      cairo_device_to_user(cr_, &x, &y);
      glyphs[i].x = x;
      glyphs[i].y = y;
    }
    cairo_show_glyphs(cr_, glyphs, count);
  }
  cairo_glyph_free(glyphs);
  cairo_restore(cr_);
}

void CairoSink::BeginClip(const Path* path) {
  cairo_save(cr_);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  if (path) {
    SetPath(cr_, *path);
  } else {
    cairo_new_path(cr_);  // clips everything away
  }
  cairo_clip(cr_);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

// The restore brings back the line and colour of the clip's start.
void CairoSink::EndClip() {
  cairo_restore(cr_);
  lineSet_ = colourSet_ = false;
}

// Each shape starts a sub-path of its own, so none is joined to the one before.
void CairoSink::AppendAll(const std::vector<Path>& paths) {
  cairo_new_path(cr_);
  for (const Path& p : paths) {
    cairo_new_sub_path(cr_);
    AppendPath(cr_, p);
  }
}

void PreparePage(cairo_t* cr, const Page& page, double scale) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, -page.x0, -page.y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SelectDrawingFont(cr);
}

}  // namespace host::render

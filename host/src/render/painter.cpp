#include "render/painter.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "render/text_metrics.h"
#include "render/vec.h"

namespace host::render {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

bool Finite(Pt p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool Finite(const Path& path) {
  for (const auto& op : path.ops) {
    if (!Finite(op.p) || !Finite(op.c1) || !Finite(op.c2) || !Finite(op.centre) || !std::isfinite(op.r) ||
        !std::isfinite(op.a1) || !std::isfinite(op.a2)) {
      return false;
    }
  }
  return true;
}

void SetPath(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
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

void SetPen(cairo_t* cr, const Pen& pen) {
  cairo_set_line_width(cr, pen.width);
  cairo_set_source_rgb(cr, ((pen.rgb >> 16) & 255) / 255.0, ((pen.rgb >> 8) & 255) / 255.0, (pen.rgb & 255) / 255.0);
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
  }
}

void SetFont(cairo_t* cr) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

struct ItemPainter {
  cairo_t* cr;

  void operator()(const Stroke& s) const {
    if (!Finite(s.path)) return;
    SetPen(cr, s.pen);
    SetPath(cr, s.path);
    cairo_stroke(cr);
  }
  void operator()(const Fill& f) const {
    if (!Finite(f.path)) return;
    cairo_set_source_rgb(cr, ((f.rgb >> 16) & 255) / 255.0, ((f.rgb >> 8) & 255) / 255.0, (f.rgb & 255) / 255.0);
    SetPath(cr, f.path);
    cairo_fill(cr);
  }
  void operator()(const TextRun& t) const {
    if (!Finite(t.p) || !std::isfinite(t.angle) || !(t.height > 0) || !std::isfinite(t.height) ||
        !(t.widthFactor > 0)) {
      return;
    }
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_translate(cr, t.p.x, t.p.y);
    cairo_rotate(cr, Radians(t.angle));
    cairo_scale(cr, t.widthFactor, -1);  // glyphs are drawn y down
    cairo_set_font_size(cr, FontSizeForHeight(t.height));
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, CleanText(t.text).c_str());
    cairo_restore(cr);
  }
  void operator()(const Clip& c) const {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (Finite(c.path)) {
      SetPath(cr, c.path);
    } else {
      cairo_new_path(cr);  // clips everything away
    }
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  void operator()(const Unclip&) const { cairo_restore(cr); }
};

// Draws the page into a surface whose user space is `scale` units per millimetre.
void Draw(cairo_surface_t* surface, const DisplayList& list, double scale) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, -list.x0, -list.y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetFont(cr);
  int depth = 0;
  for (const auto& item : list.items) {
    // A clip left open by the list is closed below; a stray close is ignored.
    if (std::holds_alternative<Unclip>(item.shape) && depth == 0) continue;
    if (std::holds_alternative<Clip>(item.shape)) ++depth;
    if (std::holds_alternative<Unclip>(item.shape)) --depth;
    std::visit(ItemPainter{cr}, item.shape);
  }
  while (depth-- > 0) cairo_restore(cr);
  cairo_destroy(cr);
}

bool Check(cairo_status_t status, const std::string& path, std::string* error) {
  if (status == CAIRO_STATUS_SUCCESS) return true;
  if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(status);
  return false;
}

}  // namespace

PictureFormat FormatOfPath(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".svg") return PictureFormat::kSvg;
  if (ext == ".png") return PictureFormat::kPng;
  if (ext == ".pdf") return PictureFormat::kPdf;
  return PictureFormat::kUnknown;
}

bool Paint(const DisplayList& list, const std::string& path, PictureFormat format, const RenderOptions& options,
           std::string* error) {
  cairo_surface_t* surface = nullptr;
  double scale = 1;
  switch (format) {
    case PictureFormat::kSvg:
      surface = cairo_svg_surface_create(path.c_str(), list.width(), list.height());
      cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_MM);
      break;
    case PictureFormat::kPdf:
      scale = kPointsPerMm;
      surface = cairo_pdf_surface_create(path.c_str(), list.width() * scale, list.height() * scale);
      break;
    case PictureFormat::kPng: {
      const auto [w, h] = PngSize(list, options);
      scale = w / list.width();
      surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
      break;
    }
    case PictureFormat::kUnknown:
      if (error) *error = "cannot render " + path + ": the picture format must be .svg, .png or .pdf";
      return false;
  }
  if (!Check(cairo_surface_status(surface), path, error)) {
    cairo_surface_destroy(surface);
    return false;
  }
  Draw(surface, list, scale);
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS && format == PictureFormat::kPng) {
    status = cairo_surface_write_to_png(surface, path.c_str());
  }
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return Check(status, path, error);
}

}  // namespace host::render

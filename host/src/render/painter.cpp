/*
 * Paints one page of a document into an open stream as SVG, PDF or PNG. PaintDocument works out
 * the page rectangle, hands SVG straight to WriteSvg, and for the other two makes a cairo surface
 * and a scale from millimetres to its units. Draw then sets up a y-up user space on that surface
 * and lets LayOut send shapes to a CairoSink, which turns them into cairo calls. Those calls
 * return no status, so failures are read from the surface afterwards.
 */
#include "render/painter.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "render/gathering_sink.h"
#include "render/layout.h"
#include "render/png_file.h"
#include "render/svg_file.h"
#include "render/text_metrics.h"
#include "render/vec.h"

namespace host::render {
namespace {

// A short write is reported to cairo, which keeps it as the surface's status, where PaintDocument
// finds it after finishing the PDF.
cairo_status_t WriteToFile(void* file, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                               : CAIRO_STATUS_WRITE_ERROR;
}

constexpr double kPointsPerMm = 72 / 25.4;
// The largest page a PDF reader shows (200 inches). A larger page is drawn smaller: at full size a far
// flung object (a fragment's page holds all its objects) would reach the drawing library with
// coordinates it cannot hold and arcs it would cut into countless pieces.
constexpr double kLargestPdfPoints = 14400;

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
          // The end is rebuilt from a1 in the direction of the turn: a clockwise 90 to 450 ends at
          // -270. Left at 450, cairo_arc_negative would take whole turns off it and could end up
          // with an empty arc.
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

// Width and dash lengths are in user space, which Draw sets to millimetres. Dash entries alternate
// between on and off, so kDashDot is a 12 mm line, a 1.5 mm gap, a 1 mm dot and another gap.
void SetPen(cairo_t* cr, const Pen& pen) {
  cairo_set_line_width(cr, pen.width);
  SetColour(cr, pen.rgb);
  static const double kDashed[] = {4, 1.5};
  static const double kDashDot[] = {12, 1.5, 1, 1.5};
  switch (pen.dash) {
    case Dash::kSolid:
      // A count of zero turns dashing off; the pattern of the pen before would otherwise stay in
      // the context.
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

void SetFont(cairo_t* cr) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Draws through cairo, gathering on a vector surface (see GatheringSink).
class CairoSink : public GatheringSink {
 public:
  CairoSink(cairo_t* cr, bool gather) : GatheringSink(gather ? kMaxGathered : 1), cr_(cr) {}

 private:
  static constexpr std::size_t kMaxGathered = 4096;  // shapes in one call

  void StrokePaths(const Pen& pen, const std::vector<Path>& paths) override {
    SetPen(cr_, pen);
    AppendAll(paths);
    cairo_stroke(cr_);
  }

  void FillPaths(std::uint32_t rgb, const std::vector<Path>& paths) override {
    SetColour(cr_, rgb);
    AppendAll(paths);
    cairo_fill(cr_);
  }

  // Save and restore keep the move, turn and flip to this one run. The font chosen by SetFont
  // outlasts them; only its size is set here.
  void Text(const TextRun& t) override {
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_translate(cr_, t.p.x, t.p.y);
    cairo_rotate(cr_, Radians(t.angle));
    cairo_scale(cr_, t.widthFactor, -1);  // glyphs are drawn y down
    cairo_set_font_size(cr_, FontSizeForHeight(t.height));
    cairo_move_to(cr_, 0, 0);
    cairo_show_text(cr_, CleanText(t.text).c_str());
    cairo_restore(cr_);
  }

  // The save is undone by EndClip, so the two must be paired; restoring is also what brings the
  // old clip back, as cairo_clip can only narrow it. Even-odd leaves holes: with a rectangle and a
  // circle inside it in one path, the circle stays outside the clip.
  void BeginClip(const Path* path) override {
    cairo_save(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    if (path) {
      SetPath(cr_, *path);
    } else {
      cairo_new_path(cr_);  // clips everything away
    }
    cairo_clip(cr_);
    // Back to winding, so that fills drawn inside the clip do not take the even-odd rule.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  }

  void EndClip() override { cairo_restore(cr_); }

  // Each shape starts a sub-path of its own, so none is joined to the one before.
  void AppendAll(const std::vector<Path>& paths) {
    cairo_new_path(cr_);
    for (const Path& p : paths) {
      cairo_new_sub_path(cr_);
      AppendPath(cr_, p);
    }
  }

  cairo_t* cr_;
};

// Draws the page into a surface whose user space is `scale` units per millimetre.
void Draw(cairo_surface_t* surface, const Document& doc, const RenderOptions& options, const Page& page,
          double scale, bool gather) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // Puts the page's top left corner (x0, y1) at the surface's origin, with y running up. For a
  // page from (0, 0) to (210, 297) at 72 / 25.4, the corner (210, 0) lands at about (595.3,
  // 841.9).
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, -page.x0, -page.y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetFont(cr);
  CairoSink sink(cr, gather);
  LayOut(doc, options, page, sink);
  // Must come before cairo_destroy, as the sink draws through cr and holds no reference to it.
  sink.Finish();
  cairo_destroy(cr);
}

struct SurfaceCloser {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

bool Check(cairo_status_t status, const std::string& path, std::string* error) {
  if (status == CAIRO_STATUS_SUCCESS) return true;
  if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(status);
  return false;
}

}  // namespace

// Only the last extension counts: A.PDF gives kPdf, while a.svg.bak, or a file called just .svg,
// gives kUnknown.
PictureFormat FormatOfPath(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".svg") return PictureFormat::kSvg;
  if (ext == ".png") return PictureFormat::kPng;
  if (ext == ".pdf") return PictureFormat::kPdf;
  return PictureFormat::kUnknown;
}

bool PaintDocument(const Document& doc, std::FILE* file, const std::string& path, PictureFormat format,
                   const RenderOptions& options, std::string* error) {
  const Page page = PageOf(doc, options);
  if (format == PictureFormat::kSvg) return WriteSvg(doc, options, page, file, path, error);
  const double width = page.x1 - page.x0, height = page.y1 - page.y0;
  std::unique_ptr<cairo_surface_t, SurfaceCloser> surface;
  double scale = 1;
  switch (format) {
    case PictureFormat::kPdf:
      // Full size holds up to 5080 mm on the longer side. A page 10000 mm wide gets 1.44 points
      // per millimetre and comes out 14400 points wide.
      scale = std::min(kPointsPerMm, kLargestPdfPoints / std::max(width, height));
      surface.reset(cairo_pdf_surface_create_for_stream(WriteToFile, file, width * scale, height * scale));
      break;
    case PictureFormat::kPng: {
      const auto [w, h] = PngSizeOf(page, options);
      scale = w / width;
      surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
      break;
    }
    case PictureFormat::kSvg:
    case PictureFormat::kUnknown:
      if (error) *error = "cannot render " + path + ": the picture format must be .svg, .png or .pdf";
      return false;
  }
  // Cairo returns an error surface, not null, for a size it cannot make, so the status has to be
  // asked for.
  if (!Check(cairo_surface_status(surface.get()), path, error)) return false;
  if (format == PictureFormat::kPng) {
    Draw(surface.get(), doc, options, page, scale, false);
    return Check(cairo_surface_status(surface.get()), path, error) && WritePng(surface.get(), file, path, error);
  }
  Draw(surface.get(), doc, options, page, scale, true);
  cairo_status_t status = cairo_surface_status(surface.get());
  // Finishing writes the rest of the PDF, so the status is read again afterwards; fflush then
  // brings out a write error that stdio's buffer has hidden so far.
  cairo_surface_finish(surface.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
  if (status == CAIRO_STATUS_SUCCESS && std::fflush(file) != 0) status = CAIRO_STATUS_WRITE_ERROR;
  return Check(status, path, error);
}

}  // namespace host::render

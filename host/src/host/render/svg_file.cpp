#include "host/render/svg_file.h"

#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "host/render/gathering_sink.h"
#include "host/render/layout.h"
#include "host/render/text_metrics.h"
#include "host/render/vec.h"

namespace host::render {
namespace {

constexpr std::size_t kMaxGathered = 4096;        // shapes in one path element
constexpr std::size_t kFlushBytes = 1 << 20;      // written to the file in pieces of about this size
constexpr double kGlyphSize = 1000;               // outlines are taken at this font size
constexpr int kMillimetreDecimals = 3;
constexpr int kGlyphDecimals = 1;

// A number with at most `decimals` decimals, trailing zeros dropped.
void Number(std::string& out, double v, int decimals) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  if (ec != std::errc()) {
    out += '0';
    return;
  }
  char* dot = std::find(buffer, end, '.');
  if (dot != end) {
    while (end > dot + 1 && end[-1] == '0') --end;
    if (end == dot + 1) end = dot;
  }
  if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
    out += '0';
    return;
  }
  out.append(buffer, end);
}

// A number in its shortest exact form, for transforms.
void Exact(std::string& out, double v) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

// A point, after its command letter when it has one.
void Point(std::string& out, char command, Pt p) {
  if (command) {
    out += command;
    out += ' ';
  }
  Number(out, p.x, kMillimetreDecimals);
  out += ' ';
  Number(out, p.y, kMillimetreDecimals);
  out += ' ';
}

// Path data with cairo's meaning: a path starts without a current point, an arc joins the current
// point to its start with a line, a line or curve without a current point starts there.
void PathData(std::string& out, const Path& path) {
  bool current = false;
  for (const auto& op : path.ops) {
    switch (op.kind) {
      case PathOp::kMove:
        Point(out, 'M', op.p);
        current = true;
        break;
      case PathOp::kLine:
        Point(out, current ? 'L' : 'M', op.p);
        current = true;
        break;
      case PathOp::kCurve:
        if (!current) Point(out, 'M', op.c1);
        Point(out, 'C', op.c1);
        Point(out, 0, op.c2);
        Point(out, 0, op.p);
        current = true;
        break;
      case PathOp::kArc: {
        double a1 = op.a1, a2 = op.a2;
        // A full turn given as 0..360 (or equal angles meaning a whole circle) stays a full turn.
        if (std::abs(a2 - a1) >= 360 - 1e-9) a2 = op.ccw ? a1 + 360 : a1 - 360;
        if (op.ccw) {
          while (a2 < a1) a2 += 360;
        } else {
          while (a2 > a1) a2 -= 360;
        }
        Point(out, current ? 'L' : 'M', op.centre + Dir(a1) * op.r);
        current = true;
        // Pieces of at most half a turn, so the large-arc flag is never needed.
        const double span = a2 - a1;
        const int pieces = static_cast<int>(std::ceil(std::abs(span) / 179.999));
        for (int i = 1; i <= pieces; ++i) {
          out += 'A';
          out += ' ';
          Number(out, op.r, kMillimetreDecimals);
          out += ' ';
          Number(out, op.r, kMillimetreDecimals);
          out += op.ccw ? " 0 0 1 " : " 0 0 0 ";
          const Pt end = op.centre + Dir(a1 + span * i / pieces) * op.r;
          Number(out, end.x, kMillimetreDecimals);
          out += ' ';
          Number(out, end.y, kMillimetreDecimals);
          out += ' ';
        }
        break;
      }
      case PathOp::kClose:
        if (current) out += "Z ";
        break;
    }
  }
}

void HexColour(std::string& out, std::uint32_t rgb) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  out += buffer;
}

// Glyph outlines of the drawing font at a reference size, each written once into the definitions.
class Glyphs {
 public:
  Glyphs() {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cr_ = cairo_create(surface_);
    SelectDrawingFont(cr_);
    cairo_set_font_size(cr_, kGlyphSize);
  }
  ~Glyphs() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Glyphs(const Glyphs&) = delete;
  Glyphs& operator=(const Glyphs&) = delete;

  // The glyphs of a text from its origin, at the reference size.
  std::vector<cairo_glyph_t> Layout(const std::string& utf8) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    std::vector<cairo_glyph_t> out;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         &glyphs, &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      out.assign(glyphs, glyphs + count);
    }
    cairo_glyph_free(glyphs);
    return out;
  }

  // The id of a glyph's outline; 0 for a glyph without one (a blank).
  int Id(unsigned long index) {
    const auto known = ids_.find(index);
    if (known != ids_.end()) return known->second;
    cairo_glyph_t glyph{index, 0, 0};
    cairo_new_path(cr_);
    cairo_glyph_path(cr_, &glyph, 1);
    cairo_path_t* path = cairo_copy_path(cr_);
    std::string d;
    for (int i = 0; path->status == CAIRO_STATUS_SUCCESS && i < path->num_data; i += path->data[i].header.length) {
      const cairo_path_data_t* data = &path->data[i];
      const char* commands[] = {"M", "L", "C", "Z"};
      d += commands[data->header.type];
      const int points = data->header.type == CAIRO_PATH_CURVE_TO ? 3 : data->header.type == CAIRO_PATH_CLOSE_PATH ? 0 : 1;
      for (int k = 1; k <= points; ++k) {
        d += ' ';
        Number(d, data[k].point.x, kGlyphDecimals);
        d += ' ';
        Number(d, data[k].point.y, kGlyphDecimals);
      }
      d += ' ';
    }
    cairo_path_destroy(path);
    cairo_new_path(cr_);
    int id = 0;
    if (!d.empty()) {
      id = static_cast<int>(ids_.size()) + 1;
      defs_ += "<path id=\"g";
      defs_ += std::to_string(id);
      defs_ += "\" d=\"";
      defs_ += d;
      defs_ += "\"/>\n";
    }
    ids_.emplace(index, id);
    return id;
  }

  const std::string& Definitions() const { return defs_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::map<unsigned long, int> ids_;
  std::string defs_;
};

class SvgSink : public GatheringSink {
 public:
  explicit SvgSink(std::FILE* file) : GatheringSink(kMaxGathered), file_(file) {}

  void Write(const std::string& text) {
    out_ += text;
    Spill();
  }

  // Writes what is left; false when any write failed.
  bool Close() {
    out_ += "<defs>\n";
    out_ += glyphs_.Definitions();
    out_ += "</defs>\n</svg>\n";
    ok_ = ok_ && std::fwrite(out_.data(), 1, out_.size(), file_) == out_.size();
    out_.clear();
    return ok_;
  }

 private:
  void Spill() {
    if (out_.size() < kFlushBytes) return;
    ok_ = ok_ && std::fwrite(out_.data(), 1, out_.size(), file_) == out_.size();
    out_.clear();
  }

  void StrokePaths(const Pen& pen, const std::vector<Path>& paths) override {
    out_ += "<path fill=\"none\" stroke=\"";
    HexColour(out_, pen.rgb);
    out_ += "\" stroke-width=\"";
    Number(out_, pen.width, kMillimetreDecimals);
    switch (pen.dash) {
      case Dash::kSolid:
        break;
      case Dash::kDashed:
        out_ += "\" stroke-dasharray=\"4 1.5";
        break;
      case Dash::kDashDot:
        out_ += "\" stroke-dasharray=\"12 1.5 1 1.5";
        break;
      case Dash::kPattern:
        out_ += "\" stroke-dasharray=\"";
        for (int i = 0; i < pen.patternCount; ++i) {
          if (i > 0) out_ += ' ';
          Number(out_, pen.pattern[static_cast<std::size_t>(i)], kMillimetreDecimals);
        }
        break;
    }
    out_ += "\" d=\"";
    for (const Path& p : paths) PathData(out_, p);
    out_ += "\"/>\n";
    Spill();
  }

  void FillPaths(std::uint32_t rgb, const std::vector<Path>& paths) override {
    out_ += "<path fill=\"";
    HexColour(out_, rgb);
    out_ += "\" d=\"";
    for (const Path& p : paths) PathData(out_, p);
    out_ += "\"/>\n";
    Spill();
  }

  void Text(const TextRun& t) override {
    const std::vector<cairo_glyph_t> glyphs = glyphs_.Layout(CleanText(t.text));
    if (glyphs.empty()) return;
    // Glyph outlines run y down at the reference size: turned, widened and flipped onto the base line.
    const double k = FontSizeForHeight(t.height) / kGlyphSize;
    const double c = std::cos(Radians(t.angle)), s = std::sin(Radians(t.angle));
    const double kx = t.widthFactor * k, ky = -k;
    out_ += "<g fill=\"#000000\" transform=\"matrix(";
    for (double v : {c * kx, s * kx, -s * ky, c * ky, t.p.x, t.p.y}) {
      Exact(out_, v);
      out_ += ' ';
    }
    out_.back() = ')';
    out_ += "\">";
    for (const cairo_glyph_t& g : glyphs) {
      const int id = glyphs_.Id(g.index);
      if (id == 0) continue;
      out_ += "<use xlink:href=\"#g";
      out_ += std::to_string(id);
      out_ += "\" x=\"";
      Number(out_, g.x, kGlyphDecimals);
      out_ += "\" y=\"";
      Number(out_, g.y, kGlyphDecimals);
      out_ += "\"/>";
    }
    out_ += "</g>\n";
    Spill();
  }

  void BeginClip(const Path* path) override {
    const std::string id = std::to_string(++clips_);
    out_ += "<clipPath id=\"c";
    out_ += id;
    out_ += "\">";
    if (path) {
      out_ += "<path clip-rule=\"evenodd\" d=\"";
      PathData(out_, *path);
      out_ += "\"/>";
    }
    out_ += "</clipPath>\n<g clip-path=\"url(#c";
    out_ += id;
    out_ += ")\">\n";
  }

  void EndClip() override { out_ += "</g>\n"; }

  std::FILE* file_;
  std::string out_;
  bool ok_ = true;
  int clips_ = 0;
  Glyphs glyphs_;
};

}  // namespace

bool WriteSvg(const Document& doc, const RenderOptions& options, const Page& page, std::FILE* file,
              const std::string& path, std::string* error) {
  if (!file) {
    if (error) *error = "cannot write " + path + ": no file open";
    return false;
  }
  const double width = page.x1 - page.x0, height = page.y1 - page.y0;
  std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"";
  Number(head, width, kMillimetreDecimals);
  head += "mm\" height=\"";
  Number(head, height, kMillimetreDecimals);
  head += "mm\" viewBox=\"0 0 ";
  Number(head, width, kMillimetreDecimals);
  head += ' ';
  Number(head, height, kMillimetreDecimals);
  head += "\" version=\"1.1\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  // Sheet millimetres run y up; the page's top left corner is the picture's origin.
  head += "<g stroke-linecap=\"butt\" stroke-linejoin=\"round\" transform=\"matrix(1 0 0 -1 ";
  Exact(head, -page.x0);
  head += ' ';
  Exact(head, page.y1);
  head += ")\">\n";

  SvgSink sink(file);
  sink.Write(head);
  LayOut(doc, options, page, sink);
  sink.Finish();
  sink.Write("</g>\n");
  const bool ok = sink.Close() && std::fflush(file) == 0;
  if (!ok && error) *error = "cannot write " + path + ": error while writing to output stream";
  return ok;
}

}  // namespace host::render

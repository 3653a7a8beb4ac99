/*
 * Prepares and measures text for cairo: strings are cleaned to well-formed UTF-8, their advance is
 * taken at one reference size, and the result is scaled to the wanted height. The scale rests on
 * the ratio of capital height to font size, measured once per thread when the scratch context is
 * first needed. SelectDrawingFont gives a caller's context the same face and options as that
 * scratch context, so drawn and measured widths agree.
 */
#include "host/render/text_metrics.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace host::render {
namespace {

constexpr double kMeasureSize = 100;

// One scratch context per thread, with metrics unhinted so that widths scale with the size.
struct Measurer {
  // Must stay declared before cr: members are initialised in this order, and cr is created on this
  // surface.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  // Stays in force when cairo reports no height for the H, so FontSizeForHeight has a divisor
  // above zero.
  double capRatio = 0.729;

  Measurer() {
    SelectDrawingFont(cr);
    cairo_set_font_size(cr, kMeasureSize);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "H", &e);
    if (e.height > 0) capRatio = e.height / kMeasureSize;
  }
  ~Measurer() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

Measurer& Get() {
  thread_local Measurer m;
  return m;
}

}  // namespace

void SelectDrawingFont(cairo_t* cr) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

std::string CleanText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c));
      ++i;
      continue;
    }
    std::size_t len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    // Lead bytes from 0xF5 up fall into the three-byte case above, so they are ruled out here.
    if (c >= 0xF5) len = 0;
    bool ok = len != 0 && i + len <= n;
    std::uint32_t cp = ok ? (c & (0xFF >> (len + 1))) : 0;
    for (std::size_t k = 1; ok && k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
    if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
               (cp >= 0xD800 && cp <= 0xDFFF))) {
      ok = false;
    }
    if (ok) {
      out.append(text, i, len);
      i += len;
    } else {
      out += "\uFFFD";
      // Only one byte is passed over, so a good character after a broken lead survives: E2 41
      // gives U+FFFD and then "A".
      ++i;
    }
  }
  return out;
}

// With a ratio of 0.729, capitals 5 high need a font size of about 6.86.
double FontSizeForHeight(double height) { return height / Get().capRatio; }

double TextWidth(const std::string& utf8, double height, double widthFactor) {
  if (utf8.empty()) return 0;
  Measurer& m = Get();
  cairo_text_extents_t e;
  cairo_text_extents(m.cr, CleanText(utf8).c_str(), &e);
  return e.x_advance / kMeasureSize * FontSizeForHeight(height) * widthFactor;
}

}  // namespace host::render

#include "ui/text_metrics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

namespace {

// One measuring context for the process; cairo's toy text API is all the wireframe uses too.
cairo_t* MeasuringContext() {
  static const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), &cairo_surface_destroy);
  static const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                          &cairo_destroy);
  return context.get();
}

double PixelSize(const TFont& font) {
  // A negative height is the character height; a positive one the cell, a fifth taller.
  const int h = font.Height();
  if (h < 0) return -h;
  if (h > 0) return h / 1.2;
  return 11;
}

// Widths measured before, by face, size and text: a dialog shown once per element of a long run
// measures the same captions at every show (to fit them and to check them).
constexpr std::size_t kMostWidths = 8192;

std::unordered_map<std::string, int>& KnownWidths() {
  static std::unordered_map<std::string, int> widths;
  return widths;
}

std::mutex& MeasuringLock() {
  static std::mutex lock;
  return lock;
}

int MeasureUncached(const TFont& font, const std::string& text);

}  // namespace

std::vector<std::string> CaptionLines(const std::string& caption) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c != '\r' && c != '\n') {
      lines.back() += c;
      continue;
    }
    if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
    lines.emplace_back();
  }
  return lines;
}

int MeasuredTextWidth(const TFont& font, const std::string& text) {
  const int style = static_cast<int>(font.Style()) & (fsItalic | fsBold);
  const double size = PixelSize(font);
  std::string key(reinterpret_cast<const char*>(&style), sizeof style);
  key.append(reinterpret_cast<const char*>(&size), sizeof size);
  key += text;
  const std::lock_guard<std::mutex> hold(MeasuringLock());
  auto& widths = KnownWidths();
  if (const auto it = widths.find(key); it != widths.end()) return it->second;
  const int width = MeasureUncached(font, text);
  if (widths.size() >= kMostWidths) widths.clear();
  widths.emplace(std::move(key), width);
  return width;
}

namespace {

int MeasureUncached(const TFont& font, const std::string& text) {
  cairo_t* cr = MeasuringContext();
  cairo_select_font_face(cr, "DejaVu Sans", (font.Style() & fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         (font.Style() & fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, PixelSize(font));
  double widest = 0;
  for (const std::string& line : CaptionLines(text)) {
    if (line.empty()) continue;
    cairo_text_extents_t e;
    cairo_text_extents(cr, line.c_str(), &e);
    widest = std::max(widest, e.x_advance);
  }
  return static_cast<int>(std::ceil(widest));
}

}  // namespace

}  // namespace ui

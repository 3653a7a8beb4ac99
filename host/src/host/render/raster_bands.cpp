#include "host/render/raster_bands.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "host/render/cairo_sink.h"
#include "host/render/display_list.h"
#include "host/render/picture_threads.h"
#include "host/render/png_file.h"
#include "host/render/vec.h"

namespace host::render {
namespace {

// The device rows an item may touch, widened by what its stroke, joins and antialiasing add.
struct RowSpan {
  double top = -std::numeric_limits<double>::infinity();
  double bottom = std::numeric_limits<double>::infinity();
};

class ItemList : public DisplaySink {
 public:
  void Add(DisplayItem item) override { items.push_back(std::move(item)); }
  std::vector<DisplayItem> items;
};

// Smallest and largest y of a path in millimetres; false when it has no finite point.
bool PathRows(const Path& path, double& low, double& high) {
  low = std::numeric_limits<double>::infinity();
  high = -low;
  const auto take = [&](Pt p) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  };
  for (const PathOp& op : path.ops) {
    switch (op.kind) {
      case PathOp::kMove:
      case PathOp::kLine:
        take(op.p);
        break;
      case PathOp::kCurve:
        take(op.c1);
        take(op.c2);
        take(op.p);
        break;
      case PathOp::kArc:
        // The whole circle: cheap, and never too small.
        take({op.centre.x, op.centre.y - std::abs(op.r)});
        take({op.centre.x, op.centre.y + std::abs(op.r)});
        break;
      case PathOp::kClose:
        break;
    }
  }
  return std::isfinite(low) && std::isfinite(high) && low <= high;
}

// What an item reaches, in device rows of the whole picture (y runs down there).
RowSpan SpanOf(const DisplayItem& item, const Page& page, double scale) {
  constexpr double kPixelMargin = 2;  // antialiasing and rounding
  double low = 0, high = 0, grow = 0;
  bool known = false;
  if (const auto* s = std::get_if<Stroke>(&item.shape)) {
    known = PathRows(s->path, low, high);
    grow = std::abs(s->pen.width);  // half the width each side, and round joins past a sharp corner
  } else if (const auto* f = std::get_if<Fill>(&item.shape)) {
    known = PathRows(f->path, low, high);
  } else if (const auto* c = std::get_if<Clip>(&item.shape)) {
    known = PathRows(c->path, low, high);
  } else if (const auto* t = std::get_if<TextRun>(&item.shape)) {
    // The run's box along its base line turned by its angle, grown on every side by three times its
    // height: room for capitals, accents, descenders and glyphs past their advance.
    const double room = 3 * std::abs(t->height);
    const double length = std::abs(t->width) * std::max(1.0, std::abs(t->widthFactor));
    const double a = Radians(t->angle);
    const double along = std::sin(a), across = std::cos(a);  // y of the base line's and the upward direction
    const double y0 = t->p.y - room * along, y1 = t->p.y + (length + room) * along;
    const double spread = room * std::abs(across);
    low = std::min(y0, y1) - spread;
    high = std::max(y0, y1) + spread;
    known = std::isfinite(low) && std::isfinite(high);
  }
  RowSpan span;
  if (!known || !std::isfinite(grow)) return span;  // unknown reach: every band takes it
  span.top = (page.y1 - high - grow) * scale - kPixelMargin;
  span.bottom = (page.y1 - low + grow) * scale + kPixelMargin;
  return span;
}

struct Band {
  int y0 = 0, rows = 0;
};

std::vector<Band> BandsOf(int height, int bandRows) {
  bandRows = std::max(bandRows, 2);
  std::vector<Band> bands;
  for (int y = 0; y < height; y += bandRows) bands.push_back({y, std::min(bandRows, height - y)});
  // A thin last band joins the one before (cairo leaves strokes out of surfaces a row or two high).
  if (bands.size() > 1 && bands.back().rows < bandRows / 2) {
    bands[bands.size() - 2].rows += bands.back().rows;
    bands.pop_back();
  }
  return bands;
}

// The items, and for each band the ones it draws, in drawing order.
struct BandWork {
  std::vector<DisplayItem> items;
  std::vector<std::vector<std::uint32_t>> drawn;  // by band: indices into items
  Page page;
  double scale = 1;
};

// A band takes the items whose reach meets its rows. A clip's outline bounds what it holds: a band it
// misses takes nothing up to its unclip, that one too. Each item is dealt to the bands it reaches
// only, not tested by every band.
BandWork PrepareBands(std::vector<DisplayItem> items, const std::vector<Band>& bands, const Page& page,
                      double scale) {
  BandWork work;
  work.page = page;
  work.scale = scale;
  work.items = std::move(items);
  const std::size_t n = work.items.size();
  std::vector<std::size_t> clipEnds(n, n);  // for a clip: the index of its unclip (or the last item)
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::holds_alternative<Clip>(work.items[i].shape)) {
      open.push_back(i);
    } else if (std::holds_alternative<Unclip>(work.items[i].shape) && !open.empty()) {
      clipEnds[open.back()] = i;
      open.pop_back();
    }
  }
  for (const std::size_t i : open) clipEnds[i] = n - 1;

  work.drawn.resize(bands.size());
  std::vector<std::size_t> resume(bands.size(), 0);  // a band skips the items before this one
  for (std::size_t i = 0; i < n; ++i) {
    const RowSpan span = SpanOf(work.items[i], page, scale);
    // The bands from the first whose rows end below the span's top to the last that starts above its
    // bottom: the ones it meets.
    const auto first = std::partition_point(bands.begin(), bands.end(),
                                            [&](const Band& b) { return !(span.top < b.y0 + b.rows); });
    const auto last = std::partition_point(first, bands.end(), [&](const Band& b) { return b.y0 < span.bottom; });
    const auto from = static_cast<std::size_t>(first - bands.begin()), to = static_cast<std::size_t>(last - bands.begin());
    for (std::size_t b = from; b < to; ++b) {
      if (i >= resume[b]) work.drawn[b].push_back(static_cast<std::uint32_t>(i));
    }
    if (std::holds_alternative<Clip>(work.items[i].shape)) {
      for (std::size_t b = 0; b < bands.size(); ++b) {
        if ((b < from || b >= to) && i >= resume[b]) resume[b] = clipEnds[i] + 1;
      }
    }
  }
  return work;
}

// Draws band `index` into `rows`, the pixels of its first row on (`stride` bytes a row).
void DrawBand(const BandWork& s, unsigned char* rows, int stride, int width, const Band& band, std::size_t index) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(rows, CAIRO_FORMAT_RGB24, width, band.rows, stride);
  cairo_surface_set_device_offset(surface, 0, -band.y0);
  cairo_t* cr = cairo_create(surface);
  PreparePage(cr, s.page, s.scale);
  {
    CairoSink sink(cr, false);
    for (const std::uint32_t i : s.drawn[index]) sink.Add(s.items[i]);
    sink.Finish();
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

// The picture's memory: mapped whole, in large pages where the system gives them (a picture of 6000
// pixels a side is 140 MB; first touches of small pages cost more than drawing it).
struct Pixels {
  unsigned char* data = nullptr;
  std::size_t size = 0;
};

Pixels* MapPixels(std::size_t size) {
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
  ::madvise(p, size, MADV_HUGEPAGE);
#endif
  return new Pixels{static_cast<unsigned char*>(p), size};
}

void FreePixels(void* pixels) {
  auto* p = static_cast<Pixels*>(pixels);
  ::munmap(p->data, p->size);
  delete p;
}

}  // namespace

cairo_surface_t* DrawRaster(const Document& doc, const RenderOptions& options, const Page& page, double scale,
                            int width, int height, int bandRows) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  if (stride <= 0 || height <= 0) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // Not cleared here: each band paints its own rows white on its thread.
  Pixels* memory = MapPixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
  if (!memory) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* const pixels = memory->data;
  cairo_surface_t* picture = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride);
  static cairo_user_data_key_t owner;
  if (cairo_surface_set_user_data(picture, &owner, memory, FreePixels) != CAIRO_STATUS_SUCCESS) {
    FreePixels(memory);
    return picture;  // in error already, or says so now
  }

  const std::vector<Band> bands = BandsOf(height, bandRows);
  try {
    ItemList list;
    LayOut(doc, options, page, list);
    const BandWork shared = PrepareBands(std::move(list.items), bands, page, scale);
    ForEachOnThreads(bands.size(), PictureThreads(), [&](std::size_t b, int) {
      DrawBand(shared, pixels + static_cast<std::ptrdiff_t>(bands[b].y0) * stride, stride, width, bands[b], b);
    });
  } catch (...) {
    cairo_surface_destroy(picture);
    throw;
  }
  cairo_surface_mark_dirty(picture);
  return picture;
}

bool WriteRasterPng(std::vector<DisplayItem> items, const Page& page, double scale, int width, int height,
                    std::FILE* file, const std::string& path, std::string* error, int threads) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  if (stride <= 0 || height <= 0) {
    if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(CAIRO_STATUS_INVALID_SIZE);
    return false;
  }
  const std::vector<Band> bands = BandsOf(height, kBandRows);
  const BandWork shared = PrepareBands(std::move(items), bands, page, scale);
  std::size_t mostRows = 0;
  for (const Band& b : bands) mostRows = std::max(mostRows, static_cast<std::size_t>(b.rows));
  // Each thread draws a band into memory of its own, small enough to stay in the cache while it is
  // deflated, and reuses it for its next band: the whole picture is never held.
  struct Worker {
    std::unique_ptr<unsigned char[]> rows;  // not cleared: a band paints all its pixels
    PngDeflater deflater;
  };
  if (threads <= 0) threads = PictureThreads();
  std::vector<std::unique_ptr<Worker>> workers(static_cast<std::size_t>(threads));
  std::vector<PngPiece> pieces(bands.size());
  ForEachOnThreads(bands.size(), threads, [&](std::size_t b, int index) {
    auto& worker = workers[static_cast<std::size_t>(index)];
    if (!worker) {
      worker = std::make_unique<Worker>();
      worker->rows.reset(new unsigned char[mostRows * static_cast<std::size_t>(stride)]);
    }
    DrawBand(shared, worker->rows.get(), stride, width, bands[b], b);
    pieces[b] = worker->deflater.Rows(worker->rows.get(), stride, width, bands[b].rows, b + 1 == bands.size());
  });
  return WritePngPieces(file, width, height, pieces, path, error);
}

}  // namespace host::render

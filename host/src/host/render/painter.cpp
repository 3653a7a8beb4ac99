/*
 * Paints a document into an open file as PNG, SVG or PDF. PNG is laid out into a list of items and
 * rasterised from it, while SVG goes to its own writer once the page is known. PDF is drawn
 * through a cairo surface that streams its bytes back into the file by WriteToFile. Write errors
 * on that way surface only in the surface's status, so PaintDocument reads it at several points
 * and lets Check turn it into the message.
 */
#include "host/render/painter.h"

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

#include "host/render/cairo_sink.h"
#include "host/render/layout.h"
#include "host/render/raster_bands.h"
#include "host/render/svg_file.h"

namespace host::render {
namespace {

// Cairo's stream callback: a short write becomes an error that cairo keeps in the surface's
// status, where PaintDocument finds it.
cairo_status_t WriteToFile(void* file, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                               : CAIRO_STATUS_WRITE_ERROR;
}

constexpr double kPointsPerMm = 72 / 25.4;
// The largest page a PDF reader shows (200 inches). A larger page is drawn smaller: at full size a far
// flung object (a fragment's page holds all its objects) would reach the drawing library with
// coordinates it cannot hold and arcs it would cut into countless pieces.
constexpr double kLargestPdfPoints = 14400;

// Draws the page into a vector surface whose user space is `scale` units per millimetre, shapes gathered.
void DrawGathered(cairo_surface_t* surface, const Document& doc, const RenderOptions& options, const Page& page,
                  double scale) {
  cairo_t* cr = cairo_create(surface);
  PreparePage(cr, page, scale);
  CairoSink sink(cr, true);
  LayOut(doc, options, page, sink);
  // Shapes still gathered in the sink are drawn through cr, so this has to come before
  // cairo_destroy.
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

PictureFormat FormatOfPath(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // Taken as unsigned char because std::tolower is undefined for negative values, which bytes
  // outside ASCII may be.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".svg") return PictureFormat::kSvg;
  if (ext == ".png") return PictureFormat::kPng;
  if (ext == ".pdf") return PictureFormat::kPdf;
  return PictureFormat::kUnknown;
}

bool PaintDocument(const Document& doc, std::FILE* file, const std::string& path, PictureFormat format,
                   const RenderOptions& options, std::string* error) {
  if (format == PictureFormat::kPng) {
    std::vector<DisplayItem> items;
    const Page page = LayOutWithPage(doc, options, items);
    const auto [w, h] = PngSizeOf(page, options);
    // Pixels per millimetre come from the final pixel width, so any rounding or cap in PngSizeOf
    // is already in the scale.
    return WriteRasterPng(std::move(items), page, w / (page.x1 - page.x0), w, h, file, path, error);
  }
  const Page page = PageOf(doc, options);
  if (format == PictureFormat::kSvg) return WriteSvg(doc, options, page, file, path, error);
  const double width = page.x1 - page.x0, height = page.y1 - page.y0;
  std::unique_ptr<cairo_surface_t, SurfaceCloser> surface;
  double scale = 1;
  switch (format) {
    case PictureFormat::kPdf:
      // A page 297 mm long keeps 72 / 25.4 = 2.83 points per mm; one 10000 mm long gets 14400 /
      // 10000 = 1.44.
      scale = std::min(kPointsPerMm, kLargestPdfPoints / std::max(width, height));
      surface.reset(cairo_pdf_surface_create_for_stream(WriteToFile, file, width * scale, height * scale));
      break;
    // PNG and SVG have returned above; they are listed so that the switch names each format.
    case PictureFormat::kPng:
    case PictureFormat::kSvg:
    case PictureFormat::kUnknown:
      if (error) *error = "cannot render " + path + ": the picture format must be .svg, .png or .pdf";
      return false;
  }
  // Cairo reports a failed creation by a surface in an error state, not by a null pointer, hence
  // the status test.
  if (!Check(cairo_surface_status(surface.get()), path, error)) return false;
  DrawGathered(surface.get(), doc, options, page, scale);
  cairo_status_t status = cairo_surface_status(surface.get());
  // Finishing writes the rest of the PDF through WriteToFile, so the status is read again after
  // it, and the file's buffer is flushed last. The first error found is the one kept.
  cairo_surface_finish(surface.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
  if (status == CAIRO_STATUS_SUCCESS && std::fflush(file) != 0) status = CAIRO_STATUS_WRITE_ERROR;
  return Check(status, path, error);
}

}  // namespace host::render

#pragma once

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/model/document.h"
#include "host/render/display_list.h"
#include "host/render/layout.h"
#include "host/render/render.h"

namespace host::render {

// Rows of one band of a raster picture. Bands are fixed by the picture's height alone, never by the
// machine: the same document gives the same pixels on one thread or on many.
constexpr int kBandRows = 128;

// Draws the page into a new RGB24 image surface of width x height pixels at `scale` pixels per
// millimetre. The picture is cut into horizontal bands drawn side by side on threads, each with the
// items that reach it, in drawing order; a band is a view of its rows of the one picture.
// The caller owns the surface (cairo_surface_destroy); its status tells a failure.
DT_API cairo_surface_t* DrawRaster(const Document& doc, const RenderOptions& options, const Page& page,
                                   double scale, int width, int height, int bandRows = kBandRows);

}  // namespace host::render

namespace host::render {

// The picture of the items (LayOut's for the page) written as a PNG into FILE (PATH names it in
// messages), the pixels of DrawRaster, without holding it whole: each thread draws a band into memory
// of its own and deflates it there. False with "cannot write PATH: ..." in *error (when given).
// THREADS 0: as many as pictures take here; the file does not depend on it.
DT_API bool WriteRasterPng(std::vector<DisplayItem> items, const Page& page, double scale, int width, int height,
                           std::FILE* file, const std::string& path, std::string* error, int threads = 0);

}  // namespace host::render

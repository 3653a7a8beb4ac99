#pragma once

#include <cairo.h>

#include <cstddef>
#include <vector>

#include "host/render/gathering_sink.h"
#include "host/render/layout.h"

namespace host::render {

// Draws display items through cairo; with `gather` shapes are gathered as GatheringSink says (for a
// vector surface), without it each shape is drawn at once, in order (a raster keeps its pixels).
class CairoSink : public GatheringSink {
 public:
  CairoSink(cairo_t* cr, bool gather) : GatheringSink(gather ? kMaxGathered : 1), cr_(cr) {}

 private:
  static constexpr std::size_t kMaxGathered = 4096;  // shapes in one call

  void StrokePaths(const Pen& pen, const std::vector<Path>& paths) override;
  void FillPaths(std::uint32_t rgb, const std::vector<Path>& paths) override;
  void Text(const TextRun& t) override;
  void BeginClip(const Path* path) override;
  void EndClip() override;
  void AppendAll(const std::vector<Path>& paths);
  void UseColour(std::uint32_t rgb);

  cairo_t* cr_;
  // What the context holds now (a text's own colour is saved and restored around it).
  Pen line_;
  bool lineSet_ = false;
  std::uint32_t colour_ = 0;
  bool colourSet_ = false;
};

// White paper, then user space in millimetres of the page at `scale` device units per millimetre
// (y up), the line ends, joins and the drawing font every picture uses.
void PreparePage(cairo_t* cr, const Page& page, double scale);

}  // namespace host::render

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/render/display_list.h"

namespace host::render {

// A sink that draws display items as they come, for the painters of the picture formats.
//
// Drawing many small shapes one call (or one file element) each costs far more than the shapes, so
// with a limit above one, strokes of one pen, and fills whose bounds do not meet, are gathered and
// drawn together, each shape a sub-path of its own: the same picture in far fewer calls. Gathering
// never reorders shapes of different colours and stops at every clip; texts go at once. With a limit of one,
// every shape is drawn at once, in order (a raster picture needs that: gathering would change the
// antialiased pixels where shapes meet). Shapes with numbers that are not finite are left out, and
// so are texts without a usable size; a clip left open is closed at the end, a stray close ignored.
class GatheringSink : public DisplaySink {
 public:
  explicit GatheringSink(std::size_t limit) : limit_(limit == 0 ? 1 : limit) {}

  void Add(DisplayItem item) final;
  // Draws what is gathered and closes the clips the items left open.
  void Finish();

 protected:
  virtual void StrokePaths(const Pen& pen, const std::vector<Path>& paths) = 0;
  virtual void FillPaths(std::uint32_t rgb, const std::vector<Path>& paths) = 0;
  virtual void Text(const TextRun& run) = 0;
  // `path` is null for a clip whose outline cannot be drawn: it clips everything away.
  virtual void BeginClip(const Path* path) = 0;
  virtual void EndClip() = 0;

 private:
  struct Strokes {
    Pen pen;
    std::vector<Path> paths;
  };
  struct Box {
    double x0, y0, x1, y1;
    bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  };

  void Take(Stroke& s);
  void Take(Fill& f);
  void Take(TextRun& t);
  void Take(Clip& c);
  void Take(Unclip&);
  void Colour(std::uint32_t rgb);
  void Flush();
  void DrawStrokes(Strokes& group);
  void DrawFills();
  static Box BoxOf(const Path& path);

  std::size_t limit_;
  int depth_ = 0;
  std::uint32_t colour_ = 0;
  std::vector<Strokes> strokes_;
  std::vector<Path> fills_;
  std::vector<Box> fillBoxes_;
};

// False when a number of the path is not finite.
bool Finite(const Path& path);
bool Finite(Pt p);

}  // namespace host::render

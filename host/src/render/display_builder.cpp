/*
 * Turns a document into a display list with its page box, and works out the pixel size of a
 * picture of it. A sheet knows its page before anything is drawn, while any other document is
 * measured from what has been drawn. Auxiliary lines come last in both cases, because they are
 * drawn against the finished page.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "render/object_layout.h"
#include "render/render.h"
#include "render/sheet_layout.h"
#include "render/title_block.h"

namespace host::render {
namespace {

constexpr double kFragmentMargin = 10;  // around a fragment's objects, mm
constexpr double kEmptyPage = 100;      // a fragment with nothing in it
constexpr double kLargestSheet = 100000;
constexpr int kHiddenView = 3;

bool IsSheet(const Document& doc) { return doc.type == dt::kDocSheetStandard || doc.type == dt::kDocSheetUser; }

std::pair<double, double> SheetSizeOf(const Document& doc) {
  if (doc.type != dt::kDocSheetUser) return doc.SheetSize();
  // Read by value: the packed record's doubles are not aligned for a reference.
  const double width = doc.sheet.format.user.width, height = doc.sheet.format.user.height;
  return {width, height};
}

// The box starts inside out, from plus to minus infinity, so the first point sets all four sides
// and empty() holds until then. Points that are not finite are skipped, as an infinite one would
// stretch the page without end.
struct Extents {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  void Add(Pt p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void Add(const Path& path) {
    for (const auto& op : path.ops) {
      switch (op.kind) {
        case PathOp::kArc:
          // The whole circle counts, however short the arc: centre (10, 10) with r 5 gives 5 to 15
          // both ways.
          Add(op.centre - Pt{op.r, op.r});
          Add(op.centre + Pt{op.r, op.r});
          break;
        case PathOp::kCurve:
          Add(op.c1);
          Add(op.c2);
          Add(op.p);
          break;
        case PathOp::kClose:
          break;
        default:
          Add(op.p);
          break;
      }
    }
  }
  bool empty() const { return !(x0 <= x1 && y0 <= y1); }
};

struct ExtentsOf {
  Extents& e;
  void operator()(const Stroke& s) const { e.Add(s.path); }
  void operator()(const Fill& f) const { e.Add(f.path); }
  void operator()(const Clip&) const {}  // what it clips is counted itself
  void operator()(const Unclip&) const {}
  // Four corners are needed because the text may be turned; two opposite ones would not bound a
  // slanted box.
  void operator()(const TextRun& t) const {
    const Pt u = Dir(t.angle), v = Perp(u);
    e.Add(t.p);
    e.Add(t.p + u * t.width);
    e.Add(t.p + v * t.height);
    e.Add(t.p + u * t.width + v * t.height);
  }
};

// An object without a view, or whose view is not found, is drawn; only a view in the hidden state
// holds it back.
bool Drawn(const Document& doc, const Object& o) {
  const View* v = o.view ? doc.FindView(o.view) : nullptr;
  return !v || v->state != kHiddenView;
}

}  // namespace

DisplayList BuildDisplayList(const Document& doc, const RenderOptions& options) {
  DisplayList list;
  Canvas canvas(list);
  const bool sheet = IsSheet(doc);
  double width = 0, height = 0;
  if (sheet) {
    std::tie(width, height) = SheetSizeOf(doc);
    // Written as a negated whole so that a NaN size, for which every comparison is false, is
    // refused too.
    if (!(width > 0 && height > 0 && width <= kLargestSheet && height <= kLargestSheet)) {
      throw std::runtime_error("the sheet has no valid size (" + std::to_string(width) + " x " +
                               std::to_string(height) + " mm)");
    }
    list.x1 = width;
    list.y1 = height;
    DrawSheetFrame(canvas, width, height);
  }
  {
    // Texts that keep their place (plain texts, leaders' shelves) are known before any dimension text
    // looks for a free spot along its line.
    DisplayList scratch;
    // The scratch list is dropped after this pass. Only the occupied boxes go on to the real
    // canvas, and the texts themselves are drawn in the main loop.
    Canvas fixed(scratch);
    fixed.RecordTexts(true);
    for (const auto& o : doc.objects) {
      if (!(std::holds_alternative<TextData>(o.data) || std::holds_alternative<LeaderData>(o.data)) || !Drawn(doc, o))
        continue;
      DrawObject(fixed, o, ViewMapFor(doc, o.view), options);
    }
    for (const TextBox& box : fixed.Occupied()) canvas.Occupy(box);
  }
  for (const auto& o : doc.objects) {
    // Left for the last loop: a fragment's page does not exist yet, and these lines must not count
    // in its extent.
    if (std::holds_alternative<AuxLineData>(o.data) || !Drawn(doc, o)) continue;
    DrawObject(canvas, o, ViewMapFor(doc, o.view), options);
  }
  if (sheet) {
    if (doc.technicalDemand) DrawTechnicalDemand(canvas, *doc.technicalDemand, width);
    DrawTitleBlock(canvas, doc, width);
  } else {
    Extents e;
    for (const auto& item : list.items) std::visit(ExtentsOf{e}, item.shape);
    if (e.empty()) {
      list.x1 = list.y1 = kEmptyPage;
    } else {
      // Objects from (0, 0) to (50, 30) give a page from (-10, -10) to (60, 40).
      list.x0 = e.x0 - kFragmentMargin;
      list.y0 = e.y0 - kFragmentMargin;
      list.x1 = e.x1 + kFragmentMargin;
      list.y1 = e.y1 + kFragmentMargin;
    }
  }
  const Page page{list.x0, list.y0, list.x1, list.y1};
  for (const auto& o : doc.objects) {
    const auto* aux = std::get_if<AuxLineData>(&o.data);
    if (!aux || !Drawn(doc, o)) continue;
    // DrawAuxLine is handed only the line's data, so the reference is set on the canvas
    // beforehand.
    canvas.object = o.ref.value();
    DrawAuxLine(canvas, *aux, ViewMapFor(doc, o.view), page);
  }
  canvas.object = 0;
  return list;
}

// A scale of zero or less becomes 3 pixels per mm, and the longer side is then held to maxPixels
// if that is positive. For 420 x 297 mm at 10 with a limit of 2100, k drops to 5 and the result is
// 2100 x 1485. Each side gets at least one pixel, so a flat drawing still has a picture.
std::pair<int, int> PngSize(const DisplayList& list, const RenderOptions& options) {
  double k = options.pixelsPerMm > 0 ? options.pixelsPerMm : 3;
  const double longer = std::max(list.width(), list.height());
  if (options.maxPixels > 0 && longer * k > options.maxPixels) k = options.maxPixels / longer;
  return {std::max(1, static_cast<int>(std::lround(list.width() * k))),
          std::max(1, static_cast<int>(std::lround(list.height() * k)))};
}

}  // namespace host::render

/*
 * Lays a document out as display items and works out the page they stand on. A sheet's page comes
 * from its stored size, while any other document's page is the extents of its drawn body plus a
 * margin, so that body has to be laid out before the page is known. The auxiliary lines follow the
 * body once the page is there, and a VisibleAreaSink stands between both and the caller's sink.
 * LayOutWithPage holds a fragment's body in memory where it can, so that one pass gives both page
 * and items.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "host/render/layout.h"
#include "host/render/object_layout.h"
#include "host/render/render.h"
#include "host/render/sheet_layout.h"
#include "host/render/specification_table.h"
#include "host/render/title_block.h"
#include "host/render/visible_area.h"

namespace host::render {
namespace {

constexpr double kFragmentMargin = 10;  // around a fragment's objects, mm
constexpr double kEmptyPage = 100;      // a fragment with nothing in it
// The longest side a sheet may have, mm; PageOf throws above it.
constexpr double kLargestSheet = 100000;

bool IsSheet(const Document& doc) { return doc.type == dt::kDocSheetStandard || doc.type == dt::kDocSheetUser; }

std::pair<double, double> SheetSizeOf(const Document& doc) {
  if (doc.type != dt::kDocSheetUser) return doc.SheetSize();
  // Read by value: the packed record's doubles are not aligned for a reference.
  const double width = doc.sheet.format.user.width, height = doc.sheet.format.user.height;
  return {width, height};
}

// Starts inside out, so the first finite point sets all four sides and empty() holds until then.
// Points that are not finite are skipped, so one broken coordinate cannot stretch the page without
// end.
struct Extents {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  void Add(Pt p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // An arc counts with its whole circle and a curve with its control points, so the box can be
  // larger than the shape: a quarter arc of radius 10 about (0, 0) gives -10..10 both ways. The
  // pen's width is not counted.
  void Add(const Path& path) {
    for (const auto& op : path.ops) {
      switch (op.kind) {
        case PathOp::kArc:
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
  // Takes the four corners of the text's box, turned by its angle. The box starts at the base
  // line, so parts of letters below it are not counted.
  void operator()(const TextRun& t) const {
    const Pt u = Dir(t.angle), v = Perp(u);
    e.Add(t.p);
    e.Add(t.p + u * t.width);
    e.Add(t.p + v * t.height);
    e.Add(t.p + u * t.width + v * t.height);
  }
};

// Keeps only the extents of what is drawn.
class ExtentsSink : public DisplaySink {
 public:
  void Add(DisplayItem item) override { std::visit(ExtentsOf{extents}, item.shape); }
  Extents extents;
};

// Keeps nothing: for a pass that only measures.
class DiscardSink : public DisplaySink {
 public:
  void Add(DisplayItem) override {}
};

class ListSink : public DisplaySink {
 public:
  explicit ListSink(DisplayList& list) : list_(list) {}
  void Add(DisplayItem item) override { list_.items.push_back(std::move(item)); }

 private:
  DisplayList& list_;
};

// Everything but the auxiliary lines, which need the page.
void LayOutBody(const Document& doc, const RenderOptions& options, const Page& page, DisplaySink& sink,
                const Area* area) {
  Canvas canvas(sink);
  // Null while a fragment's page is still being measured; a hatch then makes its lines over its
  // whole boundary instead of the visible part.
  canvas.area = area;
  canvas.curveStyles = &doc.curveStyles;
  const bool sheet = IsSheet(doc);
  if (sheet) DrawSheetFrame(canvas, page.x1, page.y1);
  {
    // Texts that keep their place (plain texts, leaders' shelves) are known before any dimension text
    // looks for a free spot along its line.
    DiscardSink scratch;
    Canvas fixed(scratch);
    fixed.RecordTexts(true);
    for (const auto& o : doc.objects) {
      if (!(std::holds_alternative<TextData>(o.data) || std::holds_alternative<LeaderData>(o.data))) continue;
      // These objects are drawn twice: here only for their text boxes, and in the loop below for
      // their items.
      DrawObject(fixed, o, ViewMapFor(doc, o.view), options);
    }
    for (const TextBox& box : fixed.Occupied()) canvas.Occupy(box);
  }
  for (const auto& o : doc.objects) {
    // A fragment's page is made from the extents of this very pass, so a line that is cut to the
    // page cannot take part in it.
    if (std::holds_alternative<AuxLineData>(o.data)) continue;
    DrawObject(canvas, o, ViewMapFor(doc, o.view), options);
  }
  // Only sheets read `page` in this function, which is why a fragment can be laid out with an
  // empty one.
  if (sheet) {
    if (doc.technicalDemand) DrawTechnicalDemand(canvas, *doc.technicalDemand, page.x1);
    if (doc.roughness) DrawSheetRoughness(canvas, *doc.roughness, page.x1, page.y1);
    DrawTitleBlock(canvas, doc, page.x1);
  }
  if (doc.type == dt::kDocSpecification) DrawSpecificationTable(canvas, doc);
}

}  // namespace

// For anything but a sheet this costs a full layout of the body, whose items are measured and
// dropped.
Page PageOf(const Document& doc, const RenderOptions& options) {
  if (IsSheet(doc)) {
    const auto [width, height] = SheetSizeOf(doc);
    // Written as a negated whole so that a NaN size fails as well as a zero, negative or too large
    // one.
    if (!(width > 0 && height > 0 && width <= kLargestSheet && height <= kLargestSheet)) {
      throw std::runtime_error("the sheet has no valid size (" + std::to_string(width) + " x " +
                               std::to_string(height) + " mm)");
    }
    return {0, 0, width, height};
  }
  ExtentsSink sink;
  LayOutBody(doc, options, {}, sink, nullptr);
  const Extents& e = sink.extents;
  if (e.empty()) return {0, 0, kEmptyPage, kEmptyPage};
  // Extents of 0..50 by 0..20 give a page from (-10, -10) to (60, 30).
  return {e.x0 - kFragmentMargin, e.y0 - kFragmentMargin, e.x1 + kFragmentMargin, e.y1 + kFragmentMargin};
}

namespace {

// The auxiliary lines, cut to the page.
void LayOutAuxLines(const Document& doc, const Page& page, const Area& area, DisplaySink& visible) {
  Canvas canvas(visible);
  canvas.area = &area;
  for (const auto& o : doc.objects) {
    const auto* aux = std::get_if<AuxLineData>(&o.data);
    if (!aux) continue;
    canvas.object = o.ref.value();
    DrawAuxLine(canvas, *aux, ViewMapFor(doc, o.view), page);
  }
}

// Holds the items of the body while their extents make the page.
class MeasuredItems : public DisplaySink {
 public:
  void Add(DisplayItem item) override {
    // Measured before the move, which takes the shape's contents away.
    std::visit(ExtentsOf{extents}, item.shape);
    items.push_back(std::move(item));
  }
  Extents extents;
  std::vector<DisplayItem> items;
};

// Appends to the caller's vector; items already there stay.
class VectorSink : public DisplaySink {
 public:
  explicit VectorSink(std::vector<DisplayItem>& items) : items_(items) {}
  void Add(DisplayItem item) override { items_.push_back(std::move(item)); }

 private:
  std::vector<DisplayItem>& items_;
};

// What of the drawing is kept: the page with the pages the options ask round it.
Area KeptAreaOf(const Page& page, const RenderOptions& options) {
  // With pagesAround 1 a page of 210 x 297 keeps x from -210 to 420 and y from -297 to 594, three
  // pages each way.
  const double w = (page.x1 - page.x0) * options.pagesAround, h = (page.y1 - page.y0) * options.pagesAround;
  return VisibleAreaOf(options.pagesAround > 0 ? Page{page.x0 - w, page.y0 - h, page.x1 + w, page.y1 + h} : page);
}

}  // namespace

// `page` has to be the one PageOf gives for the same document and options, as the frame, the
// visible area and the auxiliary lines all follow it. The auxiliary lines come last, over the
// body.
void LayOut(const Document& doc, const RenderOptions& options, const Page& page, DisplaySink& sink) {
  const Area area = KeptAreaOf(page, options);
  VisibleAreaSink visible(area, sink);
  LayOutBody(doc, options, page, visible, &area);
  LayOutAuxLines(doc, page, area, visible);
}

Page LayOutWithPage(const Document& doc, const RenderOptions& options, std::vector<DisplayItem>& items) {
  const bool hatched = std::any_of(doc.objects.begin(), doc.objects.end(),
                                   [](const Object& o) { return std::holds_alternative<HatchData>(o.data); });
  VectorSink out(items);
  // A hatch makes its lines by the visible area, which a fragment has only once it is measured. So
  // a hatched fragment is laid out twice, first without an area and then with it.
  if (IsSheet(doc) || hatched) {
    const Page page = PageOf(doc, options);
    LayOut(doc, options, page, out);
    return page;
  }
  MeasuredItems body;
  LayOutBody(doc, options, {}, body, nullptr);
  const Extents& e = body.extents;
  // The same margin and empty page as in PageOf; the two must change together, or a fragment's
  // page would depend on whether it has a hatch.
  const Page page = e.empty() ? Page{0, 0, kEmptyPage, kEmptyPage}
                              : Page{e.x0 - kFragmentMargin, e.y0 - kFragmentMargin, e.x1 + kFragmentMargin,
                                     e.y1 + kFragmentMargin};
  const Area area = KeptAreaOf(page, options);
  VisibleAreaSink visible(area, out);
  // The held items pass the same filter as in LayOut, in their drawing order.
  for (DisplayItem& item : body.items) visible.Add(std::move(item));
  body.items = {};
  LayOutAuxLines(doc, page, area, visible);
  return page;
}

DisplayList BuildDisplayList(const Document& doc, const RenderOptions& options) {
  const Page page = PageOf(doc, options);
  DisplayList list;
  list.x0 = page.x0;
  list.y0 = page.y0;
  list.x1 = page.x1;
  list.y1 = page.y1;
  ListSink sink(list);
  LayOut(doc, options, page, sink);
  return list;
}

std::pair<int, int> PngSizeOf(const Page& page, const RenderOptions& options) {
  const double width = page.x1 - page.x0, height = page.y1 - page.y0;
  double k = options.pixelsPerMm > 0 ? options.pixelsPerMm : 3;
  const double longer = std::max(width, height);
  // maxPixels limits the longer side and the scale shrinks for both: 420 x 297 mm at 10 pixels per
  // mm would be 4200 wide, so a limit of 2100 makes k 5 and the picture 2100 x 1485.
  if (options.maxPixels > 0 && longer * k > options.maxPixels) k = options.maxPixels / longer;
  // A very thin page still gets one pixel across.
  return {std::max(1, static_cast<int>(std::lround(width * k))), std::max(1, static_cast<int>(std::lround(height * k)))};
}

std::pair<int, int> PngSize(const DisplayList& list, const RenderOptions& options) {
  return PngSizeOf({list.x0, list.y0, list.x1, list.y1}, options);
}

}  // namespace host::render

/*
 * Implements the automation interface libraries drive the host through. CreateDraftonObject
 * returns a root object, which hands out document, mathematics, array, iterator and structure
 * objects. A document object keeps just a reference and looks its document up again on each call,
 * so calls on a closed document mostly end in 0 or false. Drawing goes through the host's own dt
 * functions; parameters travel in structures checked by type and read by property number. Texts,
 * macros, hatches and fills are begun by one call and ended by EndText, so the document object
 * remembers what is open and in which order.
 */
#include <cctype>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "host/api_model.h"
#include "host/automation/application7_object.h"
#include "host/automation/attribute_object.h"
#include "host/automation/cursor_process.h"
#include "host/automation/document_calls.h"
#include "host/automation/fragment_insertion.h"
#include "host/automation/leader_blocks.h"
#include "host/automation/leader_texts.h"
#include "host/automation/library_folder_copy.h"
#include "host/automation/library_window.h"
#include "host/automation/loaded_libraries.h"
#include "host/automation/object_iterator.h"
#include "host/automation/object_types.h"
#include "host/automation/param_structs.h"
#include "host/automation/part_documents.h"
#include "host/automation/point_objects.h"
#include "host/automation/section_lines.h"
#include "host/automation/crossings.h"
#include "host/library_loader.h"
#include "host/region/document_clear.h"
#include "host/automation/curve_calls.h"
#include "host/automation/offset_outline.h"
#include "host/automation/specification_objects.h"
#include "host/automation/text_levels.h"
#include "hostapi/automation.h"
#include "hostapi/clear_region.h"
#include "hostapi/dialogs.h"
#include "hostapi/documents.h"
#include "hostapi/record_shapes.h"
#include "hostapi/selection.h"
#include "hostapi/dialogs.h"
#include "hostapi/draw.h"
#include "hostapi/group_transfer.h"
#include "hostapi/host.h"
#include "hostapi/layers.h"
#include "hostapi/macro_edit.h"
#include "hostapi/object_extent.h"
#include "hostapi/messages.h"
#include "hostapi/object_layer.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/open_documents.h"
#include "hostapi/curve_queries.h"
#include "hostapi/point_geometry.h"
#include "platform/help.h"
#include "host/render/text_metrics.h"
#include "host/render/canvas.h"
#include "host/render/text_stack.h"
#include "platform/paths.h"
#include "host/automation/property_values.h"

namespace dt::automation {

IMathematic2D::~IMathematic2D() = default;

IDocument2D::~IDocument2D() = default;
IDraftonRoot::~IDraftonRoot() = default;

namespace {

// The document's current text height (paper mm): what texts without a height of their own take.
constexpr double kCurrentTextHeight = 5.0;

// Appends a point (a structure 14) to a point array.
bool AppendCrossingPoint(IValueArray& points, double x, double y) {
  const auto point = host::NewParamStruct(param::kPoint);
  point->SetProperty(1, x);
  point->SetProperty(2, y);
  return points.Add(-1, *point);
}

// Plain geometry without state of its own. Angles are in degrees, and points found are appended to
// the caller's array, which is not cleared first.
class Mathematic2D final : public IMathematic2D {
 public:
  bool FigureMeasures(reference figure, IParamStruct& measures, int /*flag*/) override {
    double area = 0, x = 0, y = 0;
    // The structure is written only after both checks pass, so a refused call leaves it as it was.
    if (measures.Type() != param::kFigureMeasures || !host::HatchMeasures(figure, area, x, y)) return false;
    measures.SetProperty(1, x);
    measures.SetProperty(2, y);
    measures.SetProperty(3, area);
    return true;
  }
  bool RotatePoint(double x, double y, double cx, double cy, double angle, double& outX, double& outY) override {
    // The same turn as the geometry API's Rotate.
    outX = x;
    outY = y;
    // Rotate turns the point in place, which is why the outputs are first filled with the input.
    dt::Rotate(outX, outY, cx, cy, angle);
    return true;
  }
  double Sin(double angle) override { return std::sin(angle * M_PI / 180.0); }
  double Cos(double angle) override { return std::cos(angle * M_PI / 180.0); }
  double Distance(double x1, double y1, double x2, double y2) override { return std::hypot(x2 - x1, y2 - y1); }
  bool SegmentCrossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       IValueArray& points) override {
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    // The cross product of the two directions. It vanishes for parallel segments, so overlapping
    // ones on a common line also report no crossing.
    const double d = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(d) < 1e-12) return false;
    // t and u are the fractions along the first and the second segment. For (0,0)-(4,0) and
    // (1,-1)-(1,1), d is 8, t is 2/8 = 0.25 and u is 4/8 = 0.5, which puts the crossing at (1,0).
    const double t = ((x3 - x1) * dy2 - (y3 - y1) * dx2) / d, u = ((x3 - x1) * dy1 - (y3 - y1) * dx1) / d;
    constexpr double kEnds = 1e-9;  // a crossing at an end point counts
    // The slack is a fraction of a segment's length, not a distance.
    if (t < -kEnds || t > 1 + kEnds || u < -kEnds || u > 1 + kEnds) return false;
    return AppendCrossingPoint(points, x1 + t * dx1, y1 + t * dy1);
  }
  bool LineCircleCrossing(double x, double y, double angle, double cx, double cy, double r,
                          IValueArray& points) override {
    if (!(r > 0)) return false;
    const double ux = std::cos(angle * M_PI / 180.0), uy = std::sin(angle * M_PI / 180.0);
    // Points x + s·u with |p - c| = r: s² + 2·s·b + k = 0.
    const double b = (x - cx) * ux + (y - cy) * uy, k = (x - cx) * (x - cx) + (y - cy) * (y - cy) - r * r;
    // With a line from (0,0) at 0 degrees and a circle of radius 3 around (5,0), b is -5, k is 16
    // and disc is 9, so s is 2 or 8 and the points are (2,0) and (8,0).
    const double disc = b * b - k;
    if (disc < 0) return false;
    const double root = std::sqrt(disc);
    // The line is endless both ways: a negative s, behind the given point, counts as well.
    AppendCrossingPoint(points, x + (-b - root) * ux, y + (-b - root) * uy);
    // For a tangent both solutions fall together, and the point must not be listed twice.
    if (root > 1e-12) AppendCrossingPoint(points, x + (-b + root) * ux, y + (-b + root) * uy);
    return true;
  }

  double LineAngle(double x1, double y1, double x2, double y2) override {
    double angle = std::atan2(y2 - y1, x2 - x1) * 180.0 / M_PI;
    // atan2 answers from -180 to 180 degrees; a direction straight down comes as -90 and leaves as
    // 270. Two equal points give 0.
    if (angle < 0) angle += 360.0;
    return angle;
  }
  bool PointOnLine(double px, double py, double ax, double ay, double bx, double by, double& outX,
                   double& outY) override {
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    // Two equal points define no line, and the division below would fail.
    if (length2 == 0) return false;
    // t is not clamped, so the foot may lie beyond either point: for the line (0,0)-(10,0) and the
    // point (12,5), t is 120/100 = 1.2 and the foot is (12,0).
    const double t = ((px - ax) * dx + (py - ay) * dy) / length2;
    outX = ax + t * dx;
    outY = ay + t * dy;
    return true;
  }
  int ArcArcCrossings(double xc1, double yc1, double r1, double from1, double to1, std::int16_t dir1, double xc2,
                      double yc2, double r2, double from2, double to2, std::int16_t dir2,
                      IValueArray& points) override {
    int n = 0;
    // The full circles are crossed first; a point counts only when it lies on both arcs, so two
    // circles that meet twice may still yield 0 or 1.
    for (const auto& [x, y] : host::CircleCircleCrossings(xc1, yc1, r1, xc2, yc2, r2)) {
      if (host::OnArc(xc1, yc1, from1, to1, dir1, x, y) && host::OnArc(xc2, yc2, from2, to2, dir2, x, y)) {
        n += AddPoint(points, x, y);
      }
    }
    return n;
  }
  int ObjectCrossings(reference first, reference second, IValueArray& points) override {
    std::vector<dt::MathPoint> found;
    int n = 0;
    // The host:: prefix matters: without it the name would mean this method.
    if (host::ObjectCrossings(first, second, found) > 0) {
      for (const dt::MathPoint& p : found) n += AddPoint(points, p.x, p.y);
    }
    return n;
  }
  int IsCurve(reference object, double& x, double& y) override { return host::IsCurveObject(object, x, y) ? 1 : 0; }
  int LineArcCrossings(double x1, double y1, double x2, double y2, double xc, double yc, double r, double from,
                       double to, std::int16_t dir, IValueArray& points) override {
    int n = 0;
    // The segment is crossed with the arc's full circle first, then points off the arc are
    // dropped.
    for (const auto& [x, y] : host::SegmentCircleCrossings(x1, y1, x2, y2, xc, yc, r)) {
      if (host::OnArc(xc, yc, from, to, dir, x, y)) n += AddPoint(points, x, y);
    }
    return n;
  }

 private:
  // Returns 1 or 0 instead of a bool, so that callers can add it up and count just the points the
  // array took.
  static int AddPoint(IValueArray& points, double x, double y) {
    const auto point = host::NewParamStruct(param::kPoint);
    if (!point) return 0;
    point->SetProperty(1, x);
    point->SetProperty(2, y);
    return points.Add(-1, *point) ? 1 : 0;
  }
};

// Counts calls by id in the session. An id is not unique across interfaces: 37, 38 and 50 are each
// counted by a Document2D method and by a Root method, so those totals mix the two.
void RecordCall(int id) { ++api::Session().automationCalls[id]; }

using host::IntOf;
using host::RealOf;
using host::TextOf;

// Bytes a stored user-parameter item of a type counts in the block size (document 32).
// The value kind of a 16-bit item.
constexpr int kShortValue = 3;

// A text counts its fixed 255 bytes however short it is. A block of one text, one double and one
// integer is 255 + 8 + 4 = 267 bytes; an unknown kind adds nothing.
int BytesOfKind(int kind) {
  constexpr int kText = 2, kShort = 3, kInteger = 4, kLong = 5, kFloat = 6, kDouble = 7;
  constexpr int kTextBytes = 255;
  switch (kind) {
    case kText: return kTextBytes;
    case kShort: return 2;
    case kInteger:
    case kLong:
    case kFloat: return 4;
    case kDouble: return 8;
    default: return 0;
  }
}

// A linear dimension parallel to its two points.
constexpr int kParallelDimension = 2;

// Drawing and editing calls for one document. Besides the document reference it holds the state of
// unfinished work: a text being gathered, the objects and hatches begun, and the open group. That
// state belongs to this instance, so a sequence started on one Document2D must be finished on the
// same one.
class Document2D final : public IDocument2D {
 public:
  explicit Document2D(reference document) : document_(document) {}
  reference Reference() const override { return document_; }
  bool SetMacroPlacement(reference macro, double x, double y, double angle, int mode) override {
    return dt::SetMacroPlacement(macro, x, y, angle, mode);
  }
  // The structure's type decides what the reference means: a document, a view, a layer or else an
  // object. Properties are set by number, and those not set here keep what the caller had in them.
  bool ReadParams(reference object, IParamStruct& params, int /*kind*/) override {
    host::Document* doc = Doc();
    if (!doc) return false;
    if (params.Type() == param::kDocument && object == document_) {
      // Sheets of either format are kind 1.
      params.SetProperty(4, std::int32_t{doc->type == kDocSheetUser ? kDocSheetStandard : doc->type});
      params.SetProperty(1, doc->path);
      return true;
    }
    if (params.Type() == param::kView) {
      // A view structure looks among the views alone; a reference that is no view fails here and
      // is not tried as an object.
      const host::View* view = doc->FindView(api::ViewRef(object));
      if (!view) return false;
      params.SetProperty(1, view->x);
      params.SetProperty(2, view->y);
      params.SetProperty(3, view->angle);
      params.SetProperty(4, view->scale);
      params.SetProperty(7, view->name);
      return true;
    }
    if (params.Type() == param::kLayer) {
      const host::Layer* layer = doc->FindLayer(host::LayerRef(object));
      if (!layer) return false;
      // The state is asked of the document, not read from the layer.
      params.SetProperty(1, std::int32_t{doc->LayerState(*layer)});
      params.SetProperty(3, layer->name);
      return true;
    }
    // Objects waiting in a temporary group are read as well: a library measures what it drew there.
    const host::Object* o = ObjectInThis(object, true);
    // Hatches of lines and colour fills share HatchData; a fill value of 0 or more marks a colour
    // fill, a negative one a hatch of lines.
    if (const auto* hatch = o ? std::get_if<host::HatchData>(&o->data) : nullptr) {
      // A hatch into its structure, a fill's colour into a value item's long.
      if (params.Type() == param::kHatchParams) {
        params.SetProperty(1, std::int32_t{hatch->style});
        params.SetProperty(2, hatch->angle);
        params.SetProperty(3, hatch->step);
        params.SetProperty(7, std::int32_t{hatch->fill >= 0 ? hatch->fill : 0});  // a hatch of lines is black
        return true;
      }
      if (params.Type() == param::kVariant && hatch->fill >= 0) return params.SetProperty(5, std::int32_t{hatch->fill});
    }
    // Leader texts have a reader of their own and must be caught before the general one.
    if (o && params.Type() == param::kLeaderText) return host::ReadLeaderText(*o, params);
    return o && host::ReadObjectParams(*o, params);
  }
  bool WriteParams(reference object, const IParamStruct& params, int /*kind*/) override {
    host::Document* doc = Doc();
    // An object of the document is tried first and settles the call. Unlike in ReadParams, objects
    // waiting in a temporary group are not found here.
    if (host::Object* o = ObjectInThis(object)) return host::WriteObjectStyle(*o, params);
    // The document's own structure written back makes it the active document again.
    if (doc && object == document_ && params.Type() == param::kDocument) return dt::SetActiveDocument(document_);
    if (host::Layer* layer = doc && params.Type() == param::kLayer ? doc->FindLayer(host::LayerRef(object)) : nullptr) {
      const PropertyValue state = params.Property(1);
      // The state changes only when property 1 holds a 32-bit integer; the name below is replaced
      // in any case.
      if (const auto* s = std::get_if<std::int32_t>(&state)) doc->SetLayerState(*layer, *s);
      layer->name = TextOf(params.Property(3));
      return true;
    }
    host::View* view = doc ? doc->FindView(api::ViewRef(object)) : nullptr;
    if (!view || params.Type() != param::kView) return false;
    const double scale = RealOf(params.Property(4));
    // Checked before the first assignment, so a refused scale leaves the view untouched. The form
    // of the test refuses NaN too.
    if (!(scale > 0)) return false;
    view->x = RealOf(params.Property(1));
    view->y = RealOf(params.Property(2));
    view->angle = RealOf(params.Property(3));
    view->scale = scale;
    view->name = TextOf(params.Property(7));
    return true;
  }
  bool BeginText(const IParamStruct& placement) override {
    if (placement.Type() != param::kTextPlacement) return false;
    // Starts from a fresh record, so a text begun earlier and never ended is dropped with its
    // lines.
    text_ = PendingText{};
    text_.open = true;
    text_.x = RealOf(placement.Property(2));
    text_.y = RealOf(placement.Property(3));
    text_.angle = RealOf(placement.Property(4));
    return true;
  }
  // Only counted; the value has no effect.
  void TextSetting(std::int16_t /*value*/) override { RecordCall(182); }
  // An item (31) is a line of the text; a line (29) puts its items on the text's running line, where
  // its two-level groups stand their levels one above the other.
  bool AddTextLine(const IParamStruct& line) override {
    if (!text_.open) return false;
    if (line.Type() == param::kTextLineItem) {
      // The running line is closed first to keep the order: a line structure followed by an item
      // gives two lines of text, the item's being the second.
      FlushTextLevels();
      // Part is called on a non-const structure, hence the cast; no property is set through it.
      auto& item = const_cast<IParamStruct&>(line);
      if (const auto font = item.Part(host::kItemFontPart)) TakeTextFont(*font);
      text_.lines.push_back(host::Line{{host::Item{TextOf(line.Property(2)), 0, 0.0}}, 0});
      return true;
    }
    if (line.Type() != param::kLeaderLine) return false;
    const auto items = const_cast<IParamStruct&>(line).Array(param::kLeaderLineItems);
    // Testing the array in the loop condition lets a line without items pass as an empty one.
    for (int i = 0; items && i < items->Count(); ++i) {
      const auto item = items->Item(i)->Clone();
      int kind = host::kStackNone;
      if (const auto font = item->Part(host::kItemFontPart)) {
        TakeTextFont(*font);
        const PropertyValue flags = font->Property(5);
        // Without integer flags the item stays plain, outside any two-level group.
        if (const auto* f = std::get_if<std::int32_t>(&flags)) kind = host::TextLevels::KindOfFlags(*f);
      }
      // The line stays open after this call: further line structures go on in the same line of
      // text, until an item structure or EndText closes it.
      text_.levels.Add(kind, TextOf(item->Property(2)));
    }
    return true;
  }
  // Ends whatever was begun last. An open text goes first; without one, the newest entry of begun_
  // is ended. After BeginObject, BeginHatch, BeginText, the first call ends the text, the second
  // the hatch and the third the object.
  reference EndText() override {
    if (!text_.open) {
      if (begun_.empty()) return 0;
      // Ending a hatch inside an object must leave the object open, so the flag falls only for an
      // object.
      if (begun_.back() == Begun::kObject) objectOpen_ = false;
      begun_.pop_back();
      return dt::EndObj();
    }
    // The last running line is still held in the levels and would be lost without this.
    FlushTextLevels();
    PendingText t = std::move(text_);
    // Cleared before anything is drawn, so the text counts as ended even when drawing it fails.
    text_ = {};
    std::vector<host::Line> lines = std::move(t.lines);
    // A text without lines is still drawn, as one empty line; front() below relies on there being
    // one.
    if (lines.empty()) lines.emplace_back();
    // Created from the bare words of the first line, to get an object with its place and size; the
    // complete lines are put into its data afterwards. A height of 0 means that no font gave one,
    // and 5.0 is used.
    const reference made = dt::Text(t.x, t.y, t.angle, t.height > 0 ? t.height : kCurrentTextHeight, t.widthFactor, 0,
                                    PlainText(lines.front()));
    host::Object* o = made != 0 ? api::Docs().FindObject(api::ObjectRef(made)) : nullptr;
    // The lines as given, items and two-level marks alike.
    if (auto* data = o ? std::get_if<host::TextData>(&o->data) : nullptr) data->lines = std::move(lines);
    return made;
  }
  bool BeginObject() override {
    // Only one object can be open on this instance at a time; a second begin is refused until
    // EndText has ended the first.
    if (objectOpen_ || !Doc()) return false;
    objectOpen_ = dt::Macro(0);
    if (objectOpen_) begun_.push_back(Begun::kObject);
    return objectOpen_;
  }
  bool BeginHatch(int code, double angle, double step, double /*unused1*/, double /*unused2*/,
                  double /*unused3*/) override {
    // Noted in begun_ only after success; otherwise a later EndText would end something that was
    // never begun.
    if (!Doc() || !dt::Hatch(code, angle, step, 0, 0, 0)) return false;
    begun_.push_back(Begun::kHatch);
    return true;
  }
  bool BeginColourFill(std::int32_t rgb) override {
    if (!Doc() || rgb < 0 || !dt::ColourFill(rgb)) return false;
    // A fill is noted as a hatch, because EndText ends both in the same way.
    begun_.push_back(Begun::kHatch);
    return true;
  }
  bool DrawGroupInWindow(std::int32_t window, reference group) override {
    constexpr double kWholeWindow = 0;  // the host fits the group into the window's client area
    return Doc() && dt::DrawGroupInWindow(group, window, kWholeWindow, kWholeWindow);
  }
  bool BeginMacro(int /*unused*/) override { return BeginObject(); }
  reference DrawCircle(double x, double y, double radius, int style) override {
    return Doc() ? dt::Circle(x, y, radius, style) : 0;
  }
  reference DrawPoint(double x, double y, int style) override { return Doc() ? dt::Point(x, y, style) : 0; }
  reference DrawArc(double xc, double yc, double radius, double from, double to, std::int16_t direction,
                    int style) override {
    // Any negative direction becomes -1 and the rest 1, so a direction of 0 counts as 1.
    return Doc() ? dt::ArcByAngle(xc, yc, radius, from, to, direction < 0 ? -1 : 1, style) : 0;
  }
  reference DrawArcByPoints(double xc, double yc, double radius, double x1, double y1, double x2, double y2,
                            std::int16_t direction, int style) override {
    return Doc() ? dt::ArcByPoint(xc, yc, radius, x1, y1, x2, y2, direction < 0 ? -1 : 1, style) : 0;
  }
  reference DrawText(double x, double y, double angle, double height, double narrowing, int bits,
                     const std::string& text) override {
    return Doc() ? dt::Text(x, y, angle, height, narrowing, bits, text) : 0;
  }
  double TextLength(reference text) override {
    // Exists limits the question to this document; a reference to anything but a text gives 0.
    const host::Object* object = Exists(text) ? api::Docs().FindObject(api::ObjectRef(text)) : nullptr;
    const auto* t = object ? std::get_if<host::TextData>(&object->data) : nullptr;
    if (!t) return 0.0;
    double longest = 0.0;
    for (const auto& line : t->lines) {
      // A line with two-level groups is as long as its layout.
      const double length = host::render::HasStack(line.items)
                                ? host::render::TextLineWidth(line.items, t->height, t->widthFactor)
                                : host::render::TextWidth(PlainText(line), t->height, t->widthFactor);
      // A text of several lines is as long as its longest one, not their sum.
      longest = std::max(longest, length);
    }
    return longest;
  }
  int UserParamsSize(reference macro) override {
    const host::MacroData* m = MacroInThis(macro);
    // A macro without stored parameters has size 0, the same answer as for a reference that is no
    // macro. Reference 0 means the macro under edit, as MacroInThis resolves it.
    if (!m || !m->userParams) return 0;
    int size = 0;
    for (const host::UserValue& v : m->userParams->values) size += BytesOfKind(v.kind);
    return size;
  }
  bool DeleteObject(reference object) override {
    if (Exists(object)) return dt::DeleteObj(object);
    // A temporary group (a phantom's) goes with the objects waiting in it.
    return Doc() && object != 0 && dt::GroupStorable(object) && dt::DeleteGroup(object);
  }
  bool FixGroup(reference group) override { return Doc() && dt::StoreTmpGroup(group); }
  int RunCursor(IParamStruct& request, double& x, double& y, IParamStruct& phantom) override {
    return Doc() ? host::RunAutomationCursor(request, x, y, phantom) : 0;
  }
  int RunBoundCursor(IParamStruct& request, double& x, double& y, IParamStruct& phantom,
                     dt::com::IUnknown* process) override {
    return Doc() ? host::RunBoundCursor(request, x, y, phantom, process) : 0;
  }
  bool RefreshPrompt(const IParamStruct& request, int /*unused*/) override {
    return Doc() && host::RefreshPrompt(request);
  }
  int RunPlacement(IParamStruct& request, double& x, double& y, double& angle, IParamStruct& phantom) override {
    return Doc() ? host::RunAutomationPlacement(request, x, y, angle, phantom) : 0;
  }
  bool PushLocalSystem(double x, double y, double angle, double scaleX, double scaleY) override {
    return Doc() && dt::Mtr(x, y, angle, scaleX, scaleY);
  }
  bool PopLocalSystem() override { return Doc() && dt::DeleteMtr(); }
  reference ObjectAtPoint(double x, double y, double tolerance) override {
    return Doc() ? host::ObjectAtPoint(document_, x, y, tolerance) : 0;
  }
  reference BoundaryAroundPoint(int /*unused*/, double x, double y) override {
    return Doc() ? host::BoundaryAroundPoint(document_, x, y) : 0;
  }
  reference FillContour(std::int32_t rgb, reference contour) override {
    return Doc() && Exists(contour) ? host::FillContour(document_, rgb, contour) : 0;
  }
  // A hatch is its own figure, so its reference comes back unchanged and can go on to
  // FigureMeasures; any other object gives 0.
  reference FigureOf(reference object) override {
    const host::Object* o = ObjectInThis(object);
    return o && std::holds_alternative<host::HatchData>(o->data) ? object : 0;
  }
  double TextStringLength(const std::string& text, int /*flag*/) override {
    RecordCall(170);
    // Measured at the current height of 5.0 with no narrowing; neither a text object nor an open
    // document is needed.
    return host::render::TextWidth(text, kCurrentTextHeight, 1.0);
  }
  bool CurrentTextSettings(int /*kind*/, int /*flag*/, IParamStruct& settings) override {
    if (settings.Type() != param::kTextSettings) return false;
    // The height is the one setting filled in; it is the same value EndText falls back on.
    settings.SetProperty(2, kCurrentTextHeight);
    return true;
  }
  bool Highlight(reference object, int on) override {
    RecordCall(38);
    if (!Exists(object)) return false;
    // Kept per object, so a script or a test sees what a dialog lights.
    if (on != 0) api::Session().highlighted.insert(object);
    else api::Session().highlighted.erase(object);
    return dt::LightObj(object, on);
  }
  reference DrawLeaderText(const IParamStruct& leader) override {
    return Doc() ? host::DrawLeaderText(leader) : 0;
  }
  double LeaderShelfLength(reference leader, double& a, double& b) override {
    // Both outputs are set to 0 in any case, also when the leader is not found.
    a = b = 0;
    return Doc() && Exists(leader) ? host::LeaderShelfLength(leader) : 0;
  }
  reference DrawSectionLine(const IParamStruct& line) override {
    if (!Doc() || line.Type() != param::kSectionLine) return 0;
    auto& record = const_cast<IParamStruct&>(line);
    const auto points = record.Values();
    std::vector<dt::MathPoint> v;
    // Values may give no array; the outline is then passed on empty.
    for (int i = 0; points && i < points->Count(); ++i) {
      const auto p = points->Item(i);
      v.push_back({RealOf(p->Property(1)), RealOf(p->Property(2))});
    }
    const PropertyValue label = line.Property(8);
    const auto* text = std::get_if<std::string>(&label);
    // Properties 3 and 4 form one point, 5 and 6 another. A label that is not a text is passed as
    // an empty string.
    return host::DrawSectionLine(v, {RealOf(line.Property(3)), RealOf(line.Property(4))},
                                 {RealOf(line.Property(5)), RealOf(line.Property(6))}, text ? *text : std::string());
  }
  reference DrawDimension(const IParamStruct& record) override {
    if (!Doc() || record.Type() != param::kLinearDimension) return 0;
    auto& dimension = const_cast<IParamStruct&>(record);
    const auto settings = dimension.Part(dt::automation::kDimensionSettingsPart);
    const auto geometry = dimension.Part(dt::automation::kDimensionGeometryPart);
    const auto text = dimension.Part(dt::automation::kDimensionTextPart);
    host::DimensionTextPart words;
    // All three parts are needed, and the text part must be readable; nothing is drawn from an
    // incomplete structure.
    if (!settings || !geometry || !text || !host::ReadDimensionText(*text, words)) return 0;
    dt::LinDimParam d;
    d.p1 = {RealOf(geometry->Property(1)), RealOf(geometry->Property(2))};
    d.p2 = {RealOf(geometry->Property(3)), RealOf(geometry->Property(4))};
    d.dx = RealOf(geometry->Property(5));
    d.dy = RealOf(geometry->Property(6));
    d.orientation = kParallelDimension;
    // A parallel dimension moves its line only across its run: an offset given on both axes of a
    // dimension along an axis keeps its part across the run (the along part would slant the extensions).
    if (const double ux = d.p2.x - d.p1.x, uy = d.p2.y - d.p1.y; (ux == 0) != (uy == 0)) {
      // From (0,0) to (100,0) with an offset of (10,20), the run is along x, so dx becomes 0 and
      // the line moves by 20 in y. A slanted dimension does not come here and keeps both offsets.
      if (ux == 0) d.dy = 0;
      else d.dx = 0;
    }
    d.arrows.first = RealOf(settings->Property(1)) != 0 ? 1 : 0;
    d.arrows.second = RealOf(settings->Property(2)) != 0 ? 1 : 0;
    // By default the two flags switch each arrow on or off. When this property is 1, the codes in
    // 3 and 4 replace them, limited to 0 to 4: 7 becomes 4 and -1 becomes 0.
    if (IntOf(settings->Property(dt::automation::param::kDimensionTerminatorCodes)) == 1) {
      const auto code = [](const PropertyValue& v) { return std::clamp(IntOf(v), 0, 4); };
      d.arrows.first = code(settings->Property(3));
      d.arrows.second = code(settings->Property(4));
    }
    // The text items stand for the value when the host writes none (or hides it).
    if (!words.hostValue || (words.hidden & dt::automation::kDimensionShowValue) != 0) {
      d.text.userText = true;
      for (const std::string& item : words.items) d.text.items.push_back(dt::TextItem{item, 0, {}});
    }
    return dt::LinDimension(d);
  }
  reference DrawInfiniteLine(double x, double y, double angle) override { return Doc() ? dt::Line(x, y, angle) : 0; }
  int CheckCurveStyle(int /*kind*/, const IParamStruct& descriptor, int /*flag*/) override {
    RecordCall(85);
    // A structure of another type gives 1 here but 0 in AttachCurveStyle, so the two results
    // cannot be read alike.
    return descriptor.Type() == param::kCurveStyleDescriptor ? host::CheckCurveStyle(descriptor) : 1;
  }
  int AttachCurveStyle(int /*kind*/, const IParamStruct& descriptor, int /*flag*/) override {
    RecordCall(84);
    if (!Doc() || descriptor.Type() != param::kCurveStyleDescriptor) return 0;
    // A named object lasts until the method returns, so it covers the call below; an unnamed
    // temporary would end on this very line.
    const host::ActiveFor active(document_);
    return active ? host::AttachCurveStyle(descriptor) : 0;
  }
  reference DrawLine(double x1, double y1, double x2, double y2, int style) override {
    return Doc() ? dt::LineSeg(x1, y1, x2, y2, style) : 0;
  }
  reference DrawRectangle(const IParamStruct& r, int /*unused*/) override {
    if (!Doc() || r.Type() != param::kRectangle) return 0;
    // The outline as one closed polyline; (x, y) is the corner the sides start from.
    const double x = RealOf(r.Property(1)), y = RealOf(r.Property(2)), angle = RealOf(r.Property(3));
    const double h = RealOf(r.Property(4)), w = RealOf(r.Property(5));
    const int style = static_cast<int>(RealOf(r.Property(6)));
    const double c = std::cos(angle * M_PI / 180.0), sn = std::sin(angle * M_PI / 180.0);
    // Opens the polyline that the points below go into and EndObj closes; without it they would
    // not become its corners.
    if (!dt::Polyline(1, style)) return 0;
    // Each corner is turned around (x, y). With (10,20), angle 90, w = 4 and h = 2, the corners
    // are (10,20), (10,24), (8,24) and (8,20). The first one is not repeated, as the polyline is
    // closed.
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) dt::Point(x + u * c - v * sn, y + u * sn + v * c, style);
    const reference made = dt::EndObj();
    // Retyped after drawing, so that it is known as a rectangle although it was drawn as a
    // polyline.
    if (host::Object* o = made != 0 ? api::Docs().FindObject(api::ObjectRef(made)) : nullptr) o->type = RECTANGLE_OBJ;
    return made;
  }
  bool BeginGroup(int temporary) override {
    if (!Doc()) return false;
    // Only the value 1 asks for a temporary group. The reference is kept because EndGroup has to
    // return it.
    group_ = dt::NewGroup(temporary == 1 ? 1 : 0);
    return group_ != 0;
  }
  reference EndGroup() override {
    if (group_ == 0) return 0;
    const reference group = group_;
    // Reset so that a second EndGroup without a begin returns 0 and does not reach the host.
    group_ = 0;
    dt::EndGroup();
    return group;
  }
  reference DrawArcBy3Points(double x1, double y1, double x2, double y2, double x3, double y3, int style) override {
    return Doc() ? dt::ArcBy3Points(x1, y1, x2, y2, x3, y3, style) : 0;
  }
  bool RotateObject(reference object, double xc, double yc, double angle) override {
    return Doc() && object != 0 && dt::RotateObj(object, xc, yc, angle);
  }
  reference DrawLeaderBlock(const IParamStruct& leader) override { return Doc() ? host::DrawLeaderBlock(leader) : 0; }

  bool ClearRegion(reference group, reference contour, int flag) override {
    host::Document* doc = Doc();
    if (!doc) return false;
    // With a group the clearing is limited to it; group 0 clears in the document.
    if (group != 0) return dt::ClearRegion(group, contour, flag);
    return dt::ClearRegionOfDocument(contour, flag);
  }
  // Group 0 is the selection: the object (a group: its members) is selected.
  bool AddToGroup(reference group, reference object) override {
    if (!Doc()) return false;
    if (group != 0) return dt::AddObjGroup(group, object);
    const std::vector<reference> members = dt::GroupObjects(object);
    // No members means that the reference is a single object, or nothing at all, which ExistObj
    // then sorts out.
    if (members.empty()) return dt::ExistObj(object) && dt::SelectObject(object, true);
    // A group counts as selected here whatever the single calls answer.
    for (reference o : members) dt::SelectObject(o, true);
    return true;
  }
  bool MoveObject(reference object, double dx, double dy) override {
    if (!Doc() || object == 0) return false;
    // A group with members is moved as a group; anything else, an empty group included, goes to
    // MoveObj.
    return dt::GroupObjects(object).empty() ? dt::MoveObj(object, dx, dy) : dt::MoveGroup(object, dx, dy);
  }
  bool DissolveGroup(reference group, int /*unused*/) override {
    if (!Doc()) return false;
    // Group 0 is the selection here as in AddToGroup: dissolving it deselects and leaves the
    // objects alone.
    if (group == 0) {
      dt::ClearSelection();
      return true;
    }
    return dt::ClearGroup(group);
  }
  bool StoreSelection(int /*unused*/, const std::string& name) override {
    return Doc() && dt::StoreSelection(name) != 0;
  }
  bool SelectByRectangle(reference group, int kind, double x1, double y1, double x2, double y2) override {
    return host::SelectByRectangle(document_, group, kind, x1, y1, x2, y2);
  }
  int GroupHasObjects(reference group) override {
    if (!Doc()) return 0;
    // For group 0 the question is whether anything is selected.
    if (group == 0) return dt::SelectionCount() > 0 ? 1 : 0;
    return dt::GroupObjects(group).empty() ? 0 : 1;
  }
  reference NamedGroup(const std::string& name) override { return Doc() ? dt::NamedGroup(name) : 0; }
  int FreeViewNumber() override { return host::FreeViewNumber(document_); }
  bool NewView(const IParamStruct& view, int& number) override { return host::NewViewFrom(document_, view, number); }
  bool SaveAs(const std::string& file) override { return Doc() && dt::SaveDocument(document_, file); }
  bool Close() override {
    if (!Doc()) return false;
    const bool closed = dt::CloseDocument(document_);
    // The reference is given up only when the document really closed. After that this instance is
    // empty and Create may be called on it.
    if (closed) document_ = 0;
    return closed;
  }
  bool Create(const IParamStruct& document) override {
    // An instance that already stands for a document keeps it; only an empty one, as NewDocument2D
    // returns, can create.
    if (document_ != 0) return false;
    document_ = host::CreateDocumentFrom(document);
    return document_ != 0;
  }
  // Moves the given point itself: (1,1) with angle 90 and distance 3 becomes (1,4).
  bool PointAlong(double& x, double& y, double angle, double distance) override {
    const double radians = angle * M_PI / 180.0;
    x += distance * std::cos(radians);
    y += distance * std::sin(radians);
    return true;
  }
  reference CopyByTransform(const IParamStruct& transform) override {
    return host::CopyByTransform(document_, transform);
  }
  // Accepts a layer or an object. A layer gives its own number, an object the number of the layer
  // it lies on, and what is not found gives -1.
  int LayerNumber(reference layer) override {
    host::Document* doc = Doc();
    const host::Layer* found = doc ? doc->FindLayer(host::LayerRef(layer)) : nullptr;
    if (found) return found->number;
    // With no macro under edit, object 0 names the current layer, where new objects go.
    if (layer == 0 && dt::EditMacroMode() == 0) return doc ? doc->currentLayer : -1;
    // Reached with 0 only while a macro is being edited; the macro under edit then takes the place
    // of the object.
    const reference object = layer == 0 ? dt::MacroUnderEdit() : layer;
    return Exists(object) ? dt::ObjectLayer(object) : -1;
  }
  reference LayerOfNumber(int number) override {
    const host::Document* doc = Doc();
    if (!doc) return 0;
    for (const auto& l : doc->layers) {
      if (l.number == number) return l.ref.value();
    }
    return 0;
  }
  reference CurrentLayer(int kind) override {
    constexpr int kLayerObjects = 5;
    const host::Document* doc = Doc();
    if (!doc || kind != kLayerObjects) return 0;
    // The document keeps its current layer as a number, so it still has to be turned into a
    // reference.
    return LayerOfNumber(doc->currentLayer);
  }
  bool SetCurrentLayer(int number) override {
    host::Document* doc = Doc();
    // Negative numbers are refused before a layer could be created for them.
    if (!doc || number < 0) return false;
    // A number the document has no layer of yet gets one, as the layer the new objects go to.
    if (LayerOfNumber(number) == 0) dt::CreateLayer(number, "", 0);
    doc->currentLayer = number;
    return true;
  }
  bool MoveToLayer(reference object, int number) override {
    // While a macro is edited, object 0 means that macro; otherwise 0 stays and Exists refuses it.
    if (object == 0 && dt::EditMacroMode() != 0) object = dt::MacroUnderEdit();
    return Exists(object) && dt::SetObjectLayer(object, number);
  }
  // Tries three sources in turn: the macro under edit, the newest selected object of this
  // document, and the last object in its list. An empty document gives 0.
  reference CurrentObject() override {
    const host::Document* doc = Doc();
    if (!doc) return 0;
    // While the host edits a library macro, that macro is the object it hands the library.
    if (const reference edited = dt::MacroUnderEdit(); edited != 0 && Exists(edited)) return edited;
    const auto& selection = api::Session().selection;
    // Walked from the end, so the object selected last wins; entries from other documents or
    // already deleted are passed over.
    for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
      if (Exists(it->value())) return it->value();
    }
    reference last = 0;
    for (const auto& object : doc->objects) last = object.ref.value();
    return last;
  }
  int StoreUserParams(reference macro, const IParamStruct& record, bool /*first*/, bool /*second*/,
                      bool /*third*/) override {
    host::MacroData* m = MacroInThis(macro);
    if (!m || record.Type() != param::kUserParams) return 0;
    // Library file, name and command number come in this order, with the values added below;
    // ReadUserParams writes them back to properties 1, 2 and 3.
    host::UserParams stored{TextOf(record.Property(1)), TextOf(record.Property(2)),
                            IntOf(record.Property(3)), {}};
    // A block written without its library's file keeps the file of the library that stored it, so
    // that the library finds its own macros again.
    if (stored.library.empty() && !host::RunningLibraryFile().empty())
      stored.library = dt::RelativePathOf(dt::kFolderLibs, host::RunningLibraryFile());
    auto& values = const_cast<IParamStruct&>(record);
    if (const auto array = values.Values()) {
      for (int i = 0; i < array->Count(); ++i) {
        const auto item = array->Item(i);
        // A 16-bit value (property 3) is kept in the integer of its kind 3.
        const int kind = IntOf(item->Property(0));
        // The whole set of value fields is copied whatever the kind, and the kind kept beside them
        // tells which one counts. A 16-bit item takes its integer from property 3, the others from
        // property 4.
        stored.values.push_back({TextOf(item->Property(2)), IntOf(item->Property(kind == kShortValue ? 3 : 4)),
                                 IntOf(item->Property(5)), RealOf(item->Property(6)), RealOf(item->Property(7)),
                                 kind});
      }
    }
    // The host finds the library of the macro by the record, when no library stored a block in it.
    if (m->library.empty()) {
      // Library and command are set as a pair. A macro that already names a library keeps both,
      // even when the new block names another.
      m->library = stored.library;
      m->command = stored.command;
    }
    // Moved last, because library and command were still read from it above. An earlier block is
    // replaced as a whole.
    m->userParams = std::move(stored);
    return 1;
  }
  int ReadUserParams(reference macro, IParamStruct& record) override {
    const host::MacroData* m = MacroInThis(macro);
    if (!m || !m->userParams || record.Type() != param::kUserParams) return 0;
    const host::UserParams& stored = *m->userParams;
    // Written before the array is looked at, so a call that fails further down may already have
    // changed these three.
    record.SetProperty(1, stored.library);
    record.SetProperty(2, stored.name);
    record.SetProperty(3, stored.command);
    const auto array = record.Values();
    if (!array) return 0;
    // The caller may reuse a record; without clearing, old items would stay in front of the stored
    // ones.
    array->Clear();
    for (const host::UserValue& v : stored.values)
      if (!host::AppendValueItem(*array, v)) return 0;
    return 1;
  }
  int ReadBox(reference object, IParamStruct& box) override {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The extent is found before the first property is set, so a failed call leaves the box as it
    // was.
    if (!Doc() || box.Type() != param::kBox || !dt::GetObjGabaritRect(object, xmin, ymin, xmax, ymax)) return 0;
    box.SetProperty(1, xmin);
    box.SetProperty(2, ymin);
    box.SetProperty(3, xmax);
    box.SetProperty(4, ymax);
    return 1;
  }
  int ConvertPoint(double x, double y, double& outX, double& outY) override {
    if (!Doc()) return 0;
    // The outputs are in the view's coordinates; without a document they are not written.
    const dt::MathPoint p = dt::SheetToView(x, y);
    outX = p.x;
    outY = p.y;
    return 1;
  }
  bool ReadPlacement(reference macro, double& x, double& y, double& angle) override {
    return MacroInThis(macro) != nullptr && dt::GetMacroPlacement(macro, x, y, angle);
  }
  bool GroupItem(reference owner, reference item) override {
    RecordCall(64);
    // Takes the item out of the owner group.
    return Doc() && dt::RemoveObjGroup(owner, item);
  }
  bool Exists(reference object) override {
    // Layers are found by the document itself, so they are tested before the object checks. A
    // layer reference therefore counts as existing here.
    if (host::Document* doc = Doc(); doc && object != 0 && doc->FindLayer(host::LayerRef(object))) return true;
    // The document's own reference does not count as one of its objects, and an object held by
    // another open document is refused. Many methods rely on this test to stay within their
    // document.
    return object != 0 && object != document_ && dt::ExistObj(object) &&
           api::Docs().HolderOfAny(object) == Doc();
  }
  reference ViewOfNumber(int number) override {
    const host::Document* doc = Doc();
    if (!doc) return 0;
    for (const auto& view : doc->views) {
      if (view.number == number) return view.ref.value();
    }
    return 0;
  }
  int CurrentViewNumber(int object) override {
    const host::Document* doc = Doc();
    if (!doc) return 0;
    // Given an object of this document, the view it lies in (none: the system view).
    const host::Object* o = object != 0 ? ObjectInThis(object) : nullptr;
    // A reference that is not an object of this document falls back to the current view, just as 0
    // does.
    const host::View* view = doc->FindView(o ? o->view : doc->currentView);
    // An object whose view is not found is counted to the first view in the list.
    if (o && !view && !doc->views.empty()) view = &doc->views.front();
    return view ? view->number : 0;
  }
  int ObjectType(reference object) override {
    const host::Object* o = Exists(object) ? ObjectInThis(object) : nullptr;
    // Fills are stored as hatches, so they must be singled out before the general mapping, which
    // sees only the object's type.
    if (const auto* hatch = o ? std::get_if<host::HatchData>(&o->data) : nullptr; hatch && hatch->fill >= 0)
      return kColourFillObjectType;
    return Exists(object) ? host::AutomationTypeOf(dt::ObjectType(object)) : 0;
  }
  std::shared_ptr<IFragmentInsertion> FragmentInsertion() override {
    return Doc() ? host::NewFragmentInsertion(document_) : nullptr;
  }
  std::shared_ptr<IValueArray> Variables(reference inserted) override {
    return MacroInThis(inserted) && inserted != 0 ? host::NewValueArray() : nullptr;
  }
  bool SetVariables(reference inserted, const IValueArray& /*variables*/, int /*flag*/) override {
    return inserted != 0 && MacroInThis(inserted) != nullptr;
  }
  bool BreakUp(reference object) override {
    // A group is only dissolved; what follows is for macros, whose parts move up to the macro's
    // own owner.
    if (api::Docs().FindGroup(api::GroupRef(object))) return DissolveGroup(object, 0);
    host::Object* m = ObjectInThis(object);
    if (!m || !std::holds_alternative<host::MacroData>(m->data)) return false;
    const host::ObjectRef owner = m->owner;
    // The parts are gathered first, so that the list is not walked while owners change.
    std::vector<host::Object*> parts;
    for (const host::ObjectRef part : api::Docs().PartsOf(m->ref)) {
      if (host::Object* p = api::Docs().FindObject(part)) parts.push_back(p);
    }
    // Owners change before the macro goes, so no part is left naming a deleted owner. If macro M
    // lies in macro N and holds A and B, both belong to N afterwards.
    api::Docs().Reown(parts, owner);
    return api::Docs().Delete(m->ref);
  }
  bool AddToMacro(reference macro, reference object) override {
    // The macro may itself wait in a temporary group (a library building its object there).
    host::Object* m = ObjectInThis(macro, true);
    if (!m || !std::holds_alternative<host::MacroData>(m->data) || object == macro) return false;
    std::vector<host::ObjectRef> candidates;
    if (const host::Group* g = api::Docs().FindGroup(api::GroupRef(object))) {
      candidates = g->objects;
      // A group has members already in the document and others still waiting in it; both are
      // candidates.
      for (const auto& o : g->pending) candidates.push_back(o.ref);
    } else {
      candidates.push_back(api::ObjectRef(object));
    }
    bool added = false;
    std::vector<host::ObjectRef> joined;
    for (const host::ObjectRef r : candidates) {
      // Objects of this document, or waiting in a temporary group.
      const host::ObjectPlace place = api::Docs().Locate(r);
      // An object already in another document is passed over, unless it is waiting in a group.
      if (!place || (place.document != Doc() && !place.group)) continue;
      host::Object* part = place.object;
      // A macro never becomes a part of itself or of one of its own parts; a part already inside it
      // (below a macro that went in) stays where it is.
      if (OwnsOrIs(part->ref, *m)) continue;
      // Set before the next test on purpose: an object that is already inside the macro counts as
      // added, though nothing changes for it.
      added = true;
      if (OwnsOrIs(m->ref, *part)) continue;
      api::Docs().SetOwner(*part, m->ref);
      // Only objects that got a new owner are listed, for the single move after the loop.
      joined.push_back(r);
    }
    // Parts live where their macro lives: those of a temporary group leave it.
    api::Docs().MoveBeside(joined, m->ref);
    return added;
  }
  bool TransformObject(reference object) override {
    RecordCall(37);
    const host::ActiveFor active(document_);
    return active && object != 0 && dt::TransformObj(object);
  }
  reference MirrorGroup(reference group, double x1, double y1, double x2, double y2) override {
    RecordCall(40);
    const host::ActiveFor active(document_);
    // The group is mirrored itself, so success returns the same reference, not a new one.
    return active && group != 0 && dt::MirrorGroup(group, x1, y1, x2, y2) ? group : 0;
  }
  reference CopyObject(reference object, double xc, double yc, double angle, double dx, double dy) override {
    RecordCall(41);
    const host::ActiveFor active(document_);
    return active && Exists(object) ? dt::CopyObj(object, xc, yc, angle, dx, dy) : 0;
  }
  int PointInOutline(reference outline, double x, double y, double /*tolerance*/) override {
    RecordCall(51);
    if (!Exists(outline)) return 0;
    // The answers are 3 for inside and 2 for on the outline; 0 covers outside and also an outline
    // this document does not have.
    switch (dt::PointInContour(outline, x, y)) {
      case dt::kPointInside: return 3;
      case dt::kPointOnContour: return 2;
      default: return 0;
    }
  }
  reference OffsetCurveByRecord(const IParamStruct& offset) override {
    RecordCall(50);
    if (!Doc() || offset.Type() != param::kOffsetCurve) return 0;
    const reference curve = host::IntOf(offset.Property(1));
    const double distance = RealOf(offset.Property(5));
    // The distance must be positive, and NaN is refused as well.
    if (!Exists(curve) || !(distance > 0)) return 0;
    const host::ActiveFor active(document_);
    return active ? host::OffsetOutline(curve, distance, host::IntOf(offset.Property(2))) : 0;
  }
  bool DrawRegularPolygon(const IParamStruct& polygon, std::int16_t /*unused*/) override {
    if (!Doc() || polygon.Type() != param::kRegularPolygon) return false;
    RegularPolygonRecord r{};
    r.count = host::IntOf(polygon.Property(1));
    r.xc = RealOf(polygon.Property(2));
    r.yc = RealOf(polygon.Property(3));
    r.angle = RealOf(polygon.Property(4));
    r.radius = RealOf(polygon.Property(5));
    // The sense is reversed between the two forms: property 6 equal to 0 sets onCircle to 1, any
    // other value to 0.
    r.onCircle = host::IntOf(polygon.Property(6)) == 0 ? 1 : 0;
    r.style = static_cast<std::int16_t>(host::IntOf(polygon.Property(7)));
    return dt::PolygonByRecord(r, 0);
  }
  bool ReopenMacro(reference macro) override {
    // ReopenMacro is tried last, so a call refused by the other tests changes nothing. Like
    // BeginObject, it needs that no object is open.
    if (objectOpen_ || !Exists(macro) || !dt::ReopenMacro(macro)) return false;
    objectOpen_ = true;
    begun_.push_back(Begun::kObject);  // 19 ends it as it ends an object begun here
    return true;
  }
  bool MakeViewCurrent(int number) override {
    const host::ActiveFor active(document_);
    // The host selects a view by reference, so the number is looked up first; an unknown number
    // gives 0 and fails below.
    const reference view = ViewOfNumber(number);
    return active && view != 0 && dt::MakeViewCurrent(view);
  }
  bool CopyToBuffer(reference group, int copy) override {
    const host::ActiveFor active(document_);
    // The flags are rebuilt from two bits: the copy bit chooses copy or move, the attribute bit is
    // passed on, and other bits are dropped.
    const int stays = (copy & dt::kTransferCopy) != 0 ? dt::kTransferCopy : dt::kTransferMove;
    return active && dt::HandOverGroup(group, stays | (copy & dt::kTransferAttributes));
  }
  reference PasteBuffer() override {
    const host::ActiveFor active(document_);
    // The buffer keeps its objects: one copy put there is pasted as often as asked.
    return active ? dt::CopyHandedOver() : 0;
  }
  std::shared_ptr<ISpecification> Specification() override {
    return Doc() ? host::NewSpecificationOf(document_) : nullptr;
  }

 private:
  struct PendingText {
    bool open = false;
    // Height 0 means not given yet; a width factor of 1 leaves the text as wide as its font.
    double x = 0, y = 0, angle = 0, height = 0, widthFactor = 1;
    std::vector<host::Line> lines;  // the paragraph's lines
    host::TextLevels levels;        // the running line items go on
  };
  // The running line becomes a line of the paragraph.
  void FlushTextLevels() {
    // An empty running line adds nothing, so a text made of item structures alone gets no blank
    // lines in between.
    if (!text_.levels.Empty()) text_.lines.push_back(host::Line{text_.levels.Take(), 0});
  }
  static std::string PlainText(const host::Line& line) {
    std::string words;
    // Levels and marks are lost here; only the words remain, joined in order.
    for (const host::Item& item : line.items) words += item.text;
    return words;
  }
  // The first height a font gives is the text's; a narrowing given replaces the one before.
  void TakeTextFont(const IParamStruct& font) {
    // Heights of 7 and then 3.5 leave the text at 7. Factors of 0.8, 0 and 0.6 end at 0.6, because
    // a factor of 0 counts as not given.
    if (text_.height <= 0) text_.height = RealOf(font.Property(2));
    if (const double w = RealOf(font.Property(3)); w > 0) text_.widthFactor = w;
  }
  // Looked up anew each time instead of keeping a pointer, which would dangle once the document is
  // closed. It is null for an instance without a document.
  host::Document* Doc() const { return api::Docs().Find(api::DocumentRef(document_)); }
  // An object of this document's own list (not one waiting in a temporary group); null otherwise.
  host::Object* ObjectInThis(reference ref, bool waiting = false) const {
    const host::Document* doc = Doc();
    if (!doc || ref == 0) return nullptr;
    const host::ObjectPlace place = api::Docs().Locate(api::ObjectRef(ref));
    // The holder must be this document in either case; `waiting` only lets in objects that still
    // sit in a group.
    return place && place.document == doc && (waiting || !place.group) ? place.object : nullptr;
  }
  // Whether `ancestor` is the object or holds it among the parts above it.
  static bool OwnsOrIs(host::ObjectRef ancestor, const host::Object& object) {
    // Climbs from owner to owner until an object has none. AddToMacro relies on it to refuse
    // cycles, and a cycle among owners would keep this loop from ending.
    for (const host::Object* o = &object; o; o = o->owner ? api::Docs().FindObject(o->owner) : nullptr) {
      if (o->ref == ancestor) return true;
    }
    return false;
  }
  // The data of a macro object of this document; null for anything else.
  host::MacroData* MacroInThis(reference macro) const {
    // Object 0 is the macro under edit while the host edits one.
    if (macro == 0 && dt::EditMacroMode() != 0) macro = dt::MacroUnderEdit();
    // The holder is compared before the data is touched, so a macro of another open document is
    // not changed through this one.
    if (!Doc() || macro == 0 || api::Docs().HolderOfAny(macro) != Doc()) return nullptr;
    host::Object* object = api::Docs().FindObject(api::ObjectRef(macro));
    return object ? std::get_if<host::MacroData>(&object->data) : nullptr;
  }

  // 0 as long as the instance stands for no document: before Create and after a successful Close.
  reference document_;
  PendingText text_;
  // True while an object begun or reopened here is still open; it must change together with the
  // kObject entries of begun_.
  bool objectOpen_ = false;
  // What 124, 11, 56 and 57 began, innermost last: 19 ends them in turn.
  enum class Begun { kObject, kHatch };
  std::vector<Begun> begun_;
  // 0 while no group begun here is open.
  reference group_ = 0;
};

// The entry object. It has no fields, so instances are interchangeable: what lasts between calls
// is in the session, the documents or the objects handed out.
class Root final : public IDraftonRoot {
 public:
  static constexpr int kRootKind = 4;
  static constexpr int kProgramKind = 5;
  std::shared_ptr<IDocument2D> ActiveDocument2D() override {
    const host::Document* doc = api::Docs().Active();
    // Specifications and 3D parts have objects of their own, so they are not offered as 2D
    // documents.
    if (!doc || doc->type == kDocSpecification || doc->type == kDocPart3D) return nullptr;
    // A new object for each request. Two of them for one document share its contents but not
    // unfinished texts, objects or groups.
    return std::make_shared<Document2D>(doc->ref.value());
  }
  std::shared_ptr<IMathematic2D> Mathematic2D() override { return std::make_shared<class Mathematic2D>(); }
  // Starts with reference 0, so Create must succeed before the drawing calls do anything.
  std::shared_ptr<IDocument2D> NewDocument2D() override { return std::make_shared<Document2D>(0); }
  std::shared_ptr<IDocument2D> DocumentOf(reference document) override {
    const host::Document* doc = api::Docs().Find(api::DocumentRef(document));
    if (!doc || doc->type == kDocSpecification || doc->type == kDocPart3D) return nullptr;
    return std::make_shared<Document2D>(document);
  }
  void ResetResult() override {
    Record(16);
    api::Session().resultCode = 0;
  }
  std::string Call20() override {
    Record(20);
    return {};
  }
  void Call44() override { Record(44); }
  std::string FullPathInFolder(const std::string& name, int kind) override {
    // The system folder is the one a run works on a copy of: what a library adds there stays the run's.
    static constexpr int kFolderOfKind[] = {platform::kSysFolder, platform::kLibsFolder, platform::kTemplatesFolder,
                                            platform::kSysFolder};
    // Kinds 4 and 5 are not in the table above and must be answered before the range check turns
    // them away.
    if (kind == kRootKind) return platform::JoinPath(platform::Folder(platform::kRootFolder), platform::NormalizePath(name));
    // The program folder as the host lays it out ("Bin"); paths resolve case-insensitively.
    if (kind == kProgramKind) return platform::Folder(platform::kRootFolder) + "/Bin/" + platform::NormalizePath(name);
    // The table has four entries, for 0 to 3, and is indexed right below; both 0 and 3 mean the
    // system folder.
    if (kind < 0 || kind > 3) return {};
    const std::string folder = platform::Folder(kFolderOfKind[kind]);
    // An empty name asks for the folder itself, which comes back with a closing slash so that a
    // file name can be appended.
    if (name.empty()) return folder + "/";
    const std::string path = platform::FullPath(kFolderOfKind[kind], name);
    // Only a folder that exists is exchanged for its run copy; the path of a file, or of something
    // not there, goes out as it is.
    if (kind == platform::kLibsFolder && platform::DirectoryExists(path)) return RunCopyOfLibraryFolder(path, name);
    return path;
  }
  std::shared_ptr<IValueArray> NewArray(int kind) override {
    // Items and points use the same array class; other kinds are refused.
    return kind == kValueItemArray || kind == kPointArray ? host::NewValueArray() : nullptr;
  }
  std::shared_ptr<IIterator> NewIterator() override { return host::NewObjectIterator(); }
  bool ReadSettings(IParamStruct& settings) override {
    if (settings.Type() != param::kHostSettings) return false;
    constexpr double kMarkLength = 3.5;  // the host's text height: arrows and gaps of its marks
    settings.SetProperty(5, kMarkLength);
    return true;
  }
  std::shared_ptr<ISpecificationDocument> NewSpecificationDocument() override {
    return host::NewSpecificationDocument();
  }
  std::shared_ptr<IDocument3D> NewDocument3D() override { return host::NewDocument3D(0); }
  std::shared_ptr<IDocument3D> Document3DOf(reference document) override {
    // Reference 0 is refused here, because passing it on would give an empty new 3D document, as
    // NewDocument3D does.
    return document == 0 ? nullptr : host::NewDocument3D(document);
  }
  std::shared_ptr<IAttributeObject> AttributeObject() override { return host::NewAttributeObject(); }
  std::shared_ptr<IParamStruct> NewParamStruct(std::int16_t type) override { return host::NewParamStruct(type); }
  void ErrorMessage(const std::string& text) override { dt::Error(text); }
  void InfoMessage(const std::string& text) override { dt::Message(text); }
  std::int32_t MainWindow() override { return dt::MainWindow(); }
  int BeginLibraryWindow(const std::string& returnPrompt) override {
    RecordCall(38);
    return host::BeginLibraryWindow(returnPrompt);
  }
  bool EndLibraryWindow() override {
    RecordCall(37);
    host::EndLibraryWindow();
    return true;
  }
  bool ShowHelp(const std::string& file, int command, int context) override {
    platform::ShowHelp(file, static_cast<std::uint32_t>(command), static_cast<std::uint32_t>(context));
    return true;
  }
  std::string ReplacementText(const std::string& text) override {
    const auto& table = api::Session().translations;
    const auto it = table.find(text);
    // An empty answer means that the table has no entry for the text, and the caller has to keep
    // its own wording.
    return it == table.end() ? std::string() : it->second;
  }
  bool PassWindow(std::int32_t window) override {
    // The window is only noted in the session, in the order of the calls and with repeats kept.
    api::Session().passedWindows.push_back(window);
    return true;
  }
  int Call15() override {
    Record(15);
    // Besides being counted, the call passes on the host's result code.
    return dt::ResultCode();
  }
  void Call24() override { Record(24); }
  void Call69(int /*value*/) override { Record(69); }
  void EnableTaskAccess(int on) override { dt::EnableTaskAccess(on); }
  bool TaskAccessEnabled() override { return dt::TaskAccessEnabled(); }
  std::int32_t LoadLibrary(const std::string& path) override { return host::LoadLibraryForAutomation(path); }
  bool RunLibraryCommand(std::int32_t library, int command, IParamStruct& params) override {
    return host::RunLoadedLibraryCommand(library, command, params);
  }
  bool HostVersion(int& major, int& minor, int& release, int& build) override {
    RecordCall(50);
    major = dt::HostVersion();
    // Only the major number carries a value; the other three are 0.
    minor = release = build = 0;
    return true;
  }
  com::IUnknown* Application() override { return host::NewApplication7(); }

 private:
  static void Record(int id) { RecordCall(id); }
};

}  // namespace

// Each call makes a new root, which the shared pointer keeps alive for as long as it is used.
std::shared_ptr<IDraftonRoot> CreateDraftonObject() { return std::make_shared<Root>(); }

}  // namespace dt::automation

namespace dt {

std::string WritableLibsFolder(const std::string& name) {
  const std::string installed = platform::FullPath(platform::kLibsFolder, name);
  // A folder that exists is exchanged for its run copy, so that writing there leaves the installed
  // one as it is. If there is none, the installed path is returned, and nothing is created here.
  return platform::DirectoryExists(installed) ? automation::RunCopyOfLibraryFolder(installed, name) : installed;
}

}  // namespace dt


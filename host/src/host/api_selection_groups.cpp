#include <algorithm>
#include <string>

#include "host/api_model.h"
#include "hostapi/documents.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "hostapi/view_params.h"
#include "host/pick_index.h"
#include "host/pick_views.h"
#include "ui/driver.h"

namespace dt {
namespace {

// The object's extent lies wholly in the window (in the current view's coordinates).
bool InsideWindow(reference object, double left, double bottom, double right, double top) {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (!GetObjGabaritRect(object, xmin, ymin, xmax, ymax)) return false;
  const MathPoint a = SheetToView(xmin, ymin), b = SheetToView(xmax, ymax);
  constexpr double kTolerance = 1e-9;
  return std::min(a.x, b.x) >= left - kTolerance && std::max(a.x, b.x) <= right + kTolerance &&
         std::min(a.y, b.y) >= bottom - kTolerance && std::max(a.y, b.y) <= top + kTolerance;
}

// The object's extent meets the window.
bool MeetsWindow(reference object, double left, double bottom, double right, double top) {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (!GetObjGabaritRect(object, xmin, ymin, xmax, ymax)) return false;
  const MathPoint a = SheetToView(xmin, ymin), b = SheetToView(xmax, ymax);
  constexpr double kTolerance = 1e-9;
  return std::max(a.x, b.x) >= left - kTolerance && std::min(a.x, b.x) <= right + kTolerance &&
         std::max(a.y, b.y) >= bottom - kTolerance && std::min(a.y, b.y) <= top + kTolerance;
}

}  // namespace

int SelectionCount() { return static_cast<int>(SelectedObjects().size()); }

reference StoreSelection(const std::string& name) {
  const std::vector<reference> selected = SelectedObjects();
  const host::Document* doc = api::Docs().Active();
  if (selected.empty() || !doc) return 0;
  if (const reference earlier = NamedGroup(name)) ClearGroup(earlier);
  const reference group = NewGroup(0);
  EndGroup();
  host::Group* made = api::Docs().FindGroup(api::GroupRef(group));
  if (!made) return 0;
  made->name = name;
  for (const reference o : selected) AddObjGroup(group, o);
  return group;
}

// The names belong to the document: each document finds its own groups, a reopened drawing too.
reference NamedGroup(const std::string& name) {
  const host::Document* doc = api::Docs().Active();
  return doc ? api::Docs().NamedGroup(doc->ref, name).value() : 0;
}

namespace {

// Puts the object into the group, or the selection for group 0.
void Take(bool toSelection, reference group, reference object) {
  if (toSelection) {
    SelectObject(object, true);
  } else {
    AddObjGroup(group, object);
  }
}

// The window's objects of the views a person picks in beside the current one's, each where the
// window lies in its view: its top-level objects whose extent, carried back into the current view,
// the window holds (meets, for a crossing window).
void TakeFromOtherViews(const host::Document& doc, const std::vector<host::PickView>& views, bool crossing,
                        bool toSelection, reference group, double left, double bottom, double right, double top) {
  for (std::size_t i = 1; i < views.size(); ++i) {
    const host::PickView& in = views[i];
    const host::ViewCarry back{in.carry.to, in.carry.from, false};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const host::Pt corner : {host::Pt{left, bottom}, host::Pt{right, bottom}, host::Pt{right, top}, host::Pt{left, top}}) {
      const host::Pt p = in.carry.Point(api::Current().Apply(corner));
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    std::vector<const host::Object*> near;
    for (const host::ObjectRef r : host::PickIndex::For(doc).TopMeeting(x0, y0, x1, y1)) {
      const host::ObjectPlace at = api::Docs().Locate(r);
      if (at.object && at.document == &doc && !at.group && !at.object->owner && in.Holds(at.object->view))
        near.push_back(at.object);
    }
    std::sort(near.begin(), near.end(),
              [&](const host::Object* a, const host::Object* b) { return doc.objects.OrderOf(*a) < doc.objects.OrderOf(*b); });
    for (const host::Object* o : near) {
      const reference r = o->ref.value();
      double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
      if (!GetObjGabaritRect(r, xmin, ymin, xmax, ymax)) continue;
      double a0 = 1e300, b0 = 1e300, a1 = -1e300, b1 = -1e300;
      for (const host::Pt corner : {host::Pt{xmin, ymin}, host::Pt{xmax, ymin}, host::Pt{xmax, ymax}, host::Pt{xmin, ymax}}) {
        const MathPoint p = SheetToView(back.Point(corner).x, back.Point(corner).y);
        a0 = std::min(a0, p.x), b0 = std::min(b0, p.y), a1 = std::max(a1, p.x), b1 = std::max(b1, p.y);
      }
      constexpr double kTolerance = 1e-9;
      const bool inside = a0 >= left - kTolerance && a1 <= right + kTolerance && b0 >= bottom - kTolerance &&
                          b1 <= top + kTolerance;
      const bool meets = a1 >= left - kTolerance && a0 <= right + kTolerance && b1 >= bottom - kTolerance &&
                         b0 <= top + kTolerance;
      if (crossing ? meets : inside) Take(toSelection, group, r);
    }
  }
}

}  // namespace

bool FillGroup(reference group, int mode, int, double x1, double y1, double x2, double y2) {
  // Group 0 is the document's selection: what the window takes is selected.
  const bool toSelection = group == 0;
  if ((mode != kFillInside && mode != kFillWholeView && mode != kFillCrossing) || (!toSelection && !ExistObj(group)))
    return false;
  const host::Document* doc = api::Docs().Active();
  if (!doc) return false;
  const bool window = mode == kFillInside || mode == kFillCrossing;
  // A window is drawn on the sheet: the current view's objects (and those of views placed as it is)
  // are tested in its frame, those of the other views a person picks in where it lies in them.
  const std::vector<host::PickView> pickViews = window ? host::PickViews(*doc) : std::vector<host::PickView>{};
  std::vector<reference> views;
  if (window) {
    for (const host::ViewRef v : pickViews.front().views) views.push_back(v.value());
  } else {
    // The active views and those beside the current one; the window is only a token here.
    for (const auto& v : doc->views) {
      if (v.state == kViewActive || v.state == kViewBeside) views.push_back(v.ref.value());
    }
  }
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double bottom = std::min(y1, y2), top = std::max(y1, y2);
  // With no local system (whose window is no box of the stored points), the
  // objects of the window's neighbourhood are tested, in the document's order, as the walk would.
  const host::Transform local = api::Current();
  if (window && local.x == 0 && local.y == 0 && local.angle == 0 && local.scale == 1 && local.sx == 1 &&
      local.sy == 1 && !local.mirror) {
    const host::PickIndex& index = host::PickIndex::For(*doc);
    std::vector<const host::Object*> near;
    for (const host::ObjectRef r : index.TopMeeting(left, bottom, right, top)) {
      const host::ObjectPlace at = api::Docs().Locate(r);
      if (at.object && at.document == doc && !at.group && !at.object->owner && pickViews.front().Holds(at.object->view))
        near.push_back(at.object);
    }
    std::sort(near.begin(), near.end(),
              [&](const host::Object* a, const host::Object* b) { return doc->objects.OrderOf(*a) < doc->objects.OrderOf(*b); });
    for (const host::Object* o : near) {
      const reference r = o->ref.value();
      if (mode == kFillInside && !InsideWindow(r, left, bottom, right, top)) continue;
      if (mode == kFillCrossing && !MeetsWindow(r, left, bottom, right, top)) continue;
      Take(toSelection, group, r);
    }
    TakeFromOtherViews(*doc, pickViews, mode == kFillCrossing, toSelection, group, left, bottom, right, top);
    return true;
  }
  for (const reference view : views) {
    const reference it = CreateIterator(0, view);
    if (!it) continue;
    for (reference o = MoveIterator(it, kFirstObject); o; o = MoveIterator(it, kNextObject)) {
      if (mode == kFillInside && !InsideWindow(o, left, bottom, right, top)) continue;
      if (mode == kFillCrossing && !MeetsWindow(o, left, bottom, right, top)) continue;
      Take(toSelection, group, o);
    }
    DeleteIterator(it);
  }
  if (window) TakeFromOtherViews(*doc, pickViews, mode == kFillCrossing, toSelection, group, left, bottom, right, top);
  return true;
}

void EndObjectEdit() { ui::TheDriver().Trace("end of object edit"); }

}  // namespace dt

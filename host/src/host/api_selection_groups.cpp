#include <algorithm>
#include <string>

#include "host/api_model.h"
#include "hostapi/documents.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "hostapi/view_params.h"
#include "host/pick_index.h"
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

bool FillGroup(reference group, int mode, int, double x1, double y1, double x2, double y2) {
  // Group 0 is the document's selection: what the window takes is selected.
  const bool toSelection = group == 0;
  if ((mode != kFillInside && mode != kFillWholeView && mode != kFillCrossing) || (!toSelection && !ExistObj(group)))
    return false;
  const host::Document* doc = api::Docs().Active();
  if (!doc) return false;
  std::vector<reference> views;
  if (mode == kFillInside || mode == kFillCrossing) {
    views.push_back(CurrentView());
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
  if ((mode == kFillInside || mode == kFillCrossing) && local.x == 0 && local.y == 0 && local.angle == 0 &&
      local.scale == 1 && local.sx == 1 && local.sy == 1 && !local.mirror &&
      views.size() == 1) {
    const host::PickIndex& index = host::PickIndex::For(*doc);
    std::vector<const host::Object*> near;
    for (const host::ObjectRef r : index.TopMeeting(left, bottom, right, top)) {
      const host::ObjectPlace at = api::Docs().Locate(r);
      if (at.object && at.document == doc && !at.group && !at.object->owner &&
          at.object->view.value() == views.front())
        near.push_back(at.object);
    }
    std::sort(near.begin(), near.end(),
              [&](const host::Object* a, const host::Object* b) { return doc->objects.OrderOf(*a) < doc->objects.OrderOf(*b); });
    for (const host::Object* o : near) {
      const reference r = o->ref.value();
      if (mode == kFillInside && !InsideWindow(r, left, bottom, right, top)) continue;
      if (mode == kFillCrossing && !MeetsWindow(r, left, bottom, right, top)) continue;
      if (toSelection) {
        SelectObject(r, true);
      } else {
        AddObjGroup(group, r);
      }
    }
    return true;
  }
  for (const reference view : views) {
    const reference it = CreateIterator(0, view);
    if (!it) continue;
    for (reference o = MoveIterator(it, kFirstObject); o; o = MoveIterator(it, kNextObject)) {
      if (mode == kFillInside && !InsideWindow(o, left, bottom, right, top)) continue;
      if (mode == kFillCrossing && !MeetsWindow(o, left, bottom, right, top)) continue;
      if (toSelection) {
        SelectObject(o, true);
      } else {
        AddObjGroup(group, o);
      }
    }
    DeleteIterator(it);
  }
  return true;
}

void EndObjectEdit() { ui::TheDriver().Trace("end of object edit"); }

}  // namespace dt

/*
 * Takes a contour picked in the user's drawing over into the preview's drawing and measures it.
 * CaptureContour resets the result, runs the pick and hands the contour to TakeContour. That
 * function first looks around the contour for a formwork to get the height, then moves the contour
 * through the clipboard buffer and pastes it twice, once in place and once at the origin. Length
 * and width come from the copy at the origin. The walkers search groups and stop by returning
 * false from OnObject.
 */
#include "zavizadu/forms/commands/formwork/contour_capture.h"

#include <cmath>
#include <set>

#include "zavizadu/base/commands.h"
#include "zavizadu/base/element_records.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/host_documents.h"
#include "zavizadu/objects/host_queries.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/automation_params.h"
#include "zavizadu/slabs/contour_pick.h"

namespace zavizadu {

namespace {

constexpr double kAroundMargin = 1.0;
constexpr double kAtOrigin = 0.01;
constexpr int kInsideBox = 1;

class CContourFinder : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& /*document*/, dt::reference /*object*/) override {
    found = true;
    return false;
  }
  bool found = false;
};

// Looks for the first top-view formwork macro and takes its height. Objects that fail a check
// return true so the walk goes on; when none passes, height stays 0.
class CHeightWalker : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    // An object qualifies by its own formwork name or by membership in inFormwork, which therefore
    // has to be filled before the walk.
    if (ReadFormworkName(object, kDrawingFormworkTypes.name).empty() && !HasOwnName(object)) return true;
    if (ReadViewNumber(object) != kViewTop) return true;
    CFormParam record;
    std::string library, name;
    if (record.ReadMacro(document, object, library, name, true) != static_cast<int>(kCmdFormwork)) return true;
    if (!record.ReadFromMacro(document, object)) return true;
    height = record.form.nHzf;
    return false;
  }
  // The view macros carry no name of their own: the formwork group around them does.
  bool HasOwnName(dt::reference object) const { return inFormwork.count(object) != 0; }
  std::set<dt::reference> inFormwork;
  int height = 0;
};

}  // namespace

bool GroupHoldsContour(const appbase::DocumentDriver& document, dt::reference group) {
  // A group that ObjectExists does not report still passes if it is nonzero and the document finds
  // objects in it.
  if (!ObjectExists(document, group) && (group == 0 || !document || document->GroupHasObjects(group) == 0)) return false;
  CContourFinder finder;
  finder.Walk(document, group, dt::automation::kContourObjectType);
  return finder.found;
}

int ReadFormworkHeight(const appbase::DocumentDriver& document, dt::reference group) {
  if (!document || group == 0) return 0;
  CHeightWalker walker;
  // The macros of every formwork of the drawing are named through their group.
  CFormworkFinder finder;
  finder.Collect(kDrawingFormworkTypes);
  for (const auto& [name, carrier] : finder.Names()) {
    // Gathers the macros under one named carrier into the height walker's set; returning true lets
    // it visit all of them.
    struct Collect : appbase::CObjWalker {
      bool OnObject(const appbase::DocumentDriver&, dt::reference object) override {
        out->insert(object);
        return true;
      }
      std::set<dt::reference>* out = nullptr;
    } collect;
    collect.out = &walker.inFormwork;
    collect.Walk(document, carrier, appbase::kMacroObject);
  }
  walker.Walk(document, group, appbase::kMacroObject);
  return walker.height;
}

bool CaptureContour(PlacedOutline& placed) {
  // Results of an earlier capture are dropped before anything can fail.
  placed = PlacedOutline{};
  appbase::DocumentDriver active = appbase::GetDocument2D();
  if (!active || !DrawingDocument()) return false;
  appbase::ReactivateDocument(active);
  CContourPickProcess pick;
  const dt::reference contour = pick.Run();
  return contour != 0 && TakeContour(contour, placed);
}

bool TakeContour(dt::reference contour, PlacedOutline& placed) {
  placed = PlacedOutline{};
  appbase::DocumentDriver active = appbase::GetDocument2D();
  const appbase::DocumentDriver drawing = DrawingDocument();
  if (!active || !drawing || contour == 0) return false;

  // The formwork drawn around the contour gives its height.
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(active, contour, x1, y1, x2, y2, w, h, false);
  active->BeginGroup(1);
  dt::reference around = active->EndGroup();
  // The contour's box is widened by 1 on each side, so a formwork whose edges coincide with the
  // contour still lies inside: a box from 0 to 100 is searched from -1 to 101.
  active->SelectByRectangle(around, kInsideBox, x1 - kAroundMargin, y1 - kAroundMargin, x2 + kAroundMargin,
                            y2 + kAroundMargin);
  placed.height = ReadFormworkHeight(active, around);
  // The group is dissolved before it is deleted, so the user's objects selected into it are not
  // deleted along with it.
  active->DissolveGroup(around, 0);
  active->DeleteObject(around);

  // The contour leaves the user's drawing for the preview's sheet: once where it was, once at the
  // origin.
  active->BeginGroup(1);
  const dt::reference carrier = active->EndGroup();
  active->AddToGroup(carrier, contour);
  const bool moved = active->CopyToBuffer(carrier, 0);
  active->DeleteObject(carrier);
  if (!moved) return false;
  {
    const CDrawingScope scope;
    const dt::reference captured = drawing->PasteBuffer();
    if (captured == 0) return false;
    drawing->FixGroup(captured);
    placed.outline = captured;
    if (!drawing->CopyToBuffer(captured, 1)) return false;
    const dt::reference atOrigin = drawing->PasteBuffer();
    if (atOrigin == 0) return false;
    drawing->FixGroup(atOrigin);
    appbase::GetObjectGabarit(drawing, atOrigin, x1, y1, x2, y2, w, h, false);
    // A box starting at (120, 80) is moved by (-120, -80); offsets within 0.01 are left. Moving
    // does not alter the size, so w and h measured before it still hold.
    if (std::fabs(x1) > kAtOrigin || std::fabs(y1) > kAtOrigin) drawing->MoveObject(atOrigin, -x1, -y1);
    placed.topView = atOrigin;
    // Sizes are kept as whole numbers, rounded to the nearest: 2999.7 gives 3000, where plain
    // truncation would give 2999.
    placed.length = static_cast<int>(std::lround(w));
    placed.width = static_cast<int>(std::lround(h));
    const dt::reference macro = appbase::FindFirstMacro(drawing, atOrigin);
    placed.rectangular = IsAxisRectangle(drawing, macro != 0 ? macro : atOrigin) || GroupHoldsContour(drawing, atOrigin);
  }
  appbase::ReactivateDocument(active);
  return true;
}

}  // namespace zavizadu

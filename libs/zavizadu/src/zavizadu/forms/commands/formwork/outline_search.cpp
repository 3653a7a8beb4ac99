#include "zavizadu/forms/commands/formwork/outline_search.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>

#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/drawing/shape_outline.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/host_documents.h"
#include "zavizadu/objects/host_queries.h"
#include "appbase/host/macro_param.h"
#include "appbase/host/object_styles.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation_params.h"
#include "libkit/plane_geometry.h"

namespace zavizadu {

namespace {

constexpr int kSearchTemporaryGroup = 1;
constexpr int kSearchLineStyle = 1;
// The fallback point lies this far past the nearest element, and its extent is widened by as much.
constexpr double kSearchPastElement = 1.0;
constexpr int kSearchPointFlag = 1;
constexpr int kSearchCornerStyle = 0;
constexpr int kSearchCopyStays = 1;
constexpr int kSearchPlaceAt = 0;
constexpr int kSearchPlainMacro = 1;
// A copy's box corner this near the origin is at it.
constexpr double kSearchAtOrigin = 0.001;

// A fragment of the host's, never saved: the name only says where it would live.
std::string OutlineScratchFile() {
  return (std::filesystem::temp_directory_path() / "File_Outline_Search.hfr").string();
}

// The object put on the host's buffer as a copy, through a temporary group of its own that goes again.
bool CopyToHostBuffer(const appbase::DocumentDriver& document, dt::reference object) {
  if (!document->BeginGroup(kSearchTemporaryGroup)) return false;
  const dt::reference carrier = document->EndGroup();
  if (carrier == 0) return false;
  document->AddToGroup(carrier, object);
  const bool copied = document->CopyToBuffer(carrier, kSearchCopyStays);
  document->DissolveGroup(carrier, 0);
  document->DeleteObject(carrier);
  return copied;
}

// The buffer's view pasted into the drawing document as the entry's drawn view: one plain macro of its
// pieces in a group of its own, as a captured contour stands there. 0 when nothing came.
dt::reference PasteSearchedView() {
  const CDrawingScope scope;
  const appbase::DocumentDriver& drawing = scope.Document();
  if (!drawing) return 0;
  dt::reference pieces = drawing->PasteBuffer();
  if (pieces == 0) return 0;
  drawing->FixGroup(pieces);
  drawing->BeginGroup(0);
  const dt::reference view = drawing->EndGroup();
  drawing->BeginMacro(kSearchPlainMacro);
  const dt::reference macro = drawing->EndText();
  if (view == 0 || macro == 0) {
    DeleteWithObjects(drawing, pieces);
    if (view != 0) drawing->DeleteObject(view);
    return 0;
  }
  drawing->AddToMacro(macro, pieces);
  drawing->DissolveGroup(pieces, 0);
  drawing->DeleteObject(pieces);
  drawing->AddToGroup(view, macro);
  return view;
}

bool IsLibraryMacroInView(const appbase::DocumentDriver& document, dt::reference macro) {
  std::string library, name;
  return appbase::ReadMacroParams(document, macro, library, name, false) > 0;
}

// The host's reference point of the group (mathematics 38); the middle of the pieces' box (cx, cy) when
// the host measures no such figure.
void SearchReferencePoint(dt::reference group, double cx, double cy, double& x, double& y) {
  if (!appbase::GetMath2D()) appbase::BindMath2D();
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const appbase::MathDriver& math = appbase::GetMath2D();
  if (host && math) {
    if (const auto measures = host->NewParamStruct(dt::automation::param::kFigureMeasures);
        measures && math->FigureMeasures(group, *measures, kSearchPointFlag)) {
      x = appbase::RealOf(measures->Property(1));
      y = appbase::RealOf(measures->Property(2));
      return;
    }
  }
  x = cx;
  y = cy;
}

// A point just inside the outline when the reference point lies outside it: past the first crossing of
// the nearest element with the diagonal of its widened extent, seen from the reference point.
dt::reference ContourPastNearestElement(const appbase::DocumentDriver& scratch, double x, double y) {
  if (!appbase::GetMath2D()) appbase::BindMath2D();
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const appbase::MathDriver& math = appbase::GetMath2D();
  if (!host || !math) return 0;
  const dt::reference nearest = scratch->ObjectAtPoint(x, y, std::numeric_limits<double>::max());
  if (nearest == 0) return 0;
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(scratch, nearest, x1, y1, x2, y2, w, h, false);
  const dt::reference diagonal = scratch->DrawLine(x1 - kSearchPastElement, y1 - kSearchPastElement, x2 + kSearchPastElement,
                                                   y2 + kSearchPastElement, kSearchLineStyle);
  const auto points = host->NewArray(dt::automation::kPointArray);
  bool found = false;
  libkit::PointRec past;
  if (diagonal != 0 && points && math->ObjectCrossings(nearest, diagonal, *points) >= 1) {
    if (const auto point = host->NewParamStruct(dt::automation::param::kPoint); point && points->Read(0, *point)) {
      const double cx = appbase::RealOf(point->Property(1)), cy = appbase::RealOf(point->Property(2));
      libkit::OffsetAlongLine(x, y, cx, cy, cx, cy, past, kSearchPastElement);
      found = true;
    }
  }
  if (points) points->Clear();
  // The diagonal only finds the point: left standing, it would cut the contour at its crossing.
  if (diagonal != 0) scratch->DeleteObject(diagonal);
  return found ? scratch->BoundaryAroundPoint(0, past.x, past.y) : 0;
}

}  // namespace

bool IsContourObjectType(int type) { return type == kRectangleObjectType || type == dt::automation::kContourObjectType; }

bool CTypeFilterWalker::OnObject(const appbase::DocumentDriver& document, dt::reference object) {
  const int type = document->ObjectType(object);
  if (mode_ == Mode::kCheck) {
    if (type == appbase::kMacroObject) {
      CTypeFilterWalker parts(Mode::kCheck);
      parts.Walk(document, object, appbase::kAnyObject);
      found = parts.found;
      return !found;
    }
    found = IsContourObjectType(type);
    return !found;
  }
  if (IsContourObjectType(type)) return false;
  // A library object inside the view (a bar, a mark) is no part of the outline; the plain macros that
  // hold a contour's pieces are.
  if (type == appbase::kMacroObject && IsLibraryMacroInView(document, object)) {
    document->DeleteObject(object);
    return true;
  }
  if (group == 0) {
    document->BeginGroup(kSearchTemporaryGroup);
    group = document->EndGroup();
  }
  if (group != 0) document->AddToGroup(group, object);
  return true;
}

OutlineSearch CaptureOutline(bool useAsIs, const appbase::DocumentDriver& document, dt::reference formwork,
                             dt::reference& topView, dt::reference& outline, ViewRefs& views) {
  topView = outline = 0;
  if (!document) return OutlineSearch::kNothing;
  if (!ObjectExists(document, views[kViewTop]) && (!CollectViewGroups(document, formwork, views) || views[kViewTop] == 0))
    return OutlineSearch::kNothing;
  if (useAsIs) return OutlineSearch::kNoOutlineNeeded;
  appbase::DocumentDriver user = document;
  appbase::ReactivateDocument(user);
  const dt::reference macro = appbase::FindFirstMacro(document, views[kViewTop]);
  if (macro == 0) return OutlineSearch::kNothing;
  CTypeFilterWalker check(CTypeFilterWalker::Mode::kCheck);
  check.Walk(document, macro, appbase::kAnyObject);
  if (check.found || IsAxisRectangle(document, macro)) return OutlineSearch::kNoOutlineNeeded;

  // The view's macro goes over as a copy through the host's buffer: the user's view stays as it is.
  if (!CopyToHostBuffer(document, macro)) return OutlineSearch::kNothing;
  appbase::DocumentDriver scratch;
  if (!appbase::CreateHostDocument(scratch, "", "", OutlineScratchFile(), true, false, false)) {
    appbase::ReactivateDocument(user);
    return OutlineSearch::kNothing;
  }
  appbase::ReactivateDocument(scratch);
  const dt::reference pasted = scratch->PasteBuffer();
  if (pasted != 0) scratch->FixGroup(pasted);
  // At the origin, turned back, and broken up: the walk below finds its pieces. Its box (w by h from
  // the origin) gives the point to search round when the host has none.
  double w = 0, h = 0;
  if (const dt::reference copy = appbase::FindFirstMacro(scratch, pasted)) {
    scratch->SetMacroPlacement(copy, 0, 0, 0, kSearchPlaceAt);
    double x1, y1, x2, y2;
    appbase::GetObjectGabarit(scratch, copy, x1, y1, x2, y2, w, h, false);
    if (std::fabs(x1) > kSearchAtOrigin || std::fabs(y1) > kSearchAtOrigin) scratch->MoveObject(copy, -x1, -y1);
    scratch->BreakUp(copy);
  }
  CTypeFilterWalker collect(CTypeFilterWalker::Mode::kCollect);
  collect.Walk(scratch, 0, appbase::kAnyObject);
  const dt::reference gathered = collect.group;
  if (gathered != 0) {
    if (scratch->CopyToBuffer(gathered, kSearchCopyStays)) topView = PasteSearchedView();
    // The contour is searched among lines of one style.
    appbase::WalkStyled(scratch, gathered, kSearchLineStyle, nullptr);
    double x = 0, y = 0;
    SearchReferencePoint(gathered, w / 2, h / 2, x, y);
    dt::reference contour = scratch->BoundaryAroundPoint(0, x, y);
    if (contour == 0) contour = ContourPastNearestElement(scratch, x, y);
    if (contour != 0 && CopyToHostBuffer(scratch, contour)) {
      const CDrawingScope scope;
      if (const appbase::DocumentDriver& drawing = scope.Document()) {
        const dt::reference pastedContour = drawing->PasteBuffer();
        if (pastedContour != 0) {
          drawing->FixGroup(pastedContour);
          outline = pastedContour;
        }
      }
    }
  }
  scratch->Close();
  appbase::ReactivateDocument(user);
  return gathered != 0 ? OutlineSearch::kOutline : OutlineSearch::kNothing;
}

bool TakeOutlineTopView(const appbase::DocumentDriver& source, CFormworkEntry& entry) {
  dt::reference top = 0, outline = 0;
  if (CaptureOutline(false, source, entry.formwork, top, outline, entry.sourceViews) != OutlineSearch::kOutline ||
      top == 0)
    return false;
  const CDrawingScope scope;
  const appbase::DocumentDriver& drawing = scope.Document();
  DeleteWithObjects(drawing, entry.drawnViews[kViewTop]);
  DeleteWithObjects(drawing, entry.outline);
  entry.drawnViews[kViewTop] = top;
  entry.outline = outline;
  double w = entry.Record() ? entry.Record()->nWxf : 0, h = entry.Record() ? entry.Record()->nHyf : 0;
  if (w <= 0 || h <= 0) {
    double x1, y1, x2, y2;
    appbase::GetObjectGabarit(drawing, top, x1, y1, x2, y2, w, h, false);
  }
  DeleteWithObjects(drawing, entry.pointGroups[kViewTop]);
  drawing->BeginGroup(0);
  const dt::reference points = drawing->EndGroup();
  for (const auto& [px, py] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
    const dt::reference point = drawing->DrawPoint(px, py, kSearchCornerStyle);
    if (points != 0 && point != 0) drawing->AddToGroup(points, point);
  }
  entry.pointGroups[kViewTop] = points;
  return true;
}

}  // namespace zavizadu

/*
 * Draws an opening's plan and sections into the drawing document and works out the corners of the
 * view shown. DrawView and GetViewCorner take the same margins from OpeningMargins, so the
 * calculated corners fall on the corner points drawn with each view. The drawn views and their
 * points are kept in the current entry, where the next drawing replaces them. A size change
 * redraws the three views before a single preview refresh.
 */
#include "zavizadu/forms/commands/formwork/opening_formwork_page.h"

#include "zavizadu/forms/commands/opening_command.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/formwork/view_geometry.h"
#include "appbase/host/host_documents.h"

namespace zavizadu {

namespace {

constexpr int kOpeningPointStyle = 0;
constexpr int kOpeningHatchColour = 0;
// The opening symbol: the boundary turns back at a tenth of the width below the top edge.
constexpr double kSymbolInset = 0.1;

void OpeningMargins(double& mx, double& my) {
  // Callers pass uninitialised variables, so both margins get a value here first.
  mx = my = 0;
  GetOpeningExtents(mx, my);
}

}  // namespace

dt::reference DrawOpeningView(const appbase::DocumentDriver& document, CFormworkEntry& entry, int view, double mx,
                              double my) {
  if (!document || view < kViewTop || view > kViewSide) return 0;
  const auto v = static_cast<std::size_t>(view);
  CFormworkRecord& record = entry.EnsureRecord();
  // The entry's earlier view goes first, so repeated drawing does not pile up copies.
  DeleteWithObjects(document, entry.drawnViews[v]);
  double w = 0, h = 0;
  GetViewSize(record, view, w, h);
  // A section across the width shows the bars' zone along y.
  const double margin = view == kViewSide ? my : mx;

  // The group is made empty, then filled object by object; add skips any object that came back as
  // 0.
  document->BeginGroup(0);
  const dt::reference drawn = document->EndGroup();
  const auto add = [&](dt::reference object) {
    if (drawn != 0 && object != 0) document->AddToGroup(drawn, object);
  };
  dt::reference rectangle = 0;
  if (view == kViewTop) {
    record.nRect = 1;
    rectangle = appbase::DrawRectangle(document, 0, 0, 0, w, h, record.nLineStyle + 1);
    add(rectangle);
    document->BeginColourFill(kOpeningHatchColour);
    document->DrawLine(0, 0, 0, h, dt::kStyleMain);
    document->DrawLine(0, h, w, h, dt::kStyleMain);
    // The filled outline turns inward here: for 1000 by 2000 it runs (0,0), (0,2000), (1000,2000),
    // (100,1800) and back.
    document->DrawLine(w, h, kSymbolInset * w, (1 - kSymbolInset) * h, dt::kStyleMain);
    document->DrawLine(kSymbolInset * w, (1 - kSymbolInset) * h, 0, 0, dt::kStyleMain);
    add(document->EndText());
  } else {
    add(document->DrawLine(-margin, 0, w + margin, 0, dt::kStyleMain));
    add(document->DrawLine(0, 0, 0, h, dt::kStyleHidden));
    add(document->DrawLine(w, 0, w, h, dt::kStyleHidden));
    add(document->DrawLine(-margin, h, w + margin, h, dt::kStyleMain));
  }
  entry.drawnViews[v] = drawn;

  DeleteWithObjects(document, entry.pointGroups[v]);
  document->BeginGroup(0);
  const dt::reference points = document->EndGroup();
  // Only the plan has a margin in y; section points stay at 0 and h.
  const double below = view == kViewTop ? my : 0;
  for (const auto& [x, y] : {std::pair{-margin, -below}, {w + margin, -below}, {w + margin, h + below},
                             {-margin, h + below}}) {
    const dt::reference point = document->DrawPoint(x, y, kOpeningPointStyle);
    if (points != 0 && point != 0) document->AddToGroup(points, point);
  }
  entry.pointGroups[v] = points;
  return rectangle;
}

dt::reference CDlgChPrmFormOpening::DrawView(int view, bool refresh) {
  auto* preview = dynamic_cast<CDlgChShowSld*>(CurrentPreviewPage());
  CFormworkEntry* entry = GetCurrentEntry();
  if (!preview || !entry) return 0;
  double mx, my;
  OpeningMargins(mx, my);
  dt::reference drawn = 0;
  {
    // The scope closes with this block, before the preview is refreshed.
    const CDrawingScope scope;
    drawn = DrawOpeningView(scope.Document(), *entry, view, mx, my);
  }
  if (refresh) preview->Refresh(entry, true, false);
  return drawn;
}

// The first point is the lower left corner with margins, the second the requested one, numbered 0
// to 3 counter-clockwise from there. For a 900 by 1200 plan with margins 200 and 150, corner 2
// gives (-200,-150) and (1100,1350). Without a record all coordinates stay 0.
int CDlgChPrmFormOpening::GetViewCorner(double& x1, double& y1, double& x2, double& y2, int corner) const {
  x1 = y1 = x2 = y2 = 0;
  const CFormworkEntry* entry = CurrentEntry();
  if (!entry || !entry->Record()) return corner;
  double mx, my;
  OpeningMargins(mx, my);
  const IPreviewPage* preview = CurrentPreviewPage();
  const int view = preview ? preview->GetView() : kViewTop;
  double w = 0, h = 0;
  GetViewSize(*entry->Record(), view, w, h);
  if (view == kViewTop) {
    x1 = -mx, y1 = -my;
  } else {
    x1 = view == kViewFront ? -mx : -my;
  }
  x2 = x1, y2 = y1;
  const bool right = corner == 1 || corner == 2, up = corner == 2 || corner == 3;
  if (right) x2 += w + 2 * (view == kViewSide ? my : mx);
  if (up) y2 += h + (view == kViewTop ? 2 * my : 0);
  return corner;
}

void CDlgChPrmFormOpening::OnDimensionsChanged(int /*axis*/) {
  // Whichever axis changed, each view is redrawn with refresh off.
  for (const int view : {kViewTop, kViewFront, kViewSide}) DrawView(view, false);
  if (auto* preview = dynamic_cast<CDlgChShowSld*>(CurrentPreviewPage())) preview->Refresh(GetCurrentEntry(), true, false);
}

}  // namespace zavizadu

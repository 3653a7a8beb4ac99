/*
 * Makes the sheet document that shows one surface's isolux contours with labels and, on request, a
 * table of results. MakeResultDrawing pastes the contours from the host's buffer, so the isolux
 * macro must be there before the call. It then lays a temporary guide line through each luminaire,
 * labels the curves where they cross it and deletes the line. Everything in the main view is drawn
 * in room millimetres, so sizes meant for the sheet are divided by the view scale.
 */
#include "dadezuvo/pointcalc/result_drawing.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/lib_strings.h"
#include "appbase/host/draw_table.h"
#include "appbase/host/host_documents.h"
#include "dadezuvo/pointcalc/isolux_macro.h"
#include "dadezuvo/pointcalc/isolux_plan.h"
#include "dadezuvo/pointcalc/point_run.h"
#include "dadezuvo/pointcalc/lux_text.h"
#include "dadezuvo/pointcalc/result_layout.h"
#include "dadezuvo/pointcalc/result_names.h"

namespace dadezuvo {

namespace {

constexpr const char* kSheetStyles = "Symdoc_gr.lyt";
constexpr int kSheetStyle = 106, kSheetFormat = 4, kSheetMultiplicity = 1;
constexpr int kTextViewName = 9163, kTextTableView = 9162;
constexpr int kTextNormTitle = 9159, kTextAvgTitle = 9160, kTextRatioTitle = 9161;
constexpr double kTickLength = 10;  // mm of the sheet
constexpr double kLabelApart = 8, kLabelRadius = 0.4;
constexpr double kGuideFrom = 0.01, kGuideTo = 0.98, kSpacingShare = 0.3;
constexpr double kTableX = 25, kTableY = 80, kTableWidth = 175, kTableTitleRow = 10, kTableRow = 8;
constexpr int kTableColumns = 5;
constexpr double kTableTextHeight = 2.5;
constexpr int kPointStyle = 0, kThinLine = 2;

struct Extents {
  double width = 0, height = 0;  // of the surface in the view, mm of the room
  double offsetX = 0, offsetY = 0;
};

Extents ExtentsOf(int s, const PointRoom& room) {
  Extents e;
  const bool plane = s == surface::kWork || s == surface::kCeiling;
  // Walls take the longer side as their width, so the views of long and short walls are equally
  // wide. Their height starts at the working surface, not at the floor.
  e.width = plane ? room.a : std::max(room.a, room.b);
  e.height = plane ? room.b : room.h - room.hw;
  // A wall along the shorter side stands in the middle of the longer one's width.
  if ((s == surface::kWallX0 || s == surface::kWallXA) && room.b < room.a) e.offsetX = (room.a - room.b) / 2;
  if ((s == surface::kWallY0 || s == surface::kWallYB) && room.a < room.b) e.offsetX = (room.b - room.a) / 2;
  return e;
}

// Where a luminaire stands in the view of a surface.
void MappedPosition(int s, const PointRoom& room, const Extents& e, double x, double y, double& mx, double& my) {
  switch (s) {
    case surface::kWallY0: mx = e.width + e.offsetX - x; my = room.h - room.hw; return;
    case surface::kWallYB: mx = x + e.offsetX; my = room.h - room.hw; return;
    case surface::kWallX0: mx = e.offsetX + y; my = room.h - room.hw; return;
    // This wall is seen mirrored. With a 6000, b 4000 and offsetX 1000 it spans 1000 to 5000 in
    // the view, and y = 1000 lands at 6000 - 1000 - 1000 = 4000.
    case surface::kWallXA: mx = e.width - y - e.offsetX; my = room.h - room.hw; return;
    default: mx = x; my = y; return;
  }
}

// Returns the crossing points of two drawn objects, or nothing when the host or its 2D mathematics
// cannot be reached. Points that cannot be read, or whose coordinates are not doubles, are
// skipped.
std::vector<std::pair<double, double>> Crossings(dt::reference a, dt::reference b) {
  std::vector<std::pair<double, double>> found;
  auto& host = appbase::GetDraftonObject();
  if (!host || (!appbase::GetMath2D() && !appbase::BindMath2D())) return found;
  const auto points = host->NewArray(dt::automation::kPointArray);
  const auto point = host->NewParamStruct(dt::automation::param::kPoint);
  if (!points || !point) return found;
  appbase::GetMath2D()->ObjectCrossings(a, b, *points);
  for (int i = 0; i < points->Count(); ++i) {
    if (!points->Read(i, *point)) continue;
    const auto x = point->Property(1), y = point->Property(2);
    const auto* px = std::get_if<double>(&x);
    const auto* py = std::get_if<double>(&y);
    if (px && py) found.emplace_back(*px, *py);
  }
  return found;
}

void DrawTableOfResults(const appbase::DocumentDriver& document, const ResultDrawingInput& input) {
  appbase::CDrawTable table;
  table.SetLayoutBySizes(2, kTableColumns, std::vector<double>(kTableColumns, kTableWidth / kTableColumns),
                         kTableTitleRow, kTableRow);
  table.Draw(document, kTableX, kTableY, true, true, false, false, false);
  const SurfaceValues& v = *input.values;
  const std::array<std::string, kTableColumns> titles = {appbase::LoadLibString(kTextNormTitle), "E min",
                                                         appbase::LoadLibString(kTextAvgTitle), "E max",
                                                         appbase::LoadLibString(kTextRatioTitle)};
  const auto values = ResultTableValues(input.norm, v.eMin, v.eAvg, v.eMax);
  // 175 / 5 gives cells 35 mm wide, so the columns start at 25, 60, 95, 130 and 165.
  const double cell = kTableWidth / kTableColumns;
  // Each text centred in its cell by its measured length.
  const auto centred = [&](int column, double baseline, const std::string& text) {
    const double left = kTableX + column * cell;
    // The length is known only once the text is drawn, so it is placed at the cell's left edge and
    // then moved. A text 20 mm long shifts by 7.5; one as wide as the cell or wider stays at the
    // left.
    const dt::reference ref = document->DrawText(left, baseline, 0, kTableTextHeight, 1, 0, text);
    const double length = ref != 0 ? document->TextLength(ref) : 0;
    if (ref != 0 && length < cell) document->MoveObject(ref, (cell - length) / 2, 0);
  };
  for (int c = 0; c < kTableColumns; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    // The baseline centres the text height in its row: 80 - 10 + 3.75 = 73.75 for the titles and
    // 80 - 18 + 2.75 = 64.75 for the values.
    centred(c, kTableY - kTableTitleRow + (kTableTitleRow - kTableTextHeight) / 2, titles[i]);
    centred(c, kTableY - kTableTitleRow - kTableRow + (kTableRow - kTableTextHeight) / 2, values[i]);
  }
}

}  // namespace

// Two distances apply: no label may stand closer than apart to another, and labels of the same
// value must also keep the larger spacing. Values count as the same when they differ by less than
// 1e-6.
bool LabelFits(const std::vector<LevelLabel>& labels, double value, double x, double y, double apart, double spacing) {
  for (const LevelLabel& l : labels) {
    const double d = std::hypot(l.x - x, l.y - y);
    if (d < apart) return false;
    if (std::fabs(l.value - value) < 1e-6 && d < spacing) return false;
  }
  return true;
}

std::string MakeResultDrawing(const ResultDrawingInput& input) {
  const int s = input.surfaceIndex;
  if (!input.values || !input.values->computed) return {};
  const std::string file = input.folder + SurfaceDocName(s, "hdw");
  appbase::FindOpenDocument(file, true);
  appbase::DocumentDriver document;
  if (!appbase::CreateHostSheetDocument(document, "Author", "Comment", file, true, false, false, kSheetStyles,
                                        kSheetStyle, kSheetFormat, kSheetMultiplicity, false) ||
      !document)
    return {};
  const PointRoom& room = input.room;
  const ResultView layout = ResultViewLayout(s, room.a, room.b, room.h, room.hw, input.viewScale);
  // The view shows the surface in the room's millimetres: the sheet's scale of the layout, whose
  // extents are the plan's paper ones.
  const double scale = layout.scale * input.viewScale;
  const Extents e = ExtentsOf(s, room);
  bool done = false;
  // A positive scale is required here because the sizes below are divided by it.
  if (scale > 0 && appbase::NewHostView(document, appbase::LoadLibString(kTextViewName), scale, 0, layout.originX,
                                        layout.originY, 0, 0) >= 0) {
    const dt::reference group = document->PasteBuffer();
    const dt::reference isolux = group != 0 ? FindIsoluxMacro(document, group) : 0;
    if (group != 0) document->FixGroup(group);
    // Without an isolux macro done stays false: the sheet is still saved, but the table is left
    // out and the function answers with an empty string.
    if (isolux != 0) {
      done = true;
      // The ceiling's vertical offset is the top of its band: its relief rows (sign -1, offset -B) give
      // its contours mirrored into the surface's own band, so they stay there, and its guide lines
      // and positions run down from the offset.
      const bool ceiling = s == surface::kCeiling;
      const double vertical = ceiling ? e.height : 0;
      // The contours are moved before crossings are computed, so that the labels land on their
      // final position.
      if (e.offsetX != 0) document->MoveObject(isolux, e.offsetX, 0);
      // At a scale of 0.02 a 10 mm tick is 500 mm long in the view.
      const double tick = kTickLength / scale;
      if (s == surface::kWallX0 || s == surface::kCeiling || s == surface::kWallXA)
        document->DrawLine(0, 0, tick, 0, kThinLine);
      if (s == surface::kWallY0 || s == surface::kWallXA)
        document->DrawLine(e.width / 2, 0, e.width / 2, tick, kThinLine);
      const auto levels = IsoluxLevelsOf(document, isolux);
      std::vector<LevelLabel> labels;
      // Guides run across the shorter extent: vertical in a wide view, horizontal otherwise. The
      // spacing of equal labels is 30 % of the longer extent, which is 1800 for a width of 6000.
      const bool wide = e.width > e.height;
      const double spacing = kSpacingShare * (wide ? e.width : e.height);
      const double apart = kLabelApart / scale, radius = kLabelRadius / scale;
      bool first = true;
      // A null lamp list acts as an empty one. The grid points and the norm text are drawn during
      // the first luminaire's pass, so they appear once, and not at all without luminaires.
      for (const CLampGroupRecord& lamp : input.lamps ? *input.lamps : CLampGroupList{}) {
        double mx = 0, my = 0;
        MappedPosition(s, room, e, lamp.alongLength, lamp.alongWidth, mx, my);
        const double down = ceiling ? -1 : 1;
        if (ceiling) my = vertical - my;
        // The guide stops short of both edges. For a height of 4000 it runs from 40 to 3920; on
        // the ceiling, where positions count down from the top, from 3960 to 80.
        const dt::reference guide =
            wide ? document->DrawLine(mx, vertical + down * e.height * kGuideFrom, mx,
                                      vertical + down * e.height * kGuideTo, kThinLine)
                 : document->DrawLine(e.offsetX + e.width * kGuideFrom, my, e.offsetX + e.width * kGuideTo, my,
                                      kThinLine);
        for (const IsoluxLevelRef& level : levels) {
          for (const dt::reference curve : LevelCurvesOf(document, level.macro)) {
            for (const auto& [x, y] : Crossings(curve, guide)) {
              if (!LabelFits(labels, level.value, x, y, apart, spacing)) continue;
              document->DrawPoint(x, y, kPointStyle);
              document->DrawCircle(x, y, radius, kThinLine);
              document->DrawText(x + radius, y + radius, 0, kPlanTextHeight, 1, 0, FormatLux(level.value));
              labels.push_back({level.value, x, y});
              // A curve gets at most one label per guide, at the first crossing that fits. Labels
              // already placed for earlier luminaires count too, since the list is kept across
              // guides.
              break;
            }
          }
        }
        if (first) {
          first = false;
          if (input.params.bShowPnt) {
            const bool plane = s == surface::kWork || s == surface::kCeiling;
            const int nx = s == surface::kWallX0 || s == surface::kWallXA ? input.params.nCountY : input.params.nCountX;
            const int ny = plane ? input.params.nCountY : input.params.nCountZ;
            const double w = s == surface::kWallX0 || s == surface::kWallXA ? room.b : e.width;
            // The counts above 1 keep the divisions below from dividing by zero. On the wall x = 0
            // with a 6000, b 4000 and nCountY 9 the points stand 500 apart, from 1000 to 5000.
            for (int i = 0; i < nx && nx > 1; ++i)
              for (int j = 0; j < ny && ny > 1; ++j)
                document->DrawPoint(e.offsetX + i * w / (nx - 1), vertical + (ceiling ? -1 : 1) * j * e.height / (ny - 1),
                                    kPointStyle);
          }
          if (s == surface::kWork && input.options.bShowEOnPlan)
            PlaceNormText(document, e.offsetX, vertical, 0, e.width, e.height, input.roomKey, scale, input.normText,
                          input.latFile);
        }
        // The guide served only to find crossings and must not stay in the finished drawing.
        if (guide != 0) document->DeleteObject(guide);
      }
    }
  }
  // The table gets a view of its own at scale 1 and origin 0, so its constants are plain sheet
  // millimetres.
  if (done && input.params.bGrid &&
      appbase::NewHostView(document, appbase::LoadLibString(kTextTableView), 1, 0, 0, 0, 0, 0) >= 0)
    DrawTableOfResults(document, input);
  const bool saved = document->SaveAs(file);
  // Closed whether or not saving worked, so a failed save leaves no open document behind before
  // the message is shown.
  document->Close();
  if (!saved) {
    ReportUnwritten(file);
    return {};
  }
  return done ? file : std::string();
}

}  // namespace dadezuvo

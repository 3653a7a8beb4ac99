/*
 * Builds the 3D relief of one surface and slices it into isolux contours. BuildSurfaceRelief draws
 * a profile per grid row, lofts the profiles into a body, then moves a single cutting plane
 * through the isolux levels and collects the section faces into a sketch per level. Finishing such
 * a sketch reaches CReliefBuilder::DrawGroupHook, which takes the level value from the builder's
 * levelValue field, so that field must be set before the redraw.
 */
#include "dadezuvo/pointcalc/relief_builder.h"

#include "appbase/host/macro_param.h"
#include "dadezuvo/pointcalc/isolux_levels.h"
#include "dadezuvo/pointcalc/isolux_macro.h"
#include "dadezuvo/pointcalc/profile_sketch.h"
#include "dadezuvo/pointcalc/relief_setup.h"

namespace dadezuvo {

namespace {

constexpr const char* kLibraryFile = "Dadezuvo.dtw";
constexpr const char* kLevelName = "Isolux";
constexpr int kMaxRowSketches = 50;

// Draws one row profile into a sketch as lines.
class CProfileDrawer final : public appbase::CSketchDrawer {
 public:
  explicit CProfileDrawer(const ProfileSketch& sketch) : sketch_(sketch) {}
  void Draw(const appbase::DocumentDriver& document) override {
    const auto lines = [&](const std::vector<SketchPoint>& points) {
      for (std::size_t i = 0; i + 1 < points.size(); ++i)
        document->DrawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, 1);
    };
    lines(sketch_.curve);
    lines(sketch_.closing);
  }

 private:
  // Held by reference, so the sketch must outlive the drawer.
  const ProfileSketch& sketch_;
};

bool Reversed(int axisNumber) { return axisNumber == axis::kXReversed || axisNumber == axis::kYReversed; }

}  // namespace

CReliefBuilder::CReliefBuilder(const std::string& file)
    : CPartBuilder("Author", "Comment", file, true, false, false, false) {}

// An empty macro is opened and closed first to obtain a reference, then the contours are moved
// into it, the level value is written to it, and the macro joins the group in turn. Without a
// sketch, group or macro nothing is counted in macros.
void CReliefBuilder::DrawGroupHook(const appbase::DocumentDriver& sketch, appbase::SketchGroup& group) {
  if (!sketch || group.group == 0) return;
  sketch->BeginMacro(0);
  const dt::reference macro = sketch->EndText();
  if (macro == 0) return;
  sketch->AddToMacro(macro, group.group);
  CIsoluxLevelParam param;
  param.value = levelValue;
  param.WriteToMacro(sketch, macro, kIsoluxLevelObject, kLibraryFile, kLevelName, false, false, false);
  sketch->AddToGroup(group.group, macro);
  ++macros;
}

ReliefOutcome BuildSurfaceRelief(CReliefBuilder& builder, const ReliefInput& input) {
  ReliefOutcome outcome;
  if (!input.values || !input.axes || !input.values->computed) return outcome;
  const int s = input.surfaceIndex;
  const SurfaceSetup& setup = SurfaceSetupOf(s);
  const PointAxes& axes = *input.axes;
  const auto count = [&](int a) { return static_cast<int>(axes[static_cast<std::size_t>(a)].size()); };
  const SurfaceGridAxes grid = GetSurfaceGrid(s, true, count(axis::kX), count(axis::kY), count(axis::kZ));
  const std::vector<double>& rowAxis = axes[static_cast<std::size_t>(grid.rowAxis)];
  const std::vector<double>& colAxis = axes[static_cast<std::size_t>(grid.colAxis)];
  const auto& rows = input.values->rows;
  // Values and axis must describe the same grid, since r indexes both below.
  if (rowAxis.size() != rows.size() || rows.empty()) return outcome;
  const double scale = VerticalScale(s, input.params, input.viewScale);
  const double offset = HorizontalOffset(s, input.hw, input.b);

  std::vector<appbase::EntityDriver> sketches;
  // Rows past the first 50 are not drawn and do not reach the collector either.
  for (std::size_t r = 0; r < rowAxis.size() && static_cast<int>(r) < kMaxRowSketches; ++r) {
    // Values are stored in forward grid order, so a reversed axis reads them from the far end:
    // with 11 rows, r = 0 takes row 10. The coordinate still comes from rowAxis[r], as that axis
    // is already reversed.
    const auto& row = rows[Reversed(grid.rowAxis) ? rows.size() - 1 - r : r];
    if (row.size() != colAxis.size()) return outcome;
    std::vector<double> values(row.size());
    for (std::size_t j = 0; j < row.size(); ++j) values[j] = row[Reversed(grid.colAxis) ? row.size() - 1 - j : j];
    if (input.collector) {
      input.collector->StartProfile(rowAxis[r]);
      for (std::size_t j = 0; j < values.size(); ++j) input.collector->AddPoint(colAxis[j], values[j]);
    }
    const ProfileSketch profile =
        MakeProfileSketch(colAxis, values, offset, setup.horizontalSign, setup.verticalSign, scale, input.params.bSmooth);
    CProfileDrawer drawer(profile);
    // Rows stand at their room coordinate, as the values run along them, so a cut's contours come out
    // in the room's own millimetres.
    if (builder.NewDrawnSketchOnOffset(sketches.emplace_back(), &drawer, rowAxis[r] * -1,
                                       setup.basePlane, setup.sketchRotation))
      ++outcome.sketches;
  }
  // The colour set here marks the relief's own faces. The loop over faces below relies on it to
  // tell them from the faces a cut exposes, so it has to be set before the loft.
  builder.SetPendingLook(kReliefColour);
  appbase::EntityDriver loft;
  outcome.built = builder.NewFeatureFromSketches(loft, sketches, static_cast<int>(sketches.size())) == 1;
  if (!outcome.built) return outcome;

  // One plane and one section serve the whole loop; later levels only shift the plane.
  appbase::EntityDriver plane, section;
  for (const IsoluxLevel& level : IsoluxCuts(input.params.nCountRow)) {
    const double value = level.fraction * input.values->eMax;
    const double height = value * setup.levelSign * scale;
    const bool first = !plane;
    if (first) {
      // At 100 % of Emax the plane would only touch the peak, so the first cut is lowered by
      // levelOffsetFactor. With eMax 400, scale 0.01 and levelSign +1 the height is 4 and the
      // plane stands at 3.96, while the level is still recorded as 400.
      if (!builder.NewOffsetPlaneFrom(plane, height * input.levelOffsetFactor, setup.cutPlane) ||
          !builder.NewSection(section, plane, setup.cutDirection != 0))
        break;
    } else if (!builder.SetOffsetPlaneFrom(plane, height, setup.cutPlane)) {
      break;
    }
    appbase::EntityDriver sketch;
    int contours = 0;
    for (const appbase::FaceDriver& face : builder.Faces()) {
      if (!face || face->Colour() == kReliefColour) continue;
      // The flag !sketch holds only until a sketch exists, so the contours of further faces go
      // into the same one.
      contours += builder.NewSketchApplying(sketch, plane, face, !sketch, 0);
    }
    // A level that exposes no face ends the cutting, and lower levels are not tried.
    if (!sketch) {
      outcome.stopped = true;
      break;
    }
    builder.levelValue = value;
    builder.RedrawSketchWithGroup(sketch, false);
    outcome.levels.push_back({level.k, value, contours});
    if (input.onLevel) input.onLevel(outcome.levels.back());
  }
  return outcome;
}

}  // namespace dadezuvo

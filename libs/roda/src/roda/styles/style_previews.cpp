/*
 * Draws small pictures of wall, column and stair styles into a preview window. Each drawing
 * function checks its input, opens a PreviewGroup, and adds lines, circles, hatches and text to
 * the document. When the group object goes out of scope, its destructor closes the group and shows
 * it in the window, so an ordinary return is enough to finish a picture. Walls and columns are
 * scaled to a fixed square, while stairs are drawn in the style's own measures.
 */
#include "roda/styles/style_previews.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "roda/geometry/plan_point.h"
#include "roda/styles/hatching.h"

namespace roda {
namespace {

constexpr double kPreviewSide = 35.0;  // the square the wall and column pictures fit
constexpr double kPreviewTolerance = 0.0005;
constexpr double kPreviewFrame = 2.0;  // the highlighted layer's frame stands out this far
constexpr double kPreviewTextHeight = 3.5;
constexpr int kPreviewMain = 1, kPreviewThin = 2, kPreviewHidden = 4;
constexpr double kWalkCircle = 50.0;

using PreviewDocument = dt::automation::IDocument2D;

void PreviewLine(PreviewDocument& doc, PlanPoint a, PlanPoint b, int style) { doc.DrawLine(a.x, a.y, b.x, b.y, style); }

// Joins neighbouring points and does not close the figure, so a closed outline must repeat its
// first point. Fewer than two points draw nothing.
void PreviewPolyline(PreviewDocument& doc, const std::vector<PlanPoint>& points, int style) {
  for (std::size_t i = 1; i < points.size(); ++i) PreviewLine(doc, points[i - 1], points[i], style);
}

void PreviewText(PreviewDocument& doc, double x, double y, const std::string& text) {
  doc.DrawText(x, y, 0, kPreviewTextHeight, 1, 0, text);
}

// The group is drawn into the window once closed.
class PreviewGroup {
 public:
  PreviewGroup(PreviewDocument& doc, std::int32_t window) : doc_(doc), window_(window) { open_ = doc_.BeginGroup(1); }
  // Ends the group just when BeginGroup succeeded, keeping the two calls paired. A group reference
  // of 0 is not drawn.
  ~PreviewGroup() {
    if (!open_) return;
    const dt::reference group = doc_.EndGroup();
    if (group != 0) doc_.DrawGroupInWindow(window_, group);
  }
  // A copy would run the destructor's EndGroup a second time for the same group.
  PreviewGroup(const PreviewGroup&) = delete;
  PreviewGroup& operator=(const PreviewGroup&) = delete;
  bool Open() const { return open_; }

 private:
  PreviewDocument& doc_;
  std::int32_t window_;
  bool open_ = false;
};

// A hatched outline: the outline in the main line, then the same outline as the hatch's boundary.
void HatchedPolyline(const appbase::DocumentDriver& doc, const std::vector<PlanPoint>& outline, std::int32_t hatch,
                     double angle, double step) {
  PreviewPolyline(*doc, outline, kPreviewMain);
  // EndText belongs to a hatch that StartHatch has begun; when it returns false the plain outline
  // stays and EndText must not be called.
  if (!StartHatch(doc, hatch, angle, step)) return;
  PreviewPolyline(*doc, outline, kPreviewThin);
  doc->EndText();
}

std::vector<PlanPoint> PreviewRectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
}

// Where the line through p at angle theta meets the horizontal y = level; the line's x at that level.
double OnSoffitAtY(PlanPoint p, double theta, double level) { return p.x + (level - p.y) / std::tan(theta); }

}  // namespace

void DrawWallStylePreview(const appbase::DocumentDriver& document, std::int32_t window, const CWallStyle& style,
                          int highlighted) {
  if (!document) return;
  PreviewDocument& doc = *document;
  const double t = style.Thickness();
  // Scales the layers to fill the square: thicknesses 100 and 250 total 350, so c is 0.1 and the
  // bands are 10 and 25 high. A total of 0 is not divided by; c is then 0.
  const double c = std::fabs(t) < kPreviewTolerance ? t : kPreviewSide / t;
  PreviewGroup group(doc, window);
  if (!group.Open()) return;
  PreviewLine(doc, {0, kPreviewSide}, {kPreviewSide, kPreviewSide}, kPreviewMain);
  PreviewLine(doc, {kPreviewSide, 0}, {0, 0}, kPreviewMain);
  double sum = 0;
  for (int i = 0; i < style.Count(); ++i) {
    const CWallLayer& layer = style.layers[static_cast<std::size_t>(i)];
    const double top = sum + c * layer.thickness;
    // The first layer's lower edge is the square's bottom line, already drawn, so dividing lines
    // start with the second layer.
    if (i > 0) PreviewLine(doc, {kPreviewSide, sum}, {0, sum}, kPreviewThin);
    if (StartHatch(document, layer.hatch, layer.hatchAngle, layer.hatchStep)) {
      PreviewPolyline(doc, PreviewRectangle(0, sum, kPreviewSide, top), kPreviewThin);
      doc.EndText();
    }
    // The frame runs from x = -2 to 37. An index that matches no layer highlights nothing.
    if (i == highlighted) PreviewPolyline(doc, PreviewRectangle(-kPreviewFrame, sum, kPreviewSide + kPreviewFrame, top), kPreviewMain);
    sum = top;
  }
}

void DrawColumnStylePreview(const appbase::DocumentDriver& document, std::int32_t window, const CPoleStyle& style) {
  if (!document) return;
  PreviewDocument& doc = *document;
  PreviewGroup group(doc, window);
  if (!group.Open()) return;
  // Very large values can print longer than this; snprintf then cuts the text and still terminates
  // it.
  char text[96];
  // A width of practically zero marks a round column, whose depth is labelled as D. The circle has
  // radius 17.5 whatever the real size; the label tells it.
  if (std::fabs(style.width) < kPreviewTolerance) {
    const double r = kPreviewSide / 2;
    doc.DrawCircle(0, 0, r, kPreviewMain);
    if (StartHatch(document, style.hatch, style.hatchAngle, style.hatchStep)) {
      doc.DrawCircle(0, 0, r, kPreviewThin);
      doc.EndText();
    }
    std::snprintf(text, sizeof text, "D=%.1f", style.depth);
    PreviewText(doc, -15.5, 0, text);
    return;
  }
  double w = kPreviewSide, h = kPreviewSide;
  // The longer side gets the full 35 and the other keeps the proportion: width 300 and depth 600
  // give w = 17.5 and h = 35.
  if (style.width < style.depth) {
    w = kPreviewSide * style.width / style.depth;
  } else {
    h = kPreviewSide * style.depth / style.width;
  }
  HatchedPolyline(document, PreviewRectangle(0, 0, w, h), style.hatch, style.hatchAngle, style.hatchStep);
  std::snprintf(text, sizeof text, "H=%.1f B=%.1f", style.depth, style.width);
  PreviewText(doc, 2, h / 2, text);
}

void DrawStairStylePreview(const appbase::DocumentDriver& document, std::int32_t window, const CLadderStyle& style) {
  if (!document) return;
  PreviewDocument& doc = *document;
  double rise = style.rise, run = style.run, joint2 = style.joint2;
  const double width = style.width;
  int n = style.stepCount;
  // Written as a negated conjunction so that a NaN measure, which fails every comparison, is
  // refused too.
  if (!(run > 0 && rise > 0 && width > 0 && n > 1 && style.joint1 > 0)) return;
  // Step length and height are taken before the reduction below, so dropping a step leaves the
  // size of the others unchanged.
  const double a = run / n, h = rise / n;
  double far = style.landing1;
  // Here the flight is drawn one step shorter and without the far landing: run 3000, rise 1800 and
  // 10 steps become 2700, 1620 and 9. The values are tested again, since the shorter flight may
  // have nothing left, and this is done before the group opens.
  if (style.option2 == 0) {
    run -= a;
    rise -= h;
    joint2 -= h;
    n -= 1;
    far = 0;
    if (run <= 0 || rise <= 0 || joint2 <= 0 || n < 2) return;
  }
  const double k = run + far;
  const double near = style.landing2;
  PreviewGroup group(doc, window);
  if (!group.Open()) return;

  // Plan: outline, steps, the second lines of the nosing.
  PreviewPolyline(doc, PreviewRectangle(-near, 0, k, width), kPreviewMain);
  for (int i = 1; i < n; ++i) {
    PreviewLine(doc, {i * a, 0}, {i * a, width}, kPreviewMain);
    if (style.option1 != 0) PreviewLine(doc, {i * a + kStairNosing, 0}, {i * a + kStairNosing, width}, kPreviewHidden);
  }
  // Walking line with its arrow.
  const double mid = width / 2;
  const double from = near <= 0 ? 0 : a;
  const double e = style.option2 == 1 ? run - a : run;
  doc.DrawCircle(from, mid, kWalkCircle, kPreviewThin);
  PreviewLine(doc, {from, mid}, {e, mid}, kPreviewThin);
  PreviewLine(doc, {e, mid}, {e - a, mid + a}, kPreviewThin);
  PreviewLine(doc, {e, mid}, {e - a, mid - a}, kPreviewThin);

  // Side view below the plan.
  const double down = rise + h;
  // The side view is worked out with the stair's foot at y = 0 and shifted down when drawn. Its
  // highest level, rise, ends up at -h, one step height below the plan's lower edge.
  const auto at = [&](double x, double y) { return PlanPoint{x, y - down}; };
  const double theta = std::atan2(rise, run);
  // The underside runs parallel to the line through the inner step corners, joint1 away at right
  // angles, hence the division by the cosine. With a slope of 3 to 4 the cosine is 0.8, so joint1
  // = 120 puts it 150 below the origin.
  const PlanPoint soffit{0, -style.joint1 / std::cos(theta)};
  const PlanPoint p0{k, rise}, p1{k, rise - joint2};
  const PlanPoint p2{OnSoffitAtY(soffit, theta, p1.y), p1.y};
  const PlanPoint p4{-near, h - style.joint3}, p5{-near, h};
  PlanPoint p3{OnSoffitAtY(soffit, theta, p4.y), p4.y};
  // If the underside would meet the lower level beyond the end face, the corner moves to where it
  // crosses that face. p3.x then equals p4.x, and the test below leaves p4 out.
  if (p3.x < p4.x) p3 = {p4.x, soffit.y + (p4.x - soffit.x) * std::tan(theta)};
  std::vector<PlanPoint> side{at(p0.x, p0.y), at(p1.x, p1.y)};
  // Corners that fall together in x are merged, which avoids a line of almost no length.
  if (std::fabs(p1.x - p2.x) >= kPreviewTolerance) side.push_back(at(p2.x, p2.y));
  side.push_back(at(p3.x, p3.y));
  if (std::fabs(p3.x - p4.x) >= kPreviewTolerance) side.push_back(at(p4.x, p4.y));
  side.push_back(at(p5.x, p5.y));
  PreviewPolyline(doc, side, kPreviewMain);

  // Step profile.
  if (style.option1 == 0) {
    std::vector<PlanPoint> profile{at(p5.x, p5.y)};
    // Each pass adds the foot and the top of a riser. The last top is at n * h, which equals rise,
    // so the closing line to p0 is level.
    for (int i = 1; i < n; ++i) {
      profile.push_back(at(i * a, i * h));
      profile.push_back(at(i * a, (i + 1) * h));
    }
    profile.push_back(at(p0.x, p0.y));
    PreviewPolyline(doc, profile, kPreviewMain);
  } else {
    PreviewLine(doc, at(p5.x, p5.y), at(a + kStairNosing, h), kPreviewMain);
    PreviewLine(doc, at(p5.x, p5.y - kStairTreadThickness), at(a + kStairNosing, h - kStairTreadThickness), kPreviewMain);
    // Treads are drawn as separate plates: a front edge at x, then upper and lower faces reaching
    // kStairNosing past the next riser. The last plate has no riser after it and ends at p0.x.
    for (int i = 1; i < n; ++i) {
      const double x = i * a, top = (i + 1) * h;
      PreviewLine(doc, at(x + kStairNosing, i * h - kStairTreadThickness), at(x, i * h - kStairTreadThickness), kPreviewMain);
      PreviewLine(doc, at(x, top), at(x, top - kStairTreadThickness), kPreviewMain);
      const double next = i + 1 < n ? (i + 1) * a + kStairNosing : p0.x;
      PreviewLine(doc, at(x, top), at(next, top), kPreviewMain);
      PreviewLine(doc, at(x, top - kStairTreadThickness), at(next, top - kStairTreadThickness), kPreviewMain);
    }
  }
}

}  // namespace roda

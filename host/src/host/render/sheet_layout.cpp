#include "host/render/sheet_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/render/title_block.h"

namespace host::render {
namespace {

constexpr double kDemandGap = 5;  // between the title block and the last line of the requirements
constexpr double kRoughRight = 20, kRoughBelow = 12;  // the roughness sign's tip off the frame's corner
constexpr double kRoughLeg = 2.5;                      // its short leg
constexpr double kRoughText = 3.5;                     // the height of its text

struct Box {
  double left, bottom, width, height;
  double top() const { return bottom + height; }
};

// Lines fill a box from its top; lines that do not fit go up from its bottom instead, so they never
// run down into the title block.
void PlaceLines(std::vector<DemandLinePlace>& out, const std::vector<const Line*>& lines, const Box& box,
                double height) {
  if (lines.empty()) return;
  const double pitch = height * kLinePitch;
  const double n = static_cast<double>(lines.size());
  const bool fits = height + pitch * (n - 1) <= box.height;
  double baseline = fits ? box.top() - height : box.bottom + pitch * (n - 1);
  for (const Line* line : lines) {
    const double natural = TextLineWidth(line->items, height, 1);
    out.push_back({line, {box.left, baseline}, height, natural > box.width ? box.width / natural : 1});
    baseline -= pitch;
  }
}

}  // namespace

void DrawSheetFrame(Canvas& canvas, double width, double height) {
  canvas.object = 0;
  canvas.stampCell = 0;
  Path edge;
  edge.MoveTo({0, 0});
  edge.LineTo({width, 0});
  edge.LineTo({width, height});
  edge.LineTo({0, height});
  edge.Close();
  canvas.Stroke(std::move(edge), ThinPen());
  Path frame;
  frame.MoveTo({kFrameLeft, kFrameMargin});
  frame.LineTo({width - kFrameMargin, kFrameMargin});
  frame.LineTo({width - kFrameMargin, height - kFrameMargin});
  frame.LineTo({kFrameLeft, height - kFrameMargin});
  frame.Close();
  canvas.Stroke(std::move(frame), MainPen());
}

std::vector<DemandLinePlace> TechnicalDemandPlaces(const TechnicalDemandData& demand, double sheetWidth) {
  std::vector<DemandLinePlace> places;
  double height = 0;
  for (const auto& line : demand.lines) height = std::max(height, TextLineHeight(line.items, kDemandTextHeight));
  std::vector<Box> boxes;
  for (const auto& [a, b] : demand.placement) {
    boxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)});
  }
  if (boxes.empty()) {
    const Pt o = TitleBlockOrigin(sheetWidth);
    boxes.push_back({o.x, o.y + kTitleBlockHeight + kDemandGap, kTitleBlockWidth, 0});
  }
  const double pitch = height * kLinePitch;
  std::size_t next = 0;
  for (std::size_t k = 0; k < boxes.size() && next < demand.lines.size(); ++k) {
    std::size_t count = demand.lines.size() - next;
    if (k + 1 < boxes.size()) {
      // As many lines as the box holds; the last box takes the rest.
      const double room = boxes[k].height - height;
      count = room < 0 ? 0 : std::min(count, static_cast<std::size_t>(room / pitch) + 1);
    }
    std::vector<const Line*> lines;
    for (std::size_t i = 0; i < count; ++i) lines.push_back(&demand.lines[next + i]);
    PlaceLines(places, lines, boxes[k], height);
    next += count;
  }
  return places;
}

void DrawTechnicalDemand(Canvas& canvas, const TechnicalDemandData& demand, double sheetWidth) {
  canvas.object = demand.ref.value();
  canvas.stampCell = 0;
  for (const DemandLinePlace& p : TechnicalDemandPlaces(demand, sheetWidth))
    canvas.TextLine(p.line->items, p.baseline, 0, p.height, p.widthFactor);
  canvas.object = 0;
}

void DrawSheetRoughness(Canvas& canvas, const SheetRoughness& roughness, double width, double height) {
  canvas.object = 0;
  canvas.stampCell = 0;
  // The sign's tip stands 20 mm in from the frame's right and 12 mm below its top.
  const Pt tip{width - kFrameMargin - kRoughRight, height - kFrameMargin - kRoughBelow};
  Path sign;
  sign.MoveTo({tip.x - kRoughLeg, tip.y + kRoughLeg});
  sign.LineTo(tip);
  sign.LineTo({tip.x + 2 * kRoughLeg, tip.y + 2 * kRoughLeg * 1.15});
  canvas.Stroke(std::move(sign), ThinPen());
  if (roughness.kind == 1) {  // material removed: the bar over the short leg
    Path bar;
    bar.MoveTo({tip.x - kRoughLeg, tip.y + kRoughLeg});
    bar.LineTo({tip.x + kRoughLeg, tip.y + kRoughLeg});
    canvas.Stroke(std::move(bar), ThinPen());
  } else if (roughness.kind == 3) {  // material kept: a circle in the sign
    Path ring;
    ring.Arc({tip.x, tip.y + kRoughLeg * 0.45}, kRoughLeg * 0.4, 0, 360, true);
    canvas.Stroke(std::move(ring), ThinPen());
  }
  std::string text;
  if (roughness.value > 0) text = std::to_string(roughness.value) + " ";
  if (roughness.bracketed != 0) text += "(√)";
  if (text.empty()) return;
  const std::vector<Item> line{Item{text, 0, 0}};
  canvas.TextLine(line, {tip.x + 2 * kRoughLeg + 1, tip.y}, 0, kRoughText, 1);
}

}  // namespace host::render

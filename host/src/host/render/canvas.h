#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/model/document.h"
#include "host/render/display_list.h"
#include "host/render/vec.h"

// Drawing into a display sink, with the tags (object, title block cell) of whatever comes next.

namespace host::render {

inline constexpr double kMainWidth = 0.5;
inline constexpr double kThinWidth = 0.25;
inline constexpr double kDefaultTextHeight = 3.5;
inline constexpr double kLinePitch = 1.6;  // base line to base line, in text heights

// Line styles: 1 main, 2 thin, 3 axis (dash-dot), 4 hidden (dashed), 5 point mark, 11 break line
// (thin); others thin.
Pen PenForStyle(int style);
// A style number of the document's own curve styles (hostapi/curve_styles.h) when it has it, else as
// above.
Pen PenForStyle(int style, const std::vector<CurveStyle>* curveStyles);
inline Pen MainPen() { return {kMainWidth, Dash::kSolid, 0}; }
inline Pen ThinPen() { return {kThinWidth, Dash::kSolid, 0}; }

// A text's box on the sheet: centre, unit reading direction, half width and half height.
struct TextBox {
  Pt centre;
  Pt u;
  double halfWidth = 0, halfHeight = 0;
};
// Whether two boxes overlap (separating axes of the two rectangles).
bool Overlap(const TextBox& a, const TextBox& b);

class Canvas {
 public:
  explicit Canvas(DisplaySink& sink) : sink_(sink) {}

  dt::reference object = 0;
  int stampCell = 0;
  const Area* area = nullptr;  // what can be seen, when known: work beyond it is bounded by it
  const std::vector<CurveStyle>* curveStyles = nullptr;  // the document's, for their style numbers

  void Stroke(Path path, Pen pen);
  void Fill(Path path);
  void Fill(Path path, std::uint32_t rgb);  // 0xRRGGBB
  void Text(TextRun run);
  void Clip(Path path);
  void Unclip();

  void Segment(Pt a, Pt b, Pen pen);
  // A filled arrow head with its tip at `tip`, pointing along `direction`.
  void Arrow(Pt tip, Pt direction, double length);
  void Dot(Pt centre, double radius);

  // One line of text items (symbols as characters or figures) from the left end of its base line.
  // Items without a height of their own take `height`. Returns the advance.
  double TextLine(const std::vector<Item>& items, Pt origin, double angle, double height, double widthFactor);

  // Boxes of the dimension texts placed so far, so that a later text can be set clear of them.
  void Occupy(const TextBox& box);
  bool Free(const TextBox& box) const;
  // With recording on, every text line drawn occupies its box (texts that stay where they are).
  void RecordTexts(bool on) { recordTexts_ = on; }
  const std::vector<TextBox>& Occupied() const { return texts_; }

 private:
  void Add(DisplayItem::Shape shape);
  DisplaySink& sink_;
  std::vector<TextBox> texts_;
  // The boxes by the grid cells their bounds touch, so a look for room asks only its neighbours (a
  // large sheet holds tens of thousands of texts); boxes without finite bounds are always asked.
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> unbounded_;
  bool recordTexts_ = false;
};

// Advance of a line of items, as Canvas::TextLine lays it out.
double TextLineWidth(const std::vector<Item>& items, double height, double widthFactor);
// Height of the tallest item of a line.
double TextLineHeight(const std::vector<Item>& items, double height);

}  // namespace host::render

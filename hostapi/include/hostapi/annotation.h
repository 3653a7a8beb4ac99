#pragma once

#include <string>
#include <vector>

#include "hostapi/records.h"

// Dimensions, leaders, texts and their text records. These are in-memory records of the programming
// interface, not byte layouts.

namespace dt {

// Special symbols the host draws in texts.
inline constexpr int kSymbolDiameter = 1;
inline constexpr int kSymbolSquare = 2;
inline constexpr int kSymbolDegree = 3;
inline constexpr int kSymbolTimes = 4;     // multiplication sign: "5×20=100"
inline constexpr int kSymbolPlusMinus = 5;
inline constexpr int kSymbolTurned = 63;     // "turned" sign of a view (after a view letter)
inline constexpr int kSymbolDeveloped = 64;  // "developed" sign of a flat pattern
inline constexpr int kSymbolRough = 100;     // suffix mark after a value

// One piece of a text: plain text, or a special symbol when symbol is non-zero.
struct TextItem {
  std::string text;
  int symbol = 0;
  TextItemFont font{};
};

struct TextLineParam {
  std::vector<TextItem> items;
  int flags = 0;  // 4096 = numbered line of technical requirements
};

// Text of a dimension.
struct DimText {
  bool userText = false;       // false: the host shows its measured value
  bool diameterSign = false;   // host puts its diameter sign before the value
  std::vector<TextItem> items;  // user text (or prefix before the measured value when !userText)
  std::vector<TextItem> suffix;
  std::vector<TextItem> below;  // a second line under the dimension line
};

// Arrow codes: 0 none, 1 inside, 2 outside, 4 a dot at the base point of a running dimension.
struct DimArrows {
  int first = 1;
  int second = 1;
  bool outside = false;
  // 0 over the middle of the dimension line, 1 beyond its left (lower) end, 2 beyond its right (upper)
  // end, 3 there under the line; a running linear dimension (an arrow at one end only, its base bare or
  // dotted) has its 2 and 3 beyond its arrowed end.
  int textPlacement = 0;
};

// Linear dimension between two points. orientation: 0 horizontal, 1 vertical, 2 parallel to p1-p2.
// The dimension line lies at p1 + (dx, dy) in sheet millimetres (a view's scale is applied by the caller).
struct LinDimParam {
  MathPoint p1{}, p2{};
  int orientation = 0;
  double dx = 0, dy = 0;
  DimArrows arrows;
  DimText text;
  TextItemFont font{};
};

// Angular dimension about a centre between directions ang1 and ang2 (degrees, counter-clockwise).
struct AngDimParam {
  MathPoint centre{};
  MathPoint p1{}, p2{};  // points on the two sides
  double ang1 = 0, ang2 = 0;
  double radius = 0;  // radius of the dimension arc, sheet mm
  int direction = 1;
  DimArrows arrows;
  DimText text;
  TextItemFont font{};
};

// Radial and diametral dimensions of a circle or an arc.
struct RadDimParam {
  MathPoint centre{};
  double radius = 0;
  double angle = 0;  // direction of the dimension line
  DimArrows arrows;
  DimText text;
  TextItemFont font{};
};

// Dimension of an arc's length.
struct ArcDimParam {
  MathPoint centre{};
  MathPoint p1{}, p2{};
  double radius = 0;
  double offset = 10;  // distance of the dimension arc beyond the arc, sheet mm
  DimText text;
  TextItemFont font{};
};

// Leader: an arrow at the origin, polyline to the shelf, texts on the shelf.
struct LeaderParam {
  MathPoint origin{};
  std::vector<MathPoint> points;  // the last one is the shelf's start
  int arrowType = 1;              // 0 none, 1 arrow, 2 dot
  int shelfDirection = 1;         // +1 right, -1 left
  std::vector<TextLineParam> textOnShelf;
  std::vector<TextLineParam> textUnderShelf;
  std::vector<MathPoint> branches;  // further tips, each joined straight to the shelf's start
};

// A paragraph of text lines in a box.
struct ParagraphParam {
  double x = 0, y = 0;  // lower-left of the first line
  double width = 0, height = 0;
  double angle = 0;
  int style = 0;  // text style number, 0 = the document's
  std::vector<TextLineParam> lines;
};

}  // namespace dt

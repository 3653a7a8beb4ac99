#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/refs.h"
#include "hostapi/annotation.h"
#include "hostapi/types.h"

// The reference host's document model. Geometry is stored in view coordinates (the local systems in
// force when an object was drawn are already applied); a view maps view coordinates to the sheet.

namespace host {

struct Pt {
  double x = 0;
  double y = 0;
  bool operator==(const Pt&) const = default;
};

struct SegmentData {
  Pt a, b;
  bool operator==(const SegmentData&) const = default;
};
struct CircleData {
  Pt c;
  double r = 0;
  bool operator==(const CircleData&) const = default;
};
// Arc from angle a1 to a2 (degrees) in direction dir (+1 counter-clockwise, -1 clockwise).
struct ArcData {
  Pt c;
  double r = 0;
  double a1 = 0, a2 = 0;
  int dir = 1;
  bool operator==(const ArcData&) const = default;
};
struct EllipseData {
  Pt c;
  double a = 0, b = 0, angle = 0;
  bool operator==(const EllipseData&) const = default;
};
// Part of an ellipse from the direction a1 to the direction a2 (degrees, seen from the centre and
// measured from the first axis, which is turned by `angle`), in direction dir (+1 counter-clockwise,
// -1 clockwise).
struct EllipseArcData {
  Pt c;
  double a = 0, b = 0, angle = 0;
  double a1 = 0, a2 = 0;
  int dir = 1;
  bool operator==(const EllipseArcData&) const = default;
};
// Smooth curve through its points, or a polyline when smooth is false.
struct CurveData {
  std::vector<Pt> points;
  bool closed = false;
  bool smooth = true;
  bool operator==(const CurveData&) const = default;
};
struct PointData {
  Pt p;
  bool operator==(const PointData&) const = default;
};
struct AuxLineData {
  Pt p;
  double angle = 0;
  bool operator==(const AuxLineData&) const = default;
};

// Marks of a two-level group in a line of items: what stands between the opening and the lower mark
// is its upper level, what follows up to the closing mark its lower one, set like a fraction between
// the items around the group.
inline constexpr int kStackNone = 0, kStackOpen = 1, kStackLower = 2, kStackClose = 3;

// Text items in the model keep symbols apart from text.
struct Item {
  std::string text;
  int symbol = 0;
  double height = 0;  // 0 = the document's default text height
  int stack = kStackNone;  // a mark of a two-level group (no text of its own)
  bool operator==(const Item&) const = default;
};
struct Line {
  std::vector<Item> items;
  int flags = 0;
  bool operator==(const Line&) const = default;
};

struct TextData {
  Pt p;  // left end of the base line of the first line
  double angle = 0;
  double height = 3.5;
  double widthFactor = 1;
  std::vector<Line> lines;
  double boxWidth = 0, boxHeight = 0;  // paragraph box, 0 for a plain text
  bool operator==(const TextData&) const = default;
};

// One piece of a hatch boundary.
struct BoundaryPiece {
  enum Kind { kSegment, kArc, kCircle } kind = kSegment;
  SegmentData segment;
  ArcData arc;
  CircleData circle;
  bool operator==(const BoundaryPiece&) const = default;
};
struct HatchData {
  int style = 0;
  double angle = 45, step = 3, width = 0;
  Pt origin;
  std::vector<BoundaryPiece> boundary;
  std::int32_t fill = -1;  // a solid fill of this colour (0x00BBGGRR); -1 a hatch of lines
  bool paper = false;      // a solid fill in the paper's colour: it covers what lies beneath
  bool operator==(const HatchData&) const = default;
};

// Dimension text as the model keeps it: the value the host measured and what is shown.
struct DimTextData {
  bool userText = false;
  bool diameterSign = false;
  std::vector<Item> items;
  std::vector<Item> suffix;
  std::vector<Item> below;  // a second line under the dimension line
  bool operator==(const DimTextData&) const = default;
};
struct ArrowsData {
  int first = 1, second = 1;
  bool outside = false;
  int textPlacement = 0;
  bool operator==(const ArrowsData&) const = default;
};

enum class DimKind { kLinear, kAngular, kRadial, kDiametral, kArc };
struct DimensionData {
  DimKind kind = DimKind::kLinear;
  Pt p1, p2;      // measured points (linear, angular sides, arc ends)
  Pt centre;      // angular, radial, diametral, arc
  int orientation = 0;  // linear: 0 along `angle`, 1 across it, 2 parallel to its points
  double dx = 0, dy = 0;  // linear: offset of the dimension line from p1, sheet mm
  double radius = 0;      // radial/diametral: the circle's radius; angular/arc: the dimension arc's radius
  double angle = 0;       // radial/diametral: direction of the dimension line; linear: its turn since made
  double ang1 = 0, ang2 = 0;
  int direction = 1;
  double value = 0;  // what the host measured, in model units
  ArrowsData arrows;
  DimTextData text;
  double textHeight = 0;  // 0 = the settings' height
  bool operator==(const DimensionData&) const = default;
};

struct LeaderData {
  Pt origin;
  std::vector<Pt> points;
  int arrowType = 1;
  int shelfDirection = 1;
  std::vector<Line> onShelf;
  std::vector<Line> underShelf;
  // Further tips, each reached by a straight branch from the shelf's start with the leader's arrow.
  std::vector<Pt> branches;
  bool operator==(const LeaderData&) const = default;
};

// A sign placed by a library (development sign, view arrow).
struct SignData {
  Pt p;
  double angle = 0;
  int kind = 0;
  std::string text;
  bool operator==(const SignData&) const = default;
};

// A level mark: the marked point, the end of its shelf and the height text written over the shelf.
struct LevelMarkData {
  Pt point;
  Pt shelfEnd;
  std::string text;
  bool operator==(const LevelMarkData&) const = default;
};

// A macro object groups its parts (objects whose owner is the macro) and keeps the library's block.
// One value of a library's user-parameter record as its item carried it: every property of the item.
struct UserValue {
  std::string text;         // property 2
  std::int32_t integer = 0;  // 4
  std::int32_t longValue = 0;  // 5
  double single = 0;        // 6
  double real = 0;          // 7
  // The property set last (2, 3, 4, 5, 6 or 7): the item's type; 0 none. A 16-bit value (3) lies in
  // `integer`.
  int kind = 0;
  bool operator==(const UserValue&) const = default;
};
// The user-parameter record a library stores with its macro object (automation document 136).
struct UserParams {
  std::string library;
  std::string name;
  std::int32_t command = 0;
  std::vector<UserValue> values;
  bool operator==(const UserParams&) const = default;
};

struct MacroData {
  std::vector<std::uint8_t> params;
  std::string library;
  std::string title;
  int command = 0;
  // Its own frame: the insertion point and the turn of its x axis; a mirrored macro's y axis runs the
  // other way (local (x, y) stands at placement + turn(x, -y)).
  Pt placement;
  double angle = 0;
  int paramFlags = 0;  // the storing library's own flags, kept with the block
  std::optional<UserParams> userParams{};
  bool mirrored = false;
  bool operator==(const MacroData&) const = default;
};

// A specification (bill-of-materials) object: made in a style of a style library, in a section, typed
// by an attribute type; its columns hold texts (the name column, type 5, is made of numbered items
// each shown or hidden), and it is linked to the geometry it describes and to its position leaders.
struct SpcItem {
  std::string text;
  bool visible = true;
  bool operator==(const SpcItem&) const = default;
};
struct SpcColumn {
  int type = 0;  // 1 format, 2 zone, 3 position, 4 designation, 5 name, 6 quantity, 7 note
  std::string name;            // its title, as the specification interface reports it
  std::vector<SpcItem> items;  // item n at index n - 1
  std::string heading{};       // what the sheet shows at its head when not its title; empty: the title
  bool operator==(const SpcColumn&) const = default;
};
struct SpcObjectData {
  std::string styleLibrary;
  int style = 0;
  int section = 0;
  int subsection = 0;
  double attrType = 0;
  std::vector<SpcColumn> columns;
  std::string mass;
  std::vector<ObjectRef> geometry;  // the objects it describes
  std::vector<ObjectRef> leaders;   // its position leaders
  int position = 0;                 // its position number in the document, 0 until it has one
  bool operator==(const SpcObjectData&) const = default;
};

using Payload = std::variant<SegmentData, CircleData, ArcData, EllipseData, CurveData, PointData, AuxLineData,
                             TextData, HatchData, DimensionData, LeaderData, SignData, MacroData, SpcObjectData,
                             EllipseArcData, LevelMarkData>;

struct Object {
  ObjectRef ref;
  int type = 0;     // dt::ObjectTypeCode
  int style = 1;    // line style
  ViewRef view;     // the sheet view holding the object (none = the system view)
  ObjectRef owner;  // macro object this is a part of, none for a top-level object
  int layer = 0;
  Payload data;
  bool operator==(const Object&) const = default;
};

}  // namespace host

#include "large_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace host::bench {
namespace {

constexpr int kViews = 4;
constexpr double kPartPitch = 25;  // view mm between neighbouring parts, when there is room

struct Builder {
  Document& doc;
  dt::reference next = 1000;

  void Add(ViewRef view, Payload data, int style) {
    Object o;
    o.ref = ObjectRef(next++);
    o.style = style;
    o.view = view;
    o.data = std::move(data);
    doc.objects.Append(std::move(o));
  }
};

DimensionData Dimension(DimKind kind, double value) {
  DimensionData d;
  d.kind = kind;
  d.value = value;
  return d;
}

// One part of 24 objects at (x, y): 10 segments, 2 circles, 3 arcs, 3 texts, 4 dimensions, 1 hatch and
// 1 point.
void AddPart(Builder& b, ViewRef view, double x, double y, int index) {
  const double w = 16, h = 10, r = 3;
  const Pt c{x + w / 2, y + h / 2};
  // Outline with rounded upper corners.
  b.Add(view, SegmentData{{x, y}, {x + w, y}}, 1);
  b.Add(view, SegmentData{{x + w, y}, {x + w, y + h - r}}, 1);
  b.Add(view, ArcData{{x + w - r, y + h - r}, r, 0, 90, 1}, 1);
  b.Add(view, SegmentData{{x + w - r, y + h}, {x + r, y + h}}, 1);
  b.Add(view, ArcData{{x + r, y + h - r}, r, 90, 180, 1}, 1);
  b.Add(view, SegmentData{{x, y + h - r}, {x, y}}, 1);
  // A bore with its axes and a hidden line.
  b.Add(view, CircleData{c, 2.5}, 1);
  b.Add(view, CircleData{c, 1.6}, 2);
  b.Add(view, SegmentData{{c.x - 4, c.y}, {c.x + 4, c.y}}, 3);
  b.Add(view, SegmentData{{c.x, c.y - 4}, {c.x, c.y + 4}}, 3);
  b.Add(view, SegmentData{{x + 2, y}, {x + 2, y + h - r}}, 4);
  b.Add(view, SegmentData{{x + w - 2, y}, {x + w - 2, y + h - r}}, 4);
  b.Add(view, ArcData{c, 4, 200, 340, -1}, 2);
  b.Add(view, SegmentData{{x, y - 1}, {x + w, y - 1}}, 2);
  // A hatched section with a hole.
  HatchData hatch;
  hatch.step = 1.5;
  for (auto [p, q] : {std::pair<Pt, Pt>{{x + 1, y + 1}, {x + 5, y + 1}}, {{x + 5, y + 1}, {x + 5, y + 4}},
                      {{x + 5, y + 4}, {x + 1, y + 4}}, {{x + 1, y + 4}, {x + 1, y + 1}}}) {
    BoundaryPiece piece;
    piece.segment = {p, q};
    hatch.boundary.push_back(piece);
  }
  BoundaryPiece hole;
  hole.kind = BoundaryPiece::kCircle;
  hole.circle = {{x + 3, y + 2.5}, 0.8};
  hatch.boundary.push_back(hole);
  b.Add(view, std::move(hatch), 2);
  // Dimensions: overall width and height, the bore and a corner radius.
  DimensionData width = Dimension(DimKind::kLinear, w);
  width.p1 = {x, y};
  width.p2 = {x + w, y};
  width.dy = -5;
  b.Add(view, width, 2);
  DimensionData height = Dimension(DimKind::kLinear, h);
  height.orientation = 1;
  height.p1 = {x + w, y};
  height.p2 = {x + w, y + h};
  height.dx = 4;
  b.Add(view, height, 2);
  DimensionData bore = Dimension(DimKind::kDiametral, 5);
  bore.centre = c;
  bore.radius = 2.5;
  bore.angle = 45;
  bore.text.diameterSign = true;
  b.Add(view, bore, 2);
  DimensionData corner = Dimension(DimKind::kRadial, r);
  corner.centre = {x + w - r, y + h - r};
  corner.radius = r;
  corner.angle = 45;
  corner.text.userText = true;
  corner.text.items = {{"R3", 0, 0}};
  b.Add(view, corner, 2);
  // Texts: a position number, a designation and a note.
  TextData position;
  position.p = {x + 1, y + h + 1};
  position.height = 2.5;
  position.lines = {Line{{{std::to_string(index % 1000 + 1), 0, 0}}, 0}};
  b.Add(view, position, 1);
  TextData name;
  name.p = {x + 6, y + h + 1};
  name.height = 2;
  name.lines = {Line{{{"Втулка", 0, 0}, {"", dt::kSymbolDiameter, 0}, {"5", 0, 0}}, 0}};
  b.Add(view, name, 1);
  TextData note;
  note.p = {x + 6, y + 1};
  note.height = 1.8;
  note.lines = {Line{{{"Ст3сп", 0, 0}}, 0}};
  b.Add(view, note, 1);
  b.Add(view, PointData{c}, 5);
}

}  // namespace

Document LargeDrawing(int objects) {
  Document doc;
  doc.ref = DocumentRef(1);
  doc.type = dt::kDocSheetStandard;
  dt::ZeroRecord(doc.sheet);
  doc.sheet.format.standard = {1, 1, 1};  // A1 landscape
  doc.views.push_back(View{ViewRef(2), 0, 0, 0, 1, 0, 1, ""});
  const double placement[kViews][4] = {{30, 300, 1, 0}, {420, 300, 0.5, 0}, {30, 70, 2, 0}, {440, 80, 1, 15}};
  for (int v = 0; v < kViews; ++v) {
    const auto* p = placement[v];
    doc.views.push_back(View{ViewRef(static_cast<dt::reference>(3 + v)), v + 1, p[0], p[1], p[2], p[3], 1,
                             "Вид " + std::to_string(v + 1)});
  }
  doc.stamp = {{1, "Плита опорная"}, {2, "АБВГ.123456.001"}, {3, "Сталь 20 ГОСТ 1050-88"}, {110, "Иванов"}};

  // As many parts as the objects make, dealt to the views in turn on a grid that fills about 360 mm of
  // each: at 100,000 objects the parts crowd one another, as on a dense assembly sheet.
  Builder b{doc};
  const int parts = (objects + 23) / 24;
  const int perView = (parts + kViews - 1) / kViews;
  const int columns = static_cast<int>(std::ceil(std::sqrt(perView)));
  for (int i = 0; i < parts; ++i) {
    const int v = i % kViews, k = i / kViews;
    const double size = 360 / doc.views[static_cast<std::size_t>(v) + 1].scale;
    const double pitch = std::min(kPartPitch, size / columns);
    AddPart(b, doc.views[static_cast<std::size_t>(v) + 1].ref, (k % columns) * pitch, (k / columns) * pitch, i);
  }
  return doc;
}

}  // namespace host::bench

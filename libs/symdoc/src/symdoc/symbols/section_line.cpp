/*
 * Draws, edits and stores a section line whose first point is the macro's origin, whose vertices
 * are offsets from it and whose two ends have labels. During input OnStrain keeps one unfinished
 * vertex at the end of the list, which follows the cursor; AfterInput removes it and stores the
 * line. Dragged points go through MoveVertex, which keeps right angles when ortho is set. The
 * vertex count and the kind live in attributes outside the block, so edits and redraws write them
 * again, and ReadParams refuses a block that does not fit the count.
 */
#include "symdoc/symbols/section_line.h"

#include <cmath>
#include <vector>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "appbase/geometry/object_frames.h"
#include "hostapi/macro_edit.h"
#include "hostapi/types.h"
#include "symdoc/symbols/leader_texts.h"
#include "symdoc/symbols/uni_marker.h"
#include "symdoc/symbols/upright_texts.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr double kSectionLabelOffsetMm = 10;
constexpr double kSectionNormalLength = 1000;
enum SectionItem { kSlKind, kSlNumber, kSlCustom, kSlOrtho, kSlLabel1X, kSlLabel1Y, kSlLabel2X, kSlLabel2Y };

Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 Add(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }

// A vertex count held in an attribute is outside input: whole and not negative, else none.
bool WholeCount(double stored, std::int32_t& count) {
  // The negated test also refuses NaN, and the upper limit keeps the cast and the later 2 * count
  // within 32 bits.
  if (!(stored >= 0) || stored != std::floor(stored) || stored > 1e6) return false;
  count = static_cast<std::int32_t>(stored);
  return true;
}

// The shelf of a sample leader text with "1" above and below, made in a group that is never stored.
double MeasureLabelDistance() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return SectionLabelDistance();
  doc->BeginGroup(1);
  const dt::reference sample = DrawLeaderText({0, 0}, {10, 0}, 0, 0, "1", "1");
  const dt::reference group = doc->EndGroup();
  double a = 0, b = 0;
  const double length = sample != 0 ? doc->LeaderShelfLength(sample, a, b) : 0;
  if (group != 0) doc->DeleteObject(group);
  return length > 0 ? length : SectionLabelDistance();
}

}  // namespace

double& SectionLabelDistance() {
  static double distance = 10;
  return distance;
}

int& SectionMovingVertex() {
  static int vertex = 0;
  return vertex;
}

CSectionData::CSectionData() {
  typeCode = kCmdSection;
  const double s = DrawingScale();
  label1 = label2 = {kSectionLabelOffsetMm / s, kSectionLabelOffsetMm / s};
  ReadParams(kDefaults);
}

std::string CSectionData::LabelText() const {
  return numberingKind == kSectionCustom ? customText : CUniMarker::FormatLabel(number, numberingKind);
}

bool CSectionData::ReadParams(std::int32_t object) {
  // A failed read leaves the vertex list empty; the other fields of this class change only after
  // all items have been read.
  vertices.clear();
  if (object == kDefaults) {
    if (!CElementData::ReadParams(object)) return false;
    Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kText, std::string());
    Append(ItemKind::kInteger, std::int32_t{0});
    for (int i = 0; i < 4; ++i) Append(ItemKind::kDouble, 0.0);
    return true;
  }
  if (!Values()) return false;
  std::int32_t count = 0, kind = 0;
  if (!WholeCount(ReadAttrDouble(object, kSectionVertexCountKey), count)) return false;
  // The attribute holds the kind plus one, as WriteAttributes stores it, so 0 is not a valid
  // value.
  if (!WholeCount(ReadAttrDouble(object, kSectionKindKey), kind) || kind < 1) return false;
  if (!CElementData::ReadParams(object)) return false;
  const auto values = Values();
  // The count must match the block exactly: three vertices need six doubles after the fixed items.
  if (!values || values->Count() != paramBase + kSectionFixedItems + 2 * count) return false;
  auto at = [this](int i) { return ParamIndex(&i); };
  std::int32_t k, n, o;
  std::string text;
  Vec2 l1, l2;
  if (!GetInt(at(kSlKind), ItemKind::kInteger, k) || !GetInt(at(kSlNumber), ItemKind::kInteger, n) ||
      !GetText(at(kSlCustom), text) || !GetInt(at(kSlOrtho), ItemKind::kInteger, o) ||
      !GetDouble(at(kSlLabel1X), l1.x) || !GetDouble(at(kSlLabel1Y), l1.y) || !GetDouble(at(kSlLabel2X), l2.x) ||
      !GetDouble(at(kSlLabel2Y), l2.y)) {
    return false;
  }
  std::vector<Vec2> read(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!GetDouble(at(kSectionFixedItems + 2 * i), read[i].x) || !GetDouble(at(kSectionFixedItems + 2 * i + 1), read[i].y)) {
      return false;
    }
  }
  numberingKind = k, number = n, customText = text, ortho = o == 1, label1 = l1, label2 = l2;
  sectionKind = kind - 1;
  vertices = std::move(read);
  hotPointCount = count;
  return true;
}

bool CSectionData::SaveParams(std::int32_t object, bool place) {
  const auto values = Values();
  const int count = static_cast<int>(vertices.size());
  while (values && values->Count() < paramBase + kSectionFixedItems + 2 * count) Append(ItemKind::kDouble, 0.0);
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kSlKind), ItemKind::kInteger, numberingKind);
  Put(at(kSlNumber), ItemKind::kInteger, number);
  Put(at(kSlCustom), ItemKind::kText, customText);
  Put(at(kSlOrtho), ItemKind::kInteger, std::int32_t{ortho ? 1 : 0});
  Put(at(kSlLabel1X), ItemKind::kDouble, label1.x);
  Put(at(kSlLabel1Y), ItemKind::kDouble, label1.y);
  Put(at(kSlLabel2X), ItemKind::kDouble, label2.x);
  Put(at(kSlLabel2Y), ItemKind::kDouble, label2.y);
  for (int i = 0; i < count; ++i) {
    Put(at(kSectionFixedItems + 2 * i), ItemKind::kDouble, vertices[i].x);
    Put(at(kSectionFixedItems + 2 * i + 1), ItemKind::kDouble, vertices[i].y);
  }
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

CSection::CSection() : CElement(std::make_unique<CSectionData>()) { SectionLabelDistance() = MeasureLabelDistance(); }

void CSection::Draw() {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto line = host ? host->NewParamStruct(param::kSectionLine) : nullptr;
  const auto point = host ? host->NewParamStruct(param::kPoint) : nullptr;
  const auto points = line ? line->Values() : nullptr;
  if (!doc || !points || !point) return;
  line->Init();
  const CSectionData& d = Line();
  points->Clear();
  line->SetProperty(7, std::int32_t{0});
  line->SetProperty(8, d.LabelText());
  line->SetProperty(3, d.label1.x);
  line->SetProperty(4, d.label1.y);
  line->SetProperty(5, d.label2.x);
  line->SetProperty(6, d.label2.y);
  point->Init();
  // The line's start is not in vertices, so it goes in ahead of them, as Init leaves the point.
  points->Add(-1, *point);
  for (const Vec2& v : d.vertices) {
    point->SetProperty(1, v.x);
    point->SetProperty(2, v.y);
    points->Add(-1, *point);
  }
  doc->DrawSectionLine(*line);
  // The host writes each label from its point along the frame's x axis: in a turned or mirrored frame
  // the label stays where it stands beside the line's end and reads upright.
  const SheetFrame frame = SheetFrame::Of(d);
  if (frame.Plain()) return;
  // The macro is closed while its texts are looked up and turned, and reopened at the end. The
  // references are gathered first, so that turning a text does not happen in the middle of the
  // iteration.
  const dt::reference macro = doc->EndText();
  std::vector<dt::reference> labels;
  if (const auto it = host->NewIterator(); it && it->Prepare(dt::TEXT_OBJ, macro)) {
    for (dt::reference t = it->Step("F"); t != 0; t = it->Step("N")) labels.push_back(t);
  }
  for (const dt::reference t : labels) {
    libkit::PointRec a, b;
    if (!appbase::GetGabaritPoints(doc, t, a, b, false)) continue;
    KeepUpright(static_cast<std::int32_t>(t), frame, {(a.x + b.x) / 2, (a.y + b.y) / 2});
  }
  doc->ReopenMacro(macro);
}

// With ortho set, each vertex after the first is projected onto the line through the one before
// it, at right angles to the previous segment. With entry 0 at (10, 0), a cursor offset of (13, 7)
// gives entry 1 as (10, 7). The first vertex has no earlier segment and is taken as it is.
void CSection::SetVertexFromCursor(int k, Vec2 cursor) {
  CSectionData& d = Line();
  if (k < 0 || k >= static_cast<int>(d.vertices.size())) return;
  const Vec2 p{cursor.x - d.x, cursor.y - d.y};
  if (!d.ortho || k == 0) {
    d.vertices[k] = p;
    return;
  }
  const Vec2 a = d.vertices[k - 1];
  const Vec2 b = k == 1 ? Vec2{} : d.vertices[k - 2];
  Vec2 n{-(a.y - b.y), a.x - b.x};
  const double l = std::hypot(n.x, n.y);
  if (l > 0) n = {n.x / l * kSectionNormalLength, n.y / l * kSectionNormalLength};
  d.vertices[k] = ProjectPointOnLine(a, p, Add(a, n));
}

// Puts the first label on the extension of the first segment beyond the origin: a first vertex
// (30, 40) and a distance of 10 give (-6, -8). For a segment of zero length the divisor is 1 and
// the label falls on the origin.
void CSection::PlaceFirstLabel() {
  CSectionData& d = Line();
  if (d.vertices.empty()) return;
  const Vec2 v{-d.vertices[0].x, -d.vertices[0].y};
  const double l = std::hypot(v.x, v.y);
  const double k = SectionLabelDistance() / (l > 0 ? l : 1);
  d.label1 = {v.x * k, v.y * k};
}

int CSection::OnStrain(int cmd, double* px, double* py, IParamStruct*, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  CSectionData& d = Line();
  int& moving = SectionMovingVertex();
  const auto show = [&] {
    const dt::reference shown = BuildGroup(true, true, 0);
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(shown)});
  };
  if (dynamic != 0) {
    if (skipDraw == 0) {
      SetVertexFromCursor(moving, {*px, *py});
      show();
    }
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  // A skipDraw other than 0 means that there is no anchor yet. This click sets it and adds the
  // unfinished vertex that the cursor then moves.
  if (skipDraw != 0) {
    moving = 0;
    d.SetPoint(px, py);
    d.hotPointCount = 1;
    skipDraw = 0;
    d.vertices.push_back({});
    return 1;
  }
  const int k = moving++;
  SetVertexFromCursor(k, {*px, *py});
  PlaceFirstLabel();
  show();
  // Added after show, so the group just built holds only clicked vertices; the new entry is the
  // one the raised moving index points to.
  d.vertices.push_back({});
  return 1;
}

// The host replaces an edited macro by the one drawn anew, without its attributes: they go with it.
void CSection::WriteAttributes(std::int32_t given) {
  const CSectionData& d = Line();
  const auto object = dt::EditMacroMode() != 0 ? static_cast<std::int32_t>(dt::MacroUnderEdit()) : given;
  WriteAttrDouble(object, kSectionVertexCountKey, static_cast<double>(d.vertices.size()), kAttributeFile);
  WriteAttrDouble(object, kSectionKindKey, d.sectionKind + 1.0, kAttributeFile);
}

// After a re-edit only the attributes are written. After a new input the unfinished vertex is
// dropped first; if none remains, the line has no segment and nothing is stored.
void CSection::AfterInput() {
  CSectionData& d = Line();
  if (d.inputType == kInputReEdit) {
    WriteAttributes(d.obj);
    return;
  }
  d.hotPointCount = 0;
  if (!d.vertices.empty()) d.vertices.pop_back();
  if (!d.vertices.empty()) {
    const double s = DrawingScale();
    d.label2 = {d.vertices.back().x + kSectionLabelOffsetMm / s, d.vertices.back().y + kSectionLabelOffsetMm / s};
    skipDraw = 0;
    BuildGroup(true, true, 0);
    WriteAttributes(d.obj);
    Store(true, true, true);
    ClearGroup();
  }
  PlaceFirstLabel();
}

// Indexes 0 and 1 are the labels, 2 is the origin and the vertices start at 3, so a line with 4
// vertices answers up to index 6.
int CSection::GetHotPoint(void* out, int index) {
  const CSectionData& d = Line();
  const int count = static_cast<int>(d.vertices.size());
  if (!out || index < 0 || index > count + 2) return 0;
  auto* o = static_cast<double*>(out);
  const Vec2 p = index == 0 ? d.label1 : index == 1 ? d.label2 : index == 2 ? Vec2{} : d.vertices[index - 3];
  o[0] = p.x;
  o[1] = p.y;
  return 1;
}

void CSection::MoveVertex(int k, Vec2 p) {
  CSectionData& d = Line();
  const int n = static_cast<int>(d.vertices.size());
  // V0 is the origin; Vj is entry j - 1.
  const auto V = [&](int j) -> Vec2 { return j == 0 ? Vec2{} : d.vertices[j - 1]; };
  const auto set = [&](int j, Vec2 v) {
    if (j > 0) d.vertices[j - 1] = v;
  };
  const auto proj = [](Vec2 q, Vec2 x, Vec2 y) { return ProjectPointOnLine(x, q, y); };
  if (k < 0 || k > n) return;
  // Without ortho, or with a single segment, just the given vertex moves; for k = 0 set does
  // nothing and the offsets stay as they are.
  if (!d.ortho || n < 2) {
    set(k, p);
    return;
  }
  if (k == 0) {
    // The origin moves to p, so p is taken off each offset to hold the vertices in place. V1 then
    // slides along its line to V2: with V1 (10, 0), V2 (10, 20) and p (2, 3) they become (8, -3)
    // and (8, 17), and V1 ends at (8, 0).
    for (Vec2& v : d.vertices) v = Sub(v, p);
    set(1, proj({}, V(1), V(2)));
  } else if (k == 2 && n == 2) {
    set(1, proj(p, V(0), V(1)));
    set(2, p);
  } else if (k == n) {
    set(n - 1, proj(p, V(n - 1), V(n - 2)));
    set(n, p);
  } else if (k == 1) {
    // V1 can slide only along the first segment. With two vertices V2 shifts by the same step, for
    // which the old V1 is kept: V1 (10, 0), V2 (10, 20) and p (14, 6) give (14, 0) and (14, 20).
    const Vec2 old1 = V(1);
    set(1, proj(p, V(0), V(1)));
    if (n >= 3) {
      set(2, proj(V(1), V(2), V(3)));
    } else {
      set(2, Add(V(2), Sub(V(1), old1)));
    }
  } else {
    set(k - 1, proj(p, V(k - 2), V(k - 1)));
    // With two vertices after k, both neighbours slide along their outer segments and k takes p.
    // With one left, the end stays fixed and k moves only along the last segment.
    if (k + 2 <= n) {
      set(k + 1, proj(p, V(k + 1), V(k + 2)));
      set(k, p);
    } else {
      set(k, proj(p, V(k), V(n)));
    }
  }
}

int CSection::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  CSectionData& d = Line();
  const int count = static_cast<int>(d.vertices.size());
  if (!point || !doc || index < 0 || index > count + 2) return 0;
  const auto* in = static_cast<const double*>(point);
  const Vec2 p{in[0], in[1]};
  if (index == 0) {
    d.label1 = p;
  } else if (index == 1) {
    d.label2 = p;
  } else if (index == 2) {
    doc->SetMacroPlacement(d.obj, p.x, p.y, 0, 1);
    MoveVertex(0, p);
  } else {
    MoveVertex(index - 2, p);
  }
  skipDraw = 0;
  BuildGroup(true, false, 0);
  doc->SetMacroPlacement(d.obj, 0, 0, 0, 1);
  Store(true, false, true);
  ClearGroup();
  WriteAttributes(d.obj);
  return 1;
}

// The base redraw comes first, as the attributes go on the object that data->obj names after it.
void CSection::Redraw(bool place) {
  CElement::Redraw(place);
  WriteAttributes(data->obj);
}

}  // namespace symdoc

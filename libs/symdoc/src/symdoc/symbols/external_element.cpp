/*
 * Draws, stores and edits a circle or obround round a region of the drawing, with a leader to a
 * shelf that carries two texts, and can show the region again, enlarged, in a view of its own.
 * OnStrain drives the input and inputStep counts its clicks: centre, size, shelf, place of the
 * view. Shelf and boundary points are offsets in the reference's own frame, and FindBoundaryPoint
 * has to run after a change of the half sizes or the shelf start, or the leader no longer begins
 * on the outline. For the view, the region is copied first, then CreateDetailView makes the view
 * and FillDetailView pastes, trims and marks the copy. The shelf start kept during a boundary drag
 * is shared by all references.
 */
#include "symdoc/symbols/external_element.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "symdoc/app/layer_views.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/symbols/upright_texts.h"
#include "symdoc/symbols/marker_ee.h"

namespace symdoc {
namespace {

constexpr int kEeRefLineStyle = 2;
constexpr int kEeRefPromptProperty = 1;  // the request's prompt
// Lengths up to kEeRefTiny count as zero. The pad lengthens the line drawn for a boundary without
// width or height, so that it has some length even when both are zero.
constexpr double kEeRefTiny = 0.0001, kEeRefTinyPad = 0.001;
// Measured on paper: ViewMarkerLift divides it by the scale of the view, so 10 mm in a 2:1 view
// are 5 units there.
constexpr double kEeRefMarkerGapMm = 10;
// Values of inputStep. Steps 0 (nothing picked yet) and 1 (centre picked, size awaited) are
// written as plain numbers in OnStrain and Draw.
constexpr int kEeRefShelfStep = 2, kEeRefViewStep = 3;
// The order is that of the stored block and of kEeRefKinds. An item put in the middle would shift
// the meaning of the ones after it in drawings already saved, and the kinds have to change with
// it.
enum EeRefItem { kErFontName, kErFontHeight, kErFontNarrowing, kErFontColour, kErFontFlags, kErSizeB, kErSizeA,
                 kErHalfX, kErHalfY, kErShelfX, kErShelfY, kErShape, kErDesignation, kErNumber, kErSheet,
                 kErLowerText, kErLowerSheet, kErMarker, kErDetailView, kErLinked, kErContour, kErView };
// The kind of each stored item, in order.
constexpr ItemKind kEeRefKinds[kExternalElementItems] = {
    ItemKind::kText,    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kInteger, ItemKind::kInteger,
    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,
    ItemKind::kDouble,  ItemKind::kInteger, ItemKind::kText,    ItemKind::kInteger, ItemKind::kInteger,
    ItemKind::kText,    ItemKind::kInteger, ItemKind::kInteger, ItemKind::kInteger, ItemKind::kInteger,
    ItemKind::kInteger, ItemKind::kInteger};
// As the first character of the designation it keeps the designation off the shelf. The marker in
// the detail view is still given the whole text, this character included.
constexpr char kEeRefHidden = '$';
constexpr const char* kEeRefBoundaryLayer = "Граница выносного элемента";

std::string EeRefSheet(std::int32_t sheet) {
  // The test for zero comes first, so kAnySheet gives "#" only as a positive value. Sheet 3 gives
  // " (3)"; 0 or less gives nothing, which lets the callers append the result without a check.
  if (sheet <= 0) return {};
  return " (" + (sheet == kAnySheet ? std::string("#") : std::to_string(sheet)) + ")";
}

// Whether p lies in the boundary about (0, 0): the obround is the points within the radius of its
// core segment (a circle: of the centre).
bool EeRefInside(const CExternalElementData& d, double px, double py) {
  const double w = std::abs(d.halfSizeX), h = std::abs(d.halfSizeY);
  // A circle has its radius in halfSizeX alone; halfSizeY may hold an old value and is not read.
  if (d.boundaryShape == kBoundaryCircle) return std::hypot(px, py) <= w;
  double qx = px, qy = py, r;
  if (w >= h) {
    // The point is moved to the nearest one of the core, then its distance is compared with the
    // radius. With half sizes 10 and 4, (13, 0) is moved to (10, 0) and lies 3 away, so it is
    // inside: the obround reaches 14 along x, not 10.
    qx = std::clamp(px, -w, w), qy = 0, r = h;
  } else {
    qx = 0, qy = std::clamp(py, -h, h), r = w;
  }
  return std::hypot(px - qx, py - qy) <= r;
}

// Returns the parts drawn, so that the caller can turn or group them; the list is empty without a
// document or for an unknown shape. The factor k scales the half sizes and not the centre. Half
// sizes 10 and 4 give an outline 28 long and 8 high, since the caps stand outside the straight
// sides.
std::vector<dt::reference> EeRefDrawBoundary(const CExternalElementData& d, double cx, double cy, double k) {
  std::vector<dt::reference> drawn;
  auto& doc = appbase::GetDocument2D();
  if (!doc) return drawn;
  const double w = d.halfSizeX * k, h = d.halfSizeY * k;
  if (d.boundaryShape == kBoundaryCircle) {
    if (std::abs(w) > kEeRefTiny) drawn.push_back(doc->DrawCircle(cx, cy, std::abs(w), kEeRefLineStyle));
    return drawn;
  }
  if (d.boundaryShape != kBoundaryOval) return drawn;
  // An obround without width or height shrinks to a single line. Both cases have to be caught
  // before the arcs, which would get a radius of zero.
  if (std::abs(w) <= kEeRefTiny) {
    drawn.push_back(doc->DrawLine(cx, cy - h, cx, cy + h + kEeRefTinyPad, kEeRefLineStyle));
  } else if (std::abs(h) <= kEeRefTiny) {
    drawn.push_back(doc->DrawLine(cx - w, cy, cx + w + kEeRefTinyPad, cy, kEeRefLineStyle));
  } else if (w >= h) {
    drawn.push_back(doc->DrawLine(cx - w, cy + h, cx + w, cy + h, kEeRefLineStyle));
    drawn.push_back(doc->DrawLine(cx - w, cy - h, cx + w, cy - h, kEeRefLineStyle));
    // Both caps run between the same two angles; the direction argument alone chooses the left or
    // the right half of the circle.
    drawn.push_back(doc->DrawArc(cx - w, cy, h, 90, 270, 1, kEeRefLineStyle));
    drawn.push_back(doc->DrawArc(cx + w, cy, h, 90, 270, -1, kEeRefLineStyle));
  } else {
    drawn.push_back(doc->DrawLine(cx - w, cy + h, cx - w, cy - h, kEeRefLineStyle));
    drawn.push_back(doc->DrawLine(cx + w, cy + h, cx + w, cy - h, kEeRefLineStyle));
    // For a tall outline the caps sit at the top and the bottom, again told apart by the
    // direction.
    drawn.push_back(doc->DrawArc(cx, cy + h, w, 0, 180, 1, kEeRefLineStyle));
    drawn.push_back(doc->DrawArc(cx, cy - h, w, 0, 180, -1, kEeRefLineStyle));
  }
  return drawn;
}

// Half the width and height of the boundary as its frame draws it in the document, turned by the frame's
// angle: the obround is its core segment (along the longer side) widened by the radius, a circle its
// centre widened so. A mirror of the frame draws the same outline (it is symmetric about both axes).
void EeRefHalfExtent(const CExternalElementData& d, double& hx, double& hy) {
  const double w = std::abs(d.halfSizeX), h = std::abs(d.halfSizeY);
  if (d.boundaryShape != kBoundaryOval) {
    // Shapes other than the oval all take this path, so a caller that must tell an unknown shape
    // from a circle has to check beforehand, as BoundarySize does.
    hx = hy = w;
    return;
  }
  // Half sizes 10 and 4 give 14 by 4 unturned, 4 by 14 at 90 degrees and about 11.07 by 11.07 at
  // 45 degrees. The radius is added unturned, because a round cap reaches equally far in all
  // directions.
  const double c = std::abs(std::cos(d.angle)), s = std::abs(std::sin(d.angle));
  const double core = w >= h ? w : h, radius = w >= h ? h : w;
  // The core runs along the frame's x axis (w >= h) or its y axis.
  hx = (w >= h ? c : s) * core + radius;
  hy = (w >= h ? s : c) * core + radius;
}

// The shelf start pushed out of the boundary: 2 text heights beyond the boundary point on its ray.
void EeRefPushShelf(CExternalElementData& d, const double from[2]) {
  // Only shelfStart is written, so `from` may be d.boundaryPoint itself. The callers find the
  // boundary point and the shelf side again afterwards. A `from` at the centre has no direction
  // and puts the shelf there.
  const double len = std::hypot(from[0], from[1]);
  if (len <= 0) {
    d.shelfStart[0] = d.shelfStart[1] = 0;
    return;
  }
  // The text height is a paper size, hence the division by the scale. Height 5 at scale 0.5 gives
  // 20 units, and a boundary point (30, 40), 50 from the centre, sends the shelf to (42, 56).
  const double extra = 2 * d.font.height / DrawingScale();
  d.shelfStart[0] = from[0] / len * (len + extra);
  d.shelfStart[1] = from[1] / len * (len + extra);
}

// One value for the whole module, not one per reference. (0, 0) means that nothing is kept.
double savedShelfStart[2] = {0, 0};

}  // namespace

void ResetSavedShelfStart() { savedShelfStart[0] = savedShelfStart[1] = 0; }

CExternalElementData::CExternalElementData() {
  typeCode = kCmdExternalElement;
  // Has to match the number of points in GetHotPoint: the centre, four on the boundary and the
  // shelf start.
  hotPointCount = 6;
  // A virtual call in a constructor runs this class's own version. With kDefaults it hands the
  // item kinds to AppendDefaults and leaves the fields declared here at their initial values.
  ReadParams(kDefaults);
}

bool CExternalElementData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  if (object == kDefaults) {
    AppendDefaults(kEeRefKinds);
    return true;
  }
  // A stored block is outside input: 22 items of their kinds, else nothing is taken.
  BlockItems items;
  // Checked before the first assignment, so a refused block leaves the fields of this class as
  // they were.
  if (!ReadItems(kEeRefKinds, items)) return false;
  // The three lists are indexed by the item's place in the block, not by a count within its kind:
  // the font height is doubles[1] although it is the first double.
  const auto& [texts, doubles, ints] = items;
  font.fontName = texts[kErFontName];
  font.height = doubles[kErFontHeight];
  font.narrowing = doubles[kErFontNarrowing];
  font.colour = ints[kErFontColour];
  font.flags = ints[kErFontFlags];
  sizeB = doubles[kErSizeB], sizeA = doubles[kErSizeA];
  halfSizeX = doubles[kErHalfX], halfSizeY = doubles[kErHalfY];
  shelfStart[0] = doubles[kErShelfX], shelfStart[1] = doubles[kErShelfY];
  boundaryShape = ints[kErShape];
  designation = texts[kErDesignation], number = ints[kErNumber], sheet = ints[kErSheet];
  lowerText = texts[kErLowerText], lowerSheet = ints[kErLowerSheet];
  markerInView = ints[kErMarker] != 0, detailView = ints[kErDetailView] != 0;
  viewLinked = ints[kErLinked] != 0, contourInView = ints[kErContour] != 0;
  viewNumber = ints[kErView];
  // The side is not stored but follows from the shelf start. The boundary point is not stored
  // either; CExternalElement::SetObject finds it again. detailScale and outsideRebuild are not
  // among the items and keep the values they had.
  shelfSide = shelfStart[0] >= centre[0] ? 1 : -1;
  return true;
}

bool CExternalElementData::SaveParams(std::int32_t object, bool place) {
  // ParamIndex wants the address of an int; the lambda's own parameter supplies one for an
  // enumerator.
  auto at = [this](int i) { return ParamIndex(&i); };
  auto flag = [](bool b) { return std::int32_t{b ? 1 : 0}; };
  Put(at(kErFontName), ItemKind::kText, font.fontName);
  Put(at(kErFontHeight), ItemKind::kDouble, font.height);
  Put(at(kErFontNarrowing), ItemKind::kDouble, font.narrowing);
  Put(at(kErFontColour), ItemKind::kInteger, font.colour);
  Put(at(kErFontFlags), ItemKind::kInteger, font.flags);
  Put(at(kErSizeB), ItemKind::kDouble, sizeB);
  Put(at(kErSizeA), ItemKind::kDouble, sizeA);
  Put(at(kErHalfX), ItemKind::kDouble, halfSizeX);
  Put(at(kErHalfY), ItemKind::kDouble, halfSizeY);
  Put(at(kErShelfX), ItemKind::kDouble, shelfStart[0]);
  Put(at(kErShelfY), ItemKind::kDouble, shelfStart[1]);
  Put(at(kErShape), ItemKind::kInteger, boundaryShape);
  Put(at(kErDesignation), ItemKind::kText, designation);
  Put(at(kErNumber), ItemKind::kInteger, number);
  Put(at(kErSheet), ItemKind::kInteger, sheet);
  Put(at(kErLowerText), ItemKind::kText, lowerText);
  Put(at(kErLowerSheet), ItemKind::kInteger, lowerSheet);
  Put(at(kErMarker), ItemKind::kInteger, flag(markerInView));
  Put(at(kErDetailView), ItemKind::kInteger, flag(detailView));
  Put(at(kErLinked), ItemKind::kInteger, flag(viewLinked));
  Put(at(kErContour), ItemKind::kInteger, flag(contourInView));
  Put(at(kErView), ItemKind::kInteger, viewNumber);
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  // The base class comes last, once the items have been put.
  return CElementData::SaveParams(object, place);
}

// Ref() casts the data without a check, so the object created here must be a CExternalElementData.
CExternalElement::CExternalElement() : CElement(std::make_unique<CExternalElementData>()) {}

bool CExternalElement::SetObject(std::int32_t object) {
  if (!CElement::SetObject(object)) return false;
  // The point found is needed before the first drawing, as the block does not hold it. Its result
  // is ignored: a shelf at the centre simply leaves the point at (0, 0).
  FindBoundaryPoint();
  return true;
}

std::string CExternalElement::UpperText(const CExternalElementData& d) {
  // Starts with one space, and Draw takes exactly " " to mean that there is no text. Designation
  // "A", number 2 and sheet 3 give " A 2 (3)"; a number of 0 or less is left out.
  std::string text = " ";
  if (!d.designation.empty() && d.designation[0] != kEeRefHidden) text += d.designation;
  if (d.number > 0) text += " " + std::to_string(d.number);
  return text + EeRefSheet(d.sheet);
}

std::string CExternalElement::LowerText(const CExternalElementData& d) {
  // The lower text has no hiding character. With an empty text and no sheet the result is " ",
  // which Draw skips.
  return " " + d.lowerText + EeRefSheet(d.lowerSheet);
}

void CExternalElement::BoundarySize(double& width, double& height) const {
  width = height = 0;
  // Checked here because EeRefHalfExtent would measure an unknown shape as a circle.
  if (Ref().boundaryShape != kBoundaryCircle && Ref().boundaryShape != kBoundaryOval) return;
  double hx = 0, hy = 0;
  EeRefHalfExtent(Ref(), hx, hy);
  width = 2 * hx, height = 2 * hy;
}

void CExternalElement::BoundaryBox(double& left, double& top, double& right, double& bottom) const {
  const CExternalElementData& d = Ref();
  double hx = 0, hy = 0;
  EeRefHalfExtent(d, hx, hy);
  // The y axis points up, so top is the larger y. CopyBoundaryRegion passes the four fields of its
  // region record in this same order.
  left = d.x - hx, top = d.y + hy, right = d.x + hx, bottom = d.y - hy;
}

// Takes document coordinates and measures from the placement point. With the centre at (100, 100)
// and the cursor at (103, 104), a circle gets radius 5 and keeps its halfSizeY, while an oval gets
// the half sizes 3 and 4.
void CExternalElement::SetBoundarySize(double x, double y) {
  CExternalElementData& d = Ref();
  if (d.boundaryShape == kBoundaryCircle) {
    d.halfSizeX = std::hypot(x - d.x, y - d.y);
  } else {
    d.halfSizeX = std::abs(x - d.x);
    d.halfSizeY = std::abs(y - d.y);
  }
}

// Finds where the ray from the centre to the shelf start leaves the outline, by halving an
// interval with the same inside test for both shapes. A circle of radius 25 with its shelf at (30,
// 40) gives (15, 20). Returns false with the point at (0, 0) when the shelf start is at the
// centre.
bool CExternalElement::FindBoundaryPoint() {
  CExternalElementData& d = Ref();
  d.boundaryPoint[0] = d.boundaryPoint[1] = 0;
  const double dx = d.shelfStart[0] - d.centre[0], dy = d.shelfStart[1] - d.centre[1];
  const double len = std::hypot(dx, dy);
  // The ray's end touches the oval's far end along its long axis: a hair longer still meets it.
  const double reach = (std::abs(d.halfSizeX) + std::abs(d.halfSizeY)) * (1 + 1e-9) + 1e-9;
  if (len <= 0 || reach <= 0) return false;
  const double ux = dx / len, uy = dy / len;
  // The search needs its far end outside; otherwise it would settle on that end and not on the
  // outline.
  if (EeRefInside(d, ux * reach, uy * reach)) return false;
  // The boundary is convex about its centre: the ray leaves it once.
  double lo = 0, hi = reach;
  // Sixty halvings bring a reach of 1000 below 1e-15, about the limit of a double, so no tolerance
  // is needed to stop.
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (EeRefInside(d, ux * mid, uy * mid) ? lo : hi) = mid;
  }
  // EeRefInside works about (0, 0), so the centre is added only now. lo is the longest length
  // found to lie inside.
  d.boundaryPoint[0] = d.centre[0] + ux * lo;
  d.boundaryPoint[1] = d.centre[1] + uy * lo;
  return lo > 0;
}

void CExternalElement::SetShelfStart(double x, double y) {
  CExternalElementData& d = Ref();
  // Taken before FindBoundaryPoint overwrites it: a cursor inside the boundary pushes the shelf
  // out along the last direction used, not along its own.
  const double previous[2] = {d.boundaryPoint[0], d.boundaryPoint[1]};
  d.shelfStart[0] = x - d.x;
  d.shelfStart[1] = y - d.y;
  const bool found = FindBoundaryPoint();
  // A boundary point farther out than the shelf start means that the cursor is inside the outline.
  // A cursor right on the centre finds no point at all and is treated alike.
  if (!found || std::hypot(d.boundaryPoint[0], d.boundaryPoint[1]) > std::hypot(d.shelfStart[0], d.shelfStart[1])) {
    EeRefPushShelf(d, previous);
    // The push may have changed the direction, so the leader needs a new starting point.
    FindBoundaryPoint();
  }
  d.shelfSide = d.shelfStart[0] >= d.centre[0] ? 1 : -1;
}

// The scale changes the size about the given centre, not the centre; the preview of the detail
// view relies on this.
void CExternalElement::DrawBoundary(double cx, double cy, double scale) const {
  EeRefDrawBoundary(Ref(), cx, cy, scale);
}

std::vector<dt::reference> CExternalElement::DrawBoundaryAsPlaced(double cx, double cy) const {
  const std::vector<dt::reference> drawn = EeRefDrawBoundary(Ref(), cx, cy, 1.0);
  // The boundary is symmetric about its frame's axes: a mirror of the frame leaves the turn alone.
  const double degrees = Ref().angle * kDegreesPerRadian;
  auto& doc = appbase::GetDocument2D();
  // The parts are all turned about the one centre, so that the outline stays closed.
  if (doc && std::abs(degrees) > kEeRefTiny)
    for (dt::reference part : drawn) doc->RotateObject(part, cx, cy, degrees);
  return drawn;
}

void CExternalElement::Draw() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const CExternalElementData& d = Ref();
  DrawBoundary(d.centre[0], d.centre[1]);
  // While the size is being picked there is no shelf yet, so the boundary is all there is to draw.
  if (inputStep == 1) return;
  // Text and gap sizes are paper sizes; k turns them into drawing units. A gap of 2 at scale 0.5
  // becomes 4.
  const double k = 1.0 / DrawingScale(), B = d.sizeB * k, A = d.sizeA * k;
  const std::string upper = UpperText(d), lower = LowerText(d);
  const bool drawUpper = upper != " ", drawLower = lower != " ";
  const std::int32_t top = drawUpper ? DrawTextLine(0, 0, 0, upper, d.font) : 0;
  const std::int32_t bottom = drawLower ? DrawTextLine(0, 0, 0, lower, d.font) : 0;
  // The texts are measured in a closed macro: it is ended, measured and opened again.
  const dt::reference macro = doc->EndText();
  const double wU = top != 0 ? doc->TextLength(top) * k : 0;
  const double wL = bottom != 0 ? doc->TextLength(bottom) * k : 0;
  doc->ReopenMacro(macro);
  const double sx = d.shelfStart[0], sy = d.shelfStart[1];
  // Avoids a leader of zero length when the shelf starts right on the outline.
  if (d.boundaryPoint[0] != sx || d.boundaryPoint[1] != sy) {
    doc->DrawLine(d.boundaryPoint[0], d.boundaryPoint[1], sx, sy, kEeRefLineStyle);
  }
  doc->DrawLine(sx, sy, sx + d.shelfSide * (std::max(wU, wL) + B), sy, kEeRefLineStyle);
  // The shorter text is centred on the longer one. Lengths 30 and 20 with a gap B of 2 give a
  // shelf of 32, with dU 0 and dL 5.
  const double dU = wU <= wL ? (wL - wU) / 2 : 0, dL = wU >= wL ? (wU - wL) / 2 : 0;
  // The texts are laid out for the shelf as the sheet shows it: the designation over it and the lower
  // text under it, from its start along its run, upright in a turned or mirrored frame.
  const SheetFrame frame = SheetFrame::Of(d);
  const Vec2 start = frame.Shown({sx, sy});
  // The side is taken as the sheet shows it: a frame turned by half a turn sends a shelf with
  // shelfSide 1 to the left.
  const bool runsRight = frame.ShownX(d.shelfSide) > 0;
  const double H = d.font.height * k;
  // The point passed is the lower left corner of the text. Where the shelf runs left, the text's
  // own length is subtracted as well, so that the gap B stays at the leader's end.
  if (top != 0) PlaceUpright(top, frame, {runsRight ? start.x + B + dU : start.x - wU - B - dU, start.y + A}, wU, H);
  if (bottom != 0) {
    PlaceUpright(bottom, frame, {runsRight ? start.x + B + dL : start.x - wL - B - dL, start.y - A - H}, wL, H);
  }
}

// Returns 1 while more input is wanted and 0 when the symbol is finished. A dynamic call redraws
// the preview for the current step and leaves inputStep alone; only a picked point moves it on.
int CExternalElement::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom,
                               int dynamic) {
  if (!px || !py) return 1;
  auto& doc = appbase::GetDocument2D();
  CExternalElementData& d = Ref();
  auto show = [phantom](dt::reference g) {
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(g)});
  };
  if (dynamic != 0) {
    if (inputStep == 1) SetBoundarySize(*px, *py), show(BuildGroup(true, true, 0));
    if (inputStep == kEeRefShelfStep) SetShelfStart(*px, *py), show(BuildGroup(true, true, 0));
    if (inputStep == kEeRefViewStep && doc) {
      // The boundary as the detail view will show it, at the cursor.
      if (group != 0) {
        // The preview of the last cursor position goes first, or the copies would pile up along
        // the cursor's way.
        doc->DissolveGroup(group, 1);
        if (doc->Exists(group)) doc->DeleteObject(group);
      }
      doc->BeginGroup(1);
      // The preview is drawn in the current view but has to look as large as the detail will on
      // paper. A detail scale of 2 in a drawing at 0.5 draws it 4 times as large.
      DrawBoundary(*px, *py, d.detailScale / DrawingScale());
      group = doc->EndGroup();
      show(group);
    }
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  switch (inputStep) {
    case 0:
      // The prompt set here is the one for the next click, not for the one being handled.
      if (info) PreparePrompt(*info, 1);
      d.SetPoint(px, py);
      skipDraw = 0;
      inputStep = 1;
      return 1;
    case 1:
      SetBoundarySize(*px, *py);
      show(BuildGroup(true, true, 0));
      inputStep = kEeRefShelfStep;
      if (info) PreparePrompt(*info, 2);
      return 1;
    case kEeRefShelfStep:
      SetShelfStart(*px, *py);
      show(BuildGroup(true, false, 0));
      Store(true, true, true);
      // outsideRebuild is not among the stored items, so it is kept as an attribute of the object.
      WriteAttrDouble(d.obj, kOutsideRebuildKey, d.outsideRebuild ? 1.0 : 0.0, kAttributeFile);
      // Without a detail view the input ends here, after three clicks.
      if (!d.detailView) {
        inputStep = 0;
        inputEnded = true;
        return 0;
      }
      inputStep = kEeRefViewStep;
      if (info) PreparePrompt(*info, 3);
      return 1;
    default: {
      const std::int32_t reference = d.obj;
      if (CopyBoundaryRegion()) CreateDetailView(*px, *py);
      // The reference was stored one click earlier. Since then viewNumber may have been set, or
      // detailView cleared by a failed copy, so the items are saved again whether or not a view
      // was made.
      d.SaveParams(reference, false);
      inputStep = 0;
      inputEnded = true;
      return 0;
    }
  }
}

bool CExternalElement::CopyBoundaryRegion() {
  CExternalElementData& d = Ref();
  if (!d.detailView) return false;
  RegionRecord region;
  BoundaryBox(region.r0, region.r1, region.r2, region.r3);
  if (!CopyRegion(region, kStrEeRefEmptyRegion, d.inputType == kInputReplaceView)) {
    // Cleared so that the reference is not saved as having a view when there was nothing to copy.
    d.detailView = false;
    return false;
  }
  return true;
}

void CExternalElement::CreateDetailView(double x, double y) {
  auto& doc = appbase::GetDocument2D();
  CExternalElementData& d = Ref();
  CSymdocApp& app = GetSymdocApp();
  if (!doc) return;
  const int previous = doc->CurrentViewNumber(0);
  char name[256];
  std::snprintf(name, sizeof name, "%s %i", TableText(kStrEeRefViewName).c_str(), static_cast<int>(d.number));
  const double s = DrawingScale();
  Vec2 at;
  // Without an origin, or with a scale the host cannot take, nothing is pasted: the copy would land in
  // the current view. The new view's origin stands at the picked place of the sheet, turned as the
  // current view is: the detail shows its region as the sheet does.
  const bool made = PointOnSheet({x, y}, &at) && d.detailScale > 0 &&
                    (d.viewNumber = CreateView(at.x / s, at.y / s, d.detailScale, name, ViewDegreesOf(ViewNumberOf(0)))) != -1;
  // viewNumber is -1 after a failed CreateView, but keeps its old value if the point or the scale
  // was refused first, as CreateView is not called then.
  if (made) {
    doc->MakeViewCurrent(d.viewNumber);
    if (FillDetailView()) LockAllLayers();
  }
  // The view, the layer and the layer states of the drawing come back on every way out.
  doc->SetCurrentLayer(0);
  // Comes after the layer is reset, so that the reset acts on the view that was being filled.
  doc->MakeViewCurrent(previous);
  RestoreLayerStates(app.savedLayers);
}

// The steps depend on their order: the paste is held as one macro so that it can be trimmed as a
// whole, the contour joins it after the trimming, and the holder is dissolved before the marker is
// placed. Returns false if nothing was pasted, and CreateDetailView then locks no layers.
bool CExternalElement::FillDetailView(const dt::MacroFrame& frame) {
  auto& doc = appbase::GetDocument2D();
  CExternalElementData& d = Ref();
  if (!doc) return false;
  const double ox = frame.origin.x, oy = frame.origin.y;
  // Moves the centre of the region to the frame's origin: a region about (120, 80) is pasted with
  // the shift (-120, -80) into a new view.
  const dt::reference pasted = PasteRegion({ox - d.x, oy - d.y});
  if (pasted == 0) return false;
  std::int32_t macro = 0;
  const dt::reference holder = HoldPastedAsMacro(pasted, macro, frame);
  // The view shows what the boundary encloses as it is drawn: turned with the reference's frame.
  TrimToOutline(holder, [this, ox, oy] { DrawBoundaryAsPlaced(ox, oy); });
  SetCurrentLayerByName(kEeRefBoundaryLayer, d.inputType == kInputReplaceView);
  if (d.contourInView) {
    // The outline drawn for the trimming serves as the cutting edge; the contour that is to be
    // seen is drawn separately, on the boundary layer.
    for (dt::reference part : DrawBoundaryAsPlaced(ox, oy)) doc->AddToGroup(holder, part);
  }
  doc->DissolveGroup(holder, 1);
  if (d.markerInView) {
    double mx = 0, my = ViewMarkerLift(frame);
    PlaceViewMarker(&mx, &my, frame);
  }
  return true;
}

double CExternalElement::ViewMarkerLift(const dt::MacroFrame& frame) {
  CExternalElementData& d = Ref();
  const double angle = d.angle;
  // The angle is changed for the measuring alone, so that BoundarySize gives the height as seen
  // along the frame's axes. It has to be put back before returning, since it is the reference's
  // own.
  d.angle -= frame.angle * kRadiansPerDegree;
  double w = 0, h = 0;
  BoundarySize(w, h);
  d.angle = angle;
  // detailScale must not be zero here. At scale 2, a boundary 28 high puts the marker 10 / 2 + 14
  // = 19 above the centre.
  return kEeRefMarkerGapMm / d.detailScale + h / 2;
}

bool CExternalElement::PlaceViewMarker(double* x, double* y, const dt::MacroFrame& frame) {
  CSymdocApp& app = GetSymdocApp();
  const CExternalElementData& d = Ref();
  CMarkerEE marker;
  CMarkerEEData& m = marker.Marker();
  m.standalone = false;
  m.designation = d.designation;
  m.number = d.number;
  // The marker carries the sheet of the lower text, not the one beside the designation on the
  // shelf.
  m.sheet = d.lowerSheet;
  // Its paper sizes suit the view it stands in.
  const double scale = app.viewScale;
  // The view scale is global to the application. It has to stay changed until the marker is stored
  // and be put back afterwards, or later symbols would be sized for this view.
  app.viewScale = d.detailScale;
  const dt::MathPoint at = frame.ToDocument(*x, *y);
  double px = at.x, py = at.y;
  m.SetPoint(&px, &py);
  m.angle = frame.angle * kRadiansPerDegree;
  marker.BuildGroup(true, false, 0);
  marker.Store(true, true, true);
  app.viewScale = scale;
  return true;
}

void CExternalElement::AfterInput() {
  const CExternalElementData& d = Ref();
  // Input that ended before an object came to be has nothing to carry the attribute.
  if (d.obj > 0) WriteAttrDouble(d.obj, kOutsideRebuildKey, d.outsideRebuild ? 1.0 : 0.0, kAttributeFile);
}

int CExternalElement::GetHotPoint(void* out, int index) {
  if (!out || index < 0 || index >= data->hotPointCount) return 0;
  const CExternalElementData& d = Ref();
  auto* p = static_cast<double*>(out);
  const double cx = d.centre[0], cy = d.centre[1], w = d.halfSizeX, h = d.halfSizeY;
  const bool circle = d.boundaryShape == kBoundaryCircle;
  // Points 1 to 4 go clockwise. A circle of radius 25 has them at its top, right, bottom and left;
  // an oval with half sizes 10 and 4 has them at (±10, ±4), where its straight sides meet the
  // caps.
  const double pts[6][2] = {{cx, cy},
                            {circle ? cx : cx - w, circle ? cy + w : cy + h},
                            {circle ? cx + w : cx + w, circle ? cy : cy + h},
                            {circle ? cx : cx + w, circle ? cy - w : cy - h},
                            {circle ? cx - w : cx - w, circle ? cy : cy - h},
                            {d.shelfStart[0], d.shelfStart[1]}};
  p[0] = pts[index][0];
  p[1] = pts[index][1];
  return 1;
}

int CExternalElement::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  if (!point || index < 0 || index >= data->hotPointCount || !doc) return 0;
  CExternalElementData& d = Ref();
  const auto* p = static_cast<const double*>(point);
  // A drag of the centre moves the macro as it stands, with nothing to rebuild.
  if (index == 0) {
    doc->SetMacroPlacement(d.obj, p[0], p[1], 0, 1);
    return 1;
  }
  if (index == 5) {
    d.shelfStart[0] = p[0], d.shelfStart[1] = p[1];
  } else if (d.boundaryShape == kBoundaryCircle) {
    d.halfSizeX = std::hypot(p[0], p[1]);
  } else {
    // The sign is dropped, so the four corners act alike and a corner dragged across an axis still
    // gives a positive size.
    d.halfSizeX = std::abs(p[0]), d.halfSizeY = std::abs(p[1]);
  }
  FindBoundaryPoint();
  auto inside = [&d](const double q[2]) { return EeRefInside(d, q[0], q[1]); };
  if (index == 5) {
    // A shelf dropped inside the boundary is pushed out along its own ray. This drag does not use
    // the kept shelf start.
    if (inside(d.shelfStart)) EeRefPushShelf(d, d.boundaryPoint);
  } else if (std::abs(savedShelfStart[0]) <= kEeRefTiny && std::abs(savedShelfStart[1]) <= kEeRefTiny) {
    if (inside(d.shelfStart)) {
      // The boundary has grown over the shelf, so its place is kept before the push. With text
      // height 5 at scale 1 and the shelf at (40, 0), radius 50 moves it to 60 and keeps 40;
      // radius 70 moves it to 80, still keeping 40; back at radius 30 it returns to 40.
      savedShelfStart[0] = d.shelfStart[0], savedShelfStart[1] = d.shelfStart[1];
      EeRefPushShelf(d, d.boundaryPoint);
    }
  } else if (inside(savedShelfStart)) {
    EeRefPushShelf(d, d.boundaryPoint);
  } else {
    d.shelfStart[0] = savedShelfStart[0], d.shelfStart[1] = savedShelfStart[1];
    ResetSavedShelfStart();
  }
  // Needed a second time because the shelf may have been pushed or given back since the first
  // call, perhaps onto another ray.
  FindBoundaryPoint();
  d.shelfSide = d.shelfStart[0] >= d.centre[0] ? 1 : -1;
  BuildGroup(true, false, 0);
  doc->SetMacroPlacement(d.obj, 0, 0, 0, 1);
  Store(true, false, true);
  if (group != 0) doc->DissolveGroup(group, 1);
  return 1;
}

int CExternalElement::GetHotPointText(int index, char** text) {
  auto& doc = appbase::GetDocument2D();
  if (!text || index < 0 || index >= data->hotPointCount || !doc) return 0;
  double x = 0, y = 0, degrees = 0;
  if (!doc->ReadPlacement(0, x, y, degrees)) return 0;
  double p[2] = {0, 0};
  GetHotPoint(p, index);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "x = %.2f\ny = %.2f", x + p[0], y + p[1]);
  // The caller receives a pointer into this member, so the text has to outlive the call; the next
  // call on the same object replaces it.
  hint_ = buffer;
  *text = hint_.data();
  return 1;
}

void CExternalElement::PreparePrompt(IParamStruct& request, int phase) {
  static constexpr int kPrompts[] = {kStrEeRefCentre, kStrEeRefSize, kStrEeRefShelf, kStrEeRefView};
  // The phase is the number of the click awaited, from 0; a phase outside the table leaves the
  // request untouched.
  if (phase >= 0 && phase < 4) request.SetProperty(kEeRefPromptProperty, TableText(kPrompts[phase]));
}

}  // namespace symdoc

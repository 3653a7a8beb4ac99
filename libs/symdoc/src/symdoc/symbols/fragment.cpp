/*
 * Draws a curly brace along a stretch of the drawing with a label at its tip, and can show a
 * framed rectangle of the drawing again in a view of its own. The brace's frame has its first end
 * at the origin and runs along x; the label point and the rectangle's corners are kept in that
 * frame and turn with it. OnStrain takes the clicks and clickStep decides what Draw shows. For a
 * view the region is copied, pasted about the origin, trimmed to the rectangle and given break
 * lines and a marker. RePlaceFragmentView does this again in an existing view, reading from the
 * old objects where the host had moved them before it deletes them.
 */
#include "symdoc/symbols/fragment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "symdoc/app/layer_views.h"
#include "symdoc/app/rebuild.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "libkit/plane_geometry.h"
#include "hostapi/objects.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc/symbols/leader_texts.h"
#include "symdoc/symbols/upright_texts.h"

namespace symdoc {
namespace {

constexpr double kFrPi = std::numbers::pi;
constexpr int kFrLineStyle = 2;
constexpr int kFrPromptProperty = 1;
constexpr double kFrTiny = 0.0001;
// Paper distances from the brace's tip: a label dragged 15 or more away gets a shelf, and one
// brought closer than 5 loses it. The band between them stops the label from flipping back and
// forth.
constexpr double kFrShelfDistance = 15, kFrSnapDistance = 5;
constexpr double kFrMarkerGapMm = 10;
constexpr double kFrDefaultLengthMm = 16;
constexpr const char* kFrViewNameFormat = "Фрагмент %i";
// The order is that of the stored block and has to agree with kFrKinds; an item put in the middle
// would make blocks already saved unreadable or misread.
enum FrItem { kFrRadius, kFrGap, kFrTextX, kFrTextY, kFrFixed, kFrLength, kFrLabelWidth, kFrTipSide, kFrPlacement,
              kFrX1, kFrY1, kFrX2, kFrY2, kFrNumber, kFrSheet, kFrDesignation, kFrLower, kFrMarker, kFrMake,
              kFrLinked, kFrView, kFrFontName, kFrFontHeight, kFrFontNarrowing, kFrFontColour, kFrFontFlags,
              kFrBreaks, kFrRotate };
constexpr ItemKind kFrKinds[kFragmentItems] = {
    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kInteger,
    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kInteger, ItemKind::kDouble,
    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kInteger, ItemKind::kInteger,
    ItemKind::kText,    ItemKind::kText,    ItemKind::kInteger, ItemKind::kInteger, ItemKind::kInteger,
    ItemKind::kInteger, ItemKind::kText,    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kInteger,
    ItemKind::kInteger, ItemKind::kInteger, ItemKind::kInteger};

double FrNormalised(double a) { return libkit::RadiansInTurn(a); }

// Turns counter-clockwise for a positive angle. ToFrame passes the negative angle to go from the
// document into the brace's frame.
Vec2 FrTurn(Vec2 v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::string FrViewName(std::int32_t number) {
  char text[128];
  std::snprintf(text, sizeof text, kFrViewNameFormat, static_cast<int>(number));
  return text;
}

// 1 when p lies to the right of the directed line a→b or on it, else -1.
double FrSideOf(Vec2 a, Vec2 b, Vec2 p) {
  // A vertical line is decided by comparing x. A point exactly on it counts as right when the line
  // runs down and as left when it runs up.
  if (std::fabs(b.x - a.x) <= kFrTiny) {
    if (p.x == a.x) return b.y < a.y ? 1 : -1;
    const bool right = b.y > a.y ? p.x > a.x : p.x < a.x;
    return right ? 1 : -1;
  }
  // For the line from (0, 0) to (10, 0), the point (5, 3) gives 30 and so -1, the left side; a
  // point on the line gives 0 and so 1.
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return cross <= 0 ? 1 : -1;
}

}  // namespace

CFragmentData::CFragmentData() {
  typeCode = kCmdFragment;
  // Two ends, the label point and the four corners of the frame, in the order of GetHotPoint.
  hotPointCount = 7;
  // 16 mm on paper whatever the scale: at 0.5 this is 32 units.
  braceLength = kFrDefaultLengthMm / DrawingScale();
  ReadParams(kDefaults);
}

void CFragmentData::SetSecondPoint(double out[2], double* px, double* py, int) {
  Vec2 v{*px - x, *py - y};
  out[0] = v.x, out[1] = v.y;
  if (fixedDirection) {
    // With a fixed direction the cursor is projected onto the brace's line. A projection to the
    // rear turns the brace round and keeps the length positive: at angle 0, an offset of (-30, 4)
    // gives half a turn and length 30.
    const double along = v.x * std::cos(angle) + v.y * std::sin(angle);
    if (along < 0) angle = FrNormalised(angle + kFrPi);
    braceLength = std::fabs(along);
  } else {
    angle = FrNormalised(AngleOf(v));
    braceLength = std::hypot(v.x, v.y);
  }
  // Four arcs of one radius each have to fit along the brace. At exactly that length the straight
  // parts vanish; below it they would run backwards. Radius 2 at scale 0.5 gives a least length of
  // 16.
  braceLength = std::max(braceLength, 4 * radiusR / DrawingScale());
}

bool CFragmentData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  if (object == kDefaults) {
    AppendDefaults(kFrKinds);
    return true;
  }
  // A stored block is outside input: 28 items of their kinds, else nothing is taken.
  BlockItems items;
  if (!ReadItems(kFrKinds, items)) return false;
  const auto& [texts, doubles, ints] = items;
  // A block with the right kinds can still hold values that cannot be drawn. It is refused here,
  // before any field is changed.
  if (doubles[kFrFontHeight] <= 0 || doubles[kFrFontNarrowing] <= 0 || doubles[kFrRadius] < 0) return false;
  radiusR = doubles[kFrRadius], gapA = doubles[kFrGap], textX = doubles[kFrTextX], textY = doubles[kFrTextY];
  fixedDirection = ints[kFrFixed] != 0, braceLength = doubles[kFrLength], labelWidth = doubles[kFrLabelWidth];
  // The side is stored as a double but used as a factor and a direction, so whatever is read is
  // brought to 1 or -1.
  tipSide = doubles[kFrTipSide] >= 0 ? 1 : -1, textPlacement = ints[kFrPlacement];
  frameX1 = doubles[kFrX1], frameY1 = doubles[kFrY1], frameX2 = doubles[kFrX2], frameY2 = doubles[kFrY2];
  fragmentNumber = ints[kFrNumber], sheetNumber = ints[kFrSheet];
  designation = texts[kFrDesignation], lowerText = texts[kFrLower];
  showMarker = ints[kFrMarker] != 0, makeFragment = ints[kFrMake] != 0, linked = ints[kFrLinked] != 0;
  viewNumber = ints[kFrView];
  labelFont.fontName = texts[kFrFontName], labelFont.height = doubles[kFrFontHeight];
  labelFont.narrowing = doubles[kFrFontNarrowing], labelFont.colour = ints[kFrFontColour];
  labelFont.flags = ints[kFrFontFlags];
  breakSides = ints[kFrBreaks], rotateFragment = ints[kFrRotate] != 0;
  // fragmentScale and shelfSide are not among the items. RePlaceFragmentView takes the scale from
  // the view itself, and UpdateShelfSide works out the side.
  return true;
}

bool CFragmentData::SaveParams(std::int32_t object, bool place) {
  auto flag = [](bool b) { return std::int32_t{b ? 1 : 0}; };
  // The index goes to ParamIndex by address, which the lambda's own parameter provides. The items
  // must be put before the base class saves them at the end.
  auto put = [this](int i, ItemKind kind, const dt::automation::PropertyValue& v) { Put(ParamIndex(&i), kind, v); };
  put(kFrRadius, ItemKind::kDouble, radiusR);
  put(kFrGap, ItemKind::kDouble, gapA);
  put(kFrTextX, ItemKind::kDouble, textX);
  put(kFrTextY, ItemKind::kDouble, textY);
  put(kFrFixed, ItemKind::kInteger, flag(fixedDirection));
  put(kFrLength, ItemKind::kDouble, braceLength);
  put(kFrLabelWidth, ItemKind::kDouble, labelWidth);
  put(kFrTipSide, ItemKind::kDouble, tipSide);
  put(kFrPlacement, ItemKind::kInteger, textPlacement);
  put(kFrX1, ItemKind::kDouble, frameX1);
  put(kFrY1, ItemKind::kDouble, frameY1);
  put(kFrX2, ItemKind::kDouble, frameX2);
  put(kFrY2, ItemKind::kDouble, frameY2);
  put(kFrNumber, ItemKind::kInteger, fragmentNumber);
  put(kFrSheet, ItemKind::kInteger, sheetNumber);
  put(kFrDesignation, ItemKind::kText, designation);
  put(kFrLower, ItemKind::kText, lowerText);
  put(kFrMarker, ItemKind::kInteger, flag(showMarker));
  put(kFrMake, ItemKind::kInteger, flag(makeFragment));
  put(kFrLinked, ItemKind::kInteger, flag(linked));
  put(kFrView, ItemKind::kInteger, viewNumber);
  put(kFrFontName, ItemKind::kText, labelFont.fontName);
  put(kFrFontHeight, ItemKind::kDouble, labelFont.height);
  put(kFrFontNarrowing, ItemKind::kDouble, labelFont.narrowing);
  put(kFrFontColour, ItemKind::kInteger, labelFont.colour);
  put(kFrFontFlags, ItemKind::kInteger, labelFont.flags);
  put(kFrBreaks, ItemKind::kInteger, breakSides);
  put(kFrRotate, ItemKind::kInteger, flag(rotateFragment));
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

CFragment::CFragment() : CElement(std::make_unique<CFragmentData>()) {}

std::string CFragment::UpperText(const CFragmentData& d) {
  std::string upper = std::to_string(d.fragmentNumber);
  if (!d.designation.empty()) upper = d.designation + " " + upper;
  // The sheet number goes to the last line of the label: "A 2 (3)" without a lower text, but "A 2"
  // above and the "(3)" after the lower text if there is one.
  if (d.sheetNumber >= 1 && d.lowerText.empty()) upper += " (" + std::to_string(d.sheetNumber) + ")";
  return upper;
}

std::string CFragment::LowerText(const CFragmentData& d) {
  if (d.lowerText.empty()) return {};
  return d.sheetNumber >= 1 ? d.lowerText + " (" + std::to_string(d.sheetNumber) + ")" : d.lowerText;
}

Vec2 CFragment::ToFrame(double x, double y) const {
  // The shift comes before the turn, as the angle is about the brace's first end. For a brace at
  // (10, 0) turned by 90 degrees, the document point (10, 5) becomes (5, 0).
  return FrTurn({x - data->x, y - data->y}, -data->angle);
}

void CFragment::AutoLabelPoint() {
  CFragmentData& d = Ref();
  const double S = DrawingScale();
  d.textX = d.braceLength / 2;
  // The tip stands two radii off the brace's line. With radius 2, gap 1, text height 5 and scale 1
  // the label point lies at 11 on the positive side and at -10 on the other.
  d.textY = d.tipSide == 1 ? (2 * d.radiusR + d.gapA + d.labelFont.height + 1) / S
                           : (-d.labelFont.height - 2 * d.radiusR - d.gapA) / S;
}

void CFragment::UpdateShelfSide() {
  CFragmentData& d = Ref();
  if (d.textPlacement != kLabelShelf) return;
  const double S = DrawingScale();
  // The way from the tip to the label point, in paper millimetres and turned into the document, so
  // that left and right are meant as seen there and not along the brace. The small tolerance lets
  // a label straight above the tip count as right.
  const Vec2 v = FrTurn({d.textX * S - d.braceLength * S / 2, d.textY * S - 2 * d.radiusR * d.tipSide}, d.angle);
  d.shelfSide = v.x >= -0.05 ? 1 : -1;
}

void CFragment::PlaceLabelPoint(double x, double y) {
  CFragmentData& d = Ref();
  const double S = DrawingScale();
  const Vec2 p = ToFrame(x, y);
  const Vec2 a{d.x, d.y};
  const Vec2 b{d.x + d.braceLength * std::cos(d.angle), d.y + d.braceLength * std::sin(d.angle)};
  // FrSideOf gives 1 for the right of the brace, while tipSide is 1 for its left, the positive y
  // of the frame; hence the minus.
  d.tipSide = -FrSideOf(a, b, {x, y});
  // Distance from the tip to the picked point in paper millimetres, so that the two limits mean
  // the same at all scales.
  const double fromTip = std::hypot(p.y * S - 2 * d.radiusR * d.tipSide, p.x * S - d.braceLength * S / 2);
  switch (d.textPlacement) {
    case kLabelAuto:
      // The placement changes by itself only while hot points are dragged; during the first input
      // an automatic label stays automatic.
      if (d.inputType == kInputHotPoints && fromTip >= kFrShelfDistance) {
        d.textPlacement = kLabelShelf;
        d.textX = p.x, d.textY = p.y;
        UpdateShelfSide();
      } else {
        AutoLabelPoint();
      }
      break;
    case kLabelManual:
      d.textX = p.x;
      // A manual label follows the cursor along the brace only; its distance is set by the sizes.
      // Radius 2, gap 1 and height 5 at scale 1 put it at 5 or at -10.
      d.textY = (d.tipSide != 1 ? -2 * d.radiusR - d.gapA - d.labelFont.height : d.gapA + 2 * d.radiusR) / S;
      break;
    default:
      d.textX = p.x, d.textY = p.y;
      UpdateShelfSide();
      if (d.inputType == kInputHotPoints && fromTip < kFrSnapDistance) {
        // Brought back close to the tip, the label gives up its shelf. The shelf side was updated
        // just before, while the placement still called for it.
        d.textPlacement = kLabelAuto;
        AutoLabelPoint();
      }
      break;
  }
}

void CFragment::SetFrameFirstCorner(double x, double y) {
  const Vec2 p = ToFrame(x, y);
  // Both corners are set, so the rectangle starts with no size and does not jump to an old second
  // corner. They are kept in the brace's frame.
  Ref().frameX1 = Ref().frameX2 = p.x;
  Ref().frameY1 = Ref().frameY2 = p.y;
}

void CFragment::SetFrameSecondCorner(double x, double y) {
  const Vec2 p = ToFrame(x, y);
  Ref().frameX2 = p.x, Ref().frameY2 = p.y;
}

void CFragment::Draw() {
  // While the rectangle is being picked the brace already stands in the drawing as a group of its
  // own (see braceGroup), so drawing it here would double it.
  if (clickStep != 3 && clickStep != 4) DrawBrace();
  if (Ref().framing) DrawFrameRect();
}

void CFragment::DrawBrace() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const CFragmentData& d = Ref();
  // With length 40, radius 2 and scale 1 the brace rises from (0, 0) to (2, 2), runs to (18, 2),
  // turns up to the tip at (20, 4) and comes down again as its mirror image to (40, 0).
  const double c = d.radiusR / DrawingScale(), s = d.tipSide, L = d.braceLength, g = L / 2;
  // The factor s mirrors the brace's y for the other side. A mirrored arc runs the opposite way,
  // so the directions have to change with it.
  const auto dir = static_cast<std::int16_t>(s), back = static_cast<std::int16_t>(-s);
  doc->DrawArcByPoints(c, 0, c, 0, 0, c, c * s, back, kFrLineStyle);
  doc->DrawLine(c, c * s, g - c, c * s, kFrLineStyle);
  doc->DrawArcByPoints(g - c, 2 * c * s, c, g - c, c * s, g, 2 * c * s, dir, kFrLineStyle);
  doc->DrawArcByPoints(g + c, 2 * c * s, c, g + c, c * s, g, 2 * c * s, back, kFrLineStyle);
  doc->DrawLine(g + c, c * s, L - c, c * s, kFrLineStyle);
  doc->DrawArcByPoints(L - c, 0, c, L - c, c * s, L, 0, back, kFrLineStyle);
  // While the second end is being picked the label has no place yet.
  if (clickStep != 1) DrawLabel();
}

void CFragment::DrawLabel() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  CFragmentData& d = Ref();
  const double S = DrawingScale();
  const double c = d.radiusR / S, A = d.gapA / S, H = d.labelFont.height / S;
  const std::string upper = UpperText(d), lower = LowerText(d);
  const SheetFrame frame = SheetFrame::Of(d);
  if (d.textPlacement == kLabelShelf) {
    // The host lays the shelf out as the sheet shows it: in a turned frame it is handed over reversed.
    DrawLeaderTexts(d.labelFont, upper, {d.braceLength / 2, 2 * c * d.tipSide}, {d.textX, d.textY}, lower,
                    frame.Turned() ? -d.shelfSide : d.shelfSide, 0);
    return;
  }
  const double x = d.textPlacement == kLabelAuto ? d.braceLength / 2 : d.textX;
  // Each text is measured in a closed macro: it is ended, measured and opened again.
  auto measured = [&](const std::string& text, double& length) -> std::int32_t {
    // Returns before the macro is closed and leaves the length at 0, so an empty line takes no
    // part in the widths below.
    if (text.empty()) return 0;
    const std::int32_t t = DrawTextLine(0, 0, 0, text, d.labelFont);
    const dt::reference macro = doc->EndText();
    length = t != 0 ? doc->TextLength(t) / S : 0;
    doc->ReopenMacro(macro);
    return t;
  };
  double upperLength = 0, lowerLength = 0;
  const std::int32_t top = measured(upper, upperLength);
  const std::int32_t bottom = measured(lower, lowerLength);
  // Written while drawing, and saved with the other items, so the stored width is that of the last
  // drawing.
  d.labelWidth = std::max(upperLength, lowerLength);
  const bool up = d.tipSide == 1, hasLower = bottom != 0;
  // The upper line stays above the lower one on both sides of the brace. With radius 2, gap 1,
  // height 5 and scale 1 the lines start at 11 and 5 above the brace, or at -10 and -16 below it.
  if (hasLower) doc->MoveObject(bottom, x - lowerLength / 2, up ? 2 * c + A : -2 * H - 2 * c - A - 1 / S);
  const double y2 = up ? (hasLower ? A + H + 2 * c + 1 / S : 2 * c + A) : -H - 2 * c - A;
  if (top != 0) doc->MoveObject(top, x - upperLength / 2, y2);
  // The label keeps its place by the brace's tip and reads upright, its lines in their order: along a
  // brace running leftwards it is turned about its middle, in a mirrored frame turned over there.
  const double m = hasLower ? (up ? A + H + 2 * c + 0.5 / S : -H - 2 * c - A - 0.5 / S)
                            : (up ? A + 2 * c + H / 2 : -H / 2 - 2 * c - A);
  // Both lines turn about the same middle, which keeps their order. In the example above it lies
  // at 10.5, halfway between 5 and the top of the upper line at 16.
  KeepUpright(top, frame, {x, m});
  KeepUpright(bottom, frame, {x, m});
}

void CFragment::DrawFrameRect(bool flipped) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const CFragmentData& d = Ref();
  // The flip serves BeginHotPointEdit, which draws the rectangle outside the macro and so has to
  // mirror it by itself.
  const double y1 = flipped ? -d.frameY1 : d.frameY1, y2 = flipped ? -d.frameY2 : d.frameY2;
  doc->DrawLine(d.frameX1, y1, d.frameX1, y2, kFrLineStyle);
  doc->DrawLine(d.frameX1, y2, d.frameX2, y2, kFrLineStyle);
  doc->DrawLine(d.frameX2, y2, d.frameX2, y1, kFrLineStyle);
  doc->DrawLine(d.frameX2, y1, d.frameX1, y1, kFrLineStyle);
}

bool CFragment::Mirrored() const {
  const std::int32_t o = Ref().obj;
  // A symbol that has no object yet cannot have been mirrored, so the host is not asked.
  return o > 0 && dt::GetMacroMirrored(static_cast<dt::reference>(o));
}

// Gives the upright box round the turned rectangle, so it may hold more than the rectangle;
// FinishFragmentView cuts off the rest. A rectangle of 20 by 10 at 90 degrees gives 10 by 20. The
// order of the parameters is that of the region record.
void CFragment::FragmentRect(double& minX, double& maxY, double& maxX, double& minY) const {
  const CFragmentData& d = Ref();
  // The region is the one the drawn frame marks: a mirrored frame's y runs the other way.
  const double m = Mirrored() ? -1 : 1;
  const Vec2 corners[4] = {{d.frameX1, m * d.frameY1}, {d.frameX1, m * d.frameY2}, {d.frameX2, m * d.frameY2},
                           {d.frameX2, m * d.frameY1}};
  // Starting values beyond any drawing, so that the first corner replaces all four.
  minX = minY = 1e300, maxX = maxY = -1e300;
  for (Vec2 c : corners) {
    const Vec2 p = FrTurn(c, d.angle);
    minX = std::min(minX, p.x + d.x), maxX = std::max(maxX, p.x + d.x);
    minY = std::min(minY, p.y + d.y), maxY = std::max(maxY, p.y + d.y);
  }
}

bool CFragment::PrepareFragmentRegion() {
  CFragmentData& d = Ref();
  if (!d.makeFragment) return false;
  RegionRecord r;
  FragmentRect(r.r0, r.r1, r.r2, r.r3);
  if (!CopyRegion(r, kStrFrEmptyRegion, d.inputType == kInputReplaceView)) {
    // Cleared so that the symbol is not saved as having a view when there was nothing to copy.
    d.makeFragment = false;
    return false;
  }
  return true;
}

void CFragment::PlaceFragmentView(double x, double y) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  CFragmentData& d = Ref();
  CSymdocApp& app = GetSymdocApp();
  // Remembered because the new view is made current for the filling.
  const int previous = doc->CurrentViewNumber(0);
  const double S = DrawingScale();
  // A scale that parses to nothing would divide every size: it is the smallest the lists offer.
  if (d.fragmentScale <= 0) d.fragmentScale = kFragmentFallbackScale;
  Vec2 at;
  // Without an origin nothing is pasted: the copy would land in the current view. The new view's
  // origin stands at the picked place of the sheet, turned as the current view is (the fragment shows
  // its region as the sheet does); a fragment turned to lay its brace level stands unturned, so that
  // the brace lies level on the sheet.
  const double turn = d.rotateFragment ? 0 : ViewDegreesOf(ViewNumberOf(0));
  const bool made = PointOnSheet({x, y}, &at) &&
                    (d.viewNumber = CreateView(at.x / S, at.y / S, d.fragmentScale, FrViewName(d.fragmentNumber), turn)) != -1;
  // viewNumber is -1 after a failed CreateView, and keeps its old value if the point was refused
  // first.
  if (made) {
    doc->MakeViewCurrent(d.viewNumber);
    if (FillFragmentView()) LockAllLayers();
  }
  // The view, the layer and the layer states of the drawing come back on every way out.
  doc->SetCurrentLayer(0);
  doc->MakeViewCurrent(previous);
  RestoreLayerStates(app.savedLayers);
}

bool CFragment::FillFragmentView(const FragmentViewLayout* layout) {
  double minX = 0, maxY = 0, maxX = 0, minY = 0;
  FragmentRect(minX, maxY, maxX, minY);
  const dt::reference pasted =
      PasteRegion({-(minX + std::fabs(maxX - minX) / 2), -(minY + std::fabs(maxY - minY) / 2)});
  if (pasted == 0) return false;
  // A null layout stands for a view filled for the first time.
  FinishFragmentView(pasted, layout ? *layout : NewViewLayout());
  return true;
}

FragmentViewLayout CFragment::NewViewLayout() const {
  const CFragmentData& d = Ref();
  FragmentViewLayout layout;
  // Without turning, the content stays as the drawing has it and the layout keeps its default
  // values.
  if (!d.rotateFragment) return layout;
  // The turn follows the brace as drawn: in a mirrored frame its tip points to the other side.
  double a = d.angle, sigma = Mirrored() ? -d.tipSide : d.tipSide;
  // A turn of 270 degrees is folded to 90 the other way, and one of 180 to 0, so that the special
  // cases below catch them.
  if (std::fabs(std::fabs(a) - 3 * kFrPi / 2) <= kFrTiny) {
    a = a >= 0 ? -kFrPi / 2 : kFrPi / 2;
  } else if (std::fabs(std::fabs(a) - kFrPi) <= kFrTiny) {
    a = 0, sigma = -d.tipSide;
  }
  const double h = std::fabs(a);
  double turn = 0;
  if (h <= kFrTiny) {
    turn = 0;
  } else if (std::fabs(h - kFrPi / 2) <= kFrTiny) {
    // An upright brace can be laid level in two ways; the side picks the one that leaves its tip
    // pointing down. At 90 degrees with the tip on the left this is a further turn of +90, with
    // the tip on the right one of -90.
    turn = a * sigma;
  } else {
    // Other angles need the brace level but not in a given direction. At 30 degrees the turn is
    // -30; at 200 the angle becomes 20 and the turn of -20 leaves the brace at 180.
    if (h > kFrPi) a += kFrPi;
    NormalizeAngle(a);
    turn = std::fabs(a) > kFrPi / 2 ? -(a + kFrPi) : -a;
  }
  if (std::fabs(turn) > kFrTiny) layout.contentTurn = turn * kDegreesPerRadian;
  return layout;
}

namespace {

// One side of the rectangle as a break line: its flag in breakSides, where it starts, its length
// and its direction in radians. Top and bottom run to the right, left and right run up.
struct FrSide {
  int bit;
  Vec2 start;
  double length, angle;
};

// The break lines of a frame of half sizes w, h about the origin, as a new view lays them out.
std::vector<FrSide> FrSides(double w, double h) {
  return {{kBreakTop, {-w, h}, 2 * w, 0},
          {kBreakBottom, {-w, -h}, 2 * w, 0},
          {kBreakLeft, {-w, -h}, 2 * h, kFrPi / 2},
          {kBreakRight, {w, -h}, 2 * h, kFrPi / 2}};
}

// Compares degrees across the full turn: 359.9999 and 0 count as the same direction.
bool FrSameTurn(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) < 1e-3; }

}  // namespace

double CFragment::LayoutAngle(const dt::MacroFrame& frame) const {
  // MacroFrame works in degrees and the symbol in radians, so the angle is converted both ways.
  return frame.AngleToLocal(Ref().angle * kDegreesPerRadian) * kRadiansPerDegree;
}

FragmentViewLayout CFragment::ViewLayout(std::int32_t view) const {
  auto& doc = appbase::GetDocument2D();
  const CFragmentData& d = Ref();
  // Works out how the host has moved and turned the content since the view was filled, from the
  // placement of its holder and from its break lines. It must therefore run before the view's
  // objects are deleted.
  const std::int32_t holder = ViewContentHolder(view);
  const dt::MacroFrame held = dt::MacroFrame::Of(holder);
  // A mirrored view is filled again at its origin, as a new one is.
  if (!doc || holder == 0 || held.IsIdentity() || held.mirrored) return NewViewLayout();
  struct Anchor {
    dt::MathPoint at;
    double angle;
  };
  std::vector<Anchor> anchors;
  for (dt::reference macro : ObjectsIn(dt::automation::kMacroObjectType, view)) {
    double x = 0, y = 0, degrees = 0;
    // Break lines are recognised by the size of their stored block; a change of kCutLineBlockSize
    // affects this search too.
    if (doc->UserParamsSize(macro) == kCutLineBlockSize && doc->ReadPlacement(macro, x, y, degrees))
      anchors.push_back({{x, y}, degrees});
  }
  const double w = std::fabs(d.frameX2 - d.frameX1) / 2, h = std::fabs(d.frameY2 - d.frameY1) / 2;
  // A thousandth of the larger half side, but at least 0.001, so that rounding in large frames
  // does not hide a match.
  const double near = 1e-3 * std::max(1.0, std::max(w, h));
  // Where a frame puts a side's break line: its start and direction.
  const auto explains = [&](const dt::MacroFrame& frame, const Anchor& anchor) {
    const double a = d.rotateFragment ? 0 : LayoutAngle(frame);
    for (const FrSide& side : FrSides(w, h)) {
      if (!(d.breakSides & side.bit)) continue;
      const Vec2 start = FrTurn(side.start, a);
      const dt::MathPoint at = frame.ToDocument(start.x, start.y);
      if (std::hypot(at.x - anchor.at.x, at.y - anchor.at.y) < near &&
          FrSameTurn(frame.AngleToDocument((side.angle + a) * kDegreesPerRadian), anchor.angle))
        return true;
    }
    return false;
  };
  // The layout's frame: its origin is the holder's; the region's own turn hides the host's in the
  // holder's angle, which the break lines, laid along the layout's axes, tell apart.
  dt::MacroFrame best = held;
  // FinishFragmentView records the sum of the frame's angle and the content's turn. Subtracting
  // the turn a new view would get is the first guess; the break lines may correct it.
  if (d.rotateFragment) best.angle = held.angle - NewViewLayout().contentTurn;
  int bestCount = 0;
  for (const Anchor& anchor : anchors) {
    for (const FrSide& side : FrSides(w, h)) {
      if (!d.rotateFragment || !(d.breakSides & side.bit)) continue;
      // Supposes that this line is that side and takes the frame that follows: a line at 120
      // degrees taken for the left side, which runs at 90, means a frame turned by 30.
      const dt::MacroFrame frame{held.origin, anchor.angle - side.angle * kDegreesPerRadian, false};
      const int count = static_cast<int>(
          std::count_if(anchors.begin(), anchors.end(), [&](const Anchor& a) { return explains(frame, a); }));
      // The frame that accounts for the most lines wins, and the first one found wins a tie. If
      // none accounts for a line, the guess from the holder stays.
      if (count > bestCount) best = frame, bestCount = count;
    }
  }
  if (best.IsIdentity()) return NewViewLayout();
  // What remains of the holder's angle after the frame's is the content's own turn. Without
  // rotateFragment the two angles are equal and the turn is 0.
  return {best, held.angle - best.angle};
}

void CFragment::FinishFragmentView(dt::reference pasted, const FragmentViewLayout& layout) {
  auto& doc = appbase::GetDocument2D();
  auto& host = appbase::GetDraftonObject();
  if (!doc || !host) return;
  CFragmentData& d = Ref();
  const dt::MacroFrame& frame = layout.frame;
  std::int32_t macro = 0;
  const dt::reference holder = HoldPastedAsMacro(pasted, macro);
  if (macro != 0) {
    // The turn comes before the move: the content lies about the origin now, and turning it there
    // after the move would swing it away from its place.
    if (std::fabs(layout.contentTurn) > kFrTiny * kDegreesPerRadian) doc->RotateObject(macro, 0, 0, layout.contentTurn);
    if (frame.origin.x != 0 || frame.origin.y != 0) doc->MoveObject(macro, frame.origin.x, frame.origin.y);
    // The holder stands as the host's steps would have left it: the next re-placement reads them off it.
    dt::RecordMacroPlacement(macro, frame.origin.x, frame.origin.y, frame.angle + layout.contentTurn);
  }
  const double w = std::fabs(d.frameX2 - d.frameX1) / 2, h = std::fabs(d.frameY2 - d.frameY1) / 2;
  const double a = d.rotateFragment ? 0 : LayoutAngle(frame);
  TrimToOutline(holder, [&] {
    doc->BeginMacro(1);
    if (w > kFrTiny && h > kFrTiny) {
      const Vec2 corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
      // The remainder closes the outline, joining the fourth corner to the first.
      for (int i = 0; i < 4; ++i) {
        const Vec2 p = FrTurn(corners[i], a), q = FrTurn(corners[(i + 1) % 4], a);
        const dt::MathPoint from = frame.ToDocument(p.x, p.y), to = frame.ToDocument(q.x, q.y);
        doc->DrawLine(from.x, from.y, to.x, to.y, kFrLineStyle);
      }
    }
    doc->EndText();
  });
  doc->DissolveGroup(holder, 1);
  // Set after the trimming, so that the break lines and the marker go to the boundary layer.
  SetCurrentLayerByName(TableText(kStrFrBoundaryLayer), d.inputType == kInputReplaceView);
  AddBreakLinesAndMarker(layout);
}

void CFragment::DrawFrameAt(bool ownMacro, bool atFragmentScale, Vec2 at) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const CFragmentData& d = Ref();
  double w = std::fabs(d.frameX2 - d.frameX1) / 2, h = std::fabs(d.frameY2 - d.frameY1) / 2;
  // Draws the rectangle as large as it will look on paper: a fragment scale of 2 in a drawing at
  // 0.5 enlarges it 4 times.
  if (atFragmentScale && d.fragmentScale > 0) w *= d.fragmentScale / DrawingScale(), h *= d.fragmentScale / DrawingScale();
  if (ownMacro) doc->BeginMacro(1);
  if (w > kFrTiny && h > kFrTiny) {
    doc->DrawLine(at.x - w, at.y - h, at.x + w, at.y - h, kFrLineStyle);
    doc->DrawLine(at.x + w, at.y - h, at.x + w, at.y + h, kFrLineStyle);
    doc->DrawLine(at.x + w, at.y + h, at.x - w, at.y + h, kFrLineStyle);
    doc->DrawLine(at.x - w, at.y + h, at.x - w, at.y - h, kFrLineStyle);
  }
  if (!ownMacro) return;
  const dt::reference macro = doc->EndText();
  // Only a macro opened here can be turned here. FramePhantom opens its own and turns it itself.
  if (macro != 0 && !atFragmentScale && !d.rotateFragment) doc->RotateObject(macro, at.x, at.y, d.angle * kDegreesPerRadian);
}

void CFragment::AddBreakLinesAndMarker(const FragmentViewLayout& layout) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const CFragmentData& d = Ref();
  CSymdocApp& app = GetSymdocApp();
  const dt::MacroFrame& frame = layout.frame;
  const double w = std::fabs(d.frameX2 - d.frameX1) / 2, h = std::fabs(d.frameY2 - d.frameY1) / 2;
  // Without the fragment's turn the layout follows the brace as it stood when the view was filled.
  const double a = d.rotateFragment ? 0 : LayoutAngle(frame);
  // The sizes on paper suit the view the break lines and the marker stand in.
  const double kept = app.viewScale;
  // The application's view scale is shared, so it is put back at the end of the method; between
  // here and there must be no early return.
  app.viewScale = d.fragmentScale > 0 ? d.fragmentScale : kFragmentFallbackScale;
  if (w > kFrTiny && h > kFrTiny) {
    for (const FrSide& side : FrSides(w, h)) {
      if (!(d.breakSides & side.bit)) continue;
      CCutLine line;
      CCutLineData& l = line.Line();
      // An obj of -1 marks the line as new, so that storing it does not touch an existing object.
      l.kind = kCutStraight, l.normal = 0, l.obj = -1;
      const Vec2 local = FrTurn(side.start, a);
      const dt::MathPoint at = frame.ToDocument(local.x, local.y);
      Vec2 start{at.x, at.y};
      l.SetPoint(&start.x, &start.y);
      // The side's direction is turned by the layout angle first and by the frame second, as its
      // start point is, so that line and start stay together.
      l.angle = frame.AngleToDocument((side.angle + a) * kDegreesPerRadian) * kRadiansPerDegree;
      l.length = side.length;
      line.BuildGroup(true, false, 0);
      line.Store(true, true, true);
      line.ClearGroup();
    }
  }
  if (d.showMarker) {
    // The marker repeats the designation and the number but not the sheet, which belongs to the
    // label at the brace.
    const std::string text = d.designation.empty() ? std::to_string(d.fragmentNumber)
                                                   : d.designation + " " + std::to_string(d.fragmentNumber);
    const std::int32_t t = DrawTextLine(0, 0, 0, text, d.labelFont);
    if (t != 0) {
      const double s = app.viewScale;
      const double length = doc->TextLength(t) / s, height = d.labelFont.height / s;
      const double c = std::cos(a), sn = std::sin(a);
      // The highest point of the turned rectangle over its centre, from two of its corners, the
      // others being opposite. Half sizes 20 and 10 at 30 degrees give 10 + 8.66 = 18.66.
      const double e = d.rotateFragment ? h : std::max(std::fabs(-h * c + w * sn), std::fabs(h * c + w * sn));
      // The text's box over the frame, carried where the host's steps took the layout, reading upright.
      const dt::MathPoint centre = frame.ToDocument(0, kFrMarkerGapMm / s + e + height / 2);
      // Upright on the sheet: the view may be turned there too.
      const double view = ViewDegreesOf(ViewNumberOf(0));
      // Whether the text reads upright is decided on the sheet, so the view's own turn is added
      // for the question and taken off again for the answer.
      const double turn = libkit::DegreesInTurn(dt::UprightTextIn({{0, 0}, frame.angle + view, false}, 0).angle - view);
      const double r = turn * kRadiansPerDegree;
      if (std::fabs(std::remainder(turn, 360.0)) > 1e-9) doc->RotateObject(t, 0, 0, turn);
      // The text starts at its lower left corner, while its middle belongs at the centre point;
      // half its length and height, turned as the text is, are taken off. Length 30 and height 5
      // unturned shift it by -15 and -2.5.
      doc->MoveObject(t, centre.x - (length / 2 * std::cos(r) - height / 2 * std::sin(r)),
                      centre.y - (length / 2 * std::sin(r) + height / 2 * std::cos(r)));
    }
  }
  app.viewScale = kept;
}

dt::reference CFragment::FramePhantom(Vec2 at) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return 0;
  // The preview of the last cursor position goes first, or the copies would pile up.
  if (group != 0) {
    doc->DissolveGroup(group, 1);
    if (doc->Exists(group)) doc->DeleteObject(group);
  }
  doc->BeginGroup(1);
  doc->BeginMacro(0);
  DrawFrameAt(false, true, at);
  const dt::reference macro = doc->EndText();
  // Turned like the brace, as the content will be, unless the fragment is to be laid level.
  if (macro != 0 && !Ref().rotateFragment) doc->RotateObject(macro, at.x, at.y, Ref().angle * kDegreesPerRadian);
  group = doc->EndGroup();
  return group;
}

// Returns 1 while more input is wanted and 0 when the symbol is done. Dynamic calls only refresh
// the preview. The clicks give the first end, the second end, the label, two corners and the place
// of the view; without a fragment the input ends at the label.
int CFragment::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  auto& doc = appbase::GetDocument2D();
  CFragmentData& d = Ref();
  auto show = [phantom](dt::reference g) {
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(g)});
  };
  double out[2] = {0, 0};
  if (dynamic != 0) {
    if (clickStep == 1) d.SetSecondPoint(out, px, py, 1), show(BuildGroup(true, true, 0));
    if (clickStep == 2) PlaceLabelPoint(*px, *py), show(BuildGroup(true, true, 0));
    if (clickStep == 3) show(BuildGroup(true, true, 0));
    if (clickStep == 4) SetFrameSecondCorner(*px, *py), show(BuildGroup(true, true, 0));
    if (clickStep == 5) show(FramePhantom({*px, *py}));
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  switch (clickStep) {
    case 0:
      if (info) PreparePrompt(*info, 1);
      d.SetPoint(px, py);
      skipDraw = 0;
      clickStep = 1;
      return 1;
    case 1:
      d.SetSecondPoint(out, px, py, 1);
      show(BuildGroup(true, true, 0));
      clickStep = 2;
      if (info) PreparePrompt(*info, 2);
      return 1;
    case 2:
      PlaceLabelPoint(*px, *py);
      if (d.makeFragment) {
        // The brace stays in the drawing while the frame is given.
        show(BuildGroup(true, true, 0));
        // Kept by its macro: the group ends when it is stored.
        braceGroup = d.obj;
        // The group is kept in the drawing and the member cleared, so that the next BuildGroup
        // does not take the standing brace for an old preview and remove it.
        if (doc) doc->FixGroup(group);
        group = 0;
        clickStep = 3;
        show(BuildGroup(true, true, 0));
        if (info) PreparePrompt(*info, 3);
        return 1;
      }
      show(BuildGroup(true, true, 0));
      Store(true, true, true);
      clickStep = 0;
      inputEnded = true;
      return 0;
    case 3:
      SetFrameFirstCorner(*px, *py);
      d.framing = true;
      show(BuildGroup(true, true, 0));
      clickStep = 4;
      if (info) PreparePrompt(*info, 4);
      return 1;
    case 4:
      SetFrameSecondCorner(*px, *py);
      // The brace that stood in while the rectangle was picked has to go before the whole symbol
      // is built, or it would remain beside it.
      if (braceGroup != 0 && doc && doc->Exists(braceGroup)) doc->DeleteObject(braceGroup);
      braceGroup = 0;
      // Both this and `framing` must change before BuildGroup: Draw leaves the brace out at steps
      // 3 and 4, and would put the rectangle into the stored symbol while `framing` is set.
      clickStep = 5;
      d.framing = false;
      show(BuildGroup(true, true, 0));
      Store(true, true, true);
      WriteAttrDouble(d.obj, kOutsideRebuildKey, d.outsideRebuild ? 1.0 : 0.0, kAttributeFile);
      if (info) PreparePrompt(*info, 5);
      return 1;
    default: {
      const std::int32_t reference = d.obj;
      if (PrepareFragmentRegion()) PlaceFragmentView(*px, *py);
      // The symbol was stored one click earlier. viewNumber or makeFragment may have changed
      // since, so the items are saved again.
      d.SaveParams(reference, false);
      clickStep = 0;
      inputEnded = true;
      return 0;
    }
  }
}

void CFragment::AfterInput() {
  CFragmentData& d = Ref();
  if (d.obj > 0) WriteAttrDouble(d.obj, kOutsideRebuildKey, d.outsideRebuild ? 1.0 : 0.0, kAttributeFile);
  auto& doc = appbase::GetDocument2D();
  // Input broken off while the rectangle was being picked leaves the temporary brace behind, and
  // it is removed here. Editing and refilling a view do not touch it.
  if (d.inputType != kInputReEdit && d.inputType != kInputReplaceView && braceGroup != 0 && doc &&
      doc->Exists(braceGroup)) {
    doc->DeleteObject(braceGroup);
  }
  if (d.inputType != kInputReEdit && d.inputType != kInputReplaceView) braceGroup = 0;
}

namespace {
// The frame shown while the host drags a reference's hot points.
dt::reference& FrEditFrame() {
  // One for the whole module, with 0 for none: two hot point edits cannot run side by side.
  static dt::reference frame = 0;
  return frame;
}
}  // namespace

void CFragment::BeginHotPointEdit() {
  auto& doc = appbase::GetDocument2D();
  const CFragmentData& d = Ref();
  if (!doc || !d.makeFragment) return;
  // The rectangle is drawn with coordinates of the brace's frame, so that frame is set up for the
  // drawing. It knows no mirror, hence the flag passed to DrawFrameRect. It has to be popped
  // again, or later drawing would be displaced.
  doc->PushLocalSystem(d.x, d.y, d.angle * kDegreesPerRadian, 1.0, 1.0);
  // Shown while the points move, never stored: a temporary group goes with its lines when deleted.
  doc->BeginGroup(1);
  DrawFrameRect(Mirrored());
  FrEditFrame() = doc->EndGroup();
  doc->PopLocalSystem();
  doc->AddToGroup(0, FrEditFrame());
}

void CFragment::EndHotPointEdit() {
  auto& doc = appbase::GetDocument2D();
  if (!doc || !Ref().makeFragment || FrEditFrame() == 0) return;
  doc->GroupItem(0, FrEditFrame());
  doc->DeleteObject(FrEditFrame());
  // Back to 0, so that a second call finds nothing to delete.
  FrEditFrame() = 0;
}

int CFragment::GetHotPoint(void* out, int index) {
  if (!out || index < 0 || index >= data->hotPointCount) return 0;
  const CFragmentData& d = Ref();
  // SetHotPoint writes the same pairs under the same indices: 3 is (X1, Y1), 4 is (X1, Y2), 5 is
  // (X2, Y2) and 6 is (X2, Y1). The two lists have to change together.
  const Vec2 points[7] = {{0, 0},
                          {d.braceLength, 0},
                          {d.textX, d.textY},
                          {d.frameX1, d.frameY1},
                          {d.frameX1, d.frameY2},
                          {d.frameX2, d.frameY2},
                          {d.frameX2, d.frameY1}};
  auto* record = static_cast<HotPointRecord*>(out);
  record->x = points[index].x, record->y = points[index].y;
  return 1;
}

int CFragment::SetHotPoint(const void* point, int index) {
  if (!point) return 1;
  CFragmentData& d = Ref();
  const auto* in = static_cast<const HotPointRecord*>(point);
  Vec2 p{in->x, in->y};
  const double S = DrawingScale();
  const double minLength = 4 * d.radiusR / S;
  // The point comes in the frame as drawn: in a mirrored one a turn in it is the other way round in the
  // document, and its y runs the other way.
  const double m = Mirrored() ? -1 : 1;
  switch (index) {
    case 0: {
      // The far end in the document, taken before anything changes: dragging the first end must
      // leave it in place.
      const Vec2 end{d.x + d.braceLength * std::cos(d.angle), d.y + d.braceLength * std::sin(d.angle)};
      const double before = d.braceLength;
      // From the new first end to the old far end, in the old frame. Length 40 with the point
      // dragged to (10, 0) gives (30, 0).
      const Vec2 v{d.braceLength - p.x, -p.y};
      d.braceLength = std::hypot(v.x, v.y);
      // Uses the old angle, in which the point was given, so it has to come before the angle is
      // updated.
      const Vec2 moved = FrTurn({p.x, m * p.y}, d.angle);
      d.angle = FrNormalised(d.angle + m * AngleOf(v));
      d.x += moved.x, d.y += moved.y;
      if (d.braceLength < minLength) {
        d.braceLength = minLength;
        // If the brace gets its least length, its start is counted back from the far end along the
        // new angle, replacing the position set just above.
        d.x = end.x - minLength * std::cos(d.angle), d.y = end.y - minLength * std::sin(d.angle);
      } else if (d.textPlacement == kLabelAuto) {
        AutoLabelPoint();
      } else {
        // The frame's origin has moved along the brace, so the label's x changes by the same
        // amount to keep its distance from the far end: a brace shortened from 40 to 30 takes 10
        // off.
        d.textX += d.braceLength - before;
      }
      break;
    }
    case 1:
      d.angle = FrNormalised(d.angle + m * AngleOf(p));
      d.braceLength = std::max(std::hypot(p.x, p.y), minLength);
      if (d.textPlacement == kLabelAuto) AutoLabelPoint();
      break;
    case 2: {
      // PlaceLabelPoint takes document coordinates, so the point is brought out of the frame
      // before the call.
      const Vec2 q = FrTurn(p, d.angle);
      PlaceLabelPoint(q.x + d.x, q.y + d.y);
      break;
    }
    // A dragged corner changes one x and one y. The opposite corner stays, and the two beside it
    // follow through the value they share.
    case 3: d.frameX1 = p.x, d.frameY1 = p.y; break;
    case 4: d.frameX1 = p.x, d.frameY2 = p.y; break;
    case 5: d.frameX2 = p.x, d.frameY2 = p.y; break;
    case 6: d.frameX2 = p.x, d.frameY1 = p.y; break;
    default: return 1;
  }
  BuildGroup(false, true, 0);
  Store(true, true, true);
  ClearGroup();
  // The rectangle shown during the edit still has the old shape, so it is taken away and drawn
  // again from the new values.
  EndHotPointEdit();
  BeginHotPointEdit();
  return 1;
}

void CFragment::PreparePrompt(IParamStruct& request, int phase) {
  static constexpr int prompts[] = {kStrFrFirstEnd, kStrFrSecondEnd, kStrFrLabel, kStrFrFrameStart, kStrFrFrameEnd,
                                    kStrFrViewPoint};
  if (phase >= 0 && phase < 6) request.SetProperty(kFrPromptProperty, TableText(prompts[phase]));
}

void RePlaceFragmentView(CFragment& fragment, bool marker) {
  CFragmentData& d = fragment.Ref();
  if (!d.makeFragment || !d.linked || d.viewNumber == -1) return;
  // Set before the region is copied, because the copying and the choice of the layer both depend
  // on it.
  d.inputType = kInputReplaceView;
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const int previous = doc->CurrentViewNumber(0);
  // The region is copied while the drawing's own view is still current and before anything is
  // deleted, so a failed copy leaves the old content in place.
  if (!fragment.PrepareFragmentRegion()) return;
  if (std::fabs(d.fragmentScale) > kFrTiny) SetViewScale(d.fragmentScale, doc->ViewOfNumber(d.viewNumber));
  if (!doc->MakeViewCurrent(d.viewNumber)) return;
  // The marker alone would be replaced by its kind; the fragment always fills its view again, and only
  // the objects of its own view go.
  (void)marker;
  const auto view = static_cast<std::int32_t>(doc->ViewOfNumber(d.viewNumber));
  // The host turns and moves a view's objects, never the view: they are laid out again where its
  // steps took them.
  const FragmentViewLayout layout = fragment.ViewLayout(view);
  DeleteViewObjects(view);
  doc->SetCurrentLayer(0);
  // The scale is read back from the view, which has the last word on it; a symbol read from its
  // block does not bring one along.
  d.fragmentScale = GetViewScale();
  SaveLayerStates(nullptr);
  if (d.fragmentScale > 0) fragment.FillFragmentView(&layout);
  LockAllLayers();
  doc->SetCurrentLayer(0);
  // Comes after the layer is reset, so that the reset acts on the view just filled.
  doc->MakeViewCurrent(previous);
}

}  // namespace symdoc

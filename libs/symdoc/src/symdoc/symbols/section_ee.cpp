/*
 * Places, edits, draws and stores a reference mark on a section: one or two thick strokes, a
 * leader and a shelf with a text above and below it. Clicks take OnStrain from inputStep 0 to 2:
 * the anchor, then SetDirection, then SetShelf and Store. A dragged hot point goes through
 * SetHotPoint, which works in the symbol's own frame, with the anchor as origin and x along the
 * stroke. LeaderStart and Draw turn the stored legs back into points, so a change to how a leg is
 * measured concerns all of them.
 */
#include "symdoc/symbols/section_ee.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "libkit/plane_geometry.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc/symbols/upright_texts.h"

namespace symdoc {
namespace {

constexpr int kSeLineStyle = 2;
constexpr int kSePromptProperty = 1;  // the request's prompt
constexpr double kSeTiny = 0.0001;
constexpr std::int32_t kSeFillColour = 0;
constexpr double kSePi = std::numbers::pi;
// The order is that of the items in the stored block, and kSeKinds gives the kind at the same
// index; a new or moved item changes both, together with ReadParams and SaveParams.
enum SeItem { kSeFontName, kSeFontHeight, kSeFontNarrowing, kSeFontColour, kSeFontFlags, kSeDesignation, kSeNumber,
              kSeSheet, kSeLowerText, kSeLowerSheet, kSeLeaderX, kSeLeaderY, kSeReserved1, kSeKind, kSeOrientation,
              kSeReserved2, kSeReserved3, kSeSide, kSeSizeB, kSeSizeA, kSeWidth, kSeSizeC, kSeHalfLength,
              kSeOffset, kSeScale };
constexpr ItemKind kSeKinds[kSectionEeItems] = {
    ItemKind::kText,    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kInteger, ItemKind::kInteger,
    ItemKind::kText,    ItemKind::kInteger, ItemKind::kInteger, ItemKind::kText,    ItemKind::kInteger,
    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kInteger, ItemKind::kInteger, ItemKind::kInteger,
    ItemKind::kInteger, ItemKind::kInteger, ItemKind::kInteger, ItemKind::kDouble,  ItemKind::kDouble,
    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble};

// Appends a positive value after a space, in brackets if asked; zero or less leaves the text as it
// is. "A" with 3 plain and then 5 bracketed becomes "A 3 (5)", and an empty text gets no leading
// space.
std::string SeJoin(std::string text, std::int32_t value, bool bracketed) {
  if (value <= 0) return text;
  if (!text.empty()) text += " ";
  const std::string n = value == kAnySheet ? std::string("#") : std::to_string(value);
  return text + (bracketed ? "(" + n + ")" : n);
}

double SeLength(Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

CSectionEEData::CSectionEEData() {
  typeCode = kCmdSectionEe;
  hotPointCount = 3;
  ReadParams(kDefaults);
}

bool CSectionEEData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  if (object == kDefaults) {
    AppendDefaults(kSeKinds);
    storedScale = DrawingScale();
    return true;
  }
  // A stored block is outside input: 25 items of their kinds and a scale above 0, else nothing is taken.
  BlockItems items;
  if (!ReadItems(kSeKinds, items)) return false;
  // Each of the three lists is indexed by the item's place in the whole block, not among the items
  // of its kind: the designation is t[5], though it is the second text.
  const auto& [t, f, n] = items;
  // The negated comparison refuses a NaN scale too; LeaderStart divides by this value.
  if (!(f[kSeScale] > 0)) return false;
  font.fontName = t[kSeFontName], font.height = f[kSeFontHeight], font.narrowing = f[kSeFontNarrowing];
  font.colour = n[kSeFontColour], font.flags = n[kSeFontFlags];
  designation = t[kSeDesignation], number = n[kSeNumber], sheet = n[kSeSheet];
  lowerText = t[kSeLowerText], lowerSheet = n[kSeLowerSheet];
  leaderX = f[kSeLeaderX], leaderY = f[kSeLeaderY], reserved1 = n[kSeReserved1];
  referenceKind = n[kSeKind], markOrientation = n[kSeOrientation];
  reserved2 = n[kSeReserved2] != 0, reserved3 = n[kSeReserved3] != 0, side = n[kSeSide];
  sizeB = f[kSeSizeB], sizeA = f[kSeSizeA], strokeWidth = f[kSeWidth], sizeC = f[kSeSizeC];
  strokeHalfLength = f[kSeHalfLength], secondStrokeOffset = f[kSeOffset], storedScale = f[kSeScale];
  return true;
}

bool CSectionEEData::SaveParams(std::int32_t object, bool place) {
  auto at = [this](int i) { return ParamIndex(&i); };
  auto flag = [](bool b) { return std::int32_t{b ? 1 : 0}; };
  Put(at(kSeFontName), ItemKind::kText, font.fontName);
  Put(at(kSeFontHeight), ItemKind::kDouble, font.height);
  Put(at(kSeFontNarrowing), ItemKind::kDouble, font.narrowing);
  Put(at(kSeFontColour), ItemKind::kInteger, font.colour);
  Put(at(kSeFontFlags), ItemKind::kInteger, font.flags);
  Put(at(kSeDesignation), ItemKind::kText, designation);
  Put(at(kSeNumber), ItemKind::kInteger, number);
  Put(at(kSeSheet), ItemKind::kInteger, sheet);
  Put(at(kSeLowerText), ItemKind::kText, lowerText);
  Put(at(kSeLowerSheet), ItemKind::kInteger, lowerSheet);
  Put(at(kSeLeaderX), ItemKind::kDouble, leaderX);
  Put(at(kSeLeaderY), ItemKind::kDouble, leaderY);
  Put(at(kSeReserved1), ItemKind::kInteger, reserved1);
  Put(at(kSeKind), ItemKind::kInteger, referenceKind);
  Put(at(kSeOrientation), ItemKind::kInteger, markOrientation);
  Put(at(kSeReserved2), ItemKind::kInteger, flag(reserved2));
  Put(at(kSeReserved3), ItemKind::kInteger, flag(reserved3));
  Put(at(kSeSide), ItemKind::kInteger, side);
  Put(at(kSeSizeB), ItemKind::kDouble, sizeB);
  Put(at(kSeSizeA), ItemKind::kDouble, sizeA);
  Put(at(kSeWidth), ItemKind::kDouble, strokeWidth);
  Put(at(kSeSizeC), ItemKind::kDouble, sizeC);
  Put(at(kSeHalfLength), ItemKind::kDouble, strokeHalfLength);
  Put(at(kSeOffset), ItemKind::kDouble, secondStrokeOffset);
  // The current drawing scale is written here, not the storedScale member; a later read takes it
  // as storedScale.
  Put(at(kSeScale), ItemKind::kDouble, DrawingScale());
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

CSectionEE::CSectionEE() : CElement(std::make_unique<CSectionEEData>()) {}

// A designation that begins with $ is left out while the number and sheet still show: "$A" with
// number 4 and sheet 2 gives "4 (2)".
std::string CSectionEE::UpperText(const CSectionEEData& d) {
  std::string text = !d.designation.empty() && d.designation[0] == '$' ? std::string() : d.designation;
  return SeJoin(SeJoin(text, d.number, false), d.sheet, true);
}

std::string CSectionEE::LowerText(const CSectionEEData& d) { return SeJoin(d.lowerText, d.lowerSheet, true); }

// The place on the stroke's axis where the leader begins: half length plus the gap sizeC,
// converted from paper to drawing units, before the anchor on side 1 and past the second stroke
// otherwise. The default 5 and 2 at scale 1 give -7 or secondStrokeOffset + 7.
double CSectionEE::LeaderStart() const {
  const CSectionEEData& d = Ref();
  const double reach = (d.sizeC + d.strokeHalfLength) / d.storedScale;
  return d.side == 1 ? -reach : d.secondStrokeOffset + reach;
}

// The leader's corner in the symbol's frame. A vertical mark has one leg, kept in leaderY, that
// runs along the axis; a horizontal one goes leaderX along the axis and then leaderY across it.
Vec2 CSectionEE::ShelfPoint() const {
  const CSectionEEData& d = Ref();
  const double f = d.side == 1 ? -1 : 1, x0 = LeaderStart();
  if (d.markOrientation == kMarkVertical) return {x0 + f * d.leaderY, 0};
  return {x0 + f * d.leaderX, d.leaderY};
}

void CSectionEE::SetDirection(double x, double y) {
  CSectionEEData& d = Ref();
  const Vec2 v{x - d.x, y - d.y};
  d.angle = AngleOf(v);
  NormalizeAngle(d.angle);
  if (d.referenceKind == kSectionEeDouble) d.secondStrokeOffset = SeLength(v);
}

// Turns a sheet point into a side and leg lengths from which ShelfPoint leads back to it. For a
// horizontal mark with a single stroke at angle 0, scale 1, half length 5 and gap 2, the point
// (20, 8) gives side 2, leaderX 20 - 5 - 2 = 13 and leaderY 8; LeaderStart is then 7, and 7 + 13 =
// 20.
void CSectionEE::SetShelf(double x, double y) {
  CSectionEEData& d = Ref();
  const double k = 1.0 / DrawingScale(), h = d.strokeHalfLength * k, c = d.sizeC * k;
  const bool twin = d.referenceKind == kSectionEeDouble;
  const Vec2 v{x - d.x, y - d.y}, u{std::cos(d.angle), std::sin(d.angle)};
  const double p1 = d.side == 1 ? 0 : (twin ? d.secondStrokeOffset * d.storedScale * k : h);
  const Vec2 P1{u.x * p1, u.y * p1};
  const double e = twin ? d.secondStrokeOffset : h;
  // Side 1 is chosen when the cursor is nearer to the anchor than to the second stroke's centre
  // or, for a single stroke, its end.
  d.side = SeLength({v.x - e * u.x, v.y - e * u.y}) > SeLength(v) ? 1 : 2;
  const Vec2 foot = ProjectPointOnLine({0, 0}, v, u);
  const double lo = -(d.strokeHalfLength + d.sizeC) * k, hi = (d.strokeHalfLength + d.sizeC) * k + d.secondStrokeOffset;
  auto between = [](double q, double a, double b) { return q >= std::min(a, b) && q <= std::max(a, b); };
  // Over the strokes and their gaps the leg becomes 0 instead of a negative length. The limits are
  // sorted in x and y apart, as a stroke pointing left or down swaps them.
  const bool inside = between(foot.x, lo * u.x, hi * u.x) && between(foot.y, lo * u.y, hi * u.y);
  const Vec2 dv = twin ? Vec2{foot.x - P1.x, foot.y - P1.y} : foot;
  const double leg = inside ? 0 : SeLength(dv) - h - c;
  if (d.markOrientation == kMarkVertical) {
    d.leaderY = leg;
    return;
  }
  d.leaderX = leg;
  const double frameY = -std::sin(d.angle) * v.x + std::cos(d.angle) * v.y;
  d.leaderY = SignOf(d.leaderX) * SignOf(frameY) * SeLength({v.x - foot.x, v.y - foot.y});
}

// Each stroke is an outline of four lines around its centre, 2h long and 2w wide, filled because
// it is drawn between BeginColourFill and EndText. The return for a zero length comes before the
// fill is begun, so none is left open.
void CSectionEE::DrawStrokes() {
  auto& doc = appbase::GetDocument2D();
  const CSectionEEData& d = Ref();
  const double k = 1.0 / DrawingScale(), h = d.strokeHalfLength * k, w = d.strokeWidth * k / 2;
  if (std::abs(h) <= kSeTiny) return;
  doc->BeginColourFill(kSeFillColour);
  auto rectangle = [&](double cx) {
    doc->DrawLine(cx - h, -w, cx + h, -w, kSeLineStyle);
    doc->DrawLine(cx + h, -w, cx + h, w, kSeLineStyle);
    doc->DrawLine(cx + h, w, cx - h, w, kSeLineStyle);
    doc->DrawLine(cx - h, w, cx - h, -w, kSeLineStyle);
  };
  rectangle(0);
  if (d.referenceKind == kSectionEeDouble && std::abs(d.secondStrokeOffset) > kSeTiny) rectangle(d.secondStrokeOffset);
  doc->EndText();
}

void CSectionEE::Draw() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const CSectionEEData& d = Ref();
  DrawStrokes();
  if (inputStep == 1) return;
  const double k = 1.0 / DrawingScale();
  const std::string upper = UpperText(d), lower = LowerText(d);
  // An empty text is not drawn and keeps reference 0, which place tests for; the others are made
  // at the origin and moved once their widths are known.
  const std::int32_t top = upper.empty() ? 0 : DrawTextLine(0, 0, 0, upper, d.font);
  const std::int32_t bottom = lower.empty() ? 0 : DrawTextLine(0, 0, 0, lower, d.font);
  // The texts are measured in a closed macro: it is ended, measured and opened again.
  const dt::reference macro = doc->EndText();
  const double w1 = top != 0 ? doc->TextLength(top) * k : 0, w2 = bottom != 0 ? doc->TextLength(bottom) * k : 0;
  doc->ReopenMacro(macro);
  const double W = std::max(w1, w2), a = d.sizeA * k, b = d.sizeB * k;
  // The narrower text is centred on the wider one: widths 10 and 6 give c1 = 0 and c2 = 2.
  const double c1 = w1 < w2 ? (w2 - w1) / 2 : 0, c2 = w1 > w2 ? (w1 - w2) / 2 : 0;
  // In a frame the host's mirror turned over, the texts are laid out for the reflected symbol as the
  // drawing shows it, then reflected back: they read as in any frame and keep their sides.
  const SheetFrame frame = SheetFrame::Of(d);
  // The sides are chosen on the stroke's direction on the sheet within one turn (the input's angle may
  // be negative, the host's summed past one, the view turned): the texts read from the bottom or the
  // right of the sheet.
  const double x0 = LeaderStart(), H = d.font.height * k, an = frame.OnSheet();
  const bool mirrored = frame.mirrored;
  const auto reflect = [&](std::int32_t text) { TakeOutOfMirror(text, frame); };
  if (d.markOrientation != kMarkVertical) {
    const double shownY = mirrored ? -d.leaderY : d.leaderY;
    const double I = SignOf(shownY);
    // A horizontal mark's shelf stands across the stroke, so its texts are turned by a quarter:
    // -90 degrees for sheet angles above 0 and up to 180, +90 for the rest.
    const double X = an > 0 && an <= kSePi ? -1 : 1;
    const double F = d.side == 1 ? -1 : 1, K = x0 + F * d.leaderX, L = (W + b) * SignOf(d.leaderY);
    if (std::abs(d.leaderX) > kSeTiny) doc->DrawLine(x0, 0, K, 0, kSeLineStyle);
    if (std::abs(d.leaderY) > kSeTiny) {
      doc->DrawLine(K, 0, K, d.leaderY, kSeLineStyle);
      doc->DrawLine(K, d.leaderY, K, d.leaderY + L, kSeLineStyle);
    }
    const double shownL = (W + b) * I;
    auto place = [&](std::int32_t text, double shift, double dy) {
      if (text == 0) return;
      // The text is first laid flat and then turned about the corner, so xt must start on the side
      // that the turn carries onto the shelf. With K = 20, b = 2, W = 20 and X = 1, an upward
      // shelf starts its text at 22, a downward one at 20 - 20 - 2 = -2.
      double xt = K + b + shift;
      if (X < 0) xt -= I * b + shownL;
      if (I < 0) xt += I * b + shownL;
      doc->MoveObject(text, xt, shownY + dy);
      // Reflected back after the turn, the text takes the frame's angle plus its own in either frame.
      doc->RotateObject(text, K, shownY, TurnInRange(frame.angle * kDegreesPerRadian, X * 90));
      reflect(text);
    };
    place(top, c1, a);
    place(bottom, c2, -a - H);
    return;
  }
  const double I = d.side == 1 ? -1 : 1;
  // Here the shelf follows the stroke, so a text is turned by 180 degrees when the sheet angle
  // lies above 90 and up to 270, where it would stand upside down.
  const double X = an <= kSePi / 2 || an > 3 * kSePi / 2 ? 1 : -1;
  const double K = x0 + I * d.leaderY, L = (W + b) * I;
  if (std::abs(d.leaderY) > kSeTiny) {
    doc->DrawLine(x0, 0, K, 0, kSeLineStyle);
    doc->DrawLine(K, 0, K + L, 0, kSeLineStyle);
  }
  auto place = [&](std::int32_t text, double shift, double dy) {
    if (text == 0) return;
    double xt = K + b + shift;
    if (I < 0) xt -= 2 * b + W;
    if (X < 0) xt -= I * b + L;
    doc->MoveObject(text, xt, dy);
    if (X < 0) doc->RotateObject(text, K, 0, TurnInRange(frame.angle * kDegreesPerRadian, 180));
    reflect(text);
  };
  place(top, c1, a);
  place(bottom, c2, -a - H);
}

// Returns 0 only once the shelf is fixed and the symbol stored. Calls with dynamic set preview the
// current step and leave inputStep alone; a kCommandPoint click moves it on.
int CSectionEE::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  auto show = [phantom](dt::reference g) {
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(g)});
  };
  if (dynamic != 0) {
    if (inputStep == 1) SetDirection(*px, *py), show(BuildGroup(true, true, 0));
    if (inputStep == 2) SetShelf(*px, *py), show(BuildGroup(true, true, 0));
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  if (inputStep == 0) {
    if (info) PreparePrompt(*info, 1);
    data->SetPoint(px, py);
    skipDraw = 0;
    inputStep = 1;
    return 1;
  }
  if (inputStep == 1) {
    SetDirection(*px, *py);
    show(BuildGroup(true, true, 0));
    inputStep = 2;
    if (info) PreparePrompt(*info, 2);
    return 1;
  }
  if (inputStep == 2) {
    SetShelf(*px, *py);
    show(BuildGroup(true, false, 0));
    Store(true, true, true);
    inputStep = 0;
    inputEnded = true;
    return 0;
  }
  return 1;
}

int CSectionEE::GetHotPoint(void* out, int index) {
  if (!out || index < 0 || index >= data->hotPointCount) return 0;
  const CSectionEEData& d = Ref();
  auto* p = static_cast<double*>(out);
  Vec2 q{0, 0};
  if (index == 1) q = {d.referenceKind == kSectionEeDouble ? d.secondStrokeOffset : d.strokeHalfLength / DrawingScale(), 0};
  if (index == 2) q = ShelfPoint();
  p[0] = q.x, p[1] = q.y;
  return 1;
}

int CSectionEE::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  if (!point || index < 0 || index >= data->hotPointCount || !doc) return 0;
  CSectionEEData& d = Ref();
  const auto* p = static_cast<const double*>(point);
  const Vec2 P{p[0], p[1]};
  const double k = 1.0 / DrawingScale();
  const bool twin = d.referenceKind == kSectionEeDouble;
  // Moving the anchor changes no length or angle, so the macro is moved as a whole and its
  // position read back; nothing is rebuilt or stored.
  if (index == 0) {
    doc->SetMacroPlacement(d.obj, P.x, P.y, 0, 1);
    double degrees = 0;
    doc->ReadPlacement(d.obj, d.x, d.y, degrees);
    return 1;
  }
  if (index == 1) {
    // The point comes in a frame already turned by the old angle, so its direction is added: at 30
    // degrees, a point dragged to (0, 10) gives 120.
    d.angle += AngleOf(P);
    if (twin) d.secondStrokeOffset = SeLength(P);
    NormalizeAngle(d.angle);
  } else {
    const double e = twin ? d.secondStrokeOffset : d.strokeHalfLength * k;
    d.side = SeLength({P.x - e, P.y}) > SeLength(P) ? 1 : 2;
    const double reach = (d.sizeC + d.strokeHalfLength) * k;
    const bool inside = P.x >= -reach && P.x <= reach + d.secondStrokeOffset;
    // The leg counts from the second stroke's centre on side 2 of a double reference, else from
    // the anchor. With offset 30 and reach 7, P.x = 50 gives 50 - 30 - 7 = 13; from -7 to 37 it is
    // 0.
    const double leg = inside ? 0 : (twin && d.side == 2 ? std::abs(P.x - e) : std::abs(P.x)) - reach;
    if (d.markOrientation == kMarkVertical) {
      d.leaderY = leg;
    } else {
      d.leaderX = leg;
      d.leaderY = SignOf(d.leaderX) * SignOf(P.y) * std::abs(P.y);
    }
  }
  BuildGroup(true, false, 0);
  Store(true, true, true);
  ClearGroup();
  return 1;
}

int CSectionEE::EndHotPointMove(int a, int b) {
  if (a == 1 && b != 0 && Ref().referenceKind == kSectionEeSingle) {
    Store(true, false, false);
    ResetHostResult();
  }
  return 1;
}

int CSectionEE::GetHotPointText(int index, char** text) {
  auto& doc = appbase::GetDocument2D();
  if (!text || index < 0 || index >= data->hotPointCount || !doc) return 0;
  double x = 0, y = 0, degrees = 0;
  if (!doc->ReadPlacement(0, x, y, degrees)) return 0;
  char buffer[64];
  if (index == 0) std::snprintf(buffer, sizeof buffer, "x = %.2f\ny = %.2f", x, y);
  if (index == 1) std::snprintf(buffer, sizeof buffer, "an = %.0f", Ref().angle * kDegreesPerRadian);
  if (index == 2) {
    *text = nullptr;
    return 1;
  }
  // The caller gets a pointer into the member hint_, because buffer ends with this call; the next
  // text replaces it.
  hint_ = buffer;
  *text = hint_.data();
  return 1;
}

// Phases 0, 1 and 2 match inputStep; another phase leaves the request unchanged.
void CSectionEE::PreparePrompt(IParamStruct& request, int phase) {
  static constexpr int kPrompts[] = {kStrSeInsertion, kStrSePosition, kStrSeShelf};
  if (phase >= 0 && phase < 3) request.SetProperty(kSePromptProperty, TableText(kPrompts[phase]));
}

}  // namespace symdoc

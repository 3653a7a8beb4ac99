/*
 * Draws, stores and edits a slope marker that belongs to a straight element. CInclineData carries
 * the fields to and from a 24-item block, and CIncline takes one click to pick the element and a
 * second to store the marker. Draw lays the marker out in its own frame with the insertion point
 * as origin, and the hot points are given and dragged in that same frame. Sizes A to D are paper
 * millimetres divided by the drawing scale, while the leader offset and the element's ends are in
 * drawing units. Draw, GetHotPoint and SetHotPoint each work out the arrow's ends themselves, so a
 * layout change must reach all three.
 */
#include "symdoc/symbols/incline.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/curve_normal.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "libkit/plane_geometry.h"
#include "symdoc/symbols/leader_texts.h"
#include "symdoc/symbols/slope_text.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr double kInPi = std::numbers::pi;
constexpr int kInPromptProperty = 1;
constexpr int kInLineStyle = 2;
constexpr double kInPickRadiusMm = 5, kInLeaderThresholdMm = 5, kInSectionHalfMm = 5, kInPlanExtraMm = 10;
constexpr int kInLeaderLines = 11, kInLeaderBranches = 13;
constexpr int kInItemText = 2, kInItemSpecial = 1, kInItemSpecialCode = 3, kInLineKind = 1;
constexpr std::int32_t kInSpecialSlope = 17, kInLineFlat = 7, kInLineRaised = 6;
constexpr int kInTipNone = 0, kInTipArrow = 2;
// The per-mille sign: character 137 of code page 1251.
constexpr const char* kInPerMille = "\xE2\x80\xB0";
// The order is the storage layout: ReadParams and SaveParams both address items by these
// positions. Moving or retyping an entry means changing both methods, and blocks already stored in
// drawings would no longer match.
constexpr ItemKind kInKinds[kInclineItems] = {
    ItemKind::kInteger, ItemKind::kInteger, ItemKind::kText,   ItemKind::kDouble, ItemKind::kDouble, ItemKind::kDouble,
    ItemKind::kDouble,  ItemKind::kDouble,  ItemKind::kDouble, ItemKind::kDouble, ItemKind::kDouble, ItemKind::kShort,
    ItemKind::kDouble,  ItemKind::kLong,    ItemKind::kInteger, ItemKind::kShort, ItemKind::kShort,  ItemKind::kShort,
    ItemKind::kShort,   ItemKind::kShort,   ItemKind::kShort,  ItemKind::kDouble, ItemKind::kDouble, ItemKind::kShort};

// A leading '$' keeps a letter in the record without showing it, as with the default "$i". An
// empty letter does not count as hidden.
bool InHidden(const std::string& text) { return !text.empty() && text[0] == '$'; }

// One line of a leader text: its kind and its items (a special slope sign first when asked).
struct InLine {
  std::int32_t kind = kInLineFlat;
  std::int32_t sign = 0;  // 0 none, else the special item's code
  std::string sign_text;  // a plain sign item before the text ("+", "-")
  std::string text;
};

// Builds one leader text from `origin` (the shelf start) to `end` (the branch end) and returns 0
// when the host or any of the needed structures is not to be had. The four flags go to properties
// 7 to 10 in order, and callers set those that belong to a text they pass.
dt::reference InDrawLeader(Vec2 origin, Vec2 end, int tip, int shelfDirection, const std::int32_t flags[4],
                           const std::vector<InLine>& lines) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto leader = host ? host->NewParamStruct(param::kLeaderText) : nullptr;
  const auto line = host ? host->NewParamStruct(param::kLeaderLine) : nullptr;
  const auto item = host ? host->NewParamStruct(param::kTextLineItem) : nullptr;
  const auto point = host ? host->NewParamStruct(param::kPoint) : nullptr;
  const auto branches = leader ? leader->Array(kInLeaderBranches) : nullptr;
  const auto list = leader ? leader->Array(kInLeaderLines) : nullptr;
  if (!doc || !branches || !list || !line || !item || !point) return 0;
  leader->Init();
  for (int i = 0; i < 4; ++i) leader->SetProperty(7 + i, flags[i]);
  for (const InLine& l : lines) {
    line->Init();
    line->SetProperty(kInLineKind, l.kind);
    const auto items = line->Array(param::kLeaderLineItems);
    if (!items) continue;
    // The special sign wins: a plain sign item is added only when no special code is given. Either
    // one must come before the text item to stand in front of it.
    if (l.sign != 0) {
      item->Init();
      item->SetProperty(kInItemSpecial, kInSpecialSlope);
      item->SetProperty(kInItemSpecialCode, l.sign);
      items->Add(-1, *item);
    } else if (!l.sign_text.empty()) {
      item->Init();
      item->SetProperty(kInItemText, l.sign_text);
      items->Add(-1, *item);
    }
    item->Init();
    item->SetProperty(kInItemText, l.text);
    items->Add(-1, *item);
    list->Add(-1, *line);
    // The same line structure serves every round, so its items are emptied or the next line would
    // repeat this one's text.
    items->Clear();
  }
  point->SetProperty(1, end.x);
  point->SetProperty(2, end.y);
  branches->Add(-1, *point);
  leader->SetProperty(1, origin.x);
  leader->SetProperty(2, origin.y);
  leader->SetProperty(3, std::int32_t{tip});
  leader->SetProperty(4, std::int32_t{shelfDirection});
  return doc->DrawLeaderText(*leader);
}

// Picks the axis nearest the angle by comparing sine and cosine within each quadrant. At 100
// degrees the sine 0.98 exceeds 0.17, giving 2 (up); at 200 degrees 0.34 is below 0.94, giving -1
// (left).
int InShelfDirectionCode(double angle) {
  const double s = std::sin(angle), c = std::cos(angle);
  if (s >= 0 && c >= 0) return s > c ? 2 : 1;
  if (s >= 0) return s > -c ? 2 : -1;
  if (c <= 0) return -s > -c ? 3 : -1;
  return c < -s ? 3 : 1;
}

}  // namespace

// Formats count from 1 and the array from 0: the default format 2 reads precision[1], which is 3.
int PrecisionOf(const CInclineData& d) { return d.format >= 1 && d.format <= 4 ? d.precision[d.format - 1] : 0; }

// A value of zero or less adds nothing, so a hidden letter with such a value gives an empty text.
// A shown letter brings its separating space even when no value follows.
std::string InclineText(const CInclineData& d) {
  std::string t = InHidden(d.letter) ? std::string() : d.letter + " ";
  if (d.value > 0) {
    t += FormatSlope(PrecisionOf(d), d.value, d.format);
    if (d.format == kSlopePercent) t += "%";
    if (d.format == kSlopePerMille && d.showPerMille) t += kInPerMille;
  }
  return t;
}

// Inside a constructor the virtual call runs this class's own ReadParams, so a further derived
// class would have to load its own defaults.
CInclineData::CInclineData() {
  typeCode = kCmdIncline;
  ReadParams(kDefaults);
}

bool CInclineData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  // The defaults come from the member initialisers; only the item list is set up here, with no
  // block to read.
  if (object == kDefaults) {
    AppendDefaults(kInKinds);
    return true;
  }
  // A stored block is outside input: 24 items of their kinds, else nothing is taken.
  BlockItems items;
  if (!ReadItems(kInKinds, items)) return false;
  const auto& [texts, doubles, ints] = items;
  orientation = ints[0], viewKind = ints[1], letter = texts[2], value = doubles[3], length = doubles[4];
  sizeA = doubles[5], sizeC = doubles[6];
  elementStart = {doubles[7], doubles[8]}, elementEnd = {doubles[9], doubles[10]};
  risingLeft = ints[11] != 0, leaderOffset = doubles[12], shelfDirection = ints[13], format = ints[14];
  measure = ints[15] != 0, showPerMille = ints[16] != 0;
  for (int k = 0; k < 4; ++k) precision[k] = static_cast<std::int16_t>(ints[17 + k]);
  sizeB = doubles[21], sizeD = doubles[22], showSlopeSymbol = ints[23] != 0;
  return true;
}

// Writes each field at the index and kind ReadParams expects. Flags become shorts of 0 or 1, since
// their items are of kind kShort. The items are put before the base class is called to save them.
bool CInclineData::SaveParams(std::int32_t object, bool place) {
  auto put = [this](int i, ItemKind kind, const dt::automation::PropertyValue& v) { Put(ParamIndex(&i), kind, v); };
  auto i16 = [](bool b) { return std::int16_t{static_cast<std::int16_t>(b ? 1 : 0)}; };
  put(0, ItemKind::kInteger, orientation);
  put(1, ItemKind::kInteger, viewKind);
  put(2, ItemKind::kText, letter);
  put(3, ItemKind::kDouble, value);
  put(4, ItemKind::kDouble, length);
  put(5, ItemKind::kDouble, sizeA);
  put(6, ItemKind::kDouble, sizeC);
  put(7, ItemKind::kDouble, elementStart.x);
  put(8, ItemKind::kDouble, elementStart.y);
  put(9, ItemKind::kDouble, elementEnd.x);
  put(10, ItemKind::kDouble, elementEnd.y);
  put(11, ItemKind::kShort, i16(risingLeft));
  put(12, ItemKind::kDouble, leaderOffset);
  put(13, ItemKind::kLong, shelfDirection);
  put(14, ItemKind::kInteger, format);
  put(15, ItemKind::kShort, i16(measure));
  put(16, ItemKind::kShort, i16(showPerMille));
  for (int k = 0; k < 4; ++k) put(17 + k, ItemKind::kShort, precision[k]);
  put(21, ItemKind::kDouble, sizeB);
  put(22, ItemKind::kDouble, sizeD);
  put(23, ItemKind::kShort, i16(showSlopeSymbol));
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

CIncline::CIncline() : CElement(std::make_unique<CInclineData>()) {}

// A phase outside 0 to 2 leaves the request as it was.
void CIncline::PreparePrompt(IParamStruct& request, int phase) {
  static constexpr int prompts[] = {kStrInclineElement, kStrInclinePosition, kStrInclineSecond};
  if (phase >= 0 && phase < 3) request.SetProperty(kInPromptProperty, TableText(prompts[phase]));
}

// Returns 1 while more input is wanted and 0 once the marker is stored. The input step goes from 0
// to 2 when an element is picked and back to 0 after the second click, ready for the next marker.
int CIncline::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  auto show = [phantom](dt::reference g) {
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(g)});
  };
  CInclineData& d = Ref();
  if (dynamic != 0) {
    if (skipDraw == 0) show(BuildGroup(true, true, 0));
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  if (inputStep == 0) {
    auto& doc = appbase::GetDocument2D();
    const double s = DrawingScale();
    // The pick radius is a paper size, so it grows in drawing units as the scale shrinks: at scale
    // 0.5 it is 10 units.
    const dt::reference under = doc ? doc->ObjectAtPoint(*px, *py, kInPickRadiusMm / s) : 0;
    double normal = 0;
    Vec2 a, b;
    if (under != 0 && CurveNormalAt(&a, static_cast<std::int32_t>(under), *px, *py, normal, &b) == kNormalSegment) {
      d.elementStart = a, d.elementEnd = b;
      // The frame's x axis runs along the element for a parallel marker and along its normal for
      // the other orientation. Draw and the hot points rely on this.
      d.angle = d.orientation == kInclineParallel ? normal - kInPi / 2 : normal;
      inputStep = 2;
      skipDraw = 0;
      if (info) PreparePrompt(*info, 1);
      // The click may miss the line by up to the pick radius, so the marker is set on the foot of
      // the perpendicular.
      const Vec2 foot = ProjectPointOnLine(a, {*px, *py}, b);
      const double point[2] = {foot.x, foot.y};
      d.SetPointXY(point);
      // Keeps the section text above the element in the drawing. With the frame turned by 180
      // degrees the cosine is -1, so an offset of 5 becomes -5 and still points up.
      if (d.viewKind == kInclineSection) d.sizeC = SignOf(std::cos(d.angle)) * std::fabs(d.sizeC);
      show(BuildGroup(true, true, 0));
    }
    // A click on no line segment keeps waiting for one: a marker needs its element.
    return 1;
  }
  show(BuildGroup(true, true, 0));
  Store(true, true, true);
  inputStep = 0;
  inputEnded = true;
  return 0;
}

void CIncline::Draw() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const CInclineData& d = Ref();
  const double s = DrawingScale();
  std::string t = InclineText(d);
  // Zero when there is neither a letter nor a value to show; it then switches off the flag of the
  // text line.
  const std::int32_t p = InHidden(d.letter) && d.value <= 0 ? 0 : 1;
  const std::int32_t sign = d.risingLeft ? kSlopeSignLeft : kSlopeSignRight;
  switch (d.viewKind) {
    case kInclinePlan: {
      // The sign of size A carries the arrow's direction and its magnitude the length. With the
      // defaults at scale 1, L is 10 + 10 + 10 = 30; a size A of -10 gives -30, which swaps the
      // ends of a parallel arrow.
      const double L = SignOf(d.sizeA) * (std::fabs(d.sizeA) + d.sizeB + kInPlanExtraMm) / s, c = d.sizeC / s;
      const std::int32_t flags[4] = {0, 0, p, d.length > 0 ? 1 : 0};
      Vec2 origin, end;
      if (d.orientation == kInclineParallel) {
        origin = {-L / 2, c}, end = {L / 2, c};
      } else if (d.sizeA > 0) {
        // The arrow across the element starts or ends at offset c. With c = 5 and a length of 30
        // it runs from 35 to 5 for a positive size A, and from 5 to 35 otherwise.
        origin = {SignOf(c) * L + c, 0}, end = {c, 0};
      } else {
        origin = {c, 0}, end = {SignOf(c) * std::fabs(L) + c, 0};
      }
      std::vector<InLine> lines;
      if (!t.empty()) lines.push_back({kInLineFlat, 0, {}, t});
      if (d.length > 0) {
        char text[64];
        // Two decimals with a decimal comma, so 12.5 shows as "12,50".
        std::snprintf(text, sizeof text, "%.2f", d.length);
        std::string shown = text;
        for (char& ch : shown)
          if (ch == '.') ch = ',';
        lines.push_back({kInLineFlat, 0, {}, shown});
      }
      InDrawLeader(origin, end, kInTipArrow, 1, flags, lines);
      break;
    }
    case kInclineSection:
    case kInclineLeader: {
      const bool onLeader = d.viewKind == kInclineLeader;
      const double c = d.sizeC / s, h = kInSectionHalfMm / s;
      // The cast drops the fraction: a length of 12.7 adds "/12".
      if (!onLeader && d.length > 0) t += "/" + std::to_string(static_cast<long long>(d.length));
      std::vector<InLine> lines;
      if (!t.empty()) {
        InLine l{onLeader ? kInLineRaised : kInLineFlat, 0, {}, t};
        if (d.showSlopeSymbol || onLeader) l.sign = sign;
        else l.sign_text = d.risingLeft ? "+" : "-";
        lines.push_back(l);
      }
      if (onLeader) {
        const std::int32_t flags[4] = {p, 0, 0, 0};
        InDrawLeader({0, d.leaderOffset}, {0, 0}, kInTipArrow, d.shelfDirection, flags, lines);
      } else {
        const std::int32_t flags[4] = {0, 0, p, 0};
        // The branch is only 0.01 long and has no tip, so the text stands at the offset without a
        // visible leader.
        InDrawLeader({0.01, c}, {0, c}, kInTipNone, 1, flags, lines);
      }
      // The element line runs on past the marker.
      Vec2 d1{d.elementStart.x - d.x, d.elementStart.y - d.y}, d2{d.elementEnd.x - d.x, d.elementEnd.y - d.y};
      RotateVector(d1, -d.angle);
      RotateVector(d2, -d.angle);
      const double past = onLeader ? d.sizeD / s : h + d.sizeD / s;
      // Drawn only when both ends lie on the same side of the marker. In a section at scale 1 with
      // the end at -12, the line runs from -12 to 5 + 3 = 8. With the marker between the ends
      // neither line is drawn.
      if (d1.x < 0 && d2.x < 0) doc->DrawLine(d2.x, 0, past, 0, kInLineStyle);
      if (d1.x > 0 && d2.x > 0) doc->DrawLine(d1.x, 0, -past, 0, kInLineStyle);
      break;
    }
    default: break;
  }
}

// The highest valid index for the view kind. An unknown kind gives -1, which makes GetHotPoint and
// SetHotPoint turn down every index.
int CIncline::LastHotPoint() const {
  switch (Ref().viewKind) {
    case kInclinePlan: return 1;
    case kInclineSection: return 0;
    case kInclineLeader: return 2;
    default: return -1;
  }
}

int CIncline::GetHotPoint(void* out, int index) {
  if (!out || index < 0 || index > LastHotPoint()) return 0;
  const CInclineData& d = Ref();
  // The length is measured on the stored macro rather than worked out from the sizes, so the
  // points sit on the arrow as it was last built.
  const double c = d.sizeC / DrawingScale(), l = LeaderLength(d.obj);
  Vec2 p;
  if (d.viewKind == kInclinePlan) {
    const double t = SignOf(d.sizeA);
    if (d.orientation == kInclineParallel) {
      // On plans index 0 is the arrow's tip and index 1 its tail, whichever way the sign of size A
      // points the arrow.
      p = index == 0 ? Vec2{t * l / 2, c} : Vec2{-t * l / 2, c};
    } else {
      const Vec2 near{c, 0}, far{SignOf(c) * l + c, 0};
      p = (index == 0) == (d.sizeA > 0) ? near : far;
    }
  } else if (d.viewKind == kInclineLeader) {
    if (index == 0) p = {0, d.leaderOffset};
    // Index 1 has no case of its own: it stays at (0, 0), the leader's tip on the element.
    if (index == 2) {
      Vec2 shelf{ShelfLength(FirstLeaderText(d.obj)), 0};
      RotateVector(shelf, ShelfAngleInFrame(d.shelfDirection, d.angle));
      p = {shelf.x, shelf.y + d.leaderOffset};
    }
  }
  auto* record = static_cast<HotPointRecord*>(out);
  record->x = p.x, record->y = p.y;
  return 1;
}

// Rebuilds the marker where it stands, for edits that change its shape but not its position.
void CIncline::Finish() {
  auto& doc = appbase::GetDocument2D();
  BuildGroup(true, false, 0);
  if (doc) doc->SetMacroPlacement(data->obj, 0, 0, 0, 1);
  Store(true, false, true);
  ClearGroup();
}

// Takes the position and angle from the host after the macro was moved, then rebuilds. The reading
// must come first, because Draw uses them to find the element's ends in the frame.
void CIncline::RePlace() {
  auto& doc = appbase::GetDocument2D();
  double degrees = 0;
  if (doc && doc->ReadPlacement(data->obj, data->x, data->y, degrees))
    data->angle = libkit::RadiansInTurn(degrees * kRadiansPerDegree);
  BuildGroup(true, true, 0);
  Store(true, true, true);
  ClearGroup();
}

int CIncline::SetHotPoint(const void* point, int index) {
  if (!point || index < 0 || index > LastHotPoint()) return 0;
  auto& doc = appbase::GetDocument2D();
  if (!doc) return 0;
  CInclineData& d = Ref();
  const auto* in = static_cast<const HotPointRecord*>(point);
  const Vec2 p{in->x, in->y};
  const double s = DrawingScale(), c = d.sizeC / s, l = LeaderLength(d.obj);
  if (d.viewKind == kInclinePlan && index == 0) {
    const bool parallel = d.orientation == kInclineParallel;
    // Dragging the tip slides the marker along the element by the difference from the tip's old
    // place: with length 30 the tip is at 15, so a drop at x = 20 moves it by 5. Across the
    // element the move is ignored here.
    if (parallel) doc->SetMacroPlacement(d.obj, p.x - SignOf(d.sizeA) * l / 2, 0, 0, 1);
    else doc->SetMacroPlacement(d.obj, 0, p.y, 0, 1);
    const double across = parallel ? p.y : p.x;
    // The marker changes sides only when dragged past its mirrored offset. With c = 5 the pointer
    // has to go below -5, so small movements around the element do not flip it.
    if ((c > 0 && across < -c) || (c < 0 && across > -c)) {
      d.sizeC = -d.sizeC;
      Finish();
    }
    return 1;
  }
  if (d.viewKind == kInclinePlan && index == 1) {
    const double t = SignOf(d.sizeA);
    const bool parallel = d.orientation == kInclineParallel;
    // The tail turns the marker about its tip. Here u is the tip's x in the frame, by the same
    // cases as in Draw.
    const double u = parallel ? t * l / 2 : (t < 0 ? SignOf(c) * l + c : c);
    const Vec2 q{p.x - u, p.y - (parallel ? c : 0)};
    double beta = AngleOf(q);
    // AngleOf gives the direction from tip to tail, which at rest is half a turn off the x axis
    // when the tail lies on the negative side. Taking off pi in those cases leaves only the turn
    // made by the drag.
    if (t > 0 && parallel) beta -= kInPi;
    if (!parallel && SignOf(d.sizeC) * SignOf(d.sizeA) < 0) beta -= kInPi;
    Vec2 r{u, parallel ? c : 0};
    RotateVector(r, beta);
    BuildGroup(true, false, 0);
    // Turning about the frame's origin would carry the tip away, so the shift brings it back. A
    // tip at (15, 5) turned by 90 degrees lands at (-5, 15), and the shift (20, -10) returns it.
    doc->SetMacroPlacement(d.obj, u - r.x, (parallel ? c : 0) - r.y, beta * kDegreesPerRadian, 1);
    double degrees = 0;
    if (doc->ReadPlacement(d.obj, d.x, d.y, degrees)) d.angle = libkit::RadiansInTurn(degrees * kRadiansPerDegree);
    Store(true, false, true);
    ClearGroup();
    return 1;
  }
  if (d.viewKind == kInclineSection) {
    doc->SetMacroPlacement(d.obj, p.x, 0, 0, 1);
    // The threshold is on paper: at scale 0.5 a drag of 12 units is 6 mm and turns the section
    // marker into one on a leader. Dragging the shelf start back under 5 mm turns it into a
    // section again.
    if (s * std::fabs(p.y) > kInLeaderThresholdMm) d.viewKind = kInclineLeader, d.leaderOffset = p.y;
    RePlace();
    return 1;
  }
  if (index == 0) {
    d.leaderOffset = p.y;
    if (s * std::fabs(p.y) < kInLeaderThresholdMm) d.viewKind = kInclineSection;
    Finish();
  } else if (index == 1) {
    doc->SetMacroPlacement(d.obj, p.x, 0, 0, 1);
    RePlace();
  } else {
    Vec2 v{p.x, p.y - d.leaderOffset};
    // The stored direction code refers to the drawing's axes, so the vector from the shelf start
    // is turned out of the frame before it is classified.
    RotateVector(v, d.angle);
    d.shelfDirection = InShelfDirectionCode(AngleOf(v));
    Finish();
  }
  return 1;
}

}  // namespace symdoc

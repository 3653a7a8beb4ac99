/*
 * Draws and edits a leader that runs from a shelf to the nearest of several points on one line and
 * on from point to point. The points are signed distances along an axis through the start point,
 * turned by angle. During input OnStrain takes the clicks and Follow the cursor moves, both
 * working on the point named by the shared ChainLineState; AfterInput drops the point that was
 * never given and stores the rest. Later edits go through SetHotPoint, while ReadParams and
 * SaveParams carry the data from and to the parameter block.
 */
#include "symdoc/symbols/chain_leader.h"

#include <algorithm>
#include <cmath>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/curve_normal.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/symbols/leader_texts.h"

namespace symdoc {
namespace {

constexpr int kChainLinePromptProperty = 1;
constexpr int kChainLineFixedItems = 6;
constexpr double kChainLinePickMm = 5, kChainLineStartGapMm = 3;
enum ChainLineItem { kClShelfStart, kClNormal, kClAbove, kClBelow, kClShelfDirection, kClTip };

// Lengths are divided by the drawing scale: with a host setting of 5 and a scale of 0.5 the
// smallest start distance is (5 + 3) / 0.5 = 16, and the gap between points is 10.
double ChainLineMinStart() { return (ReadHostSetting() + kChainLineStartGapMm) / DrawingScale(); }
double ChainLineGap() { return ReadHostSetting() / DrawingScale(); }

}  // namespace

// One state shared by all chain leaders. AfterInput and EndHotPointMove set currentPoint back to
// -1, which OnStrain and SetHotPoint read as no point being moved.
ChainLineInput& ChainLineState() {
  static ChainLineInput state;
  return state;
}

CChainLineData::CChainLineData() {
  typeCode = kCmdChainLine;
  ReadParams(kDefaults);
}

// The order and kinds of the six default items must match ChainLineItem and the kinds asked for
// further down, since items are found by position. If an object's items fail to read, this class's
// own fields keep their old values.
bool CChainLineData::ReadParams(std::int32_t object) {
  if (object == kDefaults) {
    if (!CElementData::ReadParams(object)) return false;
    Append(ItemKind::kDouble, 0.0);
    Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kText, std::string());
    Append(ItemKind::kText, std::string());
    Append(ItemKind::kLong, std::int32_t{0});
    Append(ItemKind::kShort, std::int32_t{0});
    return true;
  }
  if (!Values()) return false;
  // One leader text per marked point.
  const int count = CountLeaderTexts(object);
  if (count < 0 || !CElementData::ReadParams(object)) return false;
  const auto values = Values();
  if (!values || values->Count() < paramBase + kChainLineFixedItems + count) return false;
  auto at = [this](int i) { return ParamIndex(&i); };
  double start;
  std::int32_t normal, dir, tip;
  std::string above, below;
  if (!GetDouble(at(kClShelfStart), start) || !GetInt(at(kClNormal), ItemKind::kInteger, normal) ||
      !GetText(at(kClAbove), above) || !GetText(at(kClBelow), below) ||
      !GetInt(at(kClShelfDirection), ItemKind::kLong, dir) || !GetInt(at(kClTip), ItemKind::kShort, tip)) {
    return false;
  }
  std::vector<double> read(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    if (!GetDouble(at(kChainLineFixedItems + k), read[k])) return false;
  }
  shelfStart = start, normalToElement = normal != 0, textAbove = above, textBelow = below, shelfDirection = dir;
  tipType = static_cast<std::int16_t>(tip);
  positions = std::move(read);
  return true;
}

// Slots are appended first when there are more points than the block has doubles for. The number
// of points is not written as an item; ReadParams takes it from the object's leader texts.
bool CChainLineData::SaveParams(std::int32_t object, bool place) {
  const auto values = Values();
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kClShelfStart), ItemKind::kDouble, shelfStart);
  Put(at(kClNormal), ItemKind::kInteger, std::int32_t{normalToElement ? 1 : 0});
  Put(at(kClAbove), ItemKind::kText, textAbove);
  Put(at(kClBelow), ItemKind::kText, textBelow);
  Put(at(kClShelfDirection), ItemKind::kLong, shelfDirection);
  Put(at(kClTip), ItemKind::kShort, std::int32_t{tipType});
  const int count = static_cast<int>(positions.size());
  while (values && values->Count() < paramBase + kChainLineFixedItems + count) Append(ItemKind::kDouble, 0.0);
  for (int k = 0; k < count; ++k) Put(at(kChainLineFixedItems + k), ItemKind::kDouble, positions[k]);
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

CChainLine::CChainLine() : CElement(std::make_unique<CChainLineData>()) {}

void CChainLine::PreparePrompt(IParamStruct& request, int phase) {
  const CChainLineData& d = Line();
  int id = 0;
  if (phase == 0) id = d.normalToElement ? kStrChainLeaderElement : kStrChainLeaderShelf;
  if (phase == 1) id = kStrChainLeaderShelf;
  if (phase == 2) id = kStrChainLeaderTarget;
  if (id != 0) request.SetProperty(kChainLinePromptProperty, TableText(id));
}

void CChainLine::Draw() {
  const CChainLineData& d = Line();
  if (d.positions.empty()) return;
  const auto [lo, hi] = std::minmax_element(d.positions.begin(), d.positions.end());
  // The chain starts at the end nearer to the shelf, and a tie counts as upward. With the shelf at
  // 0, positions 20, 35, 50 give leaders 0 to 20, 20 to 35 and 35 to 50; positions -50, -35, -20
  // give 0 to -20, -20 to -35 and -35 to -50.
  const bool upward = !(std::fabs(d.shelfStart - *hi) < std::fabs(d.shelfStart - *lo));
  const double nearer = upward ? *lo : *hi;
  DrawLeaderText({d.shelfStart, 0}, {nearer, 0}, d.tipType, d.shelfDirection, d.textAbove, d.textBelow);
  const int count = static_cast<int>(d.positions.size());
  for (int i = 1; i < count; ++i) {
    const int k = upward ? i : count - i;
    const double from = upward ? d.positions[k - 1] : d.positions[k];
    const double to = upward ? d.positions[k] : d.positions[k - 1];
    if (DrawLeaderText({from, 0}, {to, 0}, d.tipType, 0, "", "") == 0) break;
  }
}

void CChainLine::Rebuild(IParamStruct* phantom) {
  const dt::reference shown = BuildGroup(true, true, 0);
  if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(shown)});
}

// Only p[i] moves, and the upper neighbour is checked last. With g = 5 and i = 1, the list 10, 12,
// 20 becomes 10, 15, 20; in 10, 12, 18 the point goes to 15 and then back to 13, just 3 above the
// lower one.
void CChainLine::ApplyGap(std::vector<double>& p, int i, double g) {
  const int count = static_cast<int>(p.size());
  if (i < 0 || i >= count) return;
  if (i > 0 && p[i] - p[i - 1] < g) p[i] = p[i - 1] + g;
  if (i < count - 1 && p[i + 1] - p[i] < g) p[i] = p[i + 1] - g;
}

void CChainLine::MoveCurrent(double value, IParamStruct* phantom) {
  CChainLineData& d = Line();
  auto& state = ChainLineState();
  if (state.currentPoint < 0 || state.currentPoint >= static_cast<int>(d.positions.size())) return;
  d.positions[state.currentPoint] = value;
  // Sorting can carry the moved point past others, so its index is looked up again by value: 10,
  // 20, 30 with point 0 moved to 25 becomes 20, 25, 30, and currentPoint becomes 1.
  std::sort(d.positions.begin(), d.positions.end());
  state.currentPoint = static_cast<int>(std::find(d.positions.begin(), d.positions.end(), value) - d.positions.begin());
  ApplyGap(d.positions, state.currentPoint, ChainLineGap());
  Rebuild(phantom);
}

// A click settles the point being moved and usually appends a new one at 0.0 for the cursor to
// move next; a plain cursor move only runs Follow. With normalToElement the clicks give the
// element, the shelf start and further targets, otherwise the shelf start and then the targets.
int CChainLine::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  auto& doc = appbase::GetDocument2D();
  if (!px || !py || !doc) return 1;
  CChainLineData& d = Line();
  auto& state = ChainLineState();
  const Vec2 at{*px, *py};
  if (dynamic == 0 && cmd != kCommandPoint) return 1;
  if (dynamic == 0) {
    // A point given without a move before it (typed coordinates) is followed first, as a move would.
    if (state.currentPoint != -1) Follow(at, phantom);
    if (inputStep == 0 && state.currentPoint == -1 && d.normalToElement) {
      const dt::reference picked = doc->ObjectAtPoint(at.x, at.y, kChainLinePickMm / DrawingScale());
      double normal = 0;
      const int kind = picked != 0 ? CurveNormalAt(nullptr, picked, at.x, at.y, normal, nullptr) : kNormalNone;
      if (kind != kNormalNone) {
        NormalizeAngle(normal);
        // Turning a normal back by half a turn keeps its line: 270° becomes 90°. For a circle or
        // ellipse a normal of 0 becomes 180°.
        if (normal > M_PI) normal -= M_PI;
        if ((kind == kNormalEllipse || kind == kNormalCircle) && normal >= -M_PI && normal <= 0) normal += M_PI;
        d.angle = normal;
        skipDraw = 0;
        d.positions.push_back(0.0);
        state.currentPoint = 0;
        state.pickPoint = at;
        state.elementPicked = true;
      } else {
        // No usable normal here: the input goes on without an element, and the next click gives
        // the shelf start.
        d.normalToElement = false;
      }
      if (info) PreparePrompt(*info, 1);
      return 1;
    }
    if (inputStep == 0) {
      skipDraw = 0;
      d.SetPoint(px, py);
      ++state.currentPoint;
      d.positions.push_back(0.0);
      if (info) PreparePrompt(*info, 2);
      inputStep = 1;
      return 1;
    }
    if (inputStep == 1 && !d.normalToElement) {
      d.angle = AngleOf({at.x - d.x, at.y - d.y});
      Rebuild(phantom);
    } else if (inputStep >= 2) {
      Rebuild(phantom);
    }
    d.positions.push_back(0.0);
    state.currentPoint = static_cast<int>(d.positions.size()) - 1;
    ++inputStep;
    if (info) PreparePrompt(*info, 2);
    return 1;
  }
  Follow(at, phantom);
  return 1;
}

void CChainLine::Follow(Vec2 at, IParamStruct* phantom) {
  CChainLineData& d = Line();
  auto& state = ChainLineState();
  const double m = ChainLineMinStart();
  if (inputStep == 0) {
    if (!state.elementPicked || state.currentPoint < 0) return;
    // The start point travels with the cursor while the picked element stays put, so the element's
    // position has to be measured anew on each move: a cursor 10 away from the tangent gives 10 or
    // -10.
    d.SetPoint(&at.x, &at.y);
    // The distance from the element's tangent, signed by the side the cursor lies on.
    const double tangent = d.angle - M_PI / 2;
    const Vec2 a = state.pickPoint, b{a.x + std::cos(tangent), a.y + std::sin(tangent)};
    const Vec2 foot = ProjectPointOnLine(a, at, b);
    const double dist = std::hypot(at.x - foot.x, at.y - foot.y);
    d.positions[state.currentPoint] = SideOfLine(a, b, at) == -1 ? dist : -dist;
    Rebuild(phantom);
    return;
  }
  if (inputStep == 1 && !d.normalToElement) {
    d.angle = AngleOf({at.x - d.x, at.y - d.y});
    const double l = std::hypot(at.x - d.x, at.y - d.y);
    MoveCurrent(l < m ? m : l, phantom);
    return;
  }
  const Vec2 origin{d.x, d.y}, along{d.x + std::cos(d.angle), d.y + std::sin(d.angle)};
  const Vec2 p = ProjectPointOnLine(origin, at, along);
  // Input keeps new points on the side of positions[0]. If that is negative, a cursor projected at
  // t = -40 passes, as -1 * -40 > 0, and moves the point to -40; one at t = 40 is ignored.
  const double sigma = SignOf(d.positions.empty() ? 1 : d.positions[0]);
  const double t = std::cos(d.angle) * (p.x - d.x) + std::sin(d.angle) * (p.y - d.y);
  const double l = std::hypot(p.x - d.x, p.y - d.y);
  if (!(sigma * t > 0) || l < m) return;
  MoveCurrent(sigma * l, phantom);
}

void CChainLine::AfterInput() {
  CChainLineData& d = Line();
  auto& state = ChainLineState();
  if (d.inputType == kInputReEdit || d.inputType == kInputReplaceView) return;
  inputStep = 0;
  state.pickPoint = {};
  state.elementPicked = false;
  if (d.positions.empty()) return;
  // The point still following the cursor was never given.
  if (state.currentPoint >= 0 && state.currentPoint < static_cast<int>(d.positions.size())) {
    // If only an element was picked, this empties the list and nothing is stored.
    d.positions.erase(d.positions.begin() + state.currentPoint);
  }
  if (!d.positions.empty()) {
    skipDraw = 0;
    BuildGroup(true, true, 0);
    Store(true, true, true);
    ClearGroup();
  }
  state.currentPoint = -1;
}

int CChainLine::GetHotPoint(void* out, int index) {
  const CChainLineData& d = Line();
  const int count = static_cast<int>(d.positions.size());
  // Index 0 is the shelf start, 1 the shelf's far end and 2 onward the positions, hence the upper
  // bound of count + 1.
  if (!out || index < 0 || index > count + 1) return 0;
  auto* o = static_cast<double*>(out);
  o[1] = 0;
  if (index == 0) {
    o[0] = d.shelfStart;
  } else if (index == 1) {
    const double l = ShelfLength(FirstLeaderText(d.obj)) / DrawingScale();
    const double phi = ShelfAngleInFrame(d.shelfDirection, d.angle);
    o[0] = d.shelfStart + l * std::cos(phi);
    o[1] = l * std::sin(phi);
  } else {
    o[0] = d.positions[index - 2];
  }
  return 1;
}

int CChainLine::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  CChainLineData& d = Line();
  const int count = static_cast<int>(d.positions.size());
  if (!point || !doc || index < 0 || index > count + 1 || count == 0) return 0;
  const auto* in = static_cast<const double*>(point);
  const double m = ChainLineMinStart();
  auto& state = ChainLineState();
  if (index == 0) {
    const auto [lo, hi] = std::minmax_element(d.positions.begin(), d.positions.end());
    // The shelf start has to stay outside the run of points by at least m: with points from 20 to
    // 50 and m = 4, a place strictly between 16 and 54 is refused and the old one kept.
    if (in[0] > *lo - m && in[0] < *hi + m) return 1;
    d.shelfStart = in[0];
  } else if (index == 1) {
    Vec2 v{in[0] - d.shelfStart, in[1]};
    RotateVector(v, d.angle);
    d.shelfDirection = ShelfDirectionOf(v);
  } else {
    // index names the place where the drag began, but swaps carry the point elsewhere, so the
    // shared currentPoint tracks it between calls. Dragging point 0 of 10, 20, 30 to 25 swaps it
    // with 20, k becomes 1, and the list is 20, 25, 30 before the gap is applied.
    if (state.currentPoint < 0) state.currentPoint = index - 2;
    int& k = state.currentPoint;
    k = std::min(k, count - 1);
    if (k > 0 && in[0] < d.positions[k - 1]) {
      std::swap(d.positions[k - 1], d.positions[k]);
      --k;
    } else if (k < count - 1 && in[0] > d.positions[k + 1]) {
      std::swap(d.positions[k], d.positions[k + 1]);
      ++k;
    }
    if (count >= 2) {
      const double r = d.positions[k == 0 ? 1 : 0];
      if (SignOf(in[0] - m - d.shelfStart) != SignOf(r - d.shelfStart)) return 1;
    }
    d.positions[k] = in[0];
    ApplyGap(d.positions, k, ChainLineGap());
  }
  skipDraw = 0;
  BuildGroup(true, false, 0);
  doc->SetMacroPlacement(d.obj, 0, 0, 0, 1);
  Store(true, false, true);
  ClearGroup();
  return 1;
}

int CChainLine::EndHotPointMove(int, int) {
  ChainLineState().currentPoint = -1;
  return 1;
}

}  // namespace symdoc

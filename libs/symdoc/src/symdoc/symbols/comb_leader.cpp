#include "symdoc/symbols/comb_leader.h"

#include <algorithm>
#include <cmath>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/curve_normal.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/base/strings.h"
#include "symdoc/base/text_block_width.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/symbols/leader_texts.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr int kCombPromptProperty = 1;
constexpr int kCombFixedItems = 8;
constexpr int kCombSpineStyle = 2;
constexpr double kCombPickMm = 5, kCombShelfMm = 10, kCombNoShelfMm = 5;
constexpr double kCombAxisSlack = 0.0001, kCombRuleSlack = 0.05;
enum CombItem { kCbShelf, kCbOrientation, kCbReserved, kCbAbove, kCbBelow, kCbShelfStart, kCbTip, kCbShelfDirection };

struct CombSpan {
  double lo = 0, hi = 0;
};
CombSpan SpanOf(const std::vector<CombTooth>& teeth) {
  CombSpan s{teeth.front().toothBase, teeth.front().toothBase};
  for (const CombTooth& t : teeth) s.lo = std::min(s.lo, t.toothBase), s.hi = std::max(s.hi, t.toothBase);
  return s;
}

}  // namespace

double CombTooth::EndX() const { return toothBase + toothLength * std::cos(toothDirection); }
double CombTooth::EndY() const { return toothLength * std::sin(toothDirection); }

bool& CombElementPending() {
  static bool pending = true;
  return pending;
}

CCombLineData::CCombLineData() {
  typeCode = kCmdCombLine;
  ReadParams(kDefaults);
}

bool CCombLineData::ReadParams(std::int32_t object) {
  if (object == kDefaults) {
    if (!CElementData::ReadParams(object)) return false;
    Append(ItemKind::kShort, std::int32_t{0});
    Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kText, std::string());
    Append(ItemKind::kText, std::string());
    Append(ItemKind::kDouble, 0.0);
    Append(ItemKind::kShort, std::int32_t{0});
    Append(ItemKind::kLong, std::int32_t{0});
    return true;
  }
  if (!Values()) return false;
  // One leader text more than there are teeth.
  const int leaders = CountLeaderTexts(object);
  if (leaders < 1 || !CElementData::ReadParams(object)) return false;
  const int count = leaders - 1;
  const auto values = Values();
  if (!values || values->Count() != paramBase + kCombFixedItems + 3 * count) return false;
  auto at = [this](int i) { return ParamIndex(&i); };
  std::int32_t shelf, orient, reserved, tip, dir;
  std::string above, below;
  double start;
  if (!GetInt(at(kCbShelf), ItemKind::kShort, shelf) || !GetInt(at(kCbOrientation), ItemKind::kInteger, orient) ||
      !GetInt(at(kCbReserved), ItemKind::kInteger, reserved) || !GetText(at(kCbAbove), above) ||
      !GetText(at(kCbBelow), below) || !GetDouble(at(kCbShelfStart), start) ||
      !GetInt(at(kCbTip), ItemKind::kShort, tip) || !GetInt(at(kCbShelfDirection), ItemKind::kLong, dir)) {
    return false;
  }
  std::vector<CombTooth> read(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    const int base = kCombFixedItems + 3 * k;
    if (!GetDouble(at(base), read[k].toothLength) || !GetDouble(at(base + 1), read[k].toothDirection) ||
        !GetDouble(at(base + 2), read[k].toothBase)) {
      return false;
    }
  }
  hasShelf = shelf != 0, orientation = orient, reservedValue = reserved, textAbove = above, textBelow = below;
  shelfStart = start, tipType = static_cast<std::int16_t>(tip), shelfDirection = dir;
  teeth = std::move(read);
  return true;
}

bool CCombLineData::SaveParams(std::int32_t object, bool place) {
  const auto values = Values();
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kCbShelf), ItemKind::kShort, std::int32_t{hasShelf ? 1 : 0});
  Put(at(kCbOrientation), ItemKind::kInteger, orientation);
  Put(at(kCbReserved), ItemKind::kInteger, reservedValue);
  Put(at(kCbAbove), ItemKind::kText, textAbove);
  Put(at(kCbBelow), ItemKind::kText, textBelow);
  Put(at(kCbShelfStart), ItemKind::kDouble, shelfStart);
  Put(at(kCbTip), ItemKind::kShort, std::int32_t{tipType});
  Put(at(kCbShelfDirection), ItemKind::kLong, shelfDirection);
  const int count = static_cast<int>(teeth.size());
  while (values && values->Count() < paramBase + kCombFixedItems + 3 * count) Append(ItemKind::kDouble, 0.0);
  for (int k = 0; k < count; ++k) {
    const int base = kCombFixedItems + 3 * k;
    Put(at(base), ItemKind::kDouble, teeth[k].toothLength);
    Put(at(base + 1), ItemKind::kDouble, teeth[k].toothDirection);
    Put(at(base + 2), ItemKind::kDouble, teeth[k].toothBase);
  }
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

CCombLine::CCombLine() : CElement(std::make_unique<CCombLineData>()) {}

void CCombLine::PreparePrompt(IParamStruct& request, int phase) {
  const bool element = Comb().orientation == kCombAlongElement;
  int id = 0;
  if (phase == 0) id = element ? kStrCombElement : kStrCombSpine;
  if (phase == 1) id = element ? kStrCombSpine : kStrCombTarget;
  if (phase == 2) id = kStrCombTarget;
  if (id != 0) request.SetProperty(kCombPromptProperty, TableText(id));
}

double CCombLine::TextLength() {
  return TextBlockWidth(FirstLeaderText(data->obj)) / DrawingScale();
}

void CCombLine::Draw() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  CCombLineData& d = Comb();
  const bool guide = (inputStep == 1 && d.orientation != kCombAlongPoints) ||
                     (inputStep == 2 && d.orientation == kCombAlongPoints);
  if (guide) {
    doc->DrawInfiniteLine(0, 0, d.angle * kDegreesPerRadian);
    return;
  }
  if (d.teeth.empty()) return;
  const CombSpan span = SpanOf(d.teeth);
  doc->DrawLine(span.lo, 0, span.hi, 0, kCombSpineStyle);
  const double end = d.hasShelf ? (std::fabs(d.shelfStart - span.hi) > std::fabs(d.shelfStart - span.lo) ? span.lo : span.hi)
                                : d.shelfStart + 1;
  DrawLeaderText({d.shelfStart, 0}, {end, 0}, 0, d.shelfDirection, d.textAbove, d.textBelow);
  for (const CombTooth& t : d.teeth) {
    if (DrawLeaderText({t.toothBase, 0}, {t.EndX(), t.EndY()}, d.tipType, 0, "", "", 0) == 0) break;
  }
  if (auto& host = appbase::GetDraftonObject()) host->ResetResult();
}

int CCombLine::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  auto& doc = appbase::GetDocument2D();
  if (!px || !py || !doc) return 1;
  CCombLineData& d = Comb();
  const auto rebuild = [&] {
    const dt::reference shown = BuildGroup(true, false, 0);
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(shown)});
  };
  if (dynamic != 0) {
    if (inputStep == 2 && d.orientation == kCombAlongPoints && !d.teeth.empty()) {
      d.angle = AngleOf({*px - d.teeth[0].toothLength, *py - d.teeth[0].toothBase});
      rebuild();
    }
    return 1;
  }
  if (cmd != kCommandPoint) return 1;
  if (inputStep == 0 && CombElementPending() && d.orientation == kCombAlongElement) {
    const dt::reference picked = doc->ObjectAtPoint(*px, *py, kCombPickMm / DrawingScale());
    double normal = 0;
    if (picked != 0 && CurveNormalAt(nullptr, picked, *px, *py, normal, nullptr) != kNormalNone) {
      d.angle = normal + M_PI / 2;
    } else {
      d.orientation = kCombHorizontal;
    }
    CombElementPending() = false;
    if (info) PreparePrompt(*info, 1);
    return 1;
  }
  if (inputStep == 0) {
    skipDraw = 0;
    if (info) PreparePrompt(*info, d.orientation == kCombAlongElement ? 2 : 1);
    inputStep = 1;
    d.SetPoint(px, py);
    if (d.orientation == kCombHorizontal) d.angle = 0;
    if (d.orientation == kCombVertical) d.angle = M_PI / 2;
    if (d.orientation != kCombAlongPoints) rebuild();
    return 1;
  }
  // The provisional tooth holds the first point (x in its length, y in its base) until the input ends.
  if (inputStep == 1) d.teeth.push_back({*px, 0, *py});
  // A point given without a move before it turns the spine along the points as the move would have.
  if (inputStep == 2 && d.orientation == kCombAlongPoints && !d.teeth.empty()) {
    d.angle = AngleOf({*px - d.teeth[0].toothLength, *py - d.teeth[0].toothBase});
  }
  const dt::reference mark = doc->DrawPoint(*px, *py, kInputPointStyle);
  if (mark != 0) inputPoints_.push_back(mark);
  ++inputStep;
  if (info) PreparePrompt(*info, 2);
  return 1;
}

void CCombLine::AfterInput() {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  CCombLineData& d = Comb();
  if (d.inputType == kInputReEdit || d.inputType == kInputReplaceView || !doc || !host) return;
  if (d.teeth.empty()) {
    inputStep = 0;
    // Points left by an input that gave no tooth go all the same.
    for (const dt::reference r : inputPoints_) doc->DeleteObject(r);
    inputPoints_.clear();
    return;
  }
  if (d.inputType == kInputStrain) {
    CombElementPending() = true;
    d.teeth.clear();
    const double c = std::cos(d.angle), sn = std::sin(d.angle);
    std::vector<dt::reference> taken;
    const auto pt = host->NewParamStruct(param::kPointParams);
    // Only the points this input made: the user's own points of that style stay.
    for (const dt::reference r : inputPoints_) {
      if (!pt || !doc->Exists(r)) continue;
      pt->Init();
      if (!doc->ReadParams(r, *pt, -1)) continue;
      const auto style = pt->Property(3);
      if (!std::holds_alternative<std::int32_t>(style) || std::get<std::int32_t>(style) != kInputPointStyle) continue;
      const double dx = std::get<double>(pt->Property(1)) - d.x, dy = std::get<double>(pt->Property(2)) - d.y;
      const double u = dx * c + dy * sn, v = -dx * sn + dy * c;
      CombTooth t{0, toothAngle, 0};
      t.toothDirection = v > 0 ? -std::fabs(t.toothDirection) : std::fabs(t.toothDirection);
      t.toothLength = v / std::sin(t.toothDirection);
      t.toothBase = u - std::cos(t.toothDirection) * t.toothLength;
      d.teeth.push_back(t);
      taken.push_back(r);
    }
    inputPoints_.clear();
    if (taken.empty()) {
      inputStep = 0;
      return;
    }
    for (const dt::reference r : taken) doc->DeleteObject(r);
    std::sort(d.teeth.begin(), d.teeth.end(), [](const CombTooth& a, const CombTooth& b) { return a.toothBase < b.toothBase; });
    const CombSpan span = SpanOf(d.teeth);
    const double s = DrawingScale();
    if (d.hasShelf) {
      d.shelfStart = span.hi + kCombShelfMm / s;
      if (std::cos(d.angle) < 0) d.shelfDirection = -1;
    } else {
      d.shelfStart = span.lo + kCombNoShelfMm / s;
    }
  }
  inputStep = 0;
  if (d.teeth.size() < 2) return;
  skipDraw = 0;
  BuildGroup(true, d.orientation == kCombAlongPoints, 0);
  Store(true, true, true);
  ClearGroup();
}

int CCombLine::GetHotPoint(void* out, int index) {
  const CCombLineData& d = Comb();
  const int n = static_cast<int>(d.teeth.size());
  const int first = d.hasShelf ? 2 : 1;
  if (!out || index < 0 || index >= first + 2 * n) return 0;
  auto* o = static_cast<double*>(out);
  o[1] = 0;
  if (index == 0) {
    o[0] = d.shelfStart;
  } else if (index == 1 && d.hasShelf) {
    const double l = TextLength();
    const double phi = ShelfAngleInFrame(d.shelfDirection, d.angle);
    o[0] = d.shelfStart + l * std::cos(phi);
    o[1] = l * std::sin(phi);
  } else if (index < first + n) {
    o[0] = d.teeth[index - first].toothBase;
  } else {
    const CombTooth& t = d.teeth[index - first - n];
    o[0] = t.EndX();
    o[1] = t.EndY();
  }
  return 1;
}

void CCombLine::CorrectTextPosition() {
  CCombLineData& d = Comb();
  if (d.teeth.empty()) return;
  const CombSpan span = SpanOf(d.teeth);
  const double s = DrawingScale(), t = TextLength();
  if (d.hasShelf) {
    if (d.shelfStart > span.lo && d.shelfStart < span.hi) {
      d.shelfStart = std::fabs(d.shelfStart - span.hi) <= std::fabs(d.shelfStart - span.lo) ? span.hi + kCombNoShelfMm / s
                                                                                           : span.lo - kCombNoShelfMm / s;
    }
    return;
  }
  if (t >= span.hi - span.lo) d.hasShelf = true;
  const double along = t * (d.orientation == kCombHorizontal ? std::cos(d.angle) : std::sin(d.angle));
  const auto between = [&](double v) {
    return (v > d.shelfStart && v < d.shelfStart + along) || (v < d.shelfStart && v > d.shelfStart + along);
  };
  if (between(span.lo)) d.shelfStart = span.lo;
  else if (between(span.hi)) d.shelfStart = span.hi - along;
}

void CCombLine::ChangeToothAngle(double angle) {
  CCombLineData& d = Comb();
  for (CombTooth& t : d.teeth) {
    const double endX = t.EndX();
    const double old = t.toothDirection;
    t.toothDirection = old < 0 ? -std::fabs(angle) : std::fabs(angle);
    t.toothLength = t.toothLength * std::sin(old) / std::sin(t.toothDirection);
    t.toothBase = endX - std::cos(t.toothDirection) * t.toothLength;
  }
  if (!d.teeth.empty()) CorrectTextPosition();
}

int CCombLine::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  CCombLineData& d = Comb();
  const int n = static_cast<int>(d.teeth.size());
  const int first = d.hasShelf ? 2 : 1;
  if (!point || !doc || index < 0 || index >= first + 2 * n || n == 0) return 0;
  const double x = static_cast<const double*>(point)[0], y = static_cast<const double*>(point)[1];
  const CombSpan span = SpanOf(d.teeth);
  const double c = std::cos(d.angle), sn = std::sin(d.angle);
  const double t = TextLength();
  bool redraw = true;
  if (index == 0 && d.hasShelf) {
    if (x > span.lo && x < span.hi) {
      const bool toLo = std::fabs(x - span.lo) < std::fabs(x - span.hi);
      d.shelfStart = toLo ? span.lo : span.hi;
      const auto horizontal = [&] {
        if (d.shelfDirection == 1 || d.shelfDirection == -1) d.shelfDirection = toLo == (c >= 0) ? -1 : 1;
      };
      const auto vertical = [&] {
        if (d.shelfDirection == 2 || d.shelfDirection == 3) d.shelfDirection = toLo == (sn >= 0) ? 3 : 2;
      };
      if (d.orientation == kCombHorizontal) horizontal();
      if (d.orientation == kCombVertical) vertical();
      if (d.orientation == kCombAlongElement) {
        if (std::fabs(sn) <= kCombRuleSlack) horizontal();
        else if (std::fabs(c) <= kCombRuleSlack) vertical();
      }
    } else {
      d.shelfStart = x;
    }
  } else if (index == 0) {
    const bool straight = (d.orientation == kCombHorizontal && std::fabs(c - 1) <= kCombAxisSlack) ||
                          (d.orientation == kCombVertical && std::fabs(sn - 1) <= kCombAxisSlack);
    if (straight) {
      if (x < span.lo || x > span.hi - t) return 1;
      d.shelfStart = x;
    }
  } else if (index == 1 && d.hasShelf) {
    Vec2 v{x - d.shelfStart, y};
    RotateVector(v, d.angle);
    d.shelfDirection = ShelfDirectionOf(v);
  } else if (index < first + n) {
    CombTooth& moved = d.teeth[index - first];
    doc->SetMacroPlacement(d.obj, 0, y, 0, 1);
    for (CombTooth& tooth : d.teeth) {
      const double endX = tooth.EndX();
      const double before = tooth.toothLength;
      tooth.toothLength -= y / std::sin(tooth.toothDirection);
      if (SignOf(before) != SignOf(tooth.toothLength)) {
        tooth.toothDirection = -tooth.toothDirection;
        tooth.toothLength = -tooth.toothLength;
      }
      tooth.toothBase = endX - std::cos(tooth.toothDirection) * tooth.toothLength;
    }
    const double w = std::cos(moved.toothDirection) * moved.toothLength;
    const double endX = moved.EndX();
    if ((w >= 0 && endX < x) || (w < 0 && endX > x)) {
      moved.toothDirection = M_PI - moved.toothDirection;
      moved.toothBase += 2 * w;
    }
    CorrectTextPosition();
  } else {
    CombTooth& tooth = d.teeth[index - first - n];
    tooth.toothLength = SignOf(std::sin(tooth.toothDirection)) * SignOf(y) * std::hypot(x - tooth.toothBase, y);
    tooth.toothBase = x - std::cos(tooth.toothDirection) * tooth.toothLength;
    const CombSpan now = SpanOf(d.teeth);
    if (d.hasShelf) {
      if (d.shelfStart > now.lo && d.shelfStart < now.hi) {
        d.shelfStart = std::fabs(d.shelfStart - now.lo) < std::fabs(d.shelfStart - now.hi) ? now.lo : now.hi;
      }
    } else if (t >= now.hi - now.lo) {
      redraw = false;
    } else {
      const double along = t * (d.orientation == kCombHorizontal ? c : sn);
      const auto between = [&](double v) {
        return (v > d.shelfStart && v < d.shelfStart + along) || (v < d.shelfStart && v > d.shelfStart + along);
      };
      if (between(now.lo)) d.shelfStart = now.lo;
      else if (between(now.hi)) d.shelfStart = now.hi - along;
    }
  }
  if (!redraw) return 1;
  skipDraw = 0;
  BuildGroup(true, false, 0);
  doc->SetMacroPlacement(d.obj, 0, 0, 0, 1);
  Store(true, false, true);
  ClearGroup();
  return 1;
}

}  // namespace symdoc

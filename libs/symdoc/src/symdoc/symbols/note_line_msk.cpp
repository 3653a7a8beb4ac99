/*
 * Handles a leader whose arrow point is the origin and whose shelf start is stored as an offset
 * from it. Input sets the arrow, then the shelf; dragging a hot point moves the whole leader or
 * changes one of the two points, and a changed pair is shifted so that the arrow is at zero again.
 * The variant limits the movement: two variants lock one axis, one slides the shelf along its
 * line, and the last is free. Drawing hands the points to the shared leader block, for which
 * FillLeaderTexts supplies the texts.
 */
#include "symdoc/symbols/note_line_msk.h"

#include <cmath>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/curve_normal.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "platform/numtext.h"

namespace symdoc {
namespace {

constexpr int kMskItems = 7;
// Storage order; the defaults, the read and the save must all follow it. The arrow point has no
// slot because the shelf is kept relative to it.
enum MskItem { kMskVariant, kMskShelfX, kMskShelfY, kMskStyleName, kMskAssembly, kMskDirX, kMskDirY };
constexpr int kMskPromptProperty = 1;
constexpr int kMskHotPoints = 2;
constexpr int kMskLineItems = 2, kMskItemText = 2;
constexpr double kMskTolerance = 0.0001, kMskShortest = 0.0001, kMskThicknessShown = 0.001;
constexpr double kMskPickRadius = 5, kMskShelfLength = 2;
constexpr int kPlaceInOwnFrame = 1;

double Paper(double mm) {
  const double s = GetSymdocApp().viewScale;
  return s > 0 ? mm / s : mm;
}

double LengthOf(Vec2 v) { return std::hypot(v.x, v.y); }

// The foot of the perpendicular from p on the line through a and b, as the hot points take it.
Vec2 MskProjection(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 d{b.x - a.x, b.y - a.y};
  // Two points this close give no direction. The origin returned here equals a normalised arrow
  // point, so the caller measures a zero length and keeps its old shelf.
  if (std::abs(d.x) <= kMskTolerance && std::abs(d.y) <= kMskTolerance) return {0, 0};
  // t is not clamped, so the foot may lie beyond b: a = (0, 0), b = (2, 0), p = (5, 3) gives t =
  // 10 / 4 = 2.5 and the foot (5, 0).
  const double t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y);
  return {a.x + t * d.x, a.y + t * d.y};
}

}  // namespace

CNoteLineMSKData::CNoteLineMSKData() {
  typeCode = kCmdNoteLineMsk;
  hotPointCount = kMskHotPoints;
  ReadParams(kDefaults);
}

bool CNoteLineMSKData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  if (object == kDefaults) {
    Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kDouble, 0.0);
    Append(ItemKind::kDouble, 0.0);
    Append(ItemKind::kText, std::string());
    Append(ItemKind::kText, std::string());
    Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kInteger, std::int32_t{0});
    return true;
  }
  // A stored block is outside input: the items of a leader, each of its kind, or nothing is taken.
  const auto values = Values();
  if (!values || values->Count() != paramBase + kMskItems) return false;
  auto at = [this](int i) { return ParamIndex(&i); };
  std::int32_t v, dx, dy;
  double sx, sy;
  std::string name, assembly;
  if (!GetInt(at(kMskVariant), ItemKind::kInteger, v) || !GetDouble(at(kMskShelfX), sx) ||
      !GetDouble(at(kMskShelfY), sy) || !GetText(at(kMskStyleName), name) || !GetText(at(kMskAssembly), assembly) ||
      !GetInt(at(kMskDirX), ItemKind::kInteger, dx) || !GetInt(at(kMskDirY), ItemKind::kInteger, dy)) {
    return false;
  }
  variant = v, shelfPoint = {sx, sy}, arrowPoint = {0, 0}, assemblyName = assembly, dirX = dx, dirY = dy;
  style.name = name;
  // The layers are the document's, as it defines the style now.
  if (!GetSymdocApp().styleStore.FindStyle(style, assemblyName, name)) style.name = kMskStyleMissing;
  return true;
}

bool CNoteLineMSKData::SaveParams(std::int32_t object, bool place) {
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kMskVariant), ItemKind::kInteger, variant);
  Put(at(kMskShelfX), ItemKind::kDouble, shelfPoint.x);
  Put(at(kMskShelfY), ItemKind::kDouble, shelfPoint.y);
  Put(at(kMskStyleName), ItemKind::kText, style.name);
  Put(at(kMskAssembly), ItemKind::kText, assemblyName);
  Put(at(kMskDirX), ItemKind::kInteger, dirX);
  Put(at(kMskDirY), ItemKind::kInteger, dirY);
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

void CNoteLineMSKData::SetPoint(double* px, double* py) {
  CElementData::SetPoint(px, py);
  if (variant != kMskNormal) return;
  auto& doc = appbase::GetDocument2D();
  const std::int32_t found = doc ? static_cast<std::int32_t>(doc->ObjectAtPoint(x, y, Paper(kMskPickRadius))) : 0;
  double angle = 0;
  if (found != 0 && CurveNormalAt(nullptr, found, x, y, angle, nullptr) != kNormalNone) {
    shelfPoint = {arrowPoint.x + std::cos(angle) * Paper(kMskShelfLength),
                  arrowPoint.y + std::sin(angle) * Paper(kMskShelfLength)};
  } else {
    // With no element here, or one without a normal, the leader falls back to a locked axis, so
    // SetSecondPoint doesn't project on a line that was not set.
    variant = kMskToHorizontal;
  }
}

void CNoteLineMSKData::UpdateDirections() {
  dirX = arrowPoint.x - kMskTolerance <= shelfPoint.x ? 1 : -1;
  dirY = shelfPoint.y > arrowPoint.y ? 1 : -1;
}

// The shelf must be shifted first, while the arrow still holds its old value: arrow (5, 0) and
// shelf (5, 8) become (0, 0) and (0, 8).
void CNoteLineMSKData::Normalise() {
  shelfPoint = {shelfPoint.x - arrowPoint.x, shelfPoint.y - arrowPoint.y};
  arrowPoint = {0, 0};
}

// Expects normalised points, since the length is measured from the origin. A shelf at (0.6, 0.8)
// with 2 wanted becomes (1.2, 1.6). One shorter than kMskShortest has no usable direction and
// would divide by almost zero, so it stays.
void CNoteLineMSKData::KeepShelfLength() {
  const double length = LengthOf(shelfPoint), wanted = Paper(kMskShelfLength);
  if (variant == kMskNormal || length >= wanted || length < kMskShortest) return;
  shelfPoint = {shelfPoint.x * wanted / length, shelfPoint.y * wanted / length};
}

void CNoteLineMSKData::SetSecondPoint(double out[2], double* px, double* py, int flag) {
  out[0] = shelfPoint.x;
  out[1] = shelfPoint.y;
  const Vec2 p{*px - x, *py - y};
  if (flag == 0 || variant != kMskNormal) {
    shelfPoint = p;
    dirX = p.x >= arrowPoint.x - kMskTolerance ? 1 : -1;
    dirY = p.y >= arrowPoint.y - kMskTolerance ? 1 : -1;
  }
  if (flag != 0) {
    if (variant == kMskToHorizontal) arrowPoint.x = shelfPoint.x;
    if (variant == kMskToVertical) arrowPoint.y = shelfPoint.y;
    if (variant == kMskNormal) {
      // The normal keeps its direction: the cursor is projected on the line of arrow and shelf,
      // and a foot nearer than 2 paper units is dropped, leaving the earlier shelf.
      const Vec2 f = ProjectPointOnLine(arrowPoint, p, shelfPoint);
      if (LengthOf({f.x - arrowPoint.x, f.y - arrowPoint.y}) >= Paper(kMskShelfLength)) {
        shelfPoint = f;
        UpdateDirections();
      }
    }
  }
  Normalise();
  KeepShelfLength();
}

CNoteLineMSK::CNoteLineMSK() : CElement(std::make_unique<CNoteLineMSKData>()) {}

bool CNoteLineMSK::SetObject(std::int32_t object) { return data->ReadParams(object); }

// The small slack lets a scale equal to the limit count as reached despite rounding: with a limit
// of 0.01, 0.01 gives 2 and 0.009 gives 0.
std::int16_t CNoteLineMSK::ModeAt(double viewScale, double limit) { return viewScale - limit > -1e-7 ? 2 : 0; }

std::string CNoteLineMSK::LayerText(const CMaterialEntry& layer) {
  if (layer.material.empty()) return " ";
  std::string text = layer.material;
  if (std::abs(layer.thickness) < kMskThicknessShown) return text;
  const double whole = std::trunc(layer.thickness);
  // A whole thickness is written without decimals: "Brick" at 120 with unit "mm" gives "Brick  120
  // mm". A fraction of at least 0.001 switches to the fixed format.
  const std::string number = layer.thickness - whole >= kMskThicknessShown
                                 ? platform::FormatFixed(layer.thickness, 3)
                                 : platform::FormatInt(static_cast<long long>(whole));
  text += "  " + platform::WithComma(number);
  if (!layer.unit.empty()) text += " " + layer.unit;
  return text;
}

void CNoteLineMSK::Draw() {
  const CNoteLineMSKData& d = Leader();
  DrawLeaderBlock(*this, d.shelfPoint, d.arrowPoint, d.dirX, d.dirY,
                  ModeAt(GetSymdocApp().viewScale, d.modeScaleLimit));
}

void CNoteLineMSK::FillLeaderTexts(IParamStruct& leader, IParamStruct& line, IParamStruct& item) {
  const auto lines = leader.Array(dt::automation::param::kLeaderBlockLines);
  const auto items = line.Array(kMskLineItems);
  if (!lines || !items) return;
  for (const CMaterialEntry& layer : Leader().style.layers) {
    item.SetProperty(kMskItemText, LayerText(layer));
    items->Add(-1, item);
    lines->Add(-1, line);
    // The same line object serves each layer; without clearing, the texts of earlier layers would
    // pile up in it.
    items->Clear();
  }
}

int CNoteLineMSK::GetHotPoint(void* out, int index) {
  const CNoteLineMSKData& d = Leader();
  if (!out || index < 0 || index >= kMskHotPoints || (d.StyleMissing() && index > 0)) return 0;
  auto* p = static_cast<double*>(out);
  const Vec2 at = index == 0 ? d.arrowPoint : d.shelfPoint;
  p[0] = at.x;
  p[1] = at.y;
  return 1;
}

int CNoteLineMSK::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  if (!point || index < 0 || index >= kMskHotPoints || !doc) return 0;
  const auto* p = static_cast<const double*>(point);
  CNoteLineMSKData& d = Leader();
  auto moveWhole = [&] {
    doc->SetMacroPlacement(d.obj, p[0], p[1], 0, kPlaceInOwnFrame);
    return 1;
  };
  // Rebuilding needs the layers and would store the mark as the style's name, so the macro is just
  // repositioned.
  if (d.StyleMissing()) return moveWhole();
  const Vec2 to{p[0], p[1]};
  if (index == 1) {
    if (d.variant != kMskNormal) {
      d.shelfPoint = to;
      d.UpdateDirections();
    }
    if (d.variant == kMskToHorizontal) d.arrowPoint.x = d.shelfPoint.x;
    if (d.variant == kMskToVertical) d.arrowPoint.y = d.shelfPoint.y;
    if (d.variant == kMskNormal) {
      const Vec2 f = MskProjection(d.arrowPoint, d.shelfPoint, to);
      if (LengthOf({f.x - d.arrowPoint.x, f.y - d.arrowPoint.y}) >= Paper(kMskShelfLength)) {
        d.shelfPoint = f;
        d.UpdateDirections();
      }
    }
    // The arrow point keeps its place: a locked axis makes the shelf start give way.
    d.Normalise();
    d.KeepShelfLength();
  } else {
    if (d.variant == kMskNormal) return moveWhole();
    d.arrowPoint = to;
    // The shelf follows on the locked axis: shelf (0, 8) and an arrow dragged to (3, 1) give (3,
    // 8), then (0, 7) once normalised.
    if (d.variant == kMskToHorizontal) d.shelfPoint.x = to.x;
    if (d.variant == kMskToVertical) d.shelfPoint.y = to.y;
    d.Normalise();
    // The insertion point follows the arrow point, turned into the drawing.
    const double c = std::cos(d.angle), sn = std::sin(d.angle);
    // The dragged point is used here because Normalise has zeroed arrowPoint. At an angle of 90
    // degrees a move of (3, 1) shifts the insertion point by (-1, 3).
    const double at[2] = {d.x + to.x * c - to.y * sn, d.y + to.x * sn + to.y * c};
    d.SetPointXY(at);
  }
  BuildGroup(true, false, 0);
  Store(true, true, true);
  ClearGroup();
  return 1;
}

int CNoteLineMSK::GetHotPointText(int index, char** text) {
  auto& doc = appbase::GetDocument2D();
  if (!text || index < 0 || index >= kMskHotPoints || !doc) return 0;
  const CNoteLineMSKData& d = Leader();
  double x = 0, y = 0, degrees = 0;
  // The edited object: the one this symbol was read from.
  if (!doc->ReadPlacement(d.obj > 0 ? d.obj : 0, x, y, degrees)) return 0;
  if (d.StyleMissing()) {
    hint_ = "стиль не найден";
  } else {
    const Vec2 at = index == 0 ? d.arrowPoint : d.shelfPoint;
    hint_ = "x = " + platform::FormatFixed(x + at.x, 2) + "\ny = " + platform::FormatFixed(y + at.y, 2);
  }
  *text = hint_.data();
  return 1;
}

void CNoteLineMSK::PreparePrompt(IParamStruct& request, int phase) {
  if (phase == 0) request.SetProperty(kMskPromptProperty, TableText(kStrLeaderPoint));
  if (phase == 1) request.SetProperty(kMskPromptProperty, TableText(kStrInsertionPoint));
}

}  // namespace symdoc

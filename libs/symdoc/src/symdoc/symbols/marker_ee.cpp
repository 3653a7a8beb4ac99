/*
 * Keeps the parameters of a circle marker in a positional block, draws the marker and answers hot
 * point and prompt calls. The data class mirrors its fields to the block: reading fills the fields
 * when the whole block fits, and saving puts them back at the same positions. Drawing takes
 * radius, gap and font height in paper units and scales them to document units. It makes the texts
 * first, measures them and then places them, because their widths decide where they start.
 */
#include "symdoc/symbols/marker_ee.h"

#include <cstdio>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/symbols/upright_texts.h"

namespace symdoc {
namespace {

constexpr int kMarkerEeLineStyle = 2;
constexpr int kMarkerEePromptProperty = 1;
constexpr int kMarkerEeItems = 11;
// The order is the storage order: it must agree with the Append calls in ReadParams and the kinds
// used in SaveParams, and kMarkerEeItems must equal the number of names here.
enum MarkerEeItem { kEeFontName, kEeFontHeight, kEeFontNarrowing, kEeFontColour, kEeFontFlags, kEeRadius, kEeGap,
                    kEeDesignation, kEeNumber, kEeSheet, kEeStandalone };
constexpr char kHiddenMark = '$';

// Document units per paper unit: at a view scale of 0.5 a radius of 6 becomes 12. A scale of zero
// or less gives 1, which avoids a division by zero.
double PaperToDocument() {
  const double s = GetSymdocApp().viewScale;
  return s > 0 ? 1.0 / s : 1.0;
}

}  // namespace

CMarkerEEData::CMarkerEEData() {
  typeCode = kCmdMarkerEe;
  hotPointCount = 1;
  ReadParams(kDefaults);
}

bool CMarkerEEData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  // The defaults branch lays out eleven empty slots, one for each enum name, for later Put calls
  // to fill; the fields keep their initialisers.
  if (object == kDefaults) {
    Append(ItemKind::kText, std::string());
    for (int i = 0; i < 2; ++i) Append(ItemKind::kDouble, 0.0);
    for (int i = 0; i < 2; ++i) Append(ItemKind::kInteger, std::int32_t{0});
    for (int i = 0; i < 2; ++i) Append(ItemKind::kDouble, 0.0);
    Append(ItemKind::kText, std::string());
    for (int i = 0; i < 3; ++i) Append(ItemKind::kInteger, std::int32_t{0});
    return true;
  }
  // A stored block is outside input: the items of a marker, each of its kind, or nothing is taken.
  const auto values = Values();
  if (!values || values->Count() != paramBase + kMarkerEeItems) return false;
  auto at = [this](int i) { return ParamIndex(&i); };
  CFontParams f;
  double r, gap;
  std::string text;
  std::int32_t n, s, alone;
  if (!GetText(at(kEeFontName), f.fontName) || !GetDouble(at(kEeFontHeight), f.height) ||
      !GetDouble(at(kEeFontNarrowing), f.narrowing) || !GetInt(at(kEeFontColour), ItemKind::kInteger, f.colour) ||
      !GetInt(at(kEeFontFlags), ItemKind::kInteger, f.flags) || !GetDouble(at(kEeRadius), r) ||
      !GetDouble(at(kEeGap), gap) || !GetText(at(kEeDesignation), text) ||
      !GetInt(at(kEeNumber), ItemKind::kInteger, n) || !GetInt(at(kEeSheet), ItemKind::kInteger, s) ||
      !GetInt(at(kEeStandalone), ItemKind::kInteger, alone)) {
    return false;
  }
  // These fields change together after the last item has been read, so a failed read leaves them
  // as they were.
  font = f, radius = r, textGap = gap, designation = text, number = n, sheet = s, standalone = alone != 0;
  return true;
}

bool CMarkerEEData::SaveParams(std::int32_t object, bool place) {
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kEeFontName), ItemKind::kText, font.fontName);
  Put(at(kEeFontHeight), ItemKind::kDouble, font.height);
  Put(at(kEeFontNarrowing), ItemKind::kDouble, font.narrowing);
  Put(at(kEeFontColour), ItemKind::kInteger, font.colour);
  Put(at(kEeFontFlags), ItemKind::kInteger, font.flags);
  Put(at(kEeRadius), ItemKind::kDouble, radius);
  Put(at(kEeGap), ItemKind::kDouble, textGap);
  Put(at(kEeDesignation), ItemKind::kText, designation);
  Put(at(kEeNumber), ItemKind::kInteger, number);
  Put(at(kEeSheet), ItemKind::kInteger, sheet);
  Put(at(kEeStandalone), ItemKind::kInteger, std::int32_t{standalone ? 1 : 0});
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  // The base call comes last, since it is to store the block that the Put calls have just filled.
  return CElementData::SaveParams(object, place);
}

CMarkerEE::CMarkerEE() : CElement(std::make_unique<CMarkerEEData>()) {}

// A designation starting with '$' is stored but not drawn. "A" with number 3 gives "A 3", "$A"
// with 3 gives "3", and a number of zero or less is left out.
std::string CMarkerEE::UpperText(const CMarkerEEData& d) {
  std::string text;
  const bool shown = !d.designation.empty() && d.designation[0] != kHiddenMark;
  if (shown) text = d.designation;
  if (d.number > 0) text += (shown ? " " : "") + std::to_string(d.number);
  return text;
}

std::string CMarkerEE::LowerText(const CMarkerEEData& d) {
  if (d.sheet <= 0) return {};
  return d.sheet == kAnySheet ? "#" : std::to_string(d.sheet);
}

void CMarkerEE::Draw() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  const CMarkerEEData& d = Marker();
  const double s = PaperToDocument(), r = d.radius * s, cx = d.centre[0], cy = d.centre[1];
  doc->DrawCircle(cx, cy, r, kMarkerEeLineStyle);
  const std::string upper = UpperText(d), lower = LowerText(d);
  const std::int32_t top = DrawTextLine(0, 0, 0, upper, d.font);
  const std::int32_t bottom = DrawTextLine(0, 0, 0, lower, d.font);
  // The texts are measured in a closed macro: it is ended, measured and opened again.
  const dt::reference macro = doc->EndText();
  // Widths are turned into document units to match r. A text that gave no object counts as zero
  // wide.
  const double w1 = top != 0 ? doc->TextLength(top) * s : 0;
  const double w2 = !lower.empty() && bottom != 0 ? doc->TextLength(bottom) * s : 0;
  doc->ReopenMacro(macro);
  // The number stands over the centre line and the sheet under it as the sheet shows the circle,
  // upright in a turned or mirrored frame.
  const SheetFrame frame = SheetFrame::Of(d);
  const Vec2 c = frame.Shown({cx, cy});
  const double h = d.font.height * s;
  if (!lower.empty()) {
    // This centres the text on c.x: with r = 6 and w1 = 4 the start is 4 + c.x - 6, that is c.x -
    // 2. The gap lifts it off the line.
    PlaceUpright(top, frame, {(2 * r - w1) / 2 + c.x - r, c.y + d.textGap * s}, w1, h);
    PlaceUpright(bottom, frame, {(2 * r - w2) / 2 + c.x - r, c.y - d.textGap * s - h}, w2, h);
    doc->DrawLine(cx - r, cy, cx + r, cy, kMarkerEeLineStyle);
  } else {
    PlaceUpright(top, frame, {c.x - w1 / 2, c.y - h / 2}, w1, h);
  }
}

int CMarkerEE::GetHotPoint(void* out, int index) {
  if (!out || index < 0 || index >= data->hotPointCount) return 0;
  auto* p = static_cast<double*>(out);
  p[0] = Marker().centre[0];
  p[1] = Marker().centre[1];
  return 1;
}

int CMarkerEE::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  if (!point || index < 0 || index >= data->hotPointCount || !doc) return 0;
  const auto* p = static_cast<const double*>(point);
  // The whole macro is moved; no parameter changes, so nothing is stored again.
  doc->SetMacroPlacement(data->obj, p[0], p[1], 0, 1);
  return 1;
}

int CMarkerEE::GetHotPointText(int index, char** text) {
  auto& doc = appbase::GetDocument2D();
  if (!text || index < 0 || index >= data->hotPointCount || !doc) return 0;
  double x = 0, y = 0, degrees = 0;
  if (!doc->ReadPlacement(0, x, y, degrees)) return 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "x = %.2f\ny = %.2f", x + Marker().centre[0], y + Marker().centre[1]);
  // The caller gets a pointer into hint_, which must outlive this call; the next call overwrites
  // it.
  hint_ = buffer;
  *text = hint_.data();
  return 1;
}

void CMarkerEE::PreparePrompt(IParamStruct& request, int phase) {
  if (phase == 0) request.SetProperty(kMarkerEePromptProperty, TableText(kStrLeaderPoint));
  if (phase == 1) request.SetProperty(kMarkerEePromptProperty, TableText(kStrInsertionPoint));
}

}  // namespace symdoc

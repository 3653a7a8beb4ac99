/*
 * Draws and edits a change marker: a shelf with a slanted number frame, an optional note and
 * leaders from the start point. SetLeaderEnd turns a point into a leader's length and angle, and
 * for leader 0 also settles the side of the shelf; input and hot-point edits both go through it.
 * OnStrain fills the leaders one by one at the shared LeaderIndex, and AfterInput drops the spare
 * one and stores the marker. The number of leaders is kept as an attribute beside the parameter
 * block, and ReadParams refuses a marker whose attribute and block disagree.
 */
#include "symdoc/symbols/change_marker.h"

#include <cmath>
#include <cstdio>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "symdoc/symbols/upright_texts.h"
#include "appbase/binding/host_binding.h"
#include "hostapi/macro_edit.h"

namespace symdoc {
namespace {

constexpr int kChangeLineStyle = 2;
constexpr int kChangePromptProperty = 1;  // the request's prompt
constexpr int kChangeFixedItems = 15;
enum ChangeItem { kCmSizeA, kCmSizeB, kCmSizeC, kCmFontName, kCmFontHeight, kCmFontNarrowing, kCmFontColour,
                  kCmFontFlags, kCmNote, kCmFirst, kCmSecond, kCmFixAngle, kCmNumberWidth, kCmNoteWidth,
                  kCmDirection };
// The 60° line and its inverse slope as the symbol has always taken them.
constexpr double kSqrt3 = 1.73205080757, kInvSqrt3 = 0.57735026919;
constexpr double kSixtyProjection = 0.24999999999975692;  // 1 / (1 + kSqrt3²)
constexpr double kTan30 = 0.5773502691892515;
constexpr double kNearVertical = 0.0001;
constexpr double kUpright = 1.5707963267948966;
// A leader end this near the 60° line lies on it: the snap put it there, so it keeps its side.
constexpr double kOnSixty = 1e-6;
// The space between the start point and the note.
constexpr double kNoteLead = 3.0;

bool ShelfRight(std::int32_t d) { return d == kShelfRightFrameAbove || d == kShelfRightFrameBelow; }
bool FrameAbove(std::int32_t d) { return d == kShelfRightFrameAbove || d == kShelfLeftFrameAbove; }

}  // namespace

// One index for all markers; AfterInput sets it back to 0 so that the next marker starts with its
// first leader.
int& LeaderIndex() {
  static int index = 0;
  return index;
}

CChangeMarkerData::CChangeMarkerData() {
  typeCode = kCmdChangeMarker;
  ReadParams(kDefaults);
}

bool CChangeMarkerData::ReadParams(std::int32_t object) {
  std::int32_t count = 0;
  if (object != kDefaults) {
    if (!Values()) return false;
    // The count is outside input: a whole, non-negative number that the block's size agrees with.
    const double stored = ReadAttrDouble(object, kLeaderCountKey);
    auto& doc = appbase::GetDocument2D();
    // The negated test also catches a value that is not a number, and the upper bound keeps the
    // cast to an integer in range. 2.5 is refused; 3 goes on and must still match the block's
    // size.
    if (!doc || !(stored >= 0) || stored != std::floor(stored) || stored > 1e6) return false;
    count = static_cast<std::int32_t>(stored);
    if (doc->UserParamsSize(object) != kChangeMarkerFixedSize + kChangeMarkerLeaderSize * count) return false;
  }
  if (!CElementData::ReadParams(object)) return false;
  const auto values = Values();
  if (!values) return false;
  if (object == kDefaults) {
    // These fifteen items follow ChangeItem in order and kind. Reading and writing go by position,
    // so a change here needs the same change in the enum, the reads below and SaveParams.
    for (int i = 0; i < 3; ++i) Append(ItemKind::kDouble, 0.0);
    Append(ItemKind::kText, std::string());
    for (int i = 0; i < 2; ++i) Append(ItemKind::kDouble, 0.0);
    for (int i = 0; i < 2; ++i) Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kText, std::string());
    for (int i = 0; i < 3; ++i) Append(ItemKind::kInteger, std::int32_t{0});
    for (int i = 0; i < 2; ++i) Append(ItemKind::kDouble, 0.0);
    Append(ItemKind::kInteger, std::int32_t{0});
    return true;
  }
  // Each leader takes two doubles, so three leaders make 15 + 6 = 21 items past paramBase, and the
  // count must match exactly.
  if (values->Count() != paramBase + kChangeFixedItems + 2 * count) return false;
  auto at = [this](int i) { return ParamIndex(&i); };
  CFontParams f;
  double a, b, c, wNumber, wNote;
  std::string text;
  std::int32_t first, second, fix, dir;
  if (!GetDouble(at(kCmSizeA), a) || !GetDouble(at(kCmSizeB), b) || !GetDouble(at(kCmSizeC), c) ||
      !GetText(at(kCmFontName), f.fontName) || !GetDouble(at(kCmFontHeight), f.height) ||
      !GetDouble(at(kCmFontNarrowing), f.narrowing) || !GetInt(at(kCmFontColour), ItemKind::kInteger, f.colour) ||
      !GetInt(at(kCmFontFlags), ItemKind::kInteger, f.flags) || !GetText(at(kCmNote), text) ||
      !GetInt(at(kCmFirst), ItemKind::kInteger, first) || !GetInt(at(kCmSecond), ItemKind::kInteger, second) ||
      !GetInt(at(kCmFixAngle), ItemKind::kInteger, fix) || !GetDouble(at(kCmNumberWidth), wNumber) ||
      !GetDouble(at(kCmNoteWidth), wNote) || !GetInt(at(kCmDirection), ItemKind::kInteger, dir)) {
    return false;
  }
  std::vector<LeaderEnd> ends(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!GetDouble(at(kChangeFixedItems + 2 * i), ends[i].length) || !GetDouble(at(kChangeFixedItems + 2 * i + 1), ends[i].angle)) {
      return false;
    }
  }
  sizeA = a, sizeB = b, sizeC = c, noteFont = f, note = text, firstNumber = first, secondNumber = second;
  fixAngle = fix == 1, numberWidth = wNumber, noteWidth = wNote, direction = dir, leaders = std::move(ends);
  return true;
}

// Slots are appended first for leaders the block has no items for; length and angle of leader i
// then go to items 15 + 2i and 16 + 2i. AfterInput and KeepLeaderCount write the number of
// leaders.
bool CChangeMarkerData::SaveParams(std::int32_t object, bool place) {
  const auto values = Values();
  const int needed = kChangeFixedItems + 2 * static_cast<int>(leaders.size());
  while (values && values->Count() < paramBase + needed) Append(ItemKind::kDouble, 0.0);
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kCmSizeA), ItemKind::kDouble, sizeA);
  Put(at(kCmSizeB), ItemKind::kDouble, sizeB);
  Put(at(kCmSizeC), ItemKind::kDouble, sizeC);
  Put(at(kCmFontName), ItemKind::kText, noteFont.fontName);
  Put(at(kCmFontHeight), ItemKind::kDouble, noteFont.height);
  Put(at(kCmFontNarrowing), ItemKind::kDouble, noteFont.narrowing);
  Put(at(kCmFontColour), ItemKind::kInteger, noteFont.colour);
  Put(at(kCmFontFlags), ItemKind::kInteger, noteFont.flags);
  Put(at(kCmNote), ItemKind::kText, note);
  Put(at(kCmFirst), ItemKind::kInteger, firstNumber);
  Put(at(kCmSecond), ItemKind::kInteger, secondNumber);
  Put(at(kCmFixAngle), ItemKind::kInteger, std::int32_t{fixAngle ? 1 : 0});
  Put(at(kCmNumberWidth), ItemKind::kDouble, numberWidth);
  Put(at(kCmNoteWidth), ItemKind::kDouble, noteWidth);
  Put(at(kCmDirection), ItemKind::kInteger, direction);
  for (int i = 0; i < static_cast<int>(leaders.size()); ++i) {
    Put(at(kChangeFixedItems + 2 * i), ItemKind::kDouble, leaders[i].length);
    Put(at(kChangeFixedItems + 2 * i + 1), ItemKind::kDouble, leaders[i].angle);
  }
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

// Sets leader *index, which the caller has checked to be in range, and returns the offset actually
// used in out. Leader 0 has to lie across the 60° line from the shelf, and direction may change to
// keep it so; other leaders take the point as given.
void CChangeMarkerData::SetLeaderEnd(double out[2], const double* px, const double* py, const int* index, int) {
  double dx = *px - x, dy = *py - y;
  if (*index == 0) {
    const bool right = ShelfRight(direction);
    // Negative to the right of the 60° line and positive to the left: the offset (10, 0) gives
    // -17.32, which counts as crossed when the shelf is on the right.
    const double across = dy - kSqrt3 * dx;
    const bool crossed = std::fabs(across) > kOnSixty && (right ? across < 0 : across > 0);
    const auto onSixty = [&] {
      // The nearest point on the 60° line: (10, 0) gives t = 2.5 and the point (2.5, 4.33), a
      // leader of length 5.
      const double t = (dx + kSqrt3 * dy) * kSixtyProjection;
      dx = t;
      dy = kSqrt3 * t;
    };
    if (crossed) {
      // The shelf goes over to the other side; the frame stays above or below.
      static constexpr std::int32_t kFlipped[] = {0, kShelfLeftFrameAbove, kShelfRightFrameAbove,
                                                  kShelfRightFrameBelow, kShelfLeftFrameBelow};
      if (direction >= 1 && direction <= 4) direction = kFlipped[direction];
      onSixty();
    } else if (fixAngle) {
      // The limits are the bisectors between the horizontal and the 60° line, so the leader snaps
      // to the nearer of the two. For a right shelf, (-10, 4) lies between -5.77 and 17.32 and
      // becomes (-10, 0); (-10, -12) lies below and goes to (-7.70, -13.33).
      const bool wedge = right ? kInvSqrt3 * dx < dy && dy < -kSqrt3 * dx : -kSqrt3 * dx < dy && dy < kInvSqrt3 * dx;
      if (wedge) {
        dy = 0;
      } else {
        onSixty();
      }
    }
  }
  LeaderEnd& end = leaders[static_cast<std::size_t>(*index)];
  end.length = std::sqrt(dx * dx + dy * dy);
  // Close to the vertical the angle is set to plus or minus 90°; a leader of zero length gets
  // -90°.
  if (std::fabs(dx) <= kNearVertical) {
    end.angle = dy > 0 ? kUpright : -kUpright;
  } else {
    end.angle = std::atan2(dy, dx);
  }
  out[0] = dx;
  out[1] = dy;
}

CChangeMarker::CChangeMarker() : CElement(std::make_unique<CChangeMarkerData>()) {}

std::string CChangeMarker::NumberText(const CChangeMarkerData& d) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%i.%i", d.firstNumber, d.secondNumber);
  return buffer;
}

void CChangeMarker::Draw() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  CChangeMarkerData& d = Marker();
  const double scale = GetSymdocApp().viewScale;
  const double s = scale > 0 ? scale : 1.0;
  // The texts are drawn at the origin first because the frame's size depends on their widths; they
  // are moved into place once these are known.
  const std::int32_t number = DrawTextLine(0, 0, 0, NumberText(d), d.numberFont);
  const std::int32_t noteText = d.note.empty() ? 0 : DrawTextLine(0, 0, 0, d.note, d.noteFont);
  // Texts are measured in a closed macro: it is ended, measured and opened again.
  const dt::reference macro = doc->EndText();
  d.numberWidth = number != 0 ? doc->TextLength(number) : 0;
  d.noteWidth = noteText != 0 ? doc->TextLength(noteText) : 0;
  doc->ReopenMacro(macro);
  const double c = d.noteWidth / s;
  const double e = d.note.empty() ? 0 : (d.noteWidth + d.sizeC + kNoteLead) / s;
  // With s = 1, sizeA = 1, sizeB = 2, a text height of 3 and a numberWidth of 10: h = 5, k = 5 *
  // 0.577 = 2.89 is the sideways run of a 60° side over that height, and g = 14 + 2.89 = 16.89.
  // The width includes k so that the number clears both slanted sides by sizeB.
  const double h = (2 * d.sizeA + d.numberFont.height) / s;
  const double k = h * kTan30;
  const double g = (2 * d.sizeB + d.numberWidth) / s + k;
  const bool right = ShelfRight(d.direction), above = FrameAbove(d.direction);
  doc->DrawLine(0, 0, (right ? 1 : -1) * (e + g), 0, kChangeLineStyle);
  // The x of the frame's lower left corner. Above the shelf the lower side spans o to o + g; below
  // it the upper side spans o + k to o + k + g, hence the extra k. In all four directions the side
  // on the shelf lies between e and e + g from the start point.
  double o = 0;
  switch (d.direction) {
    case kShelfRightFrameAbove: o = e; break;
    case kShelfLeftFrameAbove: o = -(e + g); break;
    case kShelfLeftFrameBelow: o = -(k + g + e); break;
    default: o = e - k; break;
  }
  const double u = above ? 0 : -h, v = u + h;
  // In a turned or mirrored frame each text stays in its place, the number in its frame and the note
  // on the shelf beside the start point, and reads upright.
  const SheetFrame frame = SheetFrame::Of(d);
  if (number != 0) {
    const double x = d.sizeB / s + k + o, y = above ? d.sizeA / s : -(d.sizeA + d.numberFont.height) / s;
    doc->MoveObject(number, x, y);
    KeepUpright(number, frame, {x + d.numberWidth / s / 2, y + d.numberFont.height / s / 2});
  }
  if (noteText != 0) {
    const double x = right ? kNoteLead / s : -(kNoteLead / s + c), y = above ? d.sizeA / s : -(d.sizeA + d.noteFont.height) / s;
    doc->MoveObject(noteText, x, y);
    KeepUpright(noteText, frame, {x + c / 2, y + d.noteFont.height / s / 2});
  }
  // The side lying on the shelf is the shelf itself.
  doc->DrawLine(o, u, o + k, v, kChangeLineStyle);
  if (above) doc->DrawLine(o + k, v, o + k + g, v, kChangeLineStyle);
  doc->DrawLine(o + k + g, v, o + g, u, kChangeLineStyle);
  if (!above) doc->DrawLine(o + g, u, o, u, kChangeLineStyle);
  for (const LeaderEnd& l : d.leaders) {
    doc->DrawLine(0, 0, l.length * std::cos(l.angle), l.length * std::sin(l.angle), kChangeLineStyle);
  }
}

int CChangeMarker::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  CChangeMarkerData& d = Marker();
  const auto show = [&] {
    const dt::reference shown = BuildGroup(true, true, 0);
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(shown)});
  };
  // While skipDraw is set only a click counts: it gives the start point and adds the empty leader
  // that the cursor moves next.
  if (skipDraw != 0) {
    if (dynamic != 0 || cmd != kCommandPoint) return 1;
    if (info) PreparePrompt(*info, 1);
    d.SetPoint(px, py);
    d.leaders.push_back({});
    skipDraw = 0;
    return 1;
  }
  if (dynamic == 0 && cmd != kCommandPoint) return 1;
  int& index = LeaderIndex();
  if (index < 0 || index >= static_cast<int>(d.leaders.size())) return 1;
  double out[2];
  d.SetLeaderEnd(out, px, py, &index, 0);
  show();
  if (dynamic != 0) return 1;
  if (info) PreparePrompt(*info, 1);
  // The next leader is added even when the input ends here, so the last entry is a spare one in
  // both cases, and AfterInput relies on that when it removes it. Two placed leaders make three
  // entries before and two after.
  ++index;
  d.leaders.push_back({});
  if (d.severalLeaders) return 1;
  inputEnded = true;
  return 0;
}

void CChangeMarker::AfterInput() {
  CChangeMarkerData& d = Marker();
  if (d.inputType == kInputReEdit) return;
  LeaderIndex() = 0;
  if (d.inputType != kInputReplaceView && !d.leaders.empty()) d.leaders.pop_back();
  // Empty when just the start point was given, as the spare leader was then the only one; nothing
  // is stored.
  if (d.leaders.empty()) return;
  skipDraw = 0;
  BuildGroup(true, true, 0);
  WriteAttrDouble(d.obj, kLeaderCountKey, static_cast<double>(d.leaders.size()), kAttributeFile);
  Store(true, true, true);
  ClearGroup();
}

int CChangeMarker::GetHotPoint(void* out, int index) {
  const CChangeMarkerData& d = Marker();
  if (!out || index < 0 || index > static_cast<int>(d.leaders.size())) return 0;
  auto* p = static_cast<double*>(out);
  p[0] = p[1] = 0;
  if (index > 0) {
    const LeaderEnd& l = d.leaders[static_cast<std::size_t>(index - 1)];
    p[0] = l.length * std::cos(l.angle);
    p[1] = l.length * std::sin(l.angle);
  }
  return 1;
}

// Index 0 moves the whole marker without drawing it anew; index i moves leader i - 1, and with
// leader 0 this can flip the shelf to the other side.
int CChangeMarker::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  CChangeMarkerData& d = Marker();
  if (!point || index < 0 || index > static_cast<int>(d.leaders.size()) || !doc) return 0;
  const auto* p = static_cast<const double*>(point);
  if (index == 0) {
    doc->SetMacroPlacement(d.obj, p[0], p[1], 0, 1);
    return 1;
  }
  // The point is an offset from the start point: leader 0 keeps its side test and snapping.
  const double x = p[0] + d.x, y = p[1] + d.y;
  const int leader = index - 1;
  double out[2];
  d.SetLeaderEnd(out, &x, &y, &leader, 0);
  skipDraw = 0;
  BuildGroup(true, false, 0);
  doc->SetMacroPlacement(d.obj, 0, 0, 0, 1);
  Store(true, false, true);
  ClearGroup();
  KeepLeaderCount();
  return 1;
}

void CChangeMarker::Redraw(bool place) {
  CElement::Redraw(place);
  KeepLeaderCount();
}

// The host replaces an edited macro by the one drawn anew, without its attributes: the count goes
// with the block, or the marker could no longer be read.
void CChangeMarker::KeepLeaderCount() {
  // While a macro is being edited the count belongs on the macro under edit, not on data->obj. It
  // is written only when the stored value differs from the number of leaders.
  const auto object = dt::EditMacroMode() != 0 ? static_cast<std::int32_t>(dt::MacroUnderEdit()) : data->obj;
  if (object != 0 && ReadAttrDouble(object, kLeaderCountKey) != static_cast<double>(Marker().leaders.size())) {
    WriteAttrDouble(object, kLeaderCountKey, static_cast<double>(Marker().leaders.size()), kAttributeFile);
  }
}

void CChangeMarker::PreparePrompt(IParamStruct& request, int phase) {
  request.SetProperty(kChangePromptProperty, TableText(phase == 0 ? kStrShelfStart : kStrLeaderTarget));
}

}  // namespace symdoc

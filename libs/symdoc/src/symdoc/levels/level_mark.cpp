/*
 * Draws, stores, reads back, aligns and rebuilds level marks: macros whose text gives a point's
 * height relative to a base. A global model holds the mark in work, and a second global set of
 * settings supplies Build with the values, sizes, font and note, so a change must reach the set
 * that is read. Reset comes first, as it creates the parameter block and loads the edited mark.
 * Cursor callbacks or ApplyEdit then change the settings, and Build draws, stores and places the
 * macro. Placement rests on LevelSide, which splits a height between the drawing inside the macro
 * and the macro's own offset.
 */
#include "symdoc/levels/level_mark.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "symdoc/app/own_view.h"
#include "symdoc/app/rebuild.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "libkit/plane_geometry.h"
#include "appbase/binding/lib_module.h"
#include "hostapi/macro_frame.h"
#include "hostapi/objects.h"
#include "symdoc/symbols/element.h"
#include "symdoc/symbols/upright_texts.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
using dt::automation::PropertyValue;

constexpr int kLmPropLibraryPath = 1, kLmPropTitle = 2, kLmPropTypeCode = 3;
constexpr int kLmPhantomKind = 1, kLmPhantomByLibrary = 6;
constexpr int kLmRequestPrompt = 1, kLmRequestMode = 5, kLmRequestExport = 12, kLmRequestModule = 13;
constexpr int kLmTemporaryGroup = 1;
constexpr int kLmStyleThin = 1, kLmStyleMain = 2, kLmStyleFrame = 0;
constexpr int kLmSelectCrossing = 3;
constexpr int kLmCurrentLayerKind = 5;
constexpr double kLmShelfRaise = 5;
constexpr const char* kLmPickGroup = "qq";
constexpr const char* kLmFrameGroup = "group";


// Null without an active document. The pointer is borrowed, not owned.
dt::automation::IDocument2D* LmDoc() { return appbase::GetDocument2D().get(); }

std::string LmFormat(const char* format, double value) {
  // The buffer bounds the result: a text longer than 63 characters is cut, not overrun.
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The current layer's number (0 the default layer without a record).
std::int32_t LmCurrentLayer() {
  auto* doc = LmDoc();
  if (!doc) return 0;
  const dt::reference layer = doc->CurrentLayer(kLmCurrentLayerKind);
  return layer != 0 ? doc->LayerNumber(layer) : 0;
}

// An item of the value array; false past the end or for another kind.
bool LmItem(const dt::automation::IValueArray& values, int i, int kind, PropertyValue& value) {
  auto& host = appbase::GetDraftonObject();
  const auto item = host ? host->NewParamStruct(param::kVariant) : nullptr;
  if (!item || i >= values.Count() || !values.Read(i, *item)) return false;
  // Property 0 of a variant tells the kind, and the property numbered by that kind holds the
  // value, which is how LmVariant fills it. A mismatch in kind counts as a failed read, not as a
  // conversion.
  const PropertyValue held = item->Property(0);
  const auto* k = std::get_if<std::int32_t>(&held);
  if (!k || *k != kind) return false;
  value = item->Property(kind);
  return true;
}

bool LmDouble(const dt::automation::IValueArray& values, int i, double& out) {
  PropertyValue v;
  if (!LmItem(values, i, static_cast<int>(ItemKind::kDouble), v)) return false;
  const auto* d = std::get_if<double>(&v);
  // Infinity and NaN are refused here, so the geometry and the range tests after a read see finite
  // numbers.
  if (!d || !std::isfinite(*d)) return false;
  out = *d;
  return true;
}

bool LmInt(const dt::automation::IValueArray& values, int i, std::int32_t& out) {
  PropertyValue v;
  if (!LmItem(values, i, static_cast<int>(ItemKind::kInteger), v)) return false;
  const auto* n = std::get_if<std::int32_t>(&v);
  if (!n) return false;
  out = *n;
  return true;
}

bool LmText(const dt::automation::IValueArray& values, int i, std::string& out) {
  PropertyValue v;
  if (!LmItem(values, i, static_cast<int>(ItemKind::kText), v)) return false;
  const auto* t = std::get_if<std::string>(&v);
  if (!t) return false;
  out = *t;
  return true;
}

// The 18 stored values in their order, kind and value.
std::vector<std::pair<ItemKind, PropertyValue>> LmValues(const dtOrdDimSettings& s) {
  // The position in this list is the storage format: ReadParams fetches the same values by index 0
  // to 17. Moving or inserting an entry makes marks already stored in documents unreadable or
  // wrong.
  return {{ItemKind::kDouble, s.markValue},
          {ItemKind::kDouble, s.pointX},
          {ItemKind::kDouble, s.leaderX},
          {ItemKind::kDouble, s.baseY},
          {ItemKind::kDouble, s.pointY},
          {ItemKind::kDouble, s.shelfY},
          {ItemKind::kInteger, std::int32_t{s.measured ? 1 : 0}},
          {ItemKind::kDouble, s.baseValue},
          {ItemKind::kDouble, s.sizeA},
          {ItemKind::kDouble, s.sizeB},
          {ItemKind::kDouble, s.markFont.height},
          {ItemKind::kDouble, s.markFont.narrowing},
          {ItemKind::kText, s.markNote},
          {ItemKind::kInteger, s.markFont.flags},
          {ItemKind::kInteger, s.markFont.colour},
          {ItemKind::kText, s.markFont.fontName},
          {ItemKind::kDouble, s.sizeC},
          {ItemKind::kDouble, s.sizeD}};
}

std::shared_ptr<dt::automation::IParamStruct> LmVariant(ItemKind kind, const PropertyValue& value) {
  auto& host = appbase::GetDraftonObject();
  auto item = host ? host->NewParamStruct(param::kVariant) : nullptr;
  if (!item) return nullptr;
  item->Init();
  item->SetProperty(static_cast<int>(kind), value);
  return item;
}

std::string LmTrim(const std::string& text) {
  // Inner blanks stay: "  a b " has its first other character at 2 and its last at 4, giving the
  // three characters "a b". A text of blanks alone becomes empty.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The objects of the named group the current selection is stored as; 0 when there is none.
dt::reference LmNameSelection(const char* name) {
  auto* doc = LmDoc();
  if (!doc) return 0;
  doc->StoreSelection(0, name);
  return doc->NamedGroup(name);
}

void LmDropGroup(const char* name) {
  auto* doc = LmDoc();
  if (!doc) return;
  const dt::reference g = doc->NamedGroup(name);
  if (g != 0 && doc->Exists(g)) {
    doc->DissolveGroup(g, 1);
    doc->DeleteObject(g);
  }
}

std::vector<dt::reference> LmMacrosOf(dt::reference group) {
  std::vector<dt::reference> out;
  auto& host = appbase::GetDraftonObject();
  const auto it = host ? host->NewIterator() : nullptr;
  if (!it || !it->Prepare(dt::automation::kMacroObjectType, group)) return out;
  // The references are collected before anything is done with them, so callers may delete and draw
  // macros while they loop over the result.
  for (dt::reference o = it->Step("F"); o != 0; o = it->Step("N")) out.push_back(o);
  it->Delete();
  return out;
}

// The level mark's own drawing: level line, leader, shelf, arrow and the value text, into the macro
// being drawn (the host keeps no macro inside another's drawing).
// In a turned or mirrored frame (an edit keeps the host's) the value is laid out over the shelf as the
// sheet shows it, upright.
void DrawLevelSymbol(const std::string& value, const CFontParams& font, double x, double x2, double yd,
                     double length, double offset, double a, double b, double c, double d, double height,
                     const SheetFrame& frame = {}) {
  auto* doc = LmDoc();
  if (!doc) return;
  const double s = DrawingScale();
  // The sign of x2 - x is the way the shelf runs, away from the measured point; equal values run
  // it to the left. The sign of yd is the shelf's side, which is why LevelSide never returns a yd
  // of the wrong sign.
  const double dir = x < x2 ? 1.0 : -1.0;
  const double side = yd > 0 ? 1.0 : -1.0;
  // Sizes are given as on the sheet and divided by the scale to get drawing units: height 3.5 with
  // a = 1 and d = 1 at scale 0.5 gives a shelf 11 units from the level line.
  const double h = (height + a + d) / s;
  doc->DrawLine(x, yd, x2 + dir * c / s, yd, kLmStyleMain);
  doc->DrawLine(x2, yd, x2, yd + side * h, kLmStyleMain);
  doc->DrawLine(x2, yd + side * h, x2 + dir * (length + b + 2) / s, yd + side * h, kLmStyleMain);
  // Two equal strokes from the leader's foot, each c wide and c high, make an arrow at 45 degrees
  // that opens toward the shelf.
  doc->DrawLine(x2, yd, x2 - c / s, yd + side * c / s, kLmStyleThin);
  doc->DrawLine(x2, yd, x2 + c / s, yd + side * c / s, kLmStyleThin);
  const double sx2 = frame.ShownX(x2), shelf = frame.ShownY(yd + side * h);
  // The text starts to the right of the leader or ends to the left of it, by the direction the
  // sheet shows. Offset is half of what the value lacks to fill the shelf, so length - 2 * offset
  // is the value's own width: 20 - 2 * 4 = 12.
  const double tx = frame.ShownX(dir) > 0 ? sx2 + (b + offset) / s : sx2 + (offset - length - b) / s;
  PlaceUpright(DrawTextLine(0, 0, 0, value, font), frame, {tx, shelf + a / s}, (length - 2 * offset) / s, height / s);
}

}  // namespace

// Chooses the height yd at which the level line is drawn inside the macro, and the offset b that
// the macro needs, with yd + b equal to pointY. DrawLevelSymbol reads the shelf's side from the
// sign of yd, so yd is positive exactly when the shelf is above. For pointY = -3 and shelfY = 4,
// the shelf is above, yd becomes 1 and b becomes -4.
LevelSideResult LevelSide(dtOrdDimSettings& s, dtOrdDimSettings* also) {
  // A point and shelf at one height have no side, so the shelf is raised and the mark points up.
  // The second settings are raised by the same amount to stay in step, unless they are the same
  // object, which would be raised twice.
  if (s.pointY == s.shelfY) {
    s.shelfY += kLmShelfRaise;
    if (also && also != &s) also->shelfY += kLmShelfRaise;
  }
  LevelSideResult r;
  r.above = s.pointY < s.shelfY;
  if (r.above && s.pointY <= 0) {
    r.yd = 1;
  } else if (!r.above && s.pointY > 0) {
    r.yd = -1;
  } else {
    r.yd = s.pointY;
  }
  r.b = s.pointY - r.yd;
  return r;
}

// Positive values get a plus sign: 3.5 gives "+3.500" and -1.2 gives "-1.200". The sign is judged
// after rounding, so 0.0004, first printed as "+0.000", ends as "0.000".
std::string LevelValueText(double value) {
  const std::string text = LmFormat(value > 0 ? "+%.3f" : "%.3f", value);
  // "-0.000" and "+0.000" read as 0: a zero mark carries no sign.
  return std::strtod(text.c_str(), nullptr) == 0 ? std::string("0.000") : text;
}

// The form for an edit field: no plus sign and a decimal comma, so 3.5 gives "3,500".
// ParseLevelNumber reads it back.
std::string LevelDialogText(double value) {
  std::string text = LmFormat("%.3f", value);
  if (std::strtod(text.c_str(), nullptr) == 0) text = LmFormat("%.3f", 0.0);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

// Accepts a comma or a point, so "3,5" and "3.5" both give 3.5. Reading stops at the first
// character that does not fit, and a text without a leading number gives 0.
double ParseLevelNumber(const std::string& text) {
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  return std::strtod(t.c_str(), nullptr);
}

dtOrdDim& LevelModel() {
  static dtOrdDim model;
  return model;
}

dtOrdDimSettings& CurrentLevelSettings() {
  static dtOrdDimSettings settings;
  return settings;
}

dtOrdDimSettings& ReferenceMark() {
  static dtOrdDimSettings settings;
  return settings;
}

// The size of the parameter block is tested first, as it needs no read. The title and the command
// code must then both match, since another macro may have a block of the same size. The block is
// read into a temporary structure, leaving the model's own untouched.
bool IsLevelMark(std::int32_t object) {
  auto* doc = LmDoc();
  auto& host = appbase::GetDraftonObject();
  if (!doc || !host || doc->UserParamsSize(object) != kLevelMarkBlockSize) return false;
  const auto block = host->NewParamStruct(param::kUserParams);
  if (!block) return false;
  block->Init();
  if (doc->ReadUserParams(object, *block) == 0) return false;
  const PropertyValue title = block->Property(kLmPropTitle);
  const PropertyValue code = block->Property(kLmPropTypeCode);
  const auto* t = std::get_if<std::string>(&title);
  const auto* c = std::get_if<std::int32_t>(&code);
  return t && *t == kLibraryTitle && c && *c == kCmdLevelMarks;
}

// The text is drawn into a temporary group, measured by the host and deleted again. The result is
// in the same sheet units as the font height, so callers divide it by the drawing scale. It is 0
// without a document or when nothing was drawn.
double MeasureTextLength(const std::string& text, const CFontParams& font) {
  auto* doc = LmDoc();
  if (!doc) return 0;
  doc->BeginGroup(kLmTemporaryGroup);
  const std::int32_t t = DrawTextLine(0, 0, 0, text, font);
  const dt::reference g = doc->EndGroup();
  const double length = t != 0 ? doc->TextLength(t) : 0;
  if (t != 0) doc->DeleteObject(t);
  doc->DissolveGroup(g, 1);
  if (doc->Exists(g)) doc->DeleteObject(g);
  return length;
}

// Brings the model to a known state, then loads the edited object if it is a level mark. Callers
// test editing afterwards to learn whether there is such a mark.
void dtOrdDim::Reset() {
  auto& host = appbase::GetDraftonObject();
  userParams = host ? host->NewParamStruct(param::kUserParams) : nullptr;
  if (userParams) userParams->Init();
  placeX = placeY = 0;
  placeAngle = 0;
  placeMirrored = false;
  inputStep = 1;
  singleMode = true;
  editing = false;
  rebuilding = 0;
  markLayer = -1;
  inputEnded = false;
  dtOrdDimSettings& current = CurrentLevelSettings();
  // Only the face and colour survive (the style word too, in the model).
  const CFontParams modelFont = s.markFont;
  const CFontParams currentFont = current.markFont;
  s = dtOrdDimSettings{};
  s.markFont.fontName = modelFont.fontName, s.markFont.colour = modelFont.colour, s.markFont.flags = modelFont.flags;
  current = dtOrdDimSettings{};
  current.markFont.fontName = currentFont.fontName, current.markFont.colour = currentFont.colour;
  current.markFont.flags = kLevelMarkFontFlags;
  // Has to precede ReadMark: the stored values are read into this block, and ReadParams refuses a
  // block without its full array.
  WriteNewParams();
  const std::int32_t edited = EditedObject();
  if (edited != 0 && IsLevelMark(edited)) {
    editing = true;
    ReadMark(edited);
    // IsLevelMark has returned true, so there is a document to ask. The layer is kept because
    // Build moves the redrawn mark back to it.
    markLayer = LmDoc()->LayerNumber(edited);
  }
}

void dtOrdDim::WriteNewParams() {
  auto& host = appbase::GetDraftonObject();
  if (!userParams || !host) return;
  // The array is attached while empty and then filled by appending, so the order of LmValues
  // becomes the order of the indices.
  const auto values = host->NewArray(dt::automation::kValueItemArray);
  if (!values || !userParams->AttachValues(values)) return;
  for (const auto& [kind, value] : LmValues(s))
    if (const auto item = LmVariant(kind, value)) values->Add(-1, *item);
  userParams->SetProperty(kLmPropLibraryPath, GetSymdocApp().libraryPath);
  userParams->SetProperty(kLmPropTitle, std::string(kLibraryTitle));
  userParams->SetProperty(kLmPropTypeCode, std::int32_t{kCmdLevelMarks});
}

// Replaces the values in place and leaves path, title and type code as WriteNewParams set them. A
// block with too few values is left alone, since there would be nothing to replace at the higher
// indices.
void dtOrdDim::WriteParams() {
  const auto values = userParams ? userParams->Values() : nullptr;
  if (!values || values->Count() < kLevelMarkValueCount) return;
  const auto items = LmValues(s);
  for (int i = 0; i < kLevelMarkValueCount; ++i)
    if (const auto item = LmVariant(items[i].first, items[i].second)) values->Replace(i, *item);
}

bool dtOrdDim::ReadParams() {
  const auto values = userParams ? userParams->Values() : nullptr;
  if (!values || values->Count() < kLevelMarkValueCount) return false;
  // Values are read into a copy, so a block that fails halfway leaves the model's settings as they
  // were.
  dtOrdDimSettings r = s;
  std::int32_t measured = 1;
  const bool ok = LmDouble(*values, 0, r.markValue) && LmDouble(*values, 1, r.pointX) &&
                  LmDouble(*values, 2, r.leaderX) && LmDouble(*values, 3, r.baseY) && LmDouble(*values, 4, r.pointY) &&
                  LmDouble(*values, 5, r.shelfY) && LmInt(*values, 6, measured) && LmDouble(*values, 7, r.baseValue) &&
                  LmDouble(*values, 8, r.sizeA) && LmDouble(*values, 9, r.sizeB) &&
                  LmDouble(*values, 10, r.markFont.height) && LmDouble(*values, 11, r.markFont.narrowing) &&
                  LmText(*values, 12, r.markNote) && LmInt(*values, 13, r.markFont.flags) &&
                  LmInt(*values, 14, r.markFont.colour) && LmText(*values, 15, r.markFont.fontName) &&
                  LmDouble(*values, 16, r.sizeC) && LmDouble(*values, 17, r.sizeD);
  // A stored block is outside input: a font that cannot be drawn is refused with the rest.
  if (!ok || r.markFont.height <= 0 || r.markFont.narrowing <= 0) return false;
  r.measured = measured != 0;
  s = r;
  // Build takes sizes, font, note and values from the current settings; without this copy a mark
  // that was read would be redrawn with those of an earlier one.
  dtOrdDimSettings& c = CurrentLevelSettings();
  c.markValue = s.markValue, c.pointX = s.pointX, c.leaderX = s.leaderX, c.baseY = s.baseY, c.pointY = s.pointY;
  c.shelfY = s.shelfY, c.sizeA = s.sizeA, c.sizeB = s.sizeB, c.sizeC = s.sizeC, c.sizeD = s.sizeD;
  c.baseValue = s.baseValue, c.measured = s.measured, c.markFont = s.markFont, c.markNote = s.markNote;
  return true;
}

// The parameters are read before the placement, so a refused block leaves the placement and
// markRef unchanged. Mirroring is asked for separately because ReadPlacement gives just the origin
// and the angle.
bool dtOrdDim::ReadMark(std::int32_t object) {
  auto* doc = LmDoc();
  if (!doc || !userParams || doc->ReadUserParams(object, *userParams) == 0 || !ReadParams()) return false;
  doc->ReadPlacement(object, placeX, placeY, placeAngle);
  placeAngle = libkit::DegreesInTurn(placeAngle);
  placeMirrored = dt::GetMacroMirrored(object);
  markRef = object;
  return true;
}

// Turns a height inside the macro into a document height. The point's x is needed as well, because
// in a turned macro it contributes to the document's y.
double dtOrdDim::LevelInDocument(double yd) const {
  return dt::MacroFrame{{placeX, placeY}, placeAngle, placeMirrored}.ToDocument(s.pointX, yd).y;
}

// Rewrites a turned or mirrored mark as an upright one at the same document position: the point
// and the leader go through the frame, and then the frame is cleared. An upright mark is left as
// it is.
void dtOrdDim::MakeUpright() {
  if (placeAngle == 0 && !placeMirrored) return;
  dtOrdDimSettings& c = CurrentLevelSettings();
  const LevelSideResult side = LevelSide(s, &c);
  const dt::MacroFrame frame{{placeX, placeY}, placeAngle, placeMirrored};
  const auto [pointX, level] = frame.ToDocument(s.pointX, side.yd);
  const double leaderX = frame.ToDocument(s.leaderX, side.yd).x;
  // The shelf stays on the side the leader now runs to; a leader turned level keeps its side.
  const double up = frame.VectorToDocument(0, 1).y;
  // Turned by 180 degrees, the macro's up vector has y = -1, so a shelf that was above ends up
  // below. Near 90 degrees y is about 0 and decides nothing.
  const bool above = std::fabs(up) < 1e-9 ? side.above : (up > 0) == side.above;
  placeX = 0;
  s.pointX = c.pointX = pointX;
  s.leaderX = c.leaderX = leaderX;
  s.pointY = c.pointY = level;
  s.shelfY = c.shelfY = above ? level + kLevelShelfDistance : level - kLevelShelfDistance;
  // RebuildLevelMarks subtracts this same offset before it calls Build, which leaves placeY at 0
  // and the level at pointY.
  placeY = LevelSide(s, &c).b;
  placeAngle = 0;
  placeMirrored = false;
}

// Draws the mark from the model, stores its parameters and places the macro. The caller must have
// put the wanted values, sizes, font and note into the current settings, because they overwrite
// the model's here; the coordinates and baseY are taken from the model.
void dtOrdDim::Build() {
  auto* doc = LmDoc();
  if (!doc) return;
  dtOrdDimSettings& c = CurrentLevelSettings();
  const LevelSideResult side = LevelSide(s, &c);
  s.baseValue = c.baseValue, s.markValue = c.markValue, s.measured = c.measured;
  // Decides what placeY means below. While the host edits, it is the macro's real placement.
  // Otherwise it leaves out side.b, which is added when the macro is placed. Rebase sets asStored_
  // to get the second meaning although an object is being edited.
  const bool hostEditing = EditedObject() != 0 && !asStored_;
  std::string value;
  if (!hostEditing) {
    // Coordinates are divided by 1000 for the value: with placeY = 0, pointY = 3500, baseY = 500
    // and baseValue = 0, the mark reads "+3.000".
    const double f = (placeY + s.pointY - s.baseY) * 0.001 + s.baseValue;
    s.markValue = f;
    value = LevelValueText(f);
  } else if (s.measured) {
    // The macro may be turned or mirrored here, so the height is taken through its frame and not
    // by adding placeY.
    const double f = (LevelInDocument(side.yd) - s.baseY) * 0.001 + s.baseValue;
    if (std::fabs(f) < 0.001) {
      value = LmFormat("%.3f", 0.0);
    } else {
      value = LevelValueText(f);
      s.markValue = f;
    }
  } else {
    // A mark that is not measured shows its given value wherever it stands.
    value = LevelValueText(s.markValue);
  }
  if (std::strtod(value.c_str(), nullptr) == 0) value = "0.000";
  s.markNote = LmTrim(c.markNote);
  s.sizeA = c.sizeA, s.sizeB = c.sizeB, s.sizeC = c.sizeC, s.sizeD = c.sizeD, s.markFont = c.markFont;
  const double scale = DrawingScale();
  // Both texts are measured before the mark's own group is opened, because measuring opens and
  // dissolves a temporary group itself.
  const double valueLength = MeasureTextLength(value, s.markFont);
  const double noteLength = s.markNote.empty() ? 0 : MeasureTextLength(s.markNote, s.markFont);
  double length = 0, offset = 0, noteOffset = 0;
  // The shelf carries the wider of the two texts: counted in characters (bytes least of all), a
  // narrow long note or a wide short one would run across the leader.
  if (valueLength < noteLength) {
    length = noteLength;
    // The narrower text is centred on the shelf: a value 12 wide over a note 20 wide gives length
    // 20 and offset 4.
    offset = std::fabs(length - valueLength) / 2;
  } else {
    length = valueLength;
    noteOffset = std::fabs(length - noteLength) / 2;
  }
  const double h = s.markFont.height;
  doc->BeginGroup(kLmTemporaryGroup);
  doc->BeginMacro(0);
  // Drawn in the edited frame, the texts are laid out for the mark as the sheet shows it: the note
  // under the shelf on the side it runs to.
  // The mark's view may be turned on the sheet: its texts read upright there.
  const double viewTurn = ViewTurnOf(ViewNumberOf(0));
  const SheetFrame frame = hostEditing ? SheetFrame{placeAngle * kRadiansPerDegree, placeMirrored, viewTurn}
                                       : SheetFrame{0, false, viewTurn};
  if (!s.markNote.empty() && s.markNote != " ") {
    const double x2 = frame.ShownX(s.leaderX), yd = frame.ShownY(side.yd);
    // Compares sides as the sheet shows them: when the frame turns up into down, a shelf above in
    // the macro appears below, and the note must follow it.
    const bool above = (frame.ShownY(1) > 0) == side.above;
    const double nx = frame.ShownX(s.pointX) < x2 ? x2 + (s.sizeB + noteOffset) / scale
                                                    : x2 + (noteOffset - s.sizeB - length) / scale;
    const double ny = above ? yd + s.sizeD / scale + 1 : yd - (2 * h + s.sizeD + 2 * s.sizeA) / scale;
    PlaceUpright(DrawTextLine(0, 0, 0, s.markNote, s.markFont), frame, {nx, ny}, noteLength / scale, h / scale);
  }
  DrawLevelSymbol(value, s.markFont, s.pointX, s.leaderX, side.yd, length, offset, s.sizeA, s.sizeB, s.sizeC, s.sizeD, h,
                  frame);
  markRef = static_cast<std::int32_t>(doc->EndText());
  const dt::reference group = doc->EndGroup();
  WriteParams();
  if (userParams) doc->StoreUserParams(markRef, *userParams, false, true, false);
  doc->SetMacroPlacement(markRef, placeX, hostEditing ? placeY : placeY + side.b, hostEditing ? placeAngle : 0, 0);
  // A new macro lands on the current layer, so a redrawn one is moved back to the layer of the
  // mark it replaces; -1 means that no layer was recorded.
  if ((hostEditing || rebuilding) && markLayer != -1 && markLayer != LmCurrentLayer()) doc->MoveToLayer(markRef, markLayer);
  // In a batch the mark joins the common group and is not fixed here; ApplyEdit fixes the whole
  // batch once the rebased marks have been added too.
  if (batch_ != 0) {
    doc->AddToGroup(batch_, group);
    doc->DissolveGroup(group, 1);
    return;
  }
  doc->FixGroup(group);
  // Stored while the host edits, the new mark took the edited one's place in its frame: it goes back to
  // its own placement.
  if (hostEditing) {
    markRef = EditedObject();
    doc->SetMacroPlacement(markRef, placeX, placeY, placeAngle, 0);
  }
  doc->DissolveGroup(group, 1);
}

// Draws a temporary mark for the cursor and returns its group, which Show later deletes. No
// parameters are stored.
std::int32_t dtOrdDim::BuildPhantom() {
  auto* doc = LmDoc();
  if (!doc) return 0;
  const std::string value = LmFormat("%.3f", (s.pointY - s.baseY) * 0.001);
  // In the first input step the point and the shelf are at one height, so this call raises the
  // shelf and the phantom has a side to show.
  const LevelSideResult side = LevelSide(s, &CurrentLevelSettings());
  const double length = MeasureTextLength(value, s.markFont) + 2;
  doc->BeginGroup(kLmTemporaryGroup);
  doc->BeginMacro(0);
  DrawLevelSymbol(value, s.markFont, s.pointX, s.leaderX, side.yd, length, 0, s.sizeA, s.sizeB, s.sizeC, s.sizeD,
                  s.markFont.height);
  markRef = static_cast<std::int32_t>(doc->EndText());
  const dt::reference group = doc->EndGroup();
  // Does for the phantom what the placement does in Build: the line drawn at side.yd moves to the
  // point's height.
  doc->MoveObject(group, 0, side.b);
  return static_cast<std::int32_t>(group);
}

std::int32_t dtOrdDim::FrameGroup() {
  auto* doc = LmDoc();
  if (!doc) return 0;
  doc->BeginGroup(kLmTemporaryGroup);
  const double x1 = s.pointX, y1 = s.pointY, x2 = s.leaderX + 1, y2 = s.shelfY + 1;
  doc->DrawLine(x1, y1, x2, y1, kLmStyleFrame);
  doc->DrawLine(x2, y1, x2, y2, kLmStyleFrame);
  doc->DrawLine(x2, y2, x1, y2, kLmStyleFrame);
  doc->DrawLine(x1, y2, x1, y1, kLmStyleFrame);
  return static_cast<std::int32_t>(doc->EndGroup());
}

// Takes over the group it is given and deletes it on a later call with a different one. Calling it
// with group 0 removes the last phantom.
void dtOrdDim::Show(dt::automation::IParamStruct* phantom, std::int32_t group) {
  // The phantom shown before goes with its objects.
  if (auto* doc = LmDoc(); doc && shownGroup_ != 0 && shownGroup_ != group && doc->Exists(shownGroup_))
    doc->DeleteObject(shownGroup_);
  shownGroup_ = group;
  if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{group});
}

// Runs one interactive input. The host calls the export named by callback for moves and points,
// and that changes the model while RunCursor is still running. The loop ends when RunCursor
// returns 0 or a callback sets inputEnded.
void dtOrdDim::RunInput(const char* callback, int promptId, bool frame) {
  auto& host = appbase::GetDraftonObject();
  auto* doc = LmDoc();
  const auto phantom = host ? host->NewParamStruct(param::kPhantom) : nullptr;
  const auto request = host ? host->NewParamStruct(param::kCursorRequest) : nullptr;
  if (!doc || !phantom || !request) return;
  phantom->Init();
  phantom->SetProperty(kLmPhantomKind, std::int32_t{kLmPhantomByLibrary});
  Show(phantom.get(), frame ? FrameGroup() : BuildPhantom());
  request->Init();
  request->SetProperty(kLmRequestMode, std::int32_t{1});
  request->SetProperty(kLmRequestPrompt, TableText(promptId));
  request->SetProperty(kLmRequestExport, std::string(callback));
  request->SetProperty(kLmRequestModule, appbase::GetModuleInstance());
  // The host's input ends at each point given; it runs again until a callback ends the input.
  inputEnded = false;
  while (!inputEnded) {
    host->Call24();
    double x = s.pointX, y = s.pointY;
    if (doc->RunCursor(*request, x, y, *phantom) == 0) break;
  }
  // Removes the last phantom, which would otherwise stay in the document after the input.
  Show(nullptr, 0);
}

void dtOrdDim::StartMarkProcess() { RunInput(kCursorCallback, kStrLevelBasePoint, false); }

// Handles moves (dynamic nonzero) by redrawing the phantom, and points by advancing the input. In
// single mode a mark takes two points, first the measured point and then the leader and shelf;
// otherwise one point places a mark of the current shape. The result is 1 to go on and 0 to end.
int dtOrdDim::OnMarkCursor(int cmd, double* x, double* y, dt::automation::IParamStruct* request,
                           dt::automation::IParamStruct* phantom, int dynamic) {
  // The host gives moves with command 0: only points and moves act.
  if ((cmd != kCommandPoint && dynamic == 0) || !x || !y) return 1;
  dtOrdDimSettings& c = CurrentLevelSettings();
  auto prompt = [&](int id) {
    if (request) request->SetProperty(kLmRequestPrompt, TableText(id));
  };
  if (dynamic != 0) {
    if (!singleMode) {
      // The shelf keeps its distance from the point as in the current settings: with a point at
      // 10, a shelf at 25 and the cursor at 40, the shelf is shown at 55.
      s.shelfY = *y + (c.shelfY - c.pointY), s.leaderX = c.leaderX, s.pointY = *y, s.pointX = *x;
    } else if (inputStep == 1) {
      s.pointX = s.leaderX = *x, s.pointY = s.shelfY = *y;
    } else {
      s.leaderX = *x, s.shelfY = *y;
    }
    Show(phantom, BuildPhantom());
    return 1;
  }
  if (!singleMode) {
    // The shelf is computed first because it needs the old pointY, which the next assignment
    // replaces.
    s.shelfY = s.shelfY - s.pointY + *y, s.pointY = *y, s.pointX = *x;
    Build();
    return 1;
  }
  if (inputStep == 1) {
    prompt(kStrLevelPoint);
    s.pointX = s.leaderX = *x, s.pointY = s.shelfY = *y;
    Show(phantom, BuildPhantom());
    inputStep = 2;
    return 1;
  }
  prompt(kStrLevelMark);
  s.leaderX = *x, s.shelfY = *y;
  c.leaderX = s.leaderX, c.shelfY = s.shelfY, c.pointX = s.pointX, c.pointY = s.pointY;
  Build();
  inputStep = 1;
  if (editing) return 1;
  // The first mark of the command becomes the base point, with its own level as its value.
  editing = true;
  // With both base fields taken from this point, later marks agree with it: a base at 2500 gets
  // 2.5, and a mark at 4000 then reads 1.5 + 2.5 = 4.
  s.baseValue = s.markValue = c.baseValue = c.markValue = s.pointY * 0.001;
  s.baseY = c.baseY = s.pointY;
  c.pointY = s.pointY, c.shelfY = s.shelfY, c.leaderX = s.leaderX;
  inputEnded = true;
  return 0;
}

// Starts an alignment by having the user pick the reference mark. On success PickReference clears
// pickMode, so that the next RunFrameSelection asks for frames.
void dtOrdDim::InitAlign() {
  markRef = 0;
  pickStarted = 0;
  pickMode = 1;
  if (auto* doc = LmDoc()) doc->DissolveGroup(0, 0);
  s.pointX = s.pointY = s.leaderX = s.shelfY = 1.0;
  RunFrameSelection();
}

void dtOrdDim::RunFrameSelection() {
  inputStep = 1;
  // The pick is offered once per InitAlign. If it ended without a mark, a further call does
  // nothing and does not ask again.
  if (pickMode && pickStarted) return;
  pickStarted = 1;
  RunInput(kFrameCallback, pickMode ? kStrLevelMark : kStrLevelFrameStart, true);
}

// Serves two inputs by pickMode: a single point that picks the reference mark, or pairs of corners
// that select marks by rectangle. The pick ends the input once a mark is found; the frames go on
// until the host's input ends.
int dtOrdDim::OnFrameCursor(int cmd, double* x, double* y, dt::automation::IParamStruct* request,
                            dt::automation::IParamStruct* phantom, int dynamic) {
  if ((cmd != kCommandPoint && dynamic == 0) || !x || !y) return 1;
  auto prompt = [&](int id) {
    if (request) request->SetProperty(kLmRequestPrompt, TableText(id));
  };
  if (dynamic != 0) {
    if (pickMode) {
      s.pointX = *x, s.pointY = *y;
    } else if (inputStep == 1) {
      s.pointX = s.leaderX = *x, s.pointY = s.shelfY = *y;
    } else {
      s.leaderX = *x, s.shelfY = *y;
    }
    Show(phantom, FrameGroup());
    return 1;
  }
  if (pickMode) {
    s.pointX = *x, s.pointY = *y;
    const int more = PickReference();
    if (more == 0) inputEnded = true;
    return more;
  }
  if (inputStep == 1) {
    s.leaderX = s.pointX = *x, s.pointY = s.shelfY = *y;
    Show(phantom, FrameGroup());
    inputStep = 2;
    prompt(kStrLevelFrameEnd);
    return 1;
  }
  s.leaderX = *x, s.shelfY = *y;
  dtOrdDimSettings& c = CurrentLevelSettings();
  c.leaderX = s.leaderX, c.shelfY = s.shelfY, c.pointX = s.pointX, c.pointY = s.pointY;
  prompt(kStrLevelFrameStart);
  if (auto* doc = LmDoc()) doc->SelectByRectangle(0, kLmSelectCrossing, s.pointX, s.pointY, s.leaderX, s.shelfY);
  // Back to the first corner, so that another rectangle can follow in the same input.
  inputStep = 1;
  return 1;
}

// Looks for a level mark in a window of one unit from the given point and takes the first that can
// be read. It returns 0 when one was found and 1 to let the user try again.
int dtOrdDim::PickReference() {
  auto* doc = LmDoc();
  if (!doc) return 1;
  doc->SelectByRectangle(0, kLmSelectCrossing, s.pointX, s.pointY, s.pointX + 1, s.pointY + 1);
  const dt::reference g = LmNameSelection(kLmPickGroup);
  auto release = [&] {
    doc->DissolveGroup(0, 1);
    LmDropGroup(kLmPickGroup);
  };
  if (g == 0) return 1;
  std::int32_t found = 0;
  for (dt::reference o : LmMacrosOf(g)) {
    if (IsLevelMark(static_cast<std::int32_t>(o))) {
      found = static_cast<std::int32_t>(o);
      break;
    }
  }
  if (found == 0 || !ReadMark(found)) {
    release();
    return 1;
  }
  dtOrdDimSettings& r = ReferenceMark();
  r.markValue = s.markValue, r.baseY = s.baseY, r.pointY = s.pointY, r.shelfY = s.shelfY;
  // Kept as document coordinates, because other marks have placements of their own. Align
  // subtracts each mark's placeX again: a reference at 120 and a mark placed at 20 give 100.
  r.pointX = placeX + s.pointX, r.leaderX = placeX + s.leaderX;
  pickMode = 0;
  release();
  return 0;
}

// Redraws the selected marks with their points, or their leaders, on the reference mark's
// vertical. Heights and values keep their meaning, since just one x changes.
void dtOrdDim::Align(bool byPoints) {
  auto* doc = LmDoc();
  if (!doc) return;
  const dt::reference g = LmNameSelection(kLmFrameGroup);
  if (g == 0) return;
  for (dt::reference o : LmMacrosOf(g)) {
    const auto object = static_cast<std::int32_t>(o);
    // Only this library's marks: a foreign macro of the same block size stays as it is.
    if (!IsLevelMark(object) || !ReadMark(object)) {
      doc->GroupItem(0, o);
      continue;
    }
    // The stored placement includes the offset that Build adds, so it is taken out first;
    // otherwise the mark would shift by b at each redraw.
    placeY -= LevelSide(CurrentLevelSettings()).b;
    if (byPoints) s.pointX = ReferenceMark().pointX - placeX;
    else s.leaderX = ReferenceMark().leaderX - placeX;
    // The layer is taken from the old mark, so this has to come before the deletion. Build then
    // draws on that layer.
    MakeLayerOfObjectCurrent(object);
    doc->DeleteObject(o);
    Build();
  }
  LmDropGroup(kLmFrameGroup);
}

// Lets the user frame other marks and recomputes them from the new base that ApplyEdit has put
// into ReferenceMark. Each is deleted and drawn anew.
void dtOrdDim::Rebase() {
  auto* doc = LmDoc();
  if (!doc) return;
  pickMode = 0;
  RunFrameSelection();
  const dt::reference g = LmNameSelection(kLmFrameGroup);
  if (g == 0) return;
  for (dt::reference o : LmMacrosOf(g)) {
    const auto object = static_cast<std::int32_t>(o);
    // The edited mark is the new base, drawn already.
    if (object == EditedObject() || !IsLevelMark(object) || !ReadMark(object)) {
      doc->GroupItem(0, o);
      continue;
    }
    dtOrdDimSettings& c = CurrentLevelSettings();
    placeY -= LevelSide(c).b;
    c.baseValue = ReferenceMark().baseValue;
    // Build reads baseY from the model but baseValue from the current settings, so the new base
    // has to reach both.
    s.baseY = c.baseY = ReferenceMark().baseY;
    MakeLayerOfObjectCurrent(object);
    doc->DeleteObject(o);
    // Makes the value follow the position, even for a mark whose value had been given by hand.
    c.measured = true;
    asStored_ = true;
    Build();
    asStored_ = false;
  }
  LmDropGroup(kLmFrameGroup);
}

// Applies a choice to the edited mark: 0 redraws it, 1 puts the shelf above, 2 puts it below, and
// 4 makes it the new base and rebases other marks. Other modes do nothing.
void dtOrdDim::ApplyEdit(int mode) {
  auto* doc = LmDoc();
  switch (mode) {
    case 0: Build(); break;
    case 1:
    case 2: {
      const double before = LevelSide(s).b;
      s.shelfY = mode == 1 ? s.pointY + kLevelShelfDistance : s.pointY - kLevelShelfDistance;
      // Changing the side can change yd, and the macro moves the other way to hold the level. For
      // pointY = -2, going from below to above turns yd from -2 to 1 and b from 0 to -3; with
      // placeY lowered by 3, the line stays at -2.
      placeY += LevelSide(s).b - before;
      Build();
      break;
    }
    case 4: {
      dtOrdDimSettings& c = CurrentLevelSettings();
      ReferenceMark().baseValue = c.baseValue;
      const LevelSideResult old = LevelSide(c);
      // The document height of the level line, since pointY - old.b is its height inside the
      // macro. It becomes both the point and the base, so the mark's value equals baseValue.
      const double v = placeY + s.pointY - old.b;
      ReferenceMark().baseY = s.baseY = c.baseY = v;
      s.pointY = v;
      s.shelfY = old.above ? v + kLevelShelfDistance : v - kLevelShelfDistance;
      placeY = LevelSide(s).b;
      if (!doc) break;
      // The new base and the marks it rebases are stored together: the first takes the edited
      // mark's place, the others stay marks of their own.
      doc->BeginGroup(1);
      // An empty group that is now the batch: while batch_ is nonzero, Build adds its marks to it.
      batch_ = doc->EndGroup();
      Build();
      // Saved because Rebase reads other marks into the same model and overwrites placeX and
      // placeY.
      const double baseX = placeX, baseY = placeY;
      doc->GroupItem(0, markRef);
      Rebase();
      const dt::reference batch = batch_;
      // Cleared so that later calls of Build store their marks on their own again.
      batch_ = 0;
      doc->FixGroup(batch);
      // Stored in the edited mark's frame, the base goes back to its own placement.
      if (const std::int32_t base = EditedObject(); base != 0) doc->SetMacroPlacement(base, baseX, baseY, 0, 0);
      doc->DissolveGroup(batch, 1);
      break;
    }
    default: break;
  }
}

int dtOrdDim::RebuildLevelMarks() {
  auto& host = appbase::GetDraftonObject();
  auto* doc = LmDoc();
  if (!host || !doc) return 0;
  // The rebuild starts from a model of its own, as every level command does: in a run that placed no
  // mark the model has no block yet to read the stored ones into, and a placing run's last mark must
  // leave nothing behind.
  Reset();
  // Set after Reset, which clears it. It makes Build return each mark to its recorded layer.
  rebuilding = 1;
  const auto it = host->NewIterator();
  if (!it || !it->Prepare(dt::automation::kMacroObjectType, 0)) return 0;
  std::vector<std::int32_t> marks;
  for (dt::reference o = it->Step("F"); o != 0 && doc->Exists(o); o = it->Step("N")) {
    const auto object = static_cast<std::int32_t>(o);
    // A quick filter by size; the full test follows in the second loop. The marks are listed first
    // because that loop deletes and creates macros, which would disturb a running iteration.
    if (IsOnEditableLayer(object) && doc->UserParamsSize(o) == kLevelMarkBlockSize) marks.push_back(object);
  }
  it->Delete();
  int rebuilt = 0;
  for (std::int32_t o : marks) {
    // Drawn again in its own view, at its scale, whichever view is current.
    const InViewOf own(o);
    if (!IsLevelMark(o) || !ReadMark(o)) continue;
    // A mark the host turned or mirrored is drawn anew upright where it stands, its value from there.
    MakeUpright();
    placeY -= LevelSide(CurrentLevelSettings()).b;
    // Read before the deletion, as the layer can no longer be asked of the old object afterwards.
    markLayer = doc->LayerNumber(o);
    doc->DeleteObject(o);
    Build();
    ++rebuilt;
  }
  return rebuilt;
}

namespace {
constexpr double kLevelSameHeight = 1e-6;
}  // namespace

// Gives point 0 at the measured point and point 1 at the leader, both on the level line and in the
// macro's coordinates. Other indices return false, which tells the host that there are no more
// points.
bool dtOrdDim::GetMarkHotPoint(double out[2], int index) {
  if (index != 0 && index != 1) return false;
  const LevelSideResult side = LevelSide(s, &CurrentLevelSettings());
  out[0] = index == 0 ? s.pointX : s.leaderX;
  out[1] = side.yd;
  return true;
}

// Moves one hot point and redraws the mark. The placement is read again first, because the drag is
// added to it and the macro may have moved since the model was loaded.
int dtOrdDim::SetMarkHotPoint(double p[2], int index) {
  auto* doc = LmDoc();
  if (!doc) return 1;
  doc->ReadPlacement(EditedObject(), placeX, placeY, placeAngle);
  placeAngle = libkit::DegreesInTurn(placeAngle);
  placeMirrored = dt::GetMacroMirrored(EditedObject());
  if (index != 0 && index != 1) return 1;
  dtOrdDimSettings& c = CurrentLevelSettings();
  const LevelSideResult side = LevelSide(s, &c);
  if (index == 0) {
    // A vertical drag moves the whole macro and leaves pointY alone: with the line at 1 and the
    // point dropped at 4, placeY grows by 3.
    placeY += p[1] - side.yd;
    s.pointX = c.pointX = p[0];
  } else {
    const double given = p[1];
    // The leader's foot stays on the level line; the dropped height serves just to choose the
    // shelf's side.
    p[1] = side.yd;
    // A point let go at the shelf's own height, give or take the frame's rounding, keeps the side.
    if ((side.above && given < side.yd - kLevelSameHeight) || (!side.above && given > side.yd + kLevelSameHeight)) {
      s.shelfY = side.above ? s.pointY - kLevelShelfDistance : s.pointY + kLevelShelfDistance;
      c.shelfY = s.shelfY;
      // Makes up for the changed yd as ApplyEdit does, so that flipping the shelf leaves the level
      // where it was.
      placeY += LevelSide(s).b - side.b;
    }
    s.leaderX = c.leaderX = p[0];
  }
  Build();
  return 1;
}

}  // namespace symdoc

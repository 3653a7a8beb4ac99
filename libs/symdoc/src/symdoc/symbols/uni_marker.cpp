/*
 * Stores, labels and draws a marker made of a frame with a text centred in it. CUniMarkerData
 * moves its fields to and from a block of typed items and checks them on reading. During input
 * OnCursor previews the marker at the cursor, and a click stores it and then advances the running
 * label. Draw takes its text from Label, which picks the free text or calls FormatLabel;
 * ParseLabel goes the other way. For the letter kinds the label number counts from zero, so 0 is
 * the first letter.
 */
#include "symdoc/symbols/uni_marker.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/files/ini_file.h"
#include "symdoc/symbols/upright_texts.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr int kMarkerLineStyle = 2;
constexpr int kMarkerPromptProperty = 1;
constexpr const char* kMarkerSettingsSection = "DlgUniMarkerSettings";
// The enum's order is the block's layout after paramBase, and this count must match it. The
// default items in ReadParams, its reads and the writes in SaveParams follow the same order and
// kinds, so a new item has to be added in all of them.
constexpr int kMarkerItems = 13;
enum MarkerItem { kUmFontName, kUmFontHeight, kUmFontNarrowing, kUmFontColour, kUmFontFlags, kUmVertices, kUmKind,
                  kUmNumber, kUmText, kUmFrame, kUmMargin, kUmNarrow, kUmRhomb };
constexpr double kDegreesPerTurn = 360;

// The lists are split into characters once, because a Cyrillic letter takes two bytes and cannot
// be picked by byte index. Other kinds get an empty list, which callers must test for before they
// divide by its size.
const std::vector<std::string>& Alphabet(std::int32_t kind) {
  static const std::vector<std::string> cyrillic = Utf8Characters(kCyrillicAlphabet);
  static const std::vector<std::string> latin = Utf8Characters(kLatinAlphabet);
  static const std::vector<std::string> none;
  return kind == kLabelCyrillic ? cyrillic : kind == kLabelLatin ? latin : none;
}

// A small letter of either list as its capital; other characters as they are.
std::string Capital(const std::string& c) {
  if (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') return std::string(1, static_cast<char>(c[0] - 'a' + 'A'));
  if (c.size() == 2) {
    // Decodes a two-byte UTF-8 character. The small letter D1 8F is 0x44F; less 0x20 it is 0x42F,
    // written D0 AF. The lead byte can change too, so the character is encoded anew.
    const unsigned u = ((static_cast<unsigned char>(c[0]) & 0x1F) << 6) | (static_cast<unsigned char>(c[1]) & 0x3F);
    if (u >= 0x430 && u <= 0x44F) {
      const unsigned up = u - 0x20;
      return {static_cast<char>(0xC0 | (up >> 6)), static_cast<char>(0x80 | (up & 0x3F))};
    }
  }
  return c;
}

// The settings a new marker starts with; a missing value keeps the built-in one.
void ReadNewMarkerSettings(CUniMarkerData& d) {
  const std::string& path = GetSymdocApp().settingsPath;
  if (path.empty()) return;
  appbase::CIniFile ini;
  ini.path = path;
  const auto read = [&](const char* key) {
    std::string text;
    ini.ExchangeText(kMarkerSettingsSection, key, &text, "", false);
    return text;
  };
  // Only "1" switches a flag on; other text that is not empty switches it off.
  if (const std::string v = read("UMUseNarrowing"); !v.empty()) d.useNarrowing = v == "1" ? 1 : 0;
  if (const std::string v = read("UMRhomb"); !v.empty()) d.rhombFrame = v == "1" ? 1 : 0;
  if (const std::string v = read("UMVertex"); !v.empty()) {
    // A count outside 0 to 48 is ignored and the built-in one stays, so the marker starts with a
    // count ReadParams would accept. Text without a number reads as 0, a circle.
    const int n = std::atoi(v.c_str());
    if (n >= 0 && n <= kMaxMarkerVertices) d.vertexCount = n;
  }
  if (const std::string v = read("UMA"); !v.empty()) d.frameSize = std::atoi(v.c_str());
  if (const std::string v = read("UMC"); !v.empty()) d.textMargin = std::atoi(v.c_str());
}

}  // namespace

std::vector<std::string> Utf8Characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length. A stray continuation byte counts as one character, so the
    // loop always advances, and a character cut off at the end of the text is taken as far as it
    // goes.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) n = text.size() - i;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

CUniMarkerData::CUniMarkerData() {
  typeCode = kCmdUniMarker;
  hotPointCount = 1;
  // The settings survive the call below, because the defaults branch of ReadParams only lays out
  // the items and does not touch this class's fields.
  ReadNewMarkerSettings(*this);
  ReadParams(kDefaults);
}

bool CUniMarkerData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  if (object == kDefaults) {
    // These values are placeholders that give each item its kind; SaveParams later puts a field
    // into every one of them.
    Append(ItemKind::kText, std::string());
    for (int i = 0; i < 2; ++i) Append(ItemKind::kDouble, 0.0);
    for (int i = 0; i < 5; ++i) Append(ItemKind::kInteger, std::int32_t{0});
    Append(ItemKind::kText, std::string());
    for (int i = 0; i < 2; ++i) Append(ItemKind::kDouble, 0.0);
    for (int i = 0; i < 2; ++i) Append(ItemKind::kShort, std::int32_t{0});
    return true;
  }
  // A stored block is outside input: the items of a marker, each of its kind, or nothing is taken.
  const auto values = Values();
  if (!values || values->Count() != paramBase + kMarkerItems) return false;
  // ParamIndex wants a pointer to the item number. An enum constant has no address, so the
  // lambda's own copy supplies one.
  auto at = [this](int i) { return ParamIndex(&i); };
  // All items are read into locals and assigned together after the last check, so a refused block
  // leaves this class's fields as they were.
  CFontParams font;
  std::int32_t vertices, kind, number, narrow, rhomb;
  std::string text;
  double frame, margin;
  if (!GetText(at(kUmFontName), font.fontName) || !GetDouble(at(kUmFontHeight), font.height) ||
      !GetDouble(at(kUmFontNarrowing), font.narrowing) || !GetInt(at(kUmFontColour), ItemKind::kInteger, font.colour) ||
      !GetInt(at(kUmFontFlags), ItemKind::kInteger, font.flags) || !GetInt(at(kUmVertices), ItemKind::kInteger, vertices) ||
      !GetInt(at(kUmKind), ItemKind::kInteger, kind) || !GetInt(at(kUmNumber), ItemKind::kInteger, number) ||
      !GetText(at(kUmText), text) || !GetDouble(at(kUmFrame), frame) || !GetDouble(at(kUmMargin), margin) ||
      !GetInt(at(kUmNarrow), ItemKind::kShort, narrow) || !GetInt(at(kUmRhomb), ItemKind::kShort, rhomb)) {
    return false;
  }
  // A frame of 2^31 vertices or a label of millions of letters would hang the edit.
  if (vertices < 0 || vertices > kMaxMarkerVertices || number < -kMaxLabelNumber || number > kMaxLabelNumber) return false;
  labelFont = font;
  vertexCount = vertices, labelKind = kind, labelNumber = number, labelText = text;
  frameSize = frame, textMargin = margin;
  useNarrowing = narrow != 0, rhombFrame = rhomb != 0;
  return true;
}

bool CUniMarkerData::SaveParams(std::int32_t object, bool place) {
  // The fields go into the block before the base class's SaveParams is called at the end, so that
  // call works with current items.
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kUmFontName), ItemKind::kText, labelFont.fontName);
  Put(at(kUmFontHeight), ItemKind::kDouble, labelFont.height);
  Put(at(kUmFontNarrowing), ItemKind::kDouble, labelFont.narrowing);
  Put(at(kUmFontColour), ItemKind::kInteger, labelFont.colour);
  Put(at(kUmFontFlags), ItemKind::kInteger, labelFont.flags);
  Put(at(kUmVertices), ItemKind::kInteger, vertexCount);
  Put(at(kUmKind), ItemKind::kInteger, labelKind);
  Put(at(kUmNumber), ItemKind::kInteger, labelNumber);
  Put(at(kUmText), ItemKind::kText, labelText);
  Put(at(kUmFrame), ItemKind::kDouble, frameSize);
  Put(at(kUmMargin), ItemKind::kDouble, textMargin);
  Put(at(kUmNarrow), ItemKind::kShort, std::int32_t{useNarrowing ? 1 : 0});
  Put(at(kUmRhomb), ItemKind::kShort, std::int32_t{rhombFrame ? 1 : 0});
  if (userParams) userParams->SetProperty(3, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

CUniMarker::CUniMarker() : CElement(std::make_unique<CUniMarkerData>()) {}

std::string CUniMarker::FormatLabel(std::int32_t number, std::int32_t kind) {
  if (kind == kLabelNumbers) return std::to_string(number);
  const auto& letters = Alphabet(kind);
  // The bound also limits the loop below: 999999 in the Latin list is already a label of 38462
  // letters.
  if (letters.empty() || number < 0 || number > kMaxLabelNumber) return {};
  const auto length = static_cast<std::int32_t>(letters.size());
  std::string out;
  // The remainder picks the letter and the quotient says how often it is repeated. In the Latin
  // list 25 is "Z", 26 is "AA", 27 is "BB" and 52 is "AAA".
  for (std::int32_t i = 0; i <= number / length; ++i) out += letters[static_cast<std::size_t>(number % length)];
  return out;
}

std::int32_t CUniMarker::ParseLabel(const std::string& text, std::int32_t kind) {
  if (kind == kLabelNumbers) return LeadingInt32(text);
  const auto& letters = Alphabet(kind);
  if (letters.empty() || text.empty()) return 0;
  // Only the first character is looked up, in either case; the others just add to the count. "CC"
  // gives 2 + 26 * 1 = 28, which FormatLabel turns back into "CC".
  const std::vector<std::string> chars = Utf8Characters(text);
  const std::string first = Capital(chars.front());
  std::int32_t p = -1;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] == first) p = static_cast<std::int32_t>(i);
  }
  if (p < 0) return -1;
  return p + static_cast<std::int32_t>(letters.size()) * static_cast<std::int32_t>(chars.size() - 1);
}

std::string CUniMarker::Label() {
  const CUniMarkerData& d = Marker();
  // Kinds above the Latin one show the stored text. A negative kind finds no alphabet in
  // FormatLabel and gives an empty label.
  return d.labelKind > kLabelLatin ? d.labelText : FormatLabel(d.labelNumber, d.labelKind);
}

int CUniMarker::OnCursor(int cmd, double* px, double* py, IParamStruct*, IParamStruct* phantom, int dynamic) {
  if (cmd != kCommandPoint || !px || !py) return 1;
  auto show = [phantom](dt::reference g) {
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(g)});
  };
  // The point must be set first, since the preview group is built from the same data.
  data->SetPoint(px, py);
  show(BuildGroup(true, false, 0));
  // While the cursor is only being tracked the call ends here, so nothing is stored and the label
  // does not move.
  if (dynamic != 0) return 1;
  Store(true, true, true);
  // The running label moves on once per stored marker. Each marker keeps the label it shows as its
  // text too, which is what its edit's dialog writes back: an edit left unchanged changes nothing.
  CUniMarkerData& d = Marker();
  // The step comes after Store, so the stored marker keeps the label it was previewed with: "Z" is
  // stored at 25, then the next is 26, "AA". At the upper bound the number stays put, because
  // ReadParams would refuse a larger one.
  if (d.labelKind <= kLabelLatin && d.labelNumber < kMaxLabelNumber) {
    ++d.labelNumber;
    d.labelText = FormatLabel(d.labelNumber, d.labelKind);
  }
  // Replaces the preview, which still shows the label just stored, with one for the next marker.
  show(BuildGroup(true, false, 0));
  return 1;
}

void CUniMarker::Draw() {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return;
  const CUniMarkerData& d = Marker();
  const double s = DrawingScale(), a = d.frameSize;
  // Half the frame size, divided by the drawing scale to get drawing units: size 10 at scale 0.5
  // gives 10.
  const double e = a / (2 * s);
  // Fewer than three vertices make no polygon, so these counts mean a circle. This also keeps 0
  // away from the division by n below.
  if (d.vertexCount >= 0 && d.vertexCount <= 2) {
    doc->DrawCircle(0, 0, e, kMarkerLineStyle);
  } else if (d.vertexCount == 4 && d.rhombFrame) {
    // The rhombus is 2e high and e wide. The first point is repeated at the end so that four lines
    // close it.
    const double pts[5][2] = {{-e / 2, 0}, {0, e}, {e / 2, 0}, {0, -e}, {-e / 2, 0}};
    for (int i = 0; i < 4; ++i) doc->DrawLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], kMarkerLineStyle);
  } else if (const auto polygon = host->NewParamStruct(param::kRegularPolygon)) {
    const int n = d.vertexCount;
    const double step = kDegreesPerTurn / n;
    // The largest whole number of steps that keeps the start angle at or below 0. With 4 vertices
    // the step is 90, b is 0 and the angle -45; with 6 the step is 60, b is 1 and the angle 0.
    const double b = std::floor((90 - step / 2) / step);
    const double h = std::cos(step / 2 * kRadiansPerDegree);
    polygon->Init();
    polygon->SetProperty(1, std::int32_t{n});
    // The first vertex so that the lowest edge lies flat.
    polygon->SetProperty(4, step * (b + 0.5) - 90);
    // The centre-to-vertex distance that makes the polygon 2e high. An even one reaches e to the
    // flat edge on both sides. An odd one has a vertex opposite the edge, so its height is r + r *
    // h: for a triangle with e = 5, h is 0.5, r is 6.67 and the height 6.67 + 3.33 = 10.
    polygon->SetProperty(5, n % 2 == 0 ? e / h : 2 * e / (h + 1));
    polygon->SetProperty(6, std::int32_t{0});
    polygon->SetProperty(7, std::int32_t{kMarkerLineStyle});
    doc->DrawRegularPolygon(*polygon, 0);
  }
  const std::string label = Label();
  std::int32_t text = label.empty() ? 0 : DrawTextLine(0, 0, 0, label, d.labelFont);
  // The text is measured in a closed macro: it is ended, measured and opened again.
  const dt::reference macro = doc->EndText();
  double w = text != 0 ? doc->TextLength(text) : 0;
  doc->ReopenMacro(macro);
  // An empty label leaves only here, after the macro was reopened, so Draw ends with the macro
  // open on this path as well.
  if (text == 0) return;
  // The factor shrinks the text and its margins together. A width of 18 with margins of 1 in a
  // frame of 10 gives f = 10 / 20 = 0.5 and a width of 9, with 0.5 left on each side. The
  // narrowing goes into a copy of the font, so the stored one is unchanged, and w is scaled
  // because the open macro cannot be measured.
  if (d.useNarrowing && 2 * d.textMargin + w >= a) {
    const double f = a / (2 * d.textMargin + w);
    doc->DeleteObject(text);
    CFontParams narrowed = d.labelFont;
    narrowed.narrowing *= f;
    text = DrawTextLine(0, 0, 0, label, narrowed);
    w *= f;
  }
  // Width and height are sheet sizes like the frame's, hence the division by the scale. The text
  // has to be centred on the origin before KeepUpright, which is given that point.
  doc->MoveObject(text, -w / (2 * s), -d.labelFont.height / (2 * s));
  // Centred in its frame, upright in a turned or mirrored one.
  KeepUpright(text, SheetFrame::Of(d), {0, 0});
}

int CUniMarker::GetHotPoint(void* out, int index) {
  if (!out || index != 0) return 0;
  auto* p = static_cast<double*>(out);
  // The frame is drawn around the macro's own origin, so the hot point is always (0, 0) in the
  // marker's coordinates.
  p[0] = 0;
  p[1] = 0;
  return 1;
}

int CUniMarker::SetHotPoint(const void* point, int index) {
  auto& doc = appbase::GetDocument2D();
  if (!point || index != 0 || !doc) return 0;
  const auto* p = static_cast<const double*>(point);
  // Moving the hot point moves the whole marker by a new placement of its macro; nothing is drawn
  // again.
  doc->SetMacroPlacement(data->obj, p[0], p[1], 0, 1);
  return 1;
}

int CUniMarker::GetHotPointText(int index, char** text) {
  auto& doc = appbase::GetDocument2D();
  if (!text || index != 0 || !doc) return 0;
  double x = 0, y = 0, degrees = 0;
  if (!doc->ReadPlacement(0, x, y, degrees)) return 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "x = %.2f\ny = %.2f", x, y);
  // The caller gets a pointer into this member, since the local buffer is gone after the return.
  // It stays valid until the next call or the end of this marker, and the caller must not free it.
  hint_ = buffer;
  *text = hint_.data();
  return 1;
}

void CUniMarker::PreparePrompt(IParamStruct& request, int phase) {
  if (phase == 0) request.SetProperty(kMarkerPromptProperty, TableText(kStrMarkerBasePoint));
}

}  // namespace symdoc

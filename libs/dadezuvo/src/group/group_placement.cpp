/*
 * Draws a computed grid of luminaires into the current 2D document as one group, and erases it
 * again. PlaceLuminaireGrid turns the layout's counts and distances into points and draws one
 * symbol at a time; when objects are wanted it also attaches the luminaire's data and its
 * specification rows. The references of the symbols and the group go into CLampPlacement, which
 * DeleteLuminaireGroup reads later, so that structure must be kept for as long as the grid may
 * have to be removed. Angles are handled in degrees and become radians just for the sine and
 * cosine.
 */
#include "group/group_placement.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "binding/dtobject_lib.h"
#include "binding/host_binding.h"
#include "binding/lib_module.h"
#include "files/qvb_file.h"
#include "host/host_documents.h"
#include "host/spec_objects.h"
#include "hostapi/fragments.h"
#include "platform/paths.h"

namespace dadezuvo {

namespace {

constexpr double kPlacementDegree = 3.14159265358979323846 / 180.0;
constexpr int kSymbolStyle = 1;
// The style number that goes with the input's styles file when a definition names no .lyt library.
constexpr int kLampSpecStyle = 900;
constexpr int kFirstSpecItem = 1;
// The catalogue object kind of a luminaire.
constexpr int kLampObjectKind = 10;

// One specification object of a luminaire: the column texts its catalogue's definition gives.
class CLampSpecObj final : public appbase::CSpecObj {
 public:
  // The first pair with the asked number wins. A column without a text returns false and leaves
  // item and valueKind as they were.
  bool GetColumnValue(int column, dt::automation::IParamStruct& item, int& valueKind) override {
    for (const auto& [number, text] : texts) {
      if (number != column) continue;
      item.SetProperty(2, text);
      valueKind = dt::automation::kSpcKindText;
      return true;
    }
    return false;
  }
  std::vector<std::pair<int, std::string>> texts;
};

// Lets ExpandTemplate read a catalogue record by field number. It keeps a reference, so the record
// must outlive it; a number below 0 or past the end reads as empty text.
class CRecordSource final : public appbase::CFieldSource {
 public:
  explicit CRecordSource(const CatalogRecord& record) : record_(record) {}
  std::string Field(int n) override {
    return n >= 0 && static_cast<std::size_t>(n) < record_.size() ? record_[static_cast<std::size_t>(n)] : std::string();
  }

 private:
  const CatalogRecord& record_;
};

void AddSpecRows(const appbase::DocumentDriver& document, dt::reference object, const CatalogRecord& record,
                 const std::vector<appbase::CTextList>& definitions, const std::string& stylesFile) {
  CRecordSource fields(record);
  for (const appbase::CTextList& definition : definitions) {
    CLampSpecObj spec;
    // The length test comes first because size() - 4 would wrap for a shorter name and compare
    // would throw. "lamps.lyt" keeps its own library and number; an empty name takes stylesFile
    // and style 900.
    const bool ownStyles = definition.libName.size() < 4 ||
                           definition.libName.compare(definition.libName.size() - 4, 4, ".lyt") != 0;
    spec.library = ownStyles ? stylesFile : definition.libName;
    spec.number = ownStyles ? kLampSpecStyle : definition.number;
    for (const appbase::CStrIdItem& column : definition.columns) {
      std::string text;
      appbase::ExpandTemplate(text, column.formula, fields);
      spec.texts.emplace_back(column.column, text);
      // This ends as the highest column number, not the number of texts: columns 2, 3 and 6 give
      // 6.
      spec.columns = std::max(spec.columns, column.column);
    }
    // A row the object already carries is not made twice.
    const auto specification = document->Specification();
    // The look-up uses the library and number settled above, so both must be set before it.
    // Without a specification the check is skipped and the row is still created.
    if (specification &&
        specification->ObjectOfElement(spec.library, spec.number, object, 0, kFirstSpecItem, definition.firstPart, 0.0) != 0)
      continue;
    spec.CreateInDocSpec(document, object, 0, 0);
  }
}

// A symbol of the scaled view: the luminaire's outline, its length along its turn, centred on the point,
// with its lamp line.
dt::reference DrawOutlineSymbol(const appbase::DocumentDriver& document, double cx, double cy, double angle,
                                double length, double width) {
  // The corner lies half a length back along the turn (c, s) and half a width back along its
  // normal (-s, c). For 1200 x 200 centred on (0, 0) that is (-600, -100) at 0 degrees and (100,
  // -600) at 90.
  const double c = std::cos(angle * kPlacementDegree), s = std::sin(angle * kPlacementDegree);
  const double x = cx - c * length / 2 + s * width / 2, y = cy - s * length / 2 - c * width / 2;
  appbase::BeginDocObject(document);
  appbase::DrawRectangle(document, x, y, angle, length, width, kSymbolStyle);
  document->DrawLine(cx - c * length / 2, cy - s * length / 2, cx + c * length / 2, cy + s * length / 2, kSymbolStyle);
  return appbase::EndDocObject(document);
}

// The symbol by the standard: the named fragment ("library|tree|symbol") at its paper size; the outline
// when the fragment cannot be read.
dt::reference DrawStandardSymbol(const appbase::DocumentDriver& document, const std::string& fragment, double cx,
                                 double cy, double angle, double length, double width) {
  // Dividing by the view's scale cancels it: at 0.01 the fragment goes in 100 times larger. A
  // scale of 0 or less skips the insertion and leads to the outline.
  const double viewScale = appbase::GetSheetScale();
  appbase::BeginDocObject(document);
  const bool inserted = viewScale > 0 && dt::InsertFragment(fragment, cx, cy, 1.0 / viewScale, angle);
  // The object is closed whether or not the fragment went in, to match BeginDocObject. After a
  // failure whatever it left is deleted before the outline is drawn.
  const dt::reference symbol = appbase::EndDocObject(document);
  if (inserted) return symbol;
  if (symbol != 0 && document->Exists(symbol)) document->DeleteObject(symbol);
  return DrawOutlineSymbol(document, cx, cy, angle, length, width);
}

}  // namespace

// Uses the library name as stored, while the fragment path in PlaceLuminaireGrid prefers the
// resolved one.
std::string LampSymbolName(const CLampTypeData& lamp, bool standardSymbol) {
  return lamp.library + lamp.treePath + (standardSymbol ? lamp.standardSymbol : lamp.scaledSymbol);
}

// Returns the group, or 0 without a document, a lamp, positive sizes or an opened group. The
// placement is emptied before these checks, so a grid it still refers to has to be deleted first
// or its references are lost.
dt::reference PlaceLuminaireGrid(const LayoutResult& layout, const GroupPlacementInput& input,
                                 CLampPlacement& placement) {
  placement.standardSymbol = input.standardSymbol ? 1 : 0;
  placement.group = 0;
  placement.symbols.clear();
  const auto& document = appbase::GetDocument2D();
  if (!document || !input.lamp) return 0;
  const CLampTypeData& lamp = *input.lamp;
  const double length = lamp.sizes[0], width = lamp.sizes[1];
  if (length <= 0 || width <= 0) return 0;
  const int along = std::max(layout.perLength, 1), across = std::max(layout.acrossWidth, 1);
  // A row of n luminaires has n - 1 gaps: 3 over a distance of 4000 stand 2000 apart. A single one
  // would divide by zero and gets step 0.
  const double stepL = along > 1 ? layout.lengthDistance / (along - 1) : 0;
  const double stepW = across > 1 ? layout.widthDistance / (across - 1) : 0;
  CatalogRecord record;
  LampToRecord(lamp, record);
  std::vector<appbase::CTextList> definitions;
  if (input.createObjects && input.specification) {
    std::string section = lamp.section;
    appbase::ReadSpecDefs(lamp.library, section, definitions, true);
  }
  const std::string name = LampSymbolName(lamp, input.standardSymbol);
  // The symbol by the standard is the named fragment of the catalogue's fragment library.
  const std::string resolved = platform::ResolvePath(lamp.library);
  const std::string fragment = (resolved.empty() ? lamp.library : resolved) + lamp.treePath + lamp.standardSymbol;
  const std::string groupTexts = lamp.header[2] + "|" + lamp.header[3] + "|" + lamp.header[4] + "|";
  if (!document->BeginGroup(0)) return 0;
  for (int j = 0; j < across; ++j) {
    for (int i = 0; i < along; ++i) {
      const double c = std::cos(layout.roomAngle * kPlacementDegree), s = std::sin(layout.roomAngle * kPlacementDegree);
      // Symbol (i, j) lies i steps along the room's turn and j steps across it, counted from the
      // centre of the first. With the room at 90 degrees, i = 1 and a step of 2000 move it by (0,
      // 2000). lampAngle is used as it is, without adding roomAngle.
      const double x = layout.x + c * i * stepL - s * j * stepW, y = layout.y + s * i * stepL + c * j * stepW;
      const dt::reference symbol =
          input.standardSymbol ? DrawStandardSymbol(document, fragment, x, y, layout.lampAngle, length, width)
                               : DrawOutlineSymbol(document, x, y, layout.lampAngle, length, width);
      // A symbol that could not be drawn is passed over, so the list may be shorter than along x
      // across.
      if (symbol == 0) continue;
      placement.symbols.push_back(symbol);
      if (!input.createObjects) continue;
      // The mounting height is handed over divided by 1000: 2800 becomes 2.8.
      appbase::SetDtobjectObject(symbol, name, lamp.library, CatalogDataNumber(lamp.section), kLampObjectKind, length,
                                 width, lamp.sizes[2], input.mountingHeight * 0.001, lamp.header[0], lamp.header[1],
                                 groupTexts, 0, 0, &record);
      appbase::SetDtobjectPlacement(symbol, x, y, layout.lampAngle, 1.0);
      if (!definitions.empty()) AddSpecRows(document, symbol, record, definitions, input.stylesFile);
    }
  }
  placement.group = document->EndGroup();
  placement.symbolWidth = length;
  placement.symbolHeight = width;
  return placement.group;
}

// Exists is asked before each deletion, so symbols already erased from the drawing do no harm. The
// references are dropped even without a document, which makes a second call do nothing.
void DeleteLuminaireGroup(CLampPlacement& placement) {
  const auto& document = appbase::GetDocument2D();
  if (document) {
    for (const dt::reference symbol : placement.symbols) {
      if (document->Exists(symbol)) document->DeleteObject(symbol);
    }
    if (placement.group != 0 && document->Exists(placement.group)) document->DeleteObject(placement.group);
  }
  placement.symbols.clear();
  placement.group = 0;
}

}  // namespace dadezuvo

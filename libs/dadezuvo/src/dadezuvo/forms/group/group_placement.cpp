#include "dadezuvo/forms/group/group_placement.h"
#include "dadezuvo/catalog/kept_catalogue_paths.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "appbase/files/qvb_file.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/group_walker.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/obj_walkers.h"
#include "appbase/host/spec_objects.h"
#include "platform/paths.h"

namespace dadezuvo {

namespace {

constexpr int kSymbolStyle = 1;
constexpr int kLampSpecStyle = 900;
constexpr int kFirstSpecItem = 1;
// The catalogue object kind of a luminaire.
constexpr int kLampObjectKind = 10;

// One specification object of a luminaire: the column texts its catalogue's definition gives.
class CLampSpecObj final : public appbase::CSpecObj {
 public:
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
    const bool ownStyles = definition.libName.size() < 4 ||
                           definition.libName.compare(definition.libName.size() - 4, 4, ".lyt") != 0;
    spec.library = ownStyles ? stylesFile : definition.libName;
    spec.number = ownStyles ? kLampSpecStyle : definition.number;
    for (const appbase::CStrIdItem& column : definition.columns) {
      std::string text;
      appbase::ExpandTemplate(text, column.formula, fields);
      spec.texts.emplace_back(column.column, text);
      spec.columns = std::max(spec.columns, column.column);
    }
    // A row the object already carries is not made twice.
    const auto specification = document->Specification();
    if (specification &&
        specification->ObjectOfElement(spec.library, spec.number, object, 0, kFirstSpecItem, definition.firstPart, 0.0) != 0)
      continue;
    spec.CreateInDocSpec(document, object, 0, 0);
  }
}

// The symbol of the scaled view, at the origin along the x axis: the luminaire's outline with its lamp
// line. The host's fragments take no variables, so the catalogue's parametric symbol is drawn this way.
dt::reference DrawOutlineSymbol(const appbase::DocumentDriver& document, double length, double width) {
  if (!document->BeginObject()) return 0;
  appbase::DrawRectangle(document, -length / 2, -width / 2, 0, length, width, kSymbolStyle);
  document->DrawLine(-length / 2, 0, length / 2, 0, kSymbolStyle);
  return document->EndText();
}

// Builds one placement in the scratch fragment: the symbol at the origin, moved to the first centre and
// copied in rows; the rows then go to the drawing through the host's buffer, where the symbols become
// catalogue objects with their specification rows.
class CLampGroupWalker final : public appbase::CGroupWalker {
 public:
  dt::reference InsertWorkingObject(const appbase::DocumentDriver& document, const std::string& fragment,
                                    double scale) override {
    if (standardSymbol) {
      if (const dt::reference symbol = CGroupWalker::InsertWorkingObject(document, fragment, scale)) return symbol;
    }
    // Without its fragment the standard symbol is the outline too.
    return DrawOutlineSymbol(document, lamp->sizes[0], lamp->sizes[1]);
  }

  // In the working document: the symbol measured, placed at the first centre, copied in rows and the
  // rows handed to the host's buffer.
  bool OnSymbol(const appbase::DocumentDriver& work, dt::reference& group, dt::reference inserted) override {
    sizeX = lamp->sizes[0];
    sizeY = lamp->sizes[1];
    double w = 0, h = 0;
    if (standardSymbol && appbase::GetObjectSize(work, inserted, w, h, false)) {
      sizeX = w * viewScale;
      sizeY = h * viewScale;
    }
    work->SetMacroPlacement(inserted, x, y, lampAngle, appbase::kPlaceAt);
    group = appbase::CopyObjectArray(work, inserted, x, y, roomAngle, lengthDistance, perRow, widthDistance, rows,
                                     false);
    return group != 0 && work->CopyToBuffer(group, appbase::kBufferCopy);
  }

  // The buffer pasted into the drawing and kept there; every symbol becomes the luminaire's catalogue
  // object (the catalogue library knows its objects by their references in the drawing) and gets its
  // specification rows.
  dt::reference OnFinish(const appbase::DocumentDriver& work, dt::reference& group, double, double, double,
                         int) override {
    work->Close();
    workClosed = true;
    group = drawing->PasteBuffer();
    if (group == 0) return 0;
    drawing->FixGroup(group);
    symbols.clear();
    appbase::ForEachObject(drawing, group, appbase::kMacroObject, [&](dt::reference symbol) {
      symbols.push_back(symbol);
      if (createObjects) InsertLuminaireObject(symbol);
      return true;
    });
    if (createObjects && specification) AttachSpecifications(drawing);
    params.reset();
    return group;
  }

  // The first luminaire's centre, the turns, the centre distances and counts of the layout.
  double x = 0, y = 0, lampAngle = 0, roomAngle = 0, lengthDistance = 0, widthDistance = 0;
  int perRow = 1, rows = 1;
  bool createObjects = false, specification = false, standardSymbol = false;
  const CLampTypeData* lamp = nullptr;
  std::string symbolName, stylesFile;
  appbase::DocumentDriver drawing;  // the document the group goes to
  bool workClosed = false;
  double viewScale = 1, mountingHeight = 0;
  double sizeX = 0, sizeY = 0;
  std::vector<dt::reference> symbols;

 private:
  // One symbol becomes the luminaire's catalogue object with its 70 catalogue values.
  // The luminaire's 70 catalogue values, made once per placement.
  CatalogRecord& Params() {
    if (!params) {
      params = std::make_unique<CatalogRecord>();
      LampToRecord(*lamp, *params);
    }
    return *params;
  }

  void InsertLuminaireObject(dt::reference symbol) {
    const std::string joined = lamp->header[2] + "|" + lamp->header[3] + "|" + lamp->header[4] + "|";
    appbase::SetDtobjectObject(symbol, KeptCatalogueName(symbolName), KeptCatalogueName(lamp->library),
                               CatalogDataNumber(lamp->section), kLampObjectKind,
                               sizeX, sizeY, lamp->sizes[2], mountingHeight * 0.001, lamp->header[0], lamp->header[1],
                               joined, 0, 0, &Params(), kLampTypes, PointArray().get());
  }

  // Every symbol gets the specification rows its catalogue defines; none when the definitions cannot be
  // read.
  void AttachSpecifications(const appbase::DocumentDriver& document) {
    std::vector<appbase::CTextList> definitions;
    std::string section = lamp->section;
    if (symbols.empty() || !appbase::ReadSpecDefs(lamp->library, section, definitions, true)) return;
    for (const dt::reference symbol : symbols) AddSpecRows(document, symbol, Params(), definitions, stylesFile);
  }

  std::unique_ptr<CatalogRecord> params;  // none until first needed
};

std::string ScratchFragmentPath() {
  return appbase::GetLibDir() + appbase::kTempFragmentFolder + appbase::kTempFragmentFile;
}

}  // namespace

std::string LampSymbolName(const CLampTypeData& lamp, bool standardSymbol) {
  return lamp.library + lamp.treePath + (standardSymbol ? lamp.standardSymbol : lamp.scaledSymbol);
}

dt::reference PlaceLuminaireGrid(const LayoutResult& layout, const GroupPlacementInput& input,
                                 CLampPlacement& placement) {
  placement.standardSymbol = input.standardSymbol ? 1 : 0;
  placement.group = 0;
  placement.symbols.clear();
  const auto& document = appbase::GetDocument2D();
  if (!document || !input.lamp) return 0;
  const CLampTypeData& lamp = *input.lamp;
  if (lamp.sizes[0] <= 0 || lamp.sizes[1] <= 0) return 0;
  CLampGroupWalker walker;
  walker.x = layout.x;
  walker.y = layout.y;
  walker.lampAngle = layout.lampAngle;
  walker.roomAngle = layout.roomAngle;
  walker.lengthDistance = layout.lengthDistance;
  walker.perRow = std::max(layout.perLength, 1);
  walker.widthDistance = layout.widthDistance;
  walker.rows = std::max(layout.acrossWidth, 1);
  walker.createObjects = input.createObjects;
  walker.specification = input.specification;
  walker.standardSymbol = input.standardSymbol;
  walker.lamp = &lamp;
  walker.symbolName = LampSymbolName(lamp, input.standardSymbol);
  walker.stylesFile = input.stylesFile;
  walker.mountingHeight = input.mountingHeight;
  double scale = 1;
  if (input.standardSymbol) {
    // The symbol by the standard keeps its size on paper.
    walker.viewScale = appbase::GetSheetScale();
    if (walker.viewScale > 0) scale = 1.0 / walker.viewScale;
  } else {
    walker.AddReal(lamp.sizes[0], true);
    walker.AddReal(lamp.sizes[1], false);
  }
  const std::string resolved = platform::ResolvePath(lamp.library);
  const std::string fragment = (resolved.empty() ? lamp.library : resolved) + lamp.treePath +
                               (input.standardSymbol ? lamp.standardSymbol : lamp.scaledSymbol);
  // The group is built in the scratch fragment and handed over through the host's buffer.
  walker.drawing = document;
  appbase::DocumentDriver work;
  if (!appbase::CreateHostDocument(work, "", "", ScratchFragmentPath(), false, false, false)) return 0;
  const dt::reference group = walker.Build(work, fragment, layout.x, layout.y, layout.lampAngle, scale, 0);
  if (!walker.workClosed) work->Close();
  placement.group = group;
  placement.symbols = group != 0 ? walker.symbols : std::vector<dt::reference>{};
  // The row keeps the points of its symbol its luminaires were handed with.
  placement.array = walker.PointArray();
  placement.symbolWidth = walker.sizeX;
  placement.symbolHeight = walker.sizeY;
  return group;
}

void DeleteLuminaireGroup(CLampPlacement& placement) {
  const auto& document = appbase::GetDocument2D();
  if (document) {
    // A record that lost its symbols' list still names its group.
    if (placement.symbols.empty() && placement.group != 0) {
      appbase::ForEachObject(document, placement.group, appbase::kMacroObject, [&](dt::reference symbol) {
        placement.symbols.push_back(symbol);
        return true;
      });
    }
    for (const dt::reference symbol : placement.symbols) {
      if (document->Exists(symbol)) document->DeleteObject(symbol);
    }
    // The group itself is forgotten; its symbols went above.
    if (placement.group != 0) document->DissolveGroup(placement.group, 0);
  }
  placement.symbols.clear();
  placement.group = 0;
}

}  // namespace dadezuvo

#include "symdoc/app/rebuild.h"

#include <memory>
#include <set>
#include <vector>

#include "symdoc/app/detail_views.h"
#include "symdoc/app/layer_views.h"
#include "symdoc/app/own_view.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/symbols/change_marker.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc/symbols/fragment.h"
#include "symdoc/symbols/incline.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc/symbols/section_ee.h"
#include "symdoc/symbols/uni_marker.h"
#include "hostapi/macro_edit.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr int kLayerStateProperty = 1;

// The symbol a block of that size is; none for a size no built kind has.
std::unique_ptr<CElement> SymbolOfSize(int size, int mask) {
  if (size == kCutLineBlockSize && (mask & kRebuildCutLines)) return std::make_unique<CCutLine>();
  if (size == kUniMarkerBlockSize && (mask & kRebuildUniMarkers)) return std::make_unique<CUniMarker>();
  if (size == kInclineBlockSize) {
    if (mask & kRebuildInclines) return std::make_unique<CIncline>();
    return nullptr;
  }
  if (size == kMarkerEeBlockSize && (mask & kRebuildMarkersEe)) return std::make_unique<CMarkerEE>();
  if (size == kSectionEeBlockSize) {
    if (mask & kRebuildSectionRefs) return std::make_unique<CSectionEE>();
    return nullptr;
  }
  if (size == kFragmentBlockSize) {
    if (mask & kRebuildFragments) return std::make_unique<CFragment>();
    return nullptr;
  }
  if (size == kExternalElementBlockSize) {
    if (mask & kRebuildDetailRefs) return std::make_unique<CExternalElement>();
    return nullptr;
  }
  // Any other size may be a change marker: its block grows with its leaders, and its read checks it.
  if (size != kCutLineBlockSize && size != kUniMarkerBlockSize && size != kMarkerEeBlockSize &&
      (mask & kRebuildChangeMarkers)) {
    return std::make_unique<CChangeMarker>();
  }
  return nullptr;
}

// The symbol drawn anew takes the stored object's place: its list place, its links and the host's
// mirror of its frame. A symbol that drew nothing leaves no object behind.
void TakePlaceOf(const appbase::DocumentDriver& doc, std::int32_t made, std::int32_t old) {
  if (made != old && made != 0 && dt::PutInPlaceOf(made, old)) return;
  if (doc->Exists(old)) doc->DeleteObject(old);
}

// Replaces the stored object by the symbol drawn anew.
void RedrawStored(CElement& symbol) {
  auto& doc = appbase::GetDocument2D();
  const std::int32_t old = symbol.data->obj;
  symbol.skipDraw = 0;
  if (symbol.RebuiltByAfterInput()) {
    symbol.AfterInput();
    TakePlaceOf(doc, symbol.data->obj, old);
    return;
  }
  symbol.BuildGroup(true, false, 0);
  doc->SetMacroPlacement(symbol.data->obj, 0, 0, 0, 1);
  symbol.Store(true, true, true);
  symbol.ClearGroup();
  TakePlaceOf(doc, symbol.data->obj, old);
  symbol.AfterInput();
}

}  // namespace

bool IsOnEditableLayer(std::int32_t object) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return false;
  const dt::reference layer = doc->LayerOfNumber(doc->LayerNumber(object));
  const auto s = layer != 0 ? host->NewParamStruct(param::kLayer) : nullptr;
  if (!s) return true;  // the default layer without a record of its own
  s->Init();
  // Each view keeps its own layer states: the layer is read in the object's view, so a locked detail
  // view keeps its marks while the current view's stay open.
  const int current = doc->CurrentViewNumber(0);
  const int own = doc->CurrentViewNumber(object);
  const bool moved = own != current && doc->MakeViewCurrent(own);
  const bool read = doc->ReadParams(layer, *s, -1);
  if (moved) doc->MakeViewCurrent(current);
  if (!read) return true;
  const auto v = s->Property(kLayerStateProperty);
  const auto* state = std::get_if<std::int32_t>(&v);
  return !state || (*state != kLayerHidden && *state != kLayerLocked);
}

int RebuildAll(int mask) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (mask == 0 || !host || !doc) return 0;
  const auto it = host->NewIterator();
  if (!it || !it->Prepare(dt::automation::kMacroObjectType, 0)) return 0;
  std::vector<std::unique_ptr<CElement>> kept;
  for (dt::reference o = it->Step("F"); o != 0 && doc->Exists(o); o = it->Step("N")) {
    const auto object = static_cast<std::int32_t>(o);
    if (!IsOnEditableLayer(object)) continue;
    std::unique_ptr<CElement> symbol = SymbolOfSize(doc->UserParamsSize(o), mask);
    if (!symbol) continue;
    symbol->Data().inputType = kInputReplaceView;
    if (symbol->SetObject(object)) kept.push_back(std::move(symbol));
  }
  it->Delete();
  // Redrawn after the walk, each replacing its object, with the hidden layers open meanwhile.
  CSymdocApp& app = GetSymdocApp();
  SaveLayerStates(&app.savedLayers);
  // A view is the first reference's that names it: a later one naming it too is a copy the host made
  // while the library was away, an element of its own that gets no view of its source's.
  std::set<std::int32_t> viewsNamed;
  const auto ownView = [&viewsNamed](std::int32_t& view) {
    if (view != -1 && !viewsNamed.insert(view).second) view = -1;
  };
  for (auto& symbol : kept) {
    auto* reference = dynamic_cast<CExternalElement*>(symbol.get());
    if (reference) reference->Ref().shelfSide = reference->Ref().shelfStart[0] >= reference->Ref().centre[0] ? 1 : -1;
    if (reference) ownView(reference->Ref().viewNumber);
    if (auto* fragment = dynamic_cast<CFragment*>(symbol.get())) ownView(fragment->Ref().viewNumber);
    // Drawn again in its own view, at its scale, whichever view is current; a reference's region is
    // copied from there.
    const InViewOf own(symbol->data->obj);
    if (auto* section = dynamic_cast<CSectionEE*>(symbol.get())) section->Ref().storedScale = DrawingScale();
    RedrawStored(*symbol);
    if (reference) RePlaceDetailView(*reference, 0, false);
    if (auto* fragment = dynamic_cast<CFragment*>(symbol.get())) RePlaceFragmentView(*fragment, false);
  }
  // Each break line drawn anew is cut again by the ones that stood after it, as it was when they were placed.
  // A line cuts only what lies in its own view.
  std::vector<CCutLine*> lines;
  std::vector<int> views;
  for (auto& symbol : kept) {
    if (auto* line = dynamic_cast<CCutLine*>(symbol.get())) {
      lines.push_back(line);
      views.push_back(ViewNumberOf(line->data->obj));
    }
  }
  // A later line clears nothing outside its own box, so only lines whose boxes meet are cut against
  // each other: each box is taken once (a line's box as drawn holds what is left of it after any cut).
  struct Boxed {
    CutBox drawn, cleared;
    bool hasDrawn = false, hasCleared = false;
  };
  std::vector<Boxed> boxes(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const InViewOf own(lines[i]->data->obj);
    boxes[i].hasDrawn = BoxOfObject(lines[i]->data->obj, boxes[i].drawn);
    boxes[i].hasCleared = lines[i]->ClearedBox(boxes[i].cleared);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (views[j] != views[i]) continue;
      const bool apart = boxes[i].hasDrawn && boxes[j].hasCleared && !boxes[j].cleared.Meets(boxes[i].drawn);
      if (apart) continue;
      const InViewOf own(lines[j]->data->obj);
      lines[j]->ClearRemovalAreaOf(lines[i]->data->obj);
    }
  }
  RestoreLayerStates(app.savedLayers);
  return static_cast<int>(kept.size());
}

}  // namespace symdoc

/*
 * Refills the view that belongs to a detail-element reference, or replaces just the marker in it,
 * and cuts copied references loose from their source's view. After an edit, ReplaceEditedView
 * takes the pending flag, saves the layer states, re-places the view and restores the states.
 * RebuildExView does the refill for a caller that names the documents itself. The working document
 * is one shared binding that ActivateDocument swaps, so a function that needs the former one keeps
 * its own copy of the pointer.
 */
#include "symdoc/app/detail_views.h"

#include <cmath>
#include <memory>

#include "symdoc/app/library_binding.h"
#include "symdoc/app/layer_views.h"
#include "symdoc/app/own_view.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc/symbols/fragment.h"
#include "symdoc/symbols/marker_ee.h"

namespace symdoc {
namespace {

constexpr double kDvNoScale = 0.0001;

}  // namespace

void RePlaceDetailView(CExternalElement& reference, std::int32_t document, bool marker) {
  CExternalElementData& d = reference.Ref();
  if (!d.detailView || !d.viewLinked || d.viewNumber == -1) return;
  d.inputType = kInputReplaceView;
  auto caller = appbase::GetDocument2D();
  if (!caller) return;
  const int previous = caller->CurrentViewNumber(0);
  // The region is taken while the reference's own document is still bound and before the view is
  // emptied. When that fails, the view keeps its contents.
  if (!reference.CopyBoundaryRegion()) return;
  if (d.outsideRebuild) {
    if (document == 0 || !ActivateDocument(document, true)) return;
    auto& doc = appbase::GetDocument2D();
    const int before = doc->CurrentViewNumber(0);
    if (doc->MakeViewCurrent(d.viewNumber)) {
      const auto view = static_cast<std::int32_t>(doc->ViewOfNumber(d.viewNumber));
      // Read before the emptying, because the frame comes from a macro among the objects about to
      // be deleted.
      const dt::MacroFrame frame = ViewContentFrame(view);
      // Only the view is emptied: the drawing around it stays.
      DeleteViewObjects(view);
      d.detailScale = GetViewScale();
      if (d.detailScale > 0) reference.FillDetailView(frame);
      doc->MakeViewCurrent(before);
    }
    return;
  }
  auto& doc = appbase::GetDocument2D();
  // A stored scale of 0.0001 or less in size counts as none, and the view keeps the scale it has.
  // The scale in force is read back into detailScale further down, once the view is current.
  const bool scaled = std::abs(d.detailScale) <= kDvNoScale || SetViewScale(d.detailScale, doc->ViewOfNumber(d.viewNumber));
  if (!scaled || !doc->MakeViewCurrent(d.viewNumber)) return;
  const auto view = static_cast<std::int32_t>(doc->ViewOfNumber(d.viewNumber));
  // The host turns and moves a view's objects, never the view: they are laid out again where its
  // steps took them.
  const dt::MacroFrame frame = ViewContentFrame(view);
  if (marker) {
    DeleteFirstMacroOfSizeInView(kMarkerEeBlockSize, view);
  } else {
    DeleteViewObjects(view);
  }
  doc->SetCurrentLayer(0);
  d.detailScale = GetViewScale();
  // With null the hidden layers are made ordinary but not recorded; LockAllLayers below hides the
  // layers by rule, not from a list.
  SaveLayerStates(nullptr);
  if (d.detailScale > 0) {
    if (marker) {
      if (d.markerInView) {
        double x = 0, y = reference.ViewMarkerLift(frame);
        reference.PlaceViewMarker(&x, &y, frame);
      }
    } else {
      reference.FillDetailView(frame);
    }
  }
  LockAllLayers();
  doc->SetCurrentLayer(0);
  doc->MakeViewCurrent(previous);
}

namespace {

// The copy names no view when it named one; its block is stored again, nothing is redrawn.
template <typename Reference>
void DetachView(std::int32_t copy) {
  Reference reference;
  auto& d = reference.Ref();
  d.inputType = kInputReEdit;
  if (!reference.SetObject(copy) || d.viewNumber == -1) return;
  d.viewNumber = -1;
  d.SaveParams(copy, false);
}

}  // namespace

void DetachCopiedViews(const std::vector<std::int32_t>& copies) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  for (const std::int32_t copy : copies) {
    if (!doc->Exists(copy)) continue;
    const int size = doc->UserParamsSize(copy);
    // The size of the stored parameter block tells the kind of reference. An object with another
    // size is passed over.
    if (size == kExternalElementBlockSize) DetachView<CExternalElement>(copy);
    if (size == kFragmentBlockSize) DetachView<CFragment>(copy);
  }
}

bool& ViewReplacePending() {
  static bool pending = false;
  return pending;
}

void ReplaceEditedView(CElement& symbol, bool edited) {
  // The flag is read and cleared before any return, so a request left by a cancelled edit cannot
  // act on the next symbol.
  const bool pending = ViewReplacePending();
  ViewReplacePending() = false;
  auto* reference = dynamic_cast<CExternalElement*>(&symbol);
  auto* fragment = dynamic_cast<CFragment*>(&symbol);
  if (!pending || !edited || (!reference && !fragment)) return;
  symbol.Data().inputType = kInputReplaceView;
  CSymdocApp& app = GetSymdocApp();
  // Saved before the re-placing and restored after it, since that work shows and hides layers on
  // its way.
  SaveLayerStates(&app.savedLayers);
  if (reference) RePlaceDetailView(*reference, 0, false);
  if (fragment) RePlaceFragmentView(*fragment, false);
  RestoreLayerStates(app.savedLayers);
}

int RebuildExView(std::int32_t object, std::int32_t document, std::int32_t document2) {
  if (!BindSymdocHost()) return 0;
  // A copy of the pointer, not a reference to the binding: the next call replaces what the binding
  // holds.
  auto caller = appbase::GetDocument2D();
  if (!ActivateDocument(document, false)) return 0;
  auto reference = std::make_unique<CExternalElement>();
  CExternalElementData& d = reference->Ref();
  d.inputType = kInputReEdit;
  int result = 0;
  if (reference->SetObject(object)) {
    // Makes RePlaceDetailView fill the view in document2 instead of the document the reference
    // stands in.
    d.outsideRebuild = true;
    d.inputType = kInputReplaceView;
    // Its region is copied in its own view, whichever view of its document is current.
    const InViewOf own(object);
    RePlaceDetailView(*reference, document2, false);
    result = 1;
  }
  // The caller's document is the working one again.
  if (caller) appbase::GetDocument2D() = caller;
  ResetHostResult();
  return result;
}

}  // namespace symdoc

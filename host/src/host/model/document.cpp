/*
 * Answers what a document is asked about itself: its sheet size, its views, attributes and layers,
 * and a layer's state in a view. Lookups hand back a pointer into the document's own lists, or
 * null when nothing matches. A view's entry for a layer number goes before the layer's own state,
 * in reading and in writing alike.
 */
#include "host/model/document.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

constexpr double kStandardSizes[6][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}, {210, 148}};

}  // namespace

std::pair<double, double> Document::SheetSize() const {
  if (type == dt::kDocSheetUser) {
    // Copies: the record is packed and its doubles are not aligned.
    const double w = sheet.format.user.width;
    const double h = sheet.format.user.height;
    return {w, h};
  }
  if (type != dt::kDocSheetStandard) return {-1, -1};
  const auto& f = sheet.format.standard;
  if (f.format > 5) return {0, 0};
  double w = kStandardSizes[f.format][0];
  double h = kStandardSizes[f.format][1];
  // Landscape is the table's own order; portrait and the multiplied formats run the other way.
  if ((f.orientation == 0 && f.multiplicity < 2) || (f.orientation != 0 && f.multiplicity > 1)) std::swap(w, h);
  // Row 4 is 297 by 210. With orientation 0 and multiplicity 1 it was swapped to 210 by 297; with
  // multiplicity 3 it keeps its order and becomes 297 by 630. With a non-zero orientation and
  // multiplicity 3 it is swapped first and becomes 630 by 297.
  if (f.multiplicity > 1) {
    if (f.orientation != 0) {
      w *= f.multiplicity;
    } else {
      h *= f.multiplicity;
    }
  }
  return {w, h};
}

std::uint64_t NewAttributeStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

const View* Document::FindView(ViewRef view) const {
  auto it = std::find_if(views.begin(), views.end(), [&](const View& v) { return v.ref == view; });
  return it == views.end() ? nullptr : &*it;
}

View* Document::FindView(ViewRef view) { return const_cast<View*>(static_cast<const Document*>(this)->FindView(view)); }

const Attribute* Document::FindAttribute(AttributeRef attribute) const {
  // Attributes are made, and renumbered when read, in the order of their references: a search halves.
  auto it = std::lower_bound(attributes.begin(), attributes.end(), attribute,
                             [](const Attribute& a, AttributeRef r) { return a.ref < r; });
  if (it != attributes.end() && it->ref == attribute) return &*it;
  // A miss above is not final, as the list may be out of order, so asking for an absent reference
  // costs a full walk.
  it = std::find_if(attributes.begin(), attributes.end(), [&](const Attribute& a) { return a.ref == attribute; });
  return it == attributes.end() ? nullptr : &*it;
}

Attribute* Document::FindAttribute(AttributeRef attribute) {
  return const_cast<Attribute*>(static_cast<const Document*>(this)->FindAttribute(attribute));
}

Layer* Document::FindLayer(LayerRef layer) {
  for (auto& l : layers) {
    if (l.ref == layer) return &l;
  }
  return nullptr;
}

Layer* Document::FindLayerNumber(int number) {
  for (auto& l : layers) {
    if (l.number == number) return &l;
  }
  return nullptr;
}

int Document::LayerStateIn(const Layer& layer, ViewRef view) const {
  const View* v = FindView(view);
  if (!v) return layer.state;
  const auto it = v->layerStates.find(layer.number);
  return it == v->layerStates.end() ? layer.state : it->second;
}

void Document::SetLayerState(const Layer& layer, int state) {
  if (View* v = FindView(currentView)) {
    v->layerStates[layer.number] = state;
    return;
  }
  // Reached when the current view is not found; the layer is looked up again by number because the
  // argument is const.
  if (Layer* own = FindLayerNumber(layer.number)) own->state = state;
}

void Document::ForgetLayerStates(int number) {
  for (auto& v : views) v.layerStates.erase(number);
}

// Bytes are compared, not values, so 0.0 and -0.0 count as different.
bool operator==(const dt::SheetParam& a, const dt::SheetParam& b) {
  return std::memcmp(&a, &b, sizeof(dt::SheetParam)) == 0;
}

}  // namespace host

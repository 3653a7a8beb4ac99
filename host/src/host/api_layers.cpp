/*
 * Creates, selects, lists and deletes the layers of the active document, addressed by number.
 * Without an active document the calls answer 0, -1, false or an empty list and change nothing.
 * States are read and set through the document, and what it remembers for a number is dropped when
 * that number is created anew or deleted.
 */
#include "host/api_model.h"
#include "hostapi/layers.h"

#include <algorithm>

#include "hostapi/objects.h"

namespace dt {

reference CreateLayer(int number, const std::string& name, int state) {
  host::Document* doc = api::Docs().Active();
  if (!doc) return 0;
  // An existing number is updated in place and keeps its reference, so no second layer with that
  // number appears.
  if (host::Layer* layer = doc->FindLayerNumber(number)) {
    layer->name = name;
    doc->SetLayerState(*layer, state);
    return layer->ref.value();
  }
  host::Layer layer{api::Model().refs.New<host::LayerRef>(), number, name, state, -1};
  doc->ForgetLayerStates(number);
  doc->layers.push_back(layer);
  return layer.ref.value();
}

int CurrentLayerNumber() {
  const host::Document* doc = api::Docs().Active();
  return doc ? doc->currentLayer : -1;
}

bool MakeLayerCurrent(int number, int state, std::int32_t colour, const std::string& name) {
  host::Document* doc = api::Docs().Active();
  if (!doc || number < 0) return false;
  // For an existing layer the state, colour and name arguments are ignored.
  if (!doc->FindLayerNumber(number)) {
    doc->ForgetLayerStates(number);
    doc->layers.push_back({api::Model().refs.New<host::LayerRef>(), number, name, state, colour});
  }
  doc->currentLayer = number;
  return true;
}

std::vector<int> LayerNumbers() {
  std::vector<int> out;
  if (const host::Document* doc = api::Docs().Active())
    for (const auto& layer : doc->layers) out.push_back(layer.number);
  return out;
}

namespace {

host::Layer* LayerOf(int number) {
  host::Document* doc = api::Docs().Active();
  return doc ? doc->FindLayerNumber(number) : nullptr;
}

}  // namespace

int LayerState(int number) {
  const host::Layer* layer = LayerOf(number);
  return layer ? api::Docs().Active()->LayerState(*layer) : -1;
}

bool SetLayerState(int number, int state) {
  host::Layer* layer = LayerOf(number);
  if (!layer) return false;
  api::Docs().Active()->SetLayerState(*layer, state);
  return true;
}

bool DeleteLayer(int number) {
  host::Document* doc = api::Docs().Active();
  // Layer 0 must stay, because the document falls back to it when its current layer is deleted.
  if (number == 0 || !LayerOf(number)) return false;
  // References are gathered first, since deleting objects during the walk could invalidate it;
  // each is checked again before its turn.
  std::vector<reference> on;
  for (const auto& o : doc->objects)
    if (!o.owner && o.layer == number) on.push_back(o.ref.value());
  for (const reference o : on)
    if (ExistObj(o)) DeleteObj(o);
  std::erase_if(doc->layers, [&](const host::Layer& l) { return l.number == number; });
  doc->ForgetLayerStates(number);
  if (doc->currentLayer == number) doc->currentLayer = 0;
  return true;
}

}  // namespace dt

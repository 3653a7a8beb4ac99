#include "api_model.h"
#include "hostapi/layers.h"

#include <algorithm>

#include "hostapi/objects.h"

namespace dt {

reference CreateLayer(int number, const std::string& name, int state) {
  host::Document* doc = api::Docs().Active();
  if (!doc) return 0;
  for (auto& layer : doc->layers) {
    if (layer.number != number) continue;
    layer.name = name;
    layer.state = state;
    return layer.ref.value();
  }
  host::Layer layer{api::Model().refs.New<host::LayerRef>(), number, name, state, -1};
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
  bool found = false;
  for (const auto& layer : doc->layers) found = found || layer.number == number;
  if (!found) {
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
  if (!doc) return nullptr;
  const auto it = std::find_if(doc->layers.begin(), doc->layers.end(), [&](const host::Layer& l) { return l.number == number; });
  return it == doc->layers.end() ? nullptr : &*it;
}

}  // namespace

int LayerState(int number) {
  const host::Layer* layer = LayerOf(number);
  return layer ? layer->state : -1;
}

bool SetLayerState(int number, int state) {
  host::Layer* layer = LayerOf(number);
  if (!layer) return false;
  layer->state = state;
  return true;
}

bool DeleteLayer(int number) {
  host::Document* doc = api::Docs().Active();
  if (number == 0 || !LayerOf(number)) return false;
  std::vector<reference> on;
  for (const auto& o : doc->objects)
    if (!o.owner && o.layer == number) on.push_back(o.ref.value());
  for (const reference o : on)
    if (ExistObj(o)) DeleteObj(o);
  std::erase_if(doc->layers, [&](const host::Layer& l) { return l.number == number; });
  if (doc->currentLayer == number) doc->currentLayer = 0;
  return true;
}

}  // namespace dt

#include "api_model.h"
#include "hostapi/layers.h"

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

}  // namespace dt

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
  host::Layer layer{api::Model().refs.New<host::LayerRef>(), number, name, state};
  doc->layers.push_back(layer);
  return layer.ref.value();
}

}  // namespace dt

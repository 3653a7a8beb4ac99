#include "automation/object_iterator.h"

#include <vector>

#include "api_model.h"

#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace host {
namespace {

// A walk over the active document's objects through the 2D interface's iterators, or over its layers
// (fixed when prepared, in creation order).
class ObjectIterator final : public dt::automation::IIterator {
 public:
  ~ObjectIterator() override { Delete(); }
  bool Prepare(int objectType, dt::reference owner) override {
    Delete();
    if (objectType == dt::automation::kLayerObjectType) {
      const Document* doc = dt::api::Docs().Active();
      if (!doc || owner != 0) return false;
      walkingLayers_ = true;
      for (const auto& layer : doc->layers) layers_.push_back(layer.ref.value());
      return true;
    }
    if (objectType == dt::automation::kOpenDocumentType) {
      // The open documents in the order they were opened (walked like the layers).
      if (owner != 0) return false;
      walkingLayers_ = true;
      for (const Document* doc : dt::api::Docs().All()) layers_.push_back(doc->ref.value());
      return true;
    }
    iterator_ = dt::CreateIterator(objectType, owner);
    return iterator_ != 0;
  }
  dt::reference Step(const std::string& which) override {
    if (walkingLayers_) {
      if (which == "F") next_ = 0;
      else if (which != "N") return 0;
      return next_ < layers_.size() ? layers_[next_++] : 0;
    }
    if (!iterator_) return 0;
    if (which == "F") return dt::MoveIterator(iterator_, dt::kFirstObject);
    if (which == "N") return dt::MoveIterator(iterator_, dt::kNextObject);
    return 0;
  }
  void Delete() override {
    if (iterator_) dt::DeleteIterator(iterator_);
    iterator_ = 0;
    walkingLayers_ = false;
    layers_.clear();
    next_ = 0;
  }

 private:
  dt::reference iterator_ = 0;
  bool walkingLayers_ = false;
  std::vector<dt::reference> layers_;
  std::size_t next_ = 0;
};

}  // namespace

std::shared_ptr<dt::automation::IIterator> NewObjectIterator() { return std::make_shared<ObjectIterator>(); }

}  // namespace host

/*
 * Puts one stepping interface over three sources: a host iterator for ordinary object types, a
 * list of references for layers, documents and stored groups, and a list of attribute matches.
 * Prepare or PrepareAttributes chooses the source, then Step or StepAttribute moves along it with
 * "F" for the first and "N" for the next, giving 0 at the end. Both prepare calls begin with
 * Delete, so an object holds one walk at a time and can be prepared again.
 */
#include "host/automation/object_iterator.h"

#include <vector>

#include "host/api_model.h"
#include "host/automation/attribute_object.h"
#include "host/automation/object_types.h"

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
    if (objectType == dt::automation::kOpenDocumentType || objectType == dt::automation::kOpenSpecificationType ||
        objectType == dt::automation::kOpen3DDocumentType) {
      // The open documents in the order they were opened (walked like the layers), or those of one type.
      if (owner != 0) return false;
      walkingLayers_ = true;
      // 0 lets documents of every type into the list.
      const int only = objectType == dt::automation::kOpenSpecificationType ? dt::kDocSpecification
                       : objectType == dt::automation::kOpen3DDocumentType  ? dt::kDocPart3D
                                                                            : 0;
      for (const Document* doc : dt::api::Docs().All()) {
        if (only == 0 || doc->type == only) layers_.push_back(doc->ref.value());
      }
      // True even when no document matched; the first Step then gives 0. PrepareAttributes
      // differs, returning false for an empty result.
      return true;
    }
    // A stored-group request with an owner does not stop here but goes on to the host iterator
    // below.
    if (objectType == dt::automation::kStoredGroupType && owner == 0) {
      // The groups kept in the active document, in the order they were made (walked like the layers).
      const Document* doc = dt::api::Docs().Active();
      if (!doc) return false;
      walkingLayers_ = true;
      for (const auto& [ref, group] : dt::api::Docs().Groups()) {
        if (!group.temporary && group.document == doc->ref) layers_.push_back(ref.value());
      }
      return true;
    }
    // The host's iterators know host codes, so the automation type is translated first.
    iterator_ = dt::CreateIterator(HostCodeOf(objectType), owner);
    return iterator_ != 0;
  }
  bool PrepareAttributes(dt::reference owner, std::int32_t key1, std::int32_t key2, std::int32_t key3,
                         std::int32_t key4, double typeNumber) override {
    Delete();
    const std::int32_t keys[4] = {key1, key2, key3, key4};
    attributes_ = MatchAttributes(owner, keys, typeNumber);
    walkingAttributes_ = true;
    return !attributes_.empty();
  }
  dt::reference StepAttribute(const std::string& which, dt::reference* owner) override {
    if (!walkingAttributes_) return 0;
    if (which == "F") next_ = 0;
    else if (which != "N") return 0;
    // Attributes deleted since the walk was prepared are passed over.
    while (next_ < attributes_.size()) {
      // The index moves on before the existence test, so a deleted attribute is not looked at
      // again by the next "N".
      const AttributeMatch match = attributes_[next_++];
      if (!AttributeExists(match.attribute)) continue;
      if (owner) *owner = match.owner;
      return match.attribute;
    }
    return 0;
  }
  dt::reference Step(const std::string& which) override {
    if (walkingLayers_) {
      // "F" only rewinds, then shares the read below with "N". Over three layers F, N, N, N gives
      // the first, second, third and 0; an "N" straight after Prepare gives the first as well,
      // since the index starts at 0.
      if (which == "F") next_ = 0;
      else if (which != "N") return 0;
      return next_ < layers_.size() ? layers_[next_++] : 0;
    }
    if (!iterator_) return 0;
    if (which == "F") return dt::MoveIterator(iterator_, dt::kFirstObject);
    if (which == "N") return dt::MoveIterator(iterator_, dt::kNextObject);
    return 0;
  }
  // Returns to the unprepared state and may be called repeatedly, as the handle is zeroed once it
  // is freed.
  void Delete() override {
    if (iterator_) dt::DeleteIterator(iterator_);
    iterator_ = 0;
    walkingLayers_ = false;
    walkingAttributes_ = false;
    layers_.clear();
    attributes_.clear();
    next_ = 0;
  }

 private:
  dt::reference iterator_ = 0;
  bool walkingLayers_ = false;
  // Also holds the references of documents and stored groups when those are walked.
  std::vector<dt::reference> layers_;
  bool walkingAttributes_ = false;
  std::vector<AttributeMatch> attributes_;
  // Shared by the two lists, of which at most one is filled at a time.
  std::size_t next_ = 0;
};

}  // namespace

std::shared_ptr<dt::automation::IIterator> NewObjectIterator() { return std::make_shared<ObjectIterator>(); }

}  // namespace host

#include "automation/object_iterator.h"

#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace host {
namespace {

// A walk over the active document's objects through the 2D interface's iterators. The host's model has
// no layers yet, so a walk over layers cannot be prepared.
class ObjectIterator final : public dt::automation::IIterator {
 public:
  ~ObjectIterator() override { Delete(); }
  bool Prepare(int objectType, dt::reference owner) override {
    Delete();
    if (objectType == dt::automation::kLayerObjectType) return false;
    iterator_ = dt::CreateIterator(objectType, owner);
    return iterator_ != 0;
  }
  dt::reference Step(const std::string& which) override {
    if (!iterator_) return 0;
    if (which == "F") return dt::MoveIterator(iterator_, dt::kFirstObject);
    if (which == "N") return dt::MoveIterator(iterator_, dt::kNextObject);
    return 0;
  }
  void Delete() override {
    if (iterator_) dt::DeleteIterator(iterator_);
    iterator_ = 0;
  }

 private:
  dt::reference iterator_ = 0;
};

}  // namespace

std::shared_ptr<dt::automation::IIterator> NewObjectIterator() { return std::make_shared<ObjectIterator>(); }

}  // namespace host

#include <cstdlib>
#include <cstring>

#include "host/api_model.h"
#include "hostapi/arrays.h"

namespace dt {

bool DeleteArrayItem(reference array, int index) {
  host::HostArray* a = api::Registries().FindArray(api::ArrayRef(array));
  if (!a || index < 0 || index >= static_cast<int>(a->items.size())) return false;
  std::vector<std::uint8_t> item = std::move(a->items[index]);
  a->items.erase(a->items.begin() + index);
  api::ReleaseArrayItemCopy(*a, item);
  // Taken out before the deleter runs: a deleter that calls the host finds the array whole.
  if (a->deleter) {
    if (void* copy = std::malloc(item.size())) {
      std::memcpy(copy, item.data(), item.size());
      a->deleter(copy);
    }
  }
  return true;
}

}  // namespace dt

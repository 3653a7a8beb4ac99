/*
 * Keeps library arrays as lists of byte items, one fixed item size per array, held in the host's
 * registries and reached by a reference number. Items are copied in and out by an index from 0,
 * and where the caller's size differs from the array's, the smaller of the two is copied. A
 * reference that names no array gives 0, false or null.
 */
#include <cstdlib>
#include <cstring>

#include "api_model.h"
#include "hostapi/arrays.h"
#include "hostapi/record_shapes.h"

namespace dt {
namespace {

host::HostArray* FindArray(reference array) { return api::Registries().FindArray(api::ArrayRef(array)); }

}  // namespace

reference CreateArray(int itemType, int itemSize) {
  // The record shapes' corner arrays name their kind and leave the item size to it.
  if (itemType == kArrayCorners && itemSize == 0) itemSize = sizeof(MathPoint);
  // Tested after the corner default above, so a corner array may come with size 0 while the other
  // kinds must bring a positive one.
  if (itemSize <= 0) return 0;
  return api::Registries().NewArray(itemType, itemSize).value();
}

int ArrayCount(reference array) {
  const host::HostArray* a = FindArray(array);
  return a ? static_cast<int>(a->items.size()) : 0;
}

// An index inside the array inserts before that item and shifts the later ones; any other index
// appends. With three items, index 1 makes the new item the second, and 3 or -1 makes it the last.
bool AddArrayItem(reference array, int index, const void* item, int size) {
  host::HostArray* a = FindArray(array);
  if (!a || !item || size <= 0) return false;
  // Zeroed first, so a shorter item leaves a known tail: 4 bytes put into an 8-byte item leave the
  // last four at zero.
  std::vector<std::uint8_t> bytes(a->itemSize, 0);
  std::memcpy(bytes.data(), item, std::min(size, a->itemSize));
  if (index < 0 || index >= static_cast<int>(a->items.size())) {
    a->items.push_back(std::move(bytes));
  } else {
    a->items.insert(a->items.begin() + index, std::move(bytes));
  }
  return true;
}

bool GetArrayItem(reference array, int index, void* item, int size) {
  host::HostArray* a = FindArray(array);
  if (!a || !item || index < 0 || index >= static_cast<int>(a->items.size())) return false;
  std::memcpy(item, a->items[index].data(), std::min(size, a->itemSize));
  return true;
}

bool SetArrayItem(reference array, int index, const void* item, int size) {
  host::HostArray* a = FindArray(array);
  if (!a || !item || index < 0 || index >= static_cast<int>(a->items.size())) return false;
  std::memcpy(a->items[index].data(), item, std::min(size, a->itemSize));
  return true;
}

// Gives the stored item itself, not a copy: writes through the address change the array, and it
// must not be used once the array is deleted.
void* ArrayItemAddress(reference array, int index) {
  host::HostArray* a = FindArray(array);
  if (!a || index < 0 || index >= static_cast<int>(a->items.size())) return nullptr;
  return a->items[index].data();
}

int ArrayItemSize(reference array) {
  const host::HostArray* a = FindArray(array);
  return a ? a->itemSize : 0;
}

int ArrayKind(reference array) {
  const host::HostArray* a = FindArray(array);
  return a ? a->itemType : 0;
}

reference CreateUserArray(int itemSize, ArrayItemDeleter deleter) {
  const reference array = CreateArray(kArrayUserRecords, itemSize);
  if (host::HostArray* a = FindArray(array)) a->deleter = deleter;
  return array;
}

bool DeleteArray(reference array) {
  host::HostArray* a = FindArray(array);
  if (!a) return false;
  if (a->deleter) {
    // Each item goes to the library's deleter as a copy allocated with malloc, which the deleter frees.
    for (const auto& item : a->items) {
      void* copy = std::malloc(item.size());
      if (!copy) continue;
      std::memcpy(copy, item.data(), item.size());
      a->deleter(copy);
    }
  }
  // The registry entry goes last, because the loop above still reads the items and the deleter
  // from it.
  return api::Registries().DeleteArray(api::ArrayRef(array));
}

}  // namespace dt

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/api_model.h"
#include "hostapi/arrays.h"
#include "hostapi/dimension_records.h"
#include "hostapi/record_shapes.h"

namespace dt {
namespace {

host::HostArray* FindArray(reference array) { return api::Registries().FindArray(api::ArrayRef(array)); }

// The lines of a dimension's text name arrays of their items. The host keeps its own copy of a
// line's items when the line is added, so the library may release its array at once.
bool HoldsTextLines(const host::HostArray& a) {
  return a.itemType == kDimLineArray && a.itemSize == static_cast<int>(sizeof(DimTextLine));
}

reference LineItems(const std::vector<std::uint8_t>& bytes) {
  DimTextLine line{};
  std::memcpy(&line, bytes.data(), sizeof line);
  return static_cast<reference>(static_cast<std::uint32_t>(line.items));
}

void TakeLineItems(host::HostArray& lines, std::vector<std::uint8_t>& bytes) {
  if (!HoldsTextLines(lines)) return;
  const host::HostArray* items = FindArray(LineItems(bytes));
  if (!items || items->itemType != kDimItemArray) return;
  const host::ArrayRef copy = api::Registries().NewArray(items->itemType, items->itemSize);
  api::Registries().FindArray(copy)->items = items->items;
  lines.owned.push_back(copy);
  const auto handle = static_cast<std::int32_t>(copy.value());
  std::memcpy(bytes.data() + offsetof(DimTextLine, items), &handle, sizeof handle);
}

void ReleaseLineItems(host::HostArray& lines, const std::vector<std::uint8_t>& bytes) {
  if (!HoldsTextLines(lines)) return;
  const auto it = std::find(lines.owned.begin(), lines.owned.end(), api::ArrayRef(LineItems(bytes)));
  if (it == lines.owned.end()) return;
  const host::ArrayRef copy = *it;
  lines.owned.erase(it);
  api::Registries().DeleteArray(copy);
}

}  // namespace

}  // namespace dt

namespace dt::api {

void ReleaseArrayItemCopy(host::HostArray& array, const std::vector<std::uint8_t>& item) {
  ReleaseLineItems(array, item);
}

}  // namespace dt::api

namespace dt {

reference CreateArray(int itemType, int itemSize) {
  // The record shapes' corner arrays name their kind and leave the item size to it.
  if (itemType == kArrayCorners && itemSize == 0) itemSize = sizeof(MathPoint);
  if (itemSize <= 0) return 0;
  return api::Registries().NewArray(itemType, itemSize).value();
}

int ArrayCount(reference array) {
  const host::HostArray* a = FindArray(array);
  return a ? static_cast<int>(a->items.size()) : 0;
}

bool AddArrayItem(reference array, int index, const void* item, int size) {
  host::HostArray* a = FindArray(array);
  if (!a || !item || size <= 0) return false;
  std::vector<std::uint8_t> bytes(a->itemSize, 0);
  std::memcpy(bytes.data(), item, std::min(size, a->itemSize));
  TakeLineItems(*a, bytes);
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
  std::vector<std::uint8_t> bytes = a->items[index];
  std::memcpy(bytes.data(), item, std::min(size, a->itemSize));
  // A line set again names a new copy unless it keeps the items it had.
  if (HoldsTextLines(*a) && LineItems(bytes) != LineItems(a->items[index])) {
    ReleaseLineItems(*a, a->items[index]);
    TakeLineItems(*a, bytes);
  }
  a->items[index] = std::move(bytes);
  return true;
}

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
  for (const host::ArrayRef copy : a->owned) api::Registries().DeleteArray(copy);
  return api::Registries().DeleteArray(api::ArrayRef(array));
}

}  // namespace dt

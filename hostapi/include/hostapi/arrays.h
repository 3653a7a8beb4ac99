#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// Host dynamic arrays of fixed-size items. The array owns copies of its items.

namespace dt {

inline constexpr int kArrayRect = 8;  // item: two MathPoint (a placement rectangle)
inline constexpr int kArrayUserRecords = 6;  // items: a library's own records

// Frees one item of an array of user records: a copy the host made with malloc (null: nothing).
using ArrayItemDeleter = void (*)(void* item);

DT_API reference CreateArray(int itemType, int itemSize);
DT_API int ArrayCount(reference array);
// Adds an item at index (-1 = at the end); returns false when the array does not exist.
DT_API bool AddArrayItem(reference array, int index, const void* item, int size);
DT_API bool GetArrayItem(reference array, int index, void* item, int size);
DT_API bool SetArrayItem(reference array, int index, const void* item, int size);
DT_API void* ArrayItemAddress(reference array, int index);
DT_API int ArrayItemSize(reference array);
// The item type the array was made with; 0 when there is no such array.
DT_API int ArrayKind(reference array);
// Deletes the array; an array of user records first hands each item's copy to its deleter.
DT_API bool DeleteArray(reference array);
// Removes one item; an array of user records hands its copy to the deleter as DeleteArray does.
DT_API bool DeleteArrayItem(reference array, int index);
// An array of user records (kind 6) whose items go to `deleter` when the array is deleted.
DT_API reference CreateUserArray(int itemSize, ArrayItemDeleter deleter);

// Deletes an array when it goes out of scope, whatever way a call ends.
class ScopedArray {
 public:
  explicit ScopedArray(reference array) : array_(array) {}
  ~ScopedArray() { DeleteArray(array_); }
  ScopedArray(const ScopedArray&) = delete;
  ScopedArray& operator=(const ScopedArray&) = delete;
  reference get() const { return array_; }

 private:
  reference array_;
};

}  // namespace dt

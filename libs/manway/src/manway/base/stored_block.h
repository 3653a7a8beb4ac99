#pragma once

#include <cstdint>
#include <cstring>

#include "hostapi/objects.h"

// How the manway elements keep their parameters in the drawing.

namespace manway {

// Stores the block as the macro's parameters, with this library's file and the command that places
// the element again; 1 when stored, else 0.
std::int32_t StoreWithLibrary(dt::reference macro, const void* block, int size, int command);

// The element's own part of the stored block, copied as it lies, the cursor moved past it.
template <class T>
void WriteRaw(std::uint8_t*& cursor, const T& value) {
  std::memcpy(cursor, &value, sizeof value);
  cursor += sizeof value;
}
template <class T>
void ReadRaw(const std::uint8_t*& cursor, T& value) {
  std::memcpy(&value, cursor, sizeof value);
  cursor += sizeof value;
}

}  // namespace manway

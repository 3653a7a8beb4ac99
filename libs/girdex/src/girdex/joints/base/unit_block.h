#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "girdex/base/records.h"

// The header every joint's stored block starts with, as outside input.
namespace girdex {

// Every number of the header is finite (texts are cut at the field's end when read).
bool UnitBaseIsSound(const UnitBaseStruct& base);

// Reads a stored block of `size` bytes over `block`, a joint kind's header and record: shorter
// older blocks keep the rest of `block`. False when the block is too short for its header.
template <typename Block>
bool ReadUnitBlock(const void* data, std::size_t size, Block& block) {
  if (data == nullptr || size < sizeof(UnitBaseStruct)) return false;
  std::memcpy(&block, data, std::min(size, sizeof block));
  return true;
}

}  // namespace girdex

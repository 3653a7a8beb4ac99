/*
 * Upgrades, checks and reads the simple joint's stored block; the upgrade ends by stamping the
 * current version, so a second run leaves the bolt count alone.
 */
#include "girdex/joints/simple/simple_block.h"

#include "girdex/joints/base/unit_block.h"

namespace girdex {

void SimpleAfterLoad(SimpleBlock& block) {
  if (block.base.version < kSimpleBlockVersion) block.boltCount = 1;
  block.base.version = kSimpleBlockVersion;
}

bool SimpleBlockIsSound(const SimpleBlock& block) {
  return UnitBaseIsSound(block.base) && block.boltCount >= 0 && block.boltCount <= kSimpleMaxBolts;
}

bool ReadSimpleBlock(const void* data, std::size_t size, SimpleBlock& block) { return ReadUnitBlock(data, size, block); }

}  // namespace girdex

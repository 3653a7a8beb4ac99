/*
 * Saves an element's block in its macro under the library's file name and the command given.
 */
#include "manway/base/stored_block.h"

#include "boltset/core/library_dir.h"

namespace manway {

std::int32_t StoreWithLibrary(dt::reference macro, const void* block, int size, int command) {
  return dt::SetMacroParam(macro, block, size, boltset::GetLibraryDir() + "Manway.dtw", "", command) ? 1 : 0;
}

}  // namespace manway

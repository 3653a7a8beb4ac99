#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ziru {

// The bytes of the development library's path a shell's block keeps (its field less the terminator).
inline constexpr std::size_t kUnwrapPathBytes = 255;

// The development library's path in a block's 256-byte field, kept relative to the host's root when it
// lies inside it and read back whole; writing refuses (false) a path that does not fit rather than
// cutting it.
std::string ReadPathField(const char* field);
bool WritePathField(char* field, const std::string& path);

// Frees an item of the material array (the host hands each item's copy to it); null does nothing.
void DeleteUserItem(void* item);

// Calls a development export of the library at `path` with the record, whose array field (the i32 at
// `arrayOffset`) gets a host array of one steel material of the thickness. The library is opened for the call and closed after
// it; while it cannot be had the user may locate it (the path then changes). True when it ran.
bool CallUnwrap(std::string& path, const char* exportName, void* record, std::size_t arrayOffset, float thickness);

}  // namespace ziru

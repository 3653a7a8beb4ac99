#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "symdoc/msk/msk_records.h"

namespace symdoc {

// The common style file: a little-endian stream without a header: i32 assembly count, then per
// assembly its name, i32 style count, per style its name, i32 layer count, per layer material,
// f64 thickness, unit. Strings are length-prefixed Windows-1251 bytes (1, 0xFF + 2, 0xFFFF + 4 or
// 0xFFFFFFFF + 8 bytes of length); the wide form (0xFF 0xFFFE, then a length in UTF-16 units) is read.

// The file's assemblies; nullopt with the reason in *why when the bytes end before what they announce
// or announce no assembly.
std::optional<MskAssemblyList> ReadVore(std::string_view bytes, std::string* why);
std::string WriteVore(const MskAssemblyList& assemblies);
// One string as the file holds it.
std::string VoreString(const std::string& utf8);

}  // namespace symdoc

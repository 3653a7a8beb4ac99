#pragma once

#include <cstddef>
#include <string>

#include "girdex/base/records.h"

// The member's parameter block as read from a macro object: outside input.
namespace girdex {

inline constexpr int kBlockVersion = 3;

// Older blocks: end cuts whose second leg was an angle become lengths; blocks before version 3 had
// no hole diameter. The version becomes 3.
void ConvertReadBlock(ProfileStruct& block);
// Reads `size` bytes of a stored block over `block` (at most its size; a shorter block keeps the rest
// and reads as version 3 unless it holds its own), then converts it. False when nothing was given.
bool ReadBlockBytes(const void* data, std::size_t size, ProfileStruct& block);
// Whether every number of the block is finite: a block that is not makes the member invalid.
// Finite values outside the dialog's ranges are kept as stored.
bool BlockIsSound(const ProfileStruct& block);
// A fixed text field (Windows-1251) up to its terminator or its end, as UTF-8.
std::string FieldText(const char* field, std::size_t size);
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}
// The quality code of the bent sortaments (first byte of radius2).
int QualityCode(const ProfileStruct& block);
void SetQualityCode(ProfileStruct& block, int t);

}  // namespace girdex

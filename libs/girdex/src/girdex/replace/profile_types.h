#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "girdex/base/records.h"

// The sections a construction uses and the replacements chosen for them. A section is its standard
// and three sizes (compared exactly); radius, quality code and flags travel with it.
namespace girdex {

struct ProfileType {
  std::uint16_t gost = 0;
  float height = 0, width = 0, thickness = 0, radius = 0, radius2 = 0;
  std::uint8_t flags = 0;
};

struct TypeProf {
  ProfileType replaced;
  ProfileType replacing;
};

ProfileType TypeOf(const ProfileStruct& block);
// Puts the section into the block (its other fields stay).
void PutType(const ProfileType& type, ProfileStruct& block);
bool SameType(const ProfileType& a, const ProfileType& b);
bool IsNewType(const std::vector<ProfileType>& used, const ProfileStruct& block);
// The last pair replacing the block's section; none when no pair does.
std::optional<std::size_t> FindPairForType(const std::vector<TypeProf>& pairs, const ProfileStruct& block);
// Pairs that would put a section in its own place go.
void DropIdentityPairs(std::vector<TypeProf>& pairs);
// Size text, six blanks and the sortament's title.
std::string TypeText(const ProfileType& type);
// The member takes the replacing section: standard, sizes, radius, quality code and execution bit;
// then the table values of the new size where the tables have its row.
void ReplaceSection(ProfileStruct& block, const ProfileType& replacing);

}  // namespace girdex

/*
 * Moves section data between member blocks and the list of replacements. TypeOf extracts a section
 * from a block, SameType decides identity for the searches and for dropping pairs, and
 * ReplaceSection writes the chosen section into a block and refreshes its table values.
 */
#include "girdex/replace/profile_types.h"

#include "girdex/base/records.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/profile_tables.h"
#include "girdex/members/sortament.h"

namespace girdex {

ProfileType TypeOf(const ProfileStruct& block) {
  return {block.gost, block.height, block.width, block.thickness, block.radius, block.radius2, block.flags};
}

// Overwrites the whole flags byte, unlike ReplaceSection, which changes one bit of it.
void PutType(const ProfileType& type, ProfileStruct& block) {
  block.gost = type.gost;
  block.height = type.height;
  block.width = type.width;
  block.thickness = type.thickness;
  block.radius = type.radius;
  block.radius2 = type.radius2;
  block.flags = type.flags;
}

// Radii and flags are left out, so sections differing just in those count as one. The floats are
// compared without tolerance.
bool SameType(const ProfileType& a, const ProfileType& b) {
  return a.gost == b.gost && a.height == b.height && a.width == b.width && a.thickness == b.thickness;
}

bool IsNewType(const std::vector<ProfileType>& used, const ProfileStruct& block) {
  const ProfileType t = TypeOf(block);
  for (const ProfileType& u : used)
    if (SameType(u, t)) return false;
  return true;
}

std::optional<std::size_t> FindPairForType(const std::vector<TypeProf>& pairs, const ProfileStruct& block) {
  const ProfileType t = TypeOf(block);
  // Walks from the end so that the latest pair wins; the test comes before the decrement takes
  // effect, so three pairs are tried as 2, 1, 0 and an empty list ends at once.
  for (std::size_t i = pairs.size(); i-- > 0;)
    if (SameType(pairs[i].replaced, t)) return i;
  return std::nullopt;
}

void DropIdentityPairs(std::vector<TypeProf>& pairs) {
  std::erase_if(pairs, [](const TypeProf& p) { return SameType(p.replaced, p.replacing); });
}

std::string TypeText(const ProfileType& type) {
  // QualityCode reads a block, so a zeroed scratch one carries the section to it.
  ProfileStruct b{};
  PutType(type, b);
  return ProfileSizeText(type.gost, type.width, type.height, type.thickness) + "      " +
         GostTitle(type.gost, QualityCode(b), (type.flags & profile_flag::kExecution2) != 0);
}

void ReplaceSection(ProfileStruct& block, const ProfileType& replacing) {
  block.gost = replacing.gost;
  block.height = replacing.height;
  block.width = replacing.width;
  block.thickness = replacing.thickness;
  block.radius = replacing.radius;
  block.radius2 = replacing.radius2;
  // The member's other flags describe its own placement or view and must survive the change of
  // section.
  block.flags = static_cast<std::uint8_t>((block.flags & ~profile_flag::kExecution2) | (replacing.flags & profile_flag::kExecution2));
  // No row for the size: the table values stay as they were.
  ProfileStruct looked = block;
  // The lookup works on a copy, and just the five values below are taken back from it.
  if (!LookupTable(looked)) return;
  block.webThickness = looked.webThickness;
  block.gyrationRadius = looked.gyrationRadius;
  block.area = looked.area;
  block.tableSpare = looked.tableSpare;
  block.massPerMetre = looked.massPerMetre;
}

}  // namespace girdex

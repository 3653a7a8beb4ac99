#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/members/profile_block.h"
#include "girdex/replace/profile_types.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

// Command 51's work: the members of the replaced sections rebuilt with the replacing ones.
namespace girdex {

inline constexpr const char* kRplTitle = "Замена профилей";

// Every member macro's block (brought up to date), until `visit` returns false.
template <typename Visit>
void ForEachMemberMacro(Visit visit) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(girdex1::attr::kLinkId));
  if (it == 0) return;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    if (!dt::ExistObj(owner)) break;
    if (dt::ObjectType(owner) != dt::MACRO_OBJ) continue;
    ProfileStruct block{};
    const int size = dt::GetMacroParamSize(owner);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max(size, 0)));
    const bool read = size > 0 && dt::GetMacroParam(owner, bytes.data(), size) > 0 &&
                      ReadBlockBytes(bytes.data(), bytes.size(), block) && BlockIsSound(block);
    if (!visit(owner, read ? &block : nullptr)) break;
  }
  dt::DeleteAttrIterator(it);
}

// Rebuilds every member of a replaced section with its replacing one.
void ApplyReplacement(const std::vector<TypeProf>& pairs);

}  // namespace girdex

#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "vediruvavor/dbfiles/element_types.h"

// Small pieces the document builders share.

namespace vent::docs {

inline constexpr std::size_t kTextLineMax = 255;  // the text files' lines are read up to this length

// The text of a zero-terminated fixed field.
inline std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// A sheet or a fragment.
bool IsGraphicDocumentType(int type);
// Rectangular (1) or round (6) straight duct.
inline bool IsStraightDuct(int type) { return type == types::kRectDuct || type == types::kRoundDuct; }
// The macro objects of a view of the active document, in the host's order.
std::vector<std::int32_t> MacrosOfView(int view);
// A view number the active document does not have yet, from the view count on.
int FreeViewNumber();

}  // namespace vent::docs

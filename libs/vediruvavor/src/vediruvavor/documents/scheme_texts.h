#pragma once

// String ids of the scheme, its callouts and height marks, with their texts (the texts the other
// document commands share are in document_ids.h).

namespace vent {

namespace scheme_ids {
inline constexpr int kNotForFlowMark = 578;
inline constexpr int kNoHeightMark = 626;
inline constexpr int kNoDesignation = 627;
inline constexpr int kSchemeFilePrefix = 635;
}  // namespace scheme_ids

// The scheme's own texts of the library's string table; nullptr for another id.
const char* SchemeText(int id);

}  // namespace vent

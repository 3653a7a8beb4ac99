#pragma once

// String ids of the scheme, its callouts and height marks, with their texts.

namespace vent {

namespace scheme_ids {
inline constexpr int kNotForFlowMark = 578;
inline constexpr int kPointAtSchemeElement = 579;
inline constexpr int kHeightMarksTitle = 580;
inline constexpr int kDesignationsTitle = 581;
inline constexpr int kNoGraphicDocument = 604;
inline constexpr int kSystemNotBuilt = 607;
inline constexpr int kNoHeightMark = 626;
inline constexpr int kNoDesignation = 627;
inline constexpr int kSchemeFilePrefix = 635;
}  // namespace scheme_ids

// The scheme's own texts of the library's string table; nullptr for another id.
const char* SchemeText(int id);

}  // namespace vent

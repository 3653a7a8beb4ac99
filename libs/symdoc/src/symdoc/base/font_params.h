#pragma once

#include <cstdint>
#include <string>

#include "hostapi/automation_params.h"

namespace symdoc {

// Style bits of a text font (the host's item flags): one of each pair is set.
inline constexpr std::int32_t kFontItalic = dt::automation::param::kItemItalic,
                              kFontUpright = dt::automation::param::kItemUpright,
                              kFontBold = dt::automation::param::kItemBold,
                              kFontNormal = dt::automation::param::kItemNormalWeight,
                              kFontUnderlined = dt::automation::param::kItemUnderlined,
                              kFontNotUnderlined = dt::automation::param::kItemNotUnderlined;

// The font of one kind of text of a symbol.
struct CFontParams {
  std::string fontName = "GOST type A";
  double height = 3.5;  // mm
  double narrowing = 1.0;
  std::int32_t colour = 0;  // RGB
  std::int32_t flags = kFontNotUnderlined + kFontNormal + kFontItalic;
};

// The style word of the three choices.
inline std::int32_t StyleFlags(bool underlined, bool bold, bool italic) {
  return (underlined ? kFontUnderlined : kFontNotUnderlined) + (bold ? kFontBold : kFontNormal) +
         (italic ? kFontItalic : kFontUpright);
}

}  // namespace symdoc

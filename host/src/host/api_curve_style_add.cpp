/*
 * Gives a single library style a number in the active document. A style already there under the
 * same library and library number keeps its number; otherwise only that style is copied in from
 * the library. The result is 0 without a document, a free number or a matching style.
 */
#include <algorithm>
#include <limits>

#include "host/api_model.h"
#include "hostapi/curve_styles.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "host/styles/curve_style_library.h"

namespace dt {

std::uint16_t AddCurveStyleToDocument(const CurveStyleRef& ref) {
  host::Document* doc = api::Docs().Active();
  if (!doc) return 0;
  const std::string library = platform::GetFixedCp1251(ref.library, sizeof ref.library);
  const auto same = [&](const host::CurveStyle& s) {
    return platform::EqualsNoCase(s.library, library) && s.libraryNumber == ref.number;
  };
  if (const auto it = std::find_if(doc->curveStyles.begin(), doc->curveStyles.end(), same);
      it != doc->curveStyles.end())
    return static_cast<std::uint16_t>(it->number);
  // Numbers follow the count of styles held: with three there, the next is kFirstLibraryCurveStyle
  // + 3.
  const int number = kFirstLibraryCurveStyle + static_cast<int>(doc->curveStyles.size());
  if (number > std::numeric_limits<std::uint16_t>::max()) return 0;  // no 16-bit number left
  for (host::CurveStyle& s : host::ReadCurveStyles(library)) {
    if (s.libraryNumber != ref.number) continue;
    s.number = number;
    doc->curveStyles.push_back(std::move(s));
    return static_cast<std::uint16_t>(number);
  }
  return 0;
}

}  // namespace dt

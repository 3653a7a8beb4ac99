/*
 * Brings a whole curve style library into the active document and finds the document's number for
 * one of its styles. Both public calls go through Attach, which reads the library only when the
 * document holds no style from it yet.
 */
#include <algorithm>
#include <cctype>

#include "host/api_model.h"
#include "hostapi/curve_styles.h"
#include "platform/codepage.h"
#include "host/styles/curve_style_library.h"

namespace dt {
namespace {

std::string LibraryName(const CurveStyleRef& ref) { return platform::GetFixedCp1251(ref.library, sizeof ref.library); }

// File names are compared without regard to case, as the platform looks a path up.
bool SameName(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // A char above 127 may be negative, which std::tolower must not be given, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool Attached(const host::Document& doc, const std::string& library) {
  return std::any_of(doc.curveStyles.begin(), doc.curveStyles.end(),
                     [&](const host::CurveStyle& s) { return SameName(s.library, library); });
}

bool Attach(host::Document& doc, const std::string& library) {
  if (Attached(doc, library)) return true;
  std::vector<host::CurveStyle> styles = host::ReadCurveStyles(library);
  // A library that yields no styles counts as a failure and leaves the document unchanged.
  if (styles.empty()) return false;
  for (auto& s : styles) {
    // The list grows with each round, so the numbers run on without gaps.
    s.number = kFirstLibraryCurveStyle + static_cast<int>(doc.curveStyles.size());
    doc.curveStyles.push_back(std::move(s));
  }
  return true;
}

}  // namespace

bool AttachCurveStyleLibrary(const CurveStyleRef& ref) {
  host::Document* doc = api::Docs().Active();
  return doc && Attach(*doc, LibraryName(ref));
}

int CurveStyleNumber(const CurveStyleRef& ref) {
  host::Document* doc = api::Docs().Active();
  const std::string library = LibraryName(ref);
  if (!doc || !Attach(*doc, library)) return 0;
  for (const auto& s : doc->curveStyles) {
    if (SameName(s.library, library) && s.libraryNumber == ref.number) return s.number;
  }
  return 0;
}

}  // namespace dt

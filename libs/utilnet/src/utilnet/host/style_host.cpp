/*
 * Passes questions about styles and the active document on to the host through a StyleHost object.
 * Styles() answers with the installed object, or with a built-in one when none is installed.
 */
#include "utilnet/host/style_host.h"

#include "hostapi/arrays.h"
#include "hostapi/documents.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"

namespace utilnet {
namespace {

StyleHost*& Installed() {
  static StyleHost* host = nullptr;
  return host;
}

}  // namespace

std::optional<std::vector<LibraryStyle>> StyleHost::ListStyles(const std::string& library, int type) {
  const dt::ScopedArray array(dt::GetLibraryStylesArray(library, type));
  // No array gives nullopt, which callers can tell from the empty list of a library without
  // styles.
  if (!array.get()) return std::nullopt;
  std::vector<LibraryStyle> styles;
  const int count = dt::ArrayCount(array.get());
  for (int i = 0; i < count; ++i) {
    dt::LibraryStyleItem item{};
    // An item that cannot be read is left out, so the list may be shorter than the count.
    if (!dt::GetArrayItem(array.get(), i, &item, sizeof item)) continue;
    styles.push_back({platform::GetFixedCp1251(item.name, sizeof item.name), item.number});
  }
  return styles;
}

std::uint16_t StyleHost::AddStyle(const dt::CurveStyleRef& record) { return dt::AddCurveStyleToDocument(record); }

std::optional<std::vector<dt::SpcStyleSection>> StyleHost::SpecSections(const std::string& library, int number) {
  std::vector<dt::SpcStyleSection> sections;
  if (!dt::GetSpcStyleSections(library, number, sections)) return std::nullopt;
  return sections;
}

dt::reference StyleHost::ActiveDocument() { return dt::ActiveDocument(); }

StyleHost& Styles() {
  static StyleHost fallback;
  return Installed() ? *Installed() : fallback;
}

// The object is not owned and must outlive its use here; null brings the built-in one back.
void SetStyleHost(StyleHost* host) { Installed() = host; }

}  // namespace utilnet

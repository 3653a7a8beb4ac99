/*
 * Finds, creates and fills the binary attribute that lists an element's calculation sections.
 * Adding a row looks for the attribute, creates it if needed, then either fills the empty first
 * row or appends. Search and creation use the same type number and keys, so a new attribute is
 * found again.
 */
#include "vediruvavor/documents/section_attr.h"

#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/host_attributes.h"
#include "hostapi/attributes.h"
#include "hostapi/binary_attributes.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

// The host's own wording for a missing attribute library on this path.
constexpr const char* kNoAttributeLibrary = "Библиотека атрибутов не определена !";

dt::BinaryAttrKeys Keys() { return {kSectionAttr.keys[0], kSectionAttr.keys[1], kSectionAttr.keys[2]}; }

}  // namespace

std::int32_t FindSectionAttr(std::int32_t object, bool remove) {
  if (!dt::ExistObj(object)) return kNoAttrIterator;
  const dt::reference attribute = dt::FindBinaryAttr(object, kSectionAttr.typeNumber, Keys());
  if (attribute == 0) return kNoSectionAttr;
  // Only a positive answer is a handle; 0 reports a deletion and negative values report that
  // nothing was found.
  if (!remove) return static_cast<std::int32_t>(attribute);
  dt::DeleteAttr(object, attribute, {});
  return 0;
}

std::int32_t CreateSectionAttr(std::int32_t object) {
  Frame* frame = LoadedFrame();
  std::string library = frame && frame->HasObjects() ? std::string(frame->Config().record.attrLibrary) : std::string();
  // The default name also serves when no frame with objects is loaded.
  if (library.empty()) library = "Vediruvavor.lat";
  if (!FindFile(library)) {
    Host().Error(kNoAttributeLibrary);
    return 0;
  }
  if (!HostAttributes(object).Create(kSectionAttr, library)) return 0;
  return static_cast<std::int32_t>(dt::FindBinaryAttr(object, kSectionAttr.typeNumber, Keys()));
}

void AddSectionAttrRow(std::int32_t object, const SectionAttrRow& row) {
  // If creation fails too, the row is not stored.
  if (FindSectionAttr(object, false) <= 0 && CreateSectionAttr(object) == 0) return;
  HostAttributes attributes(object);
  SectionAttrRow first;
  attributes.ReadRow(kSectionAttr, 0, &first);
  // Number 0 marks the row as empty, so stored sections need another number. A second section
  // finds the first one's number here and is appended.
  if (first.number != 0) {
    attributes.AppendRow(kSectionAttr, &row);
  } else {
    attributes.WriteRow(kSectionAttr, 0, &row);
  }
}

}  // namespace vent

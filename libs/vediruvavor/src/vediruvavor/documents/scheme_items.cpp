/*
 * Gathers the elements of one ventilation system from the views of the model, and filters repeated
 * callout names. The collector matches each view's system record first, then reads the view's
 * macro objects through temporary elements and turns section-view records into plan axes. The name
 * filter works apart from it and keeps its state for the life of the object.
 */
#include "vediruvavor/documents/scheme_items.h"
#include "vediruvavor/dbfiles/element_types.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/section_records.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"

namespace vent {
namespace {

constexpr std::int32_t kSectionView = 1;

}  // namespace

std::vector<SchemeItem> CollectSchemeItems(Frame& frame, std::int32_t systemKind, std::int32_t systemNumber) {
  std::vector<SchemeItem> items;
  // Elements read for the scheme do not make their databases current.
  const std::uint8_t follow = frame.followDatabase;
  // Switched off for the whole loop; the loop leaves only by its end, so the caller's value is put
  // back below.
  frame.followDatabase = 0;
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, frame.Dic()) != 1 || state != kWithSystem) continue;
    if (record.systemKind != systemKind || record.systemNumber != systemNumber) continue;
    for (const std::int32_t object : docs::MacrosOfView(view)) {
      const int type = VentObjectType(object);
      if (type < types::kFirstType || type > types::kLastType) continue;
      std::unique_ptr<CElement> element(CreateElementByType(type));
      if (!element) continue;
      SchemeItem item;
      item.type = type;
      item.record = element->ReadFromHost(object, true);
      // The query takes no object, so it has to follow the read that fills the new element.
      item.insulated = element->IsInsulated();
      item.object = object;
      item.view = view;
      // The scheme is the plan's whichever plane an element stands in.
      if (record.sectionFlag == kSectionView)
        item.record = PlanRecordOf(*element, object, item.record, record.firstValue,
                                   SectionXReversed(record.firstValue, record.sectionValue));
      items.push_back(item);
    }
  }
  frame.followDatabase = follow;
  return items;
}

bool CalloutNames::First(const char* name, std::size_t size) {
  // The field is cut from its fixed size and lowered before comparing, so "П1" and "п1" share a
  // callout. An empty name is treated like any other: accepted once, then refused.
  const std::string key = platform::ToLowerUtf8(platform::GetFixedCp1251(name, size));
  if (std::find(names_.begin(), names_.end(), key) != names_.end()) return false;
  names_.push_back(key);
  return true;
}

}  // namespace vent

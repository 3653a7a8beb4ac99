/*
 * Turns a level mark record into an object of the active document, with both its points carried
 * through the local systems in force.
 */
#include "host/api_model.h"
#include "hostapi/arrays.h"
#include "hostapi/dimension_records.h"
#include "hostapi/level_marks.h"
#include "host/record_texts.h"

namespace dt {

reference LevelMark(const LevelMarkRecord& record) {
  if (!api::Docs().Active()) return 0;
  const host::Transform t = api::Current();
  host::LevelMarkData d;
  d.point = t.Apply({record.x, record.y});
  d.shelfEnd = t.Apply({record.shelfX, record.shelfY});
  // The texts are optional: a wrong array kind, another item size or no items leaves the mark
  // without text. Only the first item is read.
  if (ArrayKind(record.texts) == kLevelMarkTextArray &&
      ArrayItemSize(record.texts) == static_cast<int>(sizeof(LevelMarkText)) && ArrayCount(record.texts) > 0) {
    LevelMarkText text{};
    if (GetArrayItem(record.texts, 0, &text, sizeof text)) {
      for (const auto& item : api::LineOfItemRecords(text.items, 0).items) d.text += item.text;
    }
  }
  host::Object o;
  o.type = LEVEL_MARK_OBJ;
  o.style = 2;
  o.data = std::move(d);
  return api::Docs().Add(std::move(o)).value();
}

}  // namespace dt

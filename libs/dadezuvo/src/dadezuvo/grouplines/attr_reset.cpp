/*
 * Strips the cabling attributes from one object or from a group's macros. ResetGroupObjects
 * filters the group and hands each macro to ResetObjectAttrs, and its two unlink flags work
 * without the reset as well.
 */
#include "dadezuvo/grouplines/attr_reset.h"

#include "dadezuvo/boards/library_objects.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/grouplines/switch_marks.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"
#include "appbase/text/unique_key.h"

namespace dadezuvo {

// A zero or no longer existing reference is ignored.
void ResetObjectAttrs(dt::reference object, bool record, bool keep) {
  if (object == 0 || !dt::ExistObj(object)) return;
  RemoveSwitchMark(object);
  if (record && !keep) DeleteAttr(object, attrtype::kObjectRecord);
  for (const double type :
       {attrtype::kEndLinks, attrtype::kStartLinks, attrtype::kBranchEnds, attrtype::kChainLinks, attrtype::kSumRestart,
        attrtype::kSwitchBoxes, attrtype::kSwitchingGroup, attrtype::kCableLinks1, attrtype::kCableLinks2,
        attrtype::kFrame, attrtype::kWires, attrtype::kSwitchKeys, attrtype::kSwitchTriples, attrtype::kGroupLineData,
        attrtype::kMarkTexts, attrtype::kSwitchingMark, attrtype::kCable, attrtype::kLength})
    DeleteAttr(object, type);
  if (record && keep) {
    // Links between objects name the record's first value, so a kept record needs a fresh one, or
    // a lookup could find another object with the same number. The row's other values are written
    // back as read.
    auto rows = ReadAttrRows(object, attrtype::kObjectRecord, 6);
    if (!rows.empty()) {
      rows[0][0] = appbase::NewUniqueKey();
      WriteAttrRow(object, attrtype::kObjectRecord, rows[0], false);
    }
  }
}

void ResetGroupObjects(dt::reference group, bool reset, bool record, bool keep, bool unlinkLibrary, bool unlinkCatalogue) {
  if (group == 0 || !dt::ExistObj(group)) return;
  for (const dt::reference object : dt::GroupObjects(group)) {
    // Texts and other objects of the group are left untouched.
    if (dt::ObjectType(object) != dt::MACRO_OBJ) continue;
    if (reset) ResetObjectAttrs(object, record, keep);
    if (unlinkLibrary) RemoveLibraryObject(object);
    if (unlinkCatalogue) DeleteAttr(object, attrtype::kCatalogueLink);
  }
}

}  // namespace dadezuvo

/*
 * Puts a drawing derived from the model on its sheet in three steps. The new document starts as a
 * copy of the model's parameters with its own sheet settings, the drawn group is moved so that its
 * centre meets the sheet's point, and that move is stored with the document. The SchemeShift from
 * the second step is what the third writes down.
 */
#include "vediruvavor/documents/sheet_placement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/documents.h"
#include "hostapi/geometry.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"

namespace vent {

dt::reference CreateDocumentOnSheet(CDocVent& c, const dt::DocumentRecord& model, const SheetChoice& sheet) {
  const ConfigRecord& config = c.GetFrame().Config().record;
  dt::DocumentRecord record = model;
  // The copied record still carries the model's file name, which the new drawing must not take
  // over.
  std::memset(record.fileName, 0, sizeof record.fileName);
  record.hidden = config.switches[1] != 0 ? 0 : 1;
  std::memset(record.sheet.styleLibrary, 0, sizeof record.sheet.styleLibrary);
  std::memcpy(record.sheet.styleLibrary, config.styleLibrary,
              std::min(sizeof record.sheet.styleLibrary, sizeof config.styleLibrary));
  record.sheet.styleNumber = c.SheetStyleNumber();
  record.sheet.format.standard.format = static_cast<std::uint8_t>(sheet.format);
  record.sheet.format.standard.orientation = static_cast<std::uint8_t>(sheet.orientation);
  return dt::CreateDocument(record);
}

SchemeShift CentreOnSheet(dt::reference group, const SheetChoice& sheet) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  dt::GetObjGabaritRect(group, x0, y0, x1, y1);
  // Both points go through the same conversion, so their difference is already in view units, as
  // MoveObj gets it. An extent of (0, 0) to (100, 60) has its centre at (50, 30).
  const dt::MathPoint centre = dt::SheetToView((x0 + x1) / 2, (y0 + y1) / 2);
  const dt::MathPoint target = dt::SheetToView(sheet.x, sheet.y);
  const double dx = target.x - centre.x, dy = target.y - centre.y;
  for (const dt::reference object : dt::GroupObjects(group)) dt::MoveObj(object, dx, dy);
  SchemeShift shift;
  shift.direction = dt::AngleOf(centre.x, centre.y, target.x, target.y);
  shift.distance = std::hypot(dx, dy);
  return shift;
}

void WriteDocKindRow(dt::reference document, int kind, const SchemeShift& shift, Dictionary& dic) {
  DocKindRow row{};
  row.kind = kind;
  const float direction = static_cast<float>(shift.direction);
  const float distance = static_cast<float>(shift.distance);
  // The bytes hold two floats, direction first and distance right after it; a reader must keep
  // this order and width.
  std::memcpy(row.kept, &direction, sizeof direction);
  std::memcpy(row.kept + sizeof direction, &distance, sizeof distance);
  if (CreateDocKindAttr(document, dic)) DocKindAttr(row, false, dic);
}

}  // namespace vent

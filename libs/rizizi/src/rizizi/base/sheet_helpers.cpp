/*
 * Works out the sheet size a document record describes, and finds and deletes views by name,
 * through the host's parameter, settings and iterator calls. GetSheetSize reads the active
 * document's record into a zeroed buffer and hands it to SheetSizeOf, whose return code also tells
 * the caller the kind of document. DeleteDevelopmentViews looks up three view names and leaves the
 * walk to DeleteViewsNamed.
 */
#include "rizizi/base/sheet_helpers.h"

#include <cstring>
#include <vector>

#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "platform/codepage.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

int SheetSizeOf(const dt::DocumentRecord& record, double& width, double& height) {
  width = height = 0;
  switch (record.type) {
    case dt::kDocSheetStandard: {
      static constexpr double sizes[6][2] = {{1189, 841}, {841, 594}, {594, 420},
                                             {420, 297},  {297, 210}, {210, 148}};
      const auto& f = record.sheet.format.standard;
      // The record's format indexes the table, so a value past its sixth row ends here with both
      // sizes still 0.
      if (f.format > 5) return 0;
      width = sizes[f.format][0];
      height = sizes[f.format][1];
      const int n = f.multiplicity;
      // The table gives the long side first. Format 4 with orientation 0 and no multiple swaps to
      // 210 by 297; with a multiplicity of 3 it stays 297 by 210 and the height grows to 630. With
      // a nonzero orientation and 3 it becomes 630 by 297.
      if ((f.orientation == 0 && n < 2) || (f.orientation != 0 && n > 1)) std::swap(width, height);
      if (n > 1) (f.orientation != 0 ? width : height) *= n;
      return 1;
    }
    case dt::kDocSheetUser:
      width = record.sheet.format.user.width;
      height = record.sheet.format.user.height;
      return 2;
    case dt::kDocFragment:
      width = height = -1;
      return 3;
    default:
      return 0;
  }
}

int GetSheetSize(double& width, double& height) {
  width = height = 0;
  const dt::reference doc = dt::ActiveDocument();
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  if (!doc || !dt::GetObjParam(doc, &record, sizeof record, -1)) return 0;
  return SheetSizeOf(record, width, height);
}

bool FillFromHostSheet(dt::DocumentRecord& record) {
  dt::SheetParam sheet;
  dt::ZeroRecord(sheet);
  const int type = dt::GetSettings(3, &sheet, sizeof sheet);
  if (type != dt::kDocSheetStandard && type != dt::kDocSheetUser) return false;
  record.type = static_cast<std::uint8_t>(type);
  record.sheet = sheet;
  return true;
}

void DeleteDevelopmentViews() {
  if (GetActiveDocType() == dt::kDocFragment) return;
  DeleteViewsNamed({LoadLibString(ids::kMainView), LoadLibString(ids::kDevelopmentView), LoadLibString(ids::kTopView)});
}

void DeleteViewsNamed(const std::vector<std::string>& names) {
  // Matches are gathered here and deleted once the iterator is gone, so that no deletion disturbs
  // the walk.
  std::vector<dt::reference> doomed;
  const dt::reference it = dt::CreateIterator(dt::VIEW_OBJ, 0);
  for (dt::reference v = dt::MoveIterator(it, dt::kFirstObject); v; v = dt::MoveIterator(it, dt::kNextObject)) {
    dt::ViewRecord record;
    dt::ZeroRecord(record);
    if (dt::GetObjParam(v, &record, sizeof record, 0) != dt::VIEW_OBJ) continue;
    const std::string name = platform::GetFixedCp1251(record.name, sizeof record.name);
    for (const auto& n : names) {
      if (name == n) doomed.push_back(v);
    }
  }
  dt::DeleteIterator(it);
  for (dt::reference v : doomed) dt::DeleteObj(v);
}

}  // namespace rizizi

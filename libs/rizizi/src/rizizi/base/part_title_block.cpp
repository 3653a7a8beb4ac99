/*
 * Fills cells of the active sheet's title block between OpenStamp and CloseStamp, selecting each
 * cell by number before writing its text.
 */
#include "rizizi/base/part_title_block.h"

#include "rizizi/base/draft.h"
#include "hostapi/documents.h"
#include "platform/numtext.h"

namespace rizizi {

void WritePartTitleBlock(const PartTitle& title) {
  if (!dt::OpenStamp()) return;
  auto cell = [](int n, const std::string& text) {
    dt::StampColumn(n);
    dt::StampText(text);
  };
  cell(2, {});
  if (!title.designation.empty()) cell(3, title.designation);
  if (title.hasMass) cell(5, MassText(title.mass));
  if (title.cleanScaleText) {
    cell(6, ScaleText(title.scale));
  } else {
    // A zero scale counts as 1; 2 gives "2:1" and 0.5 gives "1:2".
    const double s = title.scale == 0 ? 1 : title.scale;
    cell(6, s > 1 ? platform::Format("%g", s) + ":1" : "1:" + platform::Format("%g", 1 / s));
  }
  cell(8, "1");
  dt::CloseStamp();
}

}  // namespace rizizi

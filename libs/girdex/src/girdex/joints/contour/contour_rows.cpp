/*
 * Reads and writes the rows that tie contour joints to their members' lines, and sums their bolts.
 * Reading goes by the joint id at the start of each row, since one line can carry rows of several
 * joints under the same key.
 */
#include "girdex/joints/contour/contour_rows.h"
#include "girdex/joints/base/mark_rewrite.h"

#include <cstring>

#include "girdex1/attr_types.h"
#include "girdex/holes/requests.h"
#include "hostapi/attributes.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"

namespace girdex {

bool ReadJointRow(dt::reference line, double key, double id, void* row, int size) {
  const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(line, dt::AttrKeys{{0, 0, 0, 0}}, key);
  if (it == 0) return false;
  bool found = false;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0 && !found;
       a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    double value = 0;
    // Only the leading id is read here; the full row is fetched just for a match.
    if (MarkSetAside(a) || !dt::ReadAttrRow(a, 0, 0, &value, sizeof value) || value != id) continue;
    found = dt::ReadAttrRow(a, 0, 0, row, size);
  }
  dt::DeleteAttrIterator(it);
  return found;
}

void WriteJointRow(dt::reference line, double key, int kind, const void* row, int size, const std::string& library) {
  WriteJointMark(line, kind, key, library, row, size);
}

void MergeBolt(std::vector<DataBolt>& list, const DataBolt& bolt) {
  for (DataBolt& b : list) {
    // Counts 4 and 6 of one designation leave a single entry of 10.
    if (std::strncmp(b.designation, bolt.designation, sizeof b.designation) != 0) continue;
    b.count += bolt.count;
    return;
  }
  list.push_back(bolt);
}

}  // namespace girdex

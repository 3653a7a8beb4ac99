#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"
#include "joints/base/bolt_table.h"

// What the contour joints do alike with the rows they write on their members.
namespace girdex {

// The row of the type key on the line whose joint id (its first f64) is `id`; false when none.
bool ReadJointRow(dt::reference line, double key, double id, void* row, int size);
// Writes a request row (keys 1000, 1, kind) of the type key on the line.
void WriteJointRow(dt::reference line, double key, int kind, const void* row, int size, const std::string& library);
// The first object of the type carrying an attribute of the key whose joint id is `id`; 0 when none.
dt::reference ObjectMarkedWith(double key, double id, int type);
// Adds the bolts to the hardware list, merged with an entry of the same designation.
void MergeBolt(std::vector<DataBolt>& list, const DataBolt& bolt);

}  // namespace girdex

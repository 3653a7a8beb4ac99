#pragma once

#include "hostapi/records.h"

namespace girdex {

struct ScaleFactors;

// Dialog 8001 "Коэффициенты масштабирования" of the assembly drawing, over its factors and sheet
// format; true on "Создать" or "Применить", `applied` set for the latter.
bool RunScaleDialog(ScaleFactors& factors, dt::DocumentRecord& sheet, bool& applied);

}  // namespace girdex

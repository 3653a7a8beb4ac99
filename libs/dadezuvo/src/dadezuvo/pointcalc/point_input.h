#pragma once

#include <string>
#include <vector>

#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/rooms/room_records.h"
#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {

// The room of a point calculation from its record: sides, height (mm), working surface, reserve
// factor and reflectances of its lighting values.
PointRoom PointRoomOf(const CRoomRecord& room);

// Both matrices' row sums from the parameter file; false when the file cannot be read.
bool LoadSphereMatrices(const std::string& parameterFile, SphereMatrix& half, SphereMatrix& full);

// The whole input of one room's calculation with the dialog's parameters and options.
PointMethodInput MakePointInput(const CRoomRecord& room, std::vector<PointLamp> lamps, const CParamCalc& params,
                                const CCalcOptions& options, const SphereMatrix& half, const SphereMatrix& full,
                                const std::vector<UseFactorRow>* useFactors);

}  // namespace dadezuvo

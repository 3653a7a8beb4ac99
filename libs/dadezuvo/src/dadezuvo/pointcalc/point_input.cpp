/*
 * Gathers the point method's input from the room record, the dialog's settings and the sphere
 * matrices, which are loaded separately and passed in.
 */
#include "dadezuvo/pointcalc/point_input.h"

namespace dadezuvo {

namespace {
constexpr std::size_t kValueWorkSurface = 0, kValueCeiling = 2, kValueWall = 3, kValueFloor = 4, kValueReserve = 7;
}

PointRoom PointRoomOf(const CRoomRecord& room) {
  const RoomLightValues& v = room.values;
  // The values are assigned by position, with reflectances in the order ceiling, wall, floor, so
  // this must match the field order of PointRoom.
  return {room.length, room.width, room.height, v[kValueWorkSurface], v[kValueReserve],
          {v[kValueCeiling], v[kValueWall], v[kValueFloor]}};
}

bool LoadSphereMatrices(const std::string& parameterFile, SphereMatrix& half, SphereMatrix& full) {
  CSphereMatrix halfMatrix, fullMatrix;
  // If the half-sphere section fails, the full-sphere one is not tried. Both outputs are
  // overwritten anyway, so the result must be checked before they are used.
  const bool read = halfMatrix.LoadMatrix(parameterFile, kHalfSphereSection) &&
                    fullMatrix.LoadMatrix(parameterFile, kFullSphereSection);
  half = halfMatrix.Matrix();
  full = fullMatrix.Matrix();
  return read;
}

PointMethodInput MakePointInput(const CRoomRecord& room, std::vector<PointLamp> lamps, const CParamCalc& params,
                                const CCalcOptions& options, const SphereMatrix& half, const SphereMatrix& full,
                                const std::vector<UseFactorRow>* useFactors) {
  PointMethodInput input;
  input.room = PointRoomOf(room);
  input.lamps = std::move(lamps);
  input.counts = {params.nCountX, params.nCountY, params.nCountZ};
  input.walls = options.bWall != 0;
  input.ceiling = options.bTop != 0;
  input.halfSphere = half;
  input.fullSphere = full;
  // Only the pointer is kept, as with the lamp types inside `lamps`, so the rows must live until
  // the calculation has run.
  input.useFactors = useFactors;
  return input;
}

}  // namespace dadezuvo

#pragma once

#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/pointcalc/lamp_group.h"
#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {

// What the result drawing of one surface shows.
struct ResultDrawingInput {
  int surfaceIndex = surface::kWork;
  PointRoom room;
  const CLampGroupList* lamps = nullptr;
  const SurfaceValues* values = nullptr;
  CParamCalc params;
  CCalcOptions options;
  double viewScale = 1;  // of the plan
  double norm = 0;       // the room's normalized illuminance
  std::string normText;
  int roomKey = 0;
  std::string folder;  // the results folder, ending in "\"
  std::string latFile;
};

// One level label placed on a result drawing.
struct LevelLabel {
  double value = 0, x = 0, y = 0;
};

// Whether a label of a level may stand at (x, y): at least `apart` from every label and `spacing`
// from those of the same level (equal within 1e-6).
bool LabelFits(const std::vector<LevelLabel>& labels, double value, double x, double y, double apart, double spacing);

// The result drawing of a surface: the surface's isolux macro (taken from the host's buffer) in a view
// that fills the sheet, the luminaires' guide lines with the level labels they cross, the points and
// the norm text as asked, and the table of results; saved in the results folder and closed. Its file
// name, empty when the host made no document or the buffer held no isolux macro.
std::string MakeResultDrawing(const ResultDrawingInput& input);

}  // namespace dadezuvo

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dadezuvo {

// The point-calculation grid and display options; copied whole between the settings and the dialogs.
struct CParamCalc {
  int nCountX = 0, nCountY = 0, nCountZ = 0;
  std::uint8_t bShowPnt = 0, bSmooth = 0, bShowValue = 0, bGrid = 0;
  int nScale1 = 0, nScale2 = 0, nScale3 = 0, nCountRow = 0;
  std::uint8_t bStepSave3D = 0;
};

struct CCalcOptions {
  std::uint8_t bCreateDoc = 1, bShow3D = 1;
  std::string szScale = "1:50";
  std::uint8_t bBottom = 1, bWall = 0, bTop = 0, bShowIzoluxOnPlan = 1, bShowEOnPlan = 1;
};

// The luminaire-group options; the numbers are kept as the text the user typed.
struct CGroupParams {
  std::string dKO1, dKO2, dKO3, dZ, dKz, dE;
  std::uint8_t bOneRow = 1, bAlong = 1, bSetAsGOST = 0, bSpc = 1;
  int nAx = 0, nBy = 0, nDlmp = 0, nCrow = 0;
};

// The cable-laying parameters of one group line (nKind its group number); the defaults are those of the
// cable settings. A plain value: copy and reset by assignment.
struct CCableParam {
  int nKind = 0;
  int nHsetCable = 2400;
  double nClearCable = 0.5;
  int nCountLineCable = -1;
  std::string strVarSetCable;
  std::uint8_t bFlag1 = 1, bFlag2 = 0;
};

struct CCableSettings {
  std::string szKindBoard;
  CCableParam param;
  std::uint8_t nMarkingCommur = 1;
};

struct CAngleSteps {
  int nAngStepObj = 0, nAngStepObjBak = 0;
  std::uint8_t bNotUseAngStepObj = 0;
  int nAngStepLine = 0, nAngStepLineBak = 0;
  std::uint8_t bNotUseAngStepLine = 0, bUseHotPoint = 0;
  int nDimCmm = 0;
};

// One fragment-library slot: luminaires (0), unused (1), cables and wires (2), marking symbols (3).
struct LibrarySlot {
  std::string dataSection;
  std::vector<std::string> libraries;  // absolute paths
  std::string current;                 // absolute path
};

inline constexpr int kLibrarySlots = 4;

}  // namespace dadezuvo

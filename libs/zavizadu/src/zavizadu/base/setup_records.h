#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zavizadu {

// The largest form size (mm) and bar value (step, mm) the dialogs accept; a drawing holds no more bars
// than the largest form's millimetres. Larger values read from outside take their defaults.
inline constexpr std::int32_t kMostFormSize = 200000, kMostBarValue = 20000, kMostBarCount = kMostFormSize;
inline constexpr std::int32_t kDefaultFormWidth = 1000, kDefaultFormHeight = 1000, kDefaultFormDepth = 200;
inline constexpr std::int32_t kDefaultBarStep = 100;
// The most pieces a cage holds: the dialog offers five, a drawing's cage may have a few more.
inline constexpr std::int32_t kMostCagePieces = 100;

// The drawing options every drawing routine reads. A made record differs from the file defaults.
struct DlgSetupParam {
  double dMinPersStep = 3.0;
  std::int32_t nCreateSpc = 1;
  std::int32_t nShowDim = 1;
  std::int32_t nLineStyle = 1;
  std::int32_t nShowForm = 1;
  std::int32_t nShowLight = 0;
  std::int32_t nUseDO = 0;
  std::int32_t nUseCopyObjEx = 0;
};

// The formwork an element follows.
struct CFormworkRecord {
  std::int32_t nWxf = 0;
  std::int32_t nHyf = 0;
  std::int32_t nHzf = 0;
  std::string strName;
  double dHz_set = 0.0;
  double dHz0_set = 0.0;
  std::int32_t nLineStyle = 1;
  std::int32_t nRect = 1;
};

// The sides the bar steps start from.
struct CStepOrigin {
  std::int32_t nLR = 1;
  std::int32_t nRL = 0;
  std::int32_t nBT = 1;
  std::int32_t nTB = 0;
};

// The steps and outlets offered for bars; `text` holds the last file text with "|" made line breaks.
struct CIntList {
  std::vector<std::int32_t> values;
  std::string text;
};

struct CArmLists {
  CIntList lstStepArm;
  CIntList lstOutPutArm;
};

struct CFormLists {
  std::vector<std::int32_t> lstWxHyf;
  std::vector<std::int32_t> lstHzf;
  std::vector<double> lstHz_set;
};

}  // namespace zavizadu

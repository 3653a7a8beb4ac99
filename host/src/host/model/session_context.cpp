#include "host/model/session_context.h"

#include <algorithm>
#include <iterator>

#include "platform/codepage.h"

namespace host {

void SessionContext::Reset() {
  selection.clear();
  handedOver.clear();
  handedOverAttributes.clear();
  handedOverSpcs.clear();
  libraryWindowOpen = false;
  passedWindows.clear();
  postedCommands.clear();
  processStopAsked = false;
  processDepth = 0;
  updateLocks = 0;
  resultCode = 0;
  std::fill(std::begin(systemOptions), std::end(systemOptions), std::uint8_t{0});
  taskAccess = true;
  translations.clear();
  windowDrawings.clear();
  windowSlides.clear();
  backgroundColor = 0xFFFFFF;
  viewZoom = {};
  spcFound.clear();
  spcNext = 0;
  macroUnderEdit = ObjectRef{};
  macroEdit = {};
  placedMacros.clear();
  automationCalls.clear();
  dimensionSettings = {};
  dimensionSettings.precision = 1;
  dimensionSettings.textStyle = 3;
  dimensionSettings.arrowSize = 5;
  dimensionSettings.textHeight = 3.5;
  dimensionSettings.extension = 2;
  dimensionSettings.gap = 0;
  newSheet = {};
  platform::PutFixedCp1251(newSheet.sheet.styleLibrary, sizeof newSheet.sheet.styleLibrary, "graphic.lyt");
  newSheet.sheet.styleNumber = 1;
  newSheet.sheet.format.standard = {3, 1, 1};  // A3 landscape
  newSheet.type = dt::kDocSheetStandard;
  textStyles.clear();
  for (int n = 1; n <= 5; ++n) textStyles[n] = dt::TextItemFont{n == 3 ? 350 : 500, 100, 0, 0, n};
}

}  // namespace host

/*
 * Writes and recognises the "TMP_LIB" block of a macro, each time through a short-lived
 * CTempLibParam, so no state is kept between calls.
 */
#include "dadezuvo/app/temp_lib_param.h"

#include <string>

namespace dadezuvo {

bool WriteTempLibBlock(dt::reference macro) {
  CTempLibParam block;
  return block.WriteToMacroDoc(macro, kTempLibCommand, kTempLibText, kTempLibText, true, false, false);
}

bool IsTempLibMacro(dt::reference macro) {
  CTempLibParam block;
  std::string library = kTempLibText, name = kTempLibText;
  return block.ReadMacroDoc(macro, library, name, false) != 0;
}

}  // namespace dadezuvo
